#pragma once
// Says in plain words why a data file cannot be read, before a library's loader gets to say something
// less helpful ("unknown error", a decoder's inner message) about a missing file or a folder.

#include <filesystem>
#include <optional>
#include <string>

namespace brinefall {

// Nothing when the file opens for reading; otherwise what is wrong, e.g. "the file does not exist",
// "it is a folder, not a file" or the system's reason ("Permission denied").
std::optional<std::string> WhyUnreadable(const std::filesystem::path& file);

}  // namespace brinefall
