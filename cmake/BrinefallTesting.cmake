# brinefall_add_test(NAME name SOURCES ... LIBS ... [QT] [X11] [WINDOW_MANAGER])
# Builds one GoogleTest program and registers its cases with CTest. Every test program sets its own
# environment (offscreen, silent audio, BRINEFALL_DATA_DIR, BRINEFALL_SOURCE_DIR: tests/support); QT
# tests also get a QApplication. An X11 program runs as one test on a virtual X display of its own
# (tests/support/on-xvfb.sh), to meet what only a real window system does; WINDOW_MANAGER adds a window
# manager to that display, for what only a framed window does. A program or case that skipped everything
# is shown as skipped (tests/support/TestEnvironment.h).
function(brinefall_add_test)
  cmake_parse_arguments(T "QT;X11;WINDOW_MANAGER" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} brinefall_qt_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} brinefall_test_main GTest::gtest GTest::gmock)
  endif()
  if(NOT BRINEFALL_TESTS)
    set_target_properties(${T_NAME} PROPERTIES EXCLUDE_FROM_ALL ON)
    return()
  endif()
  if(T_X11)
    set(wm_option)
    if(T_WINDOW_MANAGER)
      set(wm_option --window-manager)
    endif()
    add_test(NAME ${T_NAME} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/on-xvfb.sh ${wm_option} $<TARGET_FILE:${T_NAME}>
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
    return()
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
