# shellcheck shell=bash
# The options the sanitizer build's tests run with (sourced by .ci/run; source it before running
# ctest --test-dir build-asan by hand). Leaks are checked at every program's exit; a use of a stack frame
# after its function returned is caught; string functions are held to the terminating NUL; the first
# undefined behaviour ends the program with its stack. The suppression files name the only reports met
# outside the game's code, and the list of suppressions used is not printed, so that tests which compare
# a program's standard error read only what the game itself wrote.
sanitizer_support="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:print_suppressions=0:suppressions=$sanitizer_support/asan.supp"
export LSAN_OPTIONS="print_suppressions=0:suppressions=$sanitizer_support/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset sanitizer_support
