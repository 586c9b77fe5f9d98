#include "platform/FileProblems.h"
#include "core/Wording.h"
#include "platform/Language.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace brinefall {
namespace {

std::uint32_t Le32(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
         std::uint32_t(bytes[3]) << 24;
}

// The length the file's header gives for the whole file, or 0 when it gives none. A RIFF file counts
// its chunk after the first 8 bytes; a BMP gives its length at byte 2 (0 from some writers: then the
// pixels' offset and size tell it).
std::uint64_t DeclaredLength(int descriptor) {
  std::array<unsigned char, 38> header{};
  const ssize_t read = ::pread(descriptor, header.data(), header.size(), 0);
  if (read < 12) return 0;
  if (std::memcmp(header.data(), "RIFF", 4) == 0) {
    const std::uint32_t size = Le32(&header[4]);
    // Some streaming writers leave the size open.
    return size == 0 || size == 0xFFFFFFFF ? 0 : 8 + std::uint64_t(size);
  }
  if (header[0] == 'B' && header[1] == 'M' && read == ssize_t(header.size())) {
    if (const std::uint32_t size = Le32(&header[2])) return size;
    return std::uint64_t(Le32(&header[10])) + Le32(&header[34]);
  }
  return 0;
}

}  // namespace

std::optional<std::string> WhyUnreadable(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found)
    return QCoreApplication::translate("Files", "the file does not exist").toStdString();
  if (status.type() == std::filesystem::file_type::directory)
    return QCoreApplication::translate("Files", "it is a folder, not a file").toStdString();
  if (!error && status.type() != std::filesystem::file_type::regular)
    return QCoreApplication::translate("Files", "it is not a regular file").toStdString();
  // Without blocking: a FIFO put in the file's place after the look above must not hang the game.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return std::string(std::strerror(errno));
  struct stat opened {};
  std::optional<std::string> problem;
  if (::fstat(descriptor, &opened) != 0) {
    problem = std::strerror(errno);
  } else if (!S_ISREG(opened.st_mode)) {
    problem = QCoreApplication::translate("Files", "it is not a regular file").toStdString();
  } else if (const std::uint64_t declared = DeclaredLength(descriptor);
             declared > std::uint64_t(opened.st_size)) {
    problem = Filled(
        Translated(BRINEFALL_COUNTED_TEXT("Files", "the file is cut short: %1 of its %n bytes"), declared)
            .toStdString(),
        {std::to_string(opened.st_size)});
  }
  ::close(descriptor);
  return problem;
}

}  // namespace brinefall
