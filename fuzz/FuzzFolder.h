#pragma once
// What the record-file fuzzers share: one scratch folder per fuzzing process (in memory when the
// machine has /dev/shm, because every rewrite is flushed to disk), the bytes of an input written as
// one of the game's files, and a hard stop when a property fails, which libFuzzer reports as a crash
// with the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "support/Fakes.h"

namespace brinefall::fuzzing {

class FuzzFolder {
 public:
  FuzzFolder() {
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    std::string pattern = (base / "brinefall-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(path / name, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path path;
};

inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}

// A failed read shows exactly one error box, and it names the file.
inline void RequireOneErrorNaming(const testing::FakeMessageBoxes& boxes, const std::string& name) {
  Require(boxes.shown.size() == 1 && boxes.shown[0].starts_with("error: ") &&
              boxes.shown[0].find(name) != std::string::npos,
          "a failed read shows one error box naming the file");
}

// A box that refused a file's content says where the file is kept; its bytes stand whole there. The
// copy is removed, so that the next input starts clean.
inline void RequireKeptWhole(const std::string& box, const FuzzFolder& folder, const std::string& name,
                             std::string_view bytes) {
  const std::size_t start = box.find(name + ".damaged-");
  Require(start != std::string::npos, "the box says where the refused file is kept");
  const std::string kept = box.substr(start, box.find(' ', start) - start);
  Require(folder.Read(kept) == bytes, "the refused file is kept whole");
  std::filesystem::remove(folder.path / kept);
}

// A file whose content was refused on reading: one error box naming it, the file kept whole, and a
// fresh, empty file in its place.
inline void RequireKeptAside(const testing::FakeMessageBoxes& boxes, const FuzzFolder& folder,
                             const std::string& name, std::string_view bytes) {
  RequireOneErrorNaming(boxes, name);
  RequireKeptWhole(boxes.shown[0], folder, name, bytes);
  Require(folder.Read(name).empty(), "a fresh, empty file takes its place");
}

}  // namespace brinefall::fuzzing
