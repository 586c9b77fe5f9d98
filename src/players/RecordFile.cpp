#include "players/RecordFile.h"

#include "core/Wording.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>

namespace brinefall {
namespace {

constexpr std::string_view kTempName = "temp.txt";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Reason(int error) {
  return std::strerror(error);
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

// Walks the code points of UTF-8 `text`, asking `accept` about each. False for text that is not UTF-8
// or holds a code point `accept` refuses.
template <class Accept>
bool DecodeUtf8(std::string_view text, Accept accept) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, c = lead & 0x07;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
      return false;
    if (!accept(c)) return false;
    i += extra + 1;
  }
  return true;
}

bool IsUtf8(std::string_view text) {
  return DecodeUtf8(text, [](char32_t) { return true; });
}

// The name a damaged file is kept under: `<name>.damaged-<date>-<time>`, with a count after it when
// that name is taken.
std::string DamagedName(const std::string& name, int attempt) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string damaged = name + ".damaged-" + stamp;
  if (attempt > 0) damaged += "-" + std::to_string(attempt + 1);
  return damaged;
}

// Closes a descriptor on every way out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, so that a failing close is seen; answers errno or 0.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Why a file could not be read whole: `contentRefused` when it is there but cannot be the game's.
struct ReadFailure {
  std::string reason;
  bool contentRefused = false;
};

std::string TooLarge(const Translator& words) {
  return words.Translate(BRINEFALL_COUNTED_TEXT("Records", "it is larger than %n bytes"), kMaxFileBytes);
}

// Reads the whole file, refusing anything that is not a regular file of bounded size.
std::optional<ReadFailure> ReadWhole(const std::filesystem::path& path, std::string& content,
                                     const Translator& words) {
  // Non-blocking, so that a named pipe in the file's place cannot hang the game.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) return ReadFailure{Reason(errno)};
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return ReadFailure{Reason(errno)};
  if (S_ISDIR(info.st_mode))
    return ReadFailure{words.Translate(BRINEFALL_TEXT("Files", "it is a folder, not a file"))};
  if (!S_ISREG(info.st_mode))
    return ReadFailure{words.Translate(BRINEFALL_TEXT("Files", "it is not a regular file"))};
  // Checked before reading too, so that a huge (or sparse) file costs no time.
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) return ReadFailure{TooLarge(words), true};
  content.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return ReadFailure{Reason(errno)};
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > kMaxFileBytes) return ReadFailure{TooLarge(words), true};
  }
  if (const int error = file.Close(); error != 0) return ReadFailure{Reason(error)};
  return std::nullopt;
}

std::string WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t put = ::write(fd, data.data(), data.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return Reason(errno);
    }
    data.remove_prefix(static_cast<std::size_t>(put));
  }
  return {};
}

// Writes `data` to `temp`, flushes it to disk and renames it over `target`, then flushes `folder` (the
// folder of both, whose lock the caller holds) so the rename itself survives a power cut. Answers an
// error text, or empty on success; on failure the target is untouched and the temporary file is gone.
// A private file is made readable by its owner alone from its first byte on.
std::string ReplaceFile(const Translator& words, const std::filesystem::path& target,
                        const std::filesystem::path& temp, std::string_view data, int folder,
                        bool isPrivate) {
  // A file the player may not write to is not replaced behind the player's back, and the new file
  // keeps the mode of the old one.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Reason(errno);
  // A fresh file, never one reached through a link someone left in its place.
  ::unlink(temp.c_str());
  Descriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                         isPrivate ? 0600 : 0644));
  if (file.get() < 0)
    return Filled(words.Translate(BRINEFALL_TEXT("Records", "cannot create %1: %2")),
                  {temp.filename().string(), Reason(errno)});
  std::string error;
  if (isPrivate) {
    if (::fchmod(file.get(), 0600) != 0) error = Reason(errno);
  } else if (replacing && ::fchmod(file.get(), old.st_mode & 07777) != 0) {
    error = Reason(errno);
  }
  if (error.empty()) error = WriteAll(file.get(), data);
  if (error.empty() && ::fsync(file.get()) != 0) error = Reason(errno);
  if (const int closeError = file.Close(); error.empty() && closeError != 0) error = Reason(closeError);
  if (error.empty() && ::rename(temp.c_str(), target.c_str()) != 0) error = Reason(errno);
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  if (folder < 0 || ::fsync(folder) != 0)
    return Filled(words.Translate(BRINEFALL_TEXT("Records", "the new file may not be on disk: %1")),
                  {Reason(errno)});
  return {};
}

}  // namespace

bool IsPlainText(std::string_view text) {
  return DecodeUtf8(text, [](char32_t c) { return !IsControl(c); });
}

std::string Windows1252ToUtf8(std::string_view line) {
  // U+0080 .. U+009F stand for the code page's own characters at 0x80 .. 0x9F, or for the undefined ones.
  static constexpr char16_t kFrom0x80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                             0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  out.reserve(line.size() * 2);
  for (const char byte : line) {
    const auto b = static_cast<unsigned char>(byte);
    const char32_t c = b >= 0x80 && b <= 0x9F ? kFrom0x80[b - 0x80] : b;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

RecordFile::RecordFile(std::filesystem::path folder, std::string name, MessageBoxes& boxes,
                       const Translator& words, OnDamage onDamage, Readers readers)
    : folder_(std::move(folder)),
      name_(std::move(name)),
      boxes_(boxes),
      words_(words),
      onDamage_(onDamage),
      readers_(readers) {}

RecordFile::~RecordFile() {
  if (lockedFolder_ >= 0) ::close(lockedFolder_);
}

RecordFile::Hold::Hold(RecordFile& file) : file_(file) {
  if (file_.holds_++ > 0) return;
  const std::filesystem::path folder = file_.Target().parent_path();
  file_.lockedFolder_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Without the folder the rewrite fails at its first step and says why; a lock is of no use then.
  const int folderLock = file_.lockedFolder_;
  if (folderLock < 0) return;
  const auto take = [folderLock] { return ::flock(folderLock, LOCK_EX | LOCK_NB) == 0; };
  // Held by another copy: the desktop waits for it and says so, or the lock is waited for here.
  if (take() || (errno == EWOULDBLOCK && file_.boxes_.WaitForRecords(take))) return;
  while (::flock(folderLock, LOCK_EX) != 0 && errno == EINTR) {
  }
}

RecordFile::Hold::~Hold() {
  if (--file_.holds_ > 0) return;
  if (file_.lockedFolder_ >= 0) ::close(file_.lockedFolder_);
  file_.lockedFolder_ = -1;
  for (auto& [isError, text] : std::exchange(file_.heldBoxes_, {})) file_.Show(isError, std::move(text));
}

std::filesystem::path RecordFile::Target() const {
  std::filesystem::path path = Path();
  std::error_code error;
  // As many links as the system itself follows; a longer chain fails when it is opened.
  for (int link = 0; link < 40 && std::filesystem::is_symlink(path, error); ++link) {
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

void RecordFile::Show(bool isError, std::string text) {
  if (holds_ > 0)
    heldBoxes_.emplace_back(isError, std::move(text));
  else if (isError)
    boxes_.Error(text);
  else
    boxes_.Information(text);
}

bool RecordFile::Exists() const {
  std::error_code error;
  // A link that leads nowhere counts too: where it points may be a disk that is not there now.
  const auto status = std::filesystem::symlink_status(Path(), error);
  return status.type() != std::filesystem::file_type::not_found;
}

bool RecordFile::CreateIfMissing(Text information) {
  const Hold hold(*this);
  if (Exists()) return true;
  Show(false, words_.Translate(information));
  return WriteLines({});
}

std::optional<std::vector<std::string>> RecordFile::ReadLines(std::size_t maxLines) {
  std::string content;
  if (const auto failure = ReadWhole(Target(), content, words_)) {
    if (!failure->contentRefused) {
      ReportError("read", failure->reason);
      return std::nullopt;
    }
    if (RefuseContent(failure->reason)) return std::vector<std::string>{};
    return std::nullopt;
  }
  std::string_view rest = content;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> lines;
  while (!rest.empty() && lines.size() < maxLines) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string text = IsUtf8(line) ? std::string(line) : Windows1252ToUtf8(line);
    const std::string where = std::to_string(lines.size() + 1);
    std::string fault;
    if (text.size() > kMaxLineBytes)
      fault = Filled(words_.Translate(BRINEFALL_COUNTED_TEXT("Records", "line %1 is longer than %n bytes"),
                                      kMaxLineBytes),
                     {where});
    else if (!IsPlainText(text))
      fault = Filled(words_.Translate(BRINEFALL_TEXT(
                         "Records", "line %1 is not plain text (it holds a control character)")),
                     {where});
    if (!fault.empty()) {
      if (RefuseContent(fault)) return std::vector<std::string>{};
      return std::nullopt;
    }
    lines.push_back(std::move(text));
  }
  return lines;
}

std::optional<std::vector<Record>> RecordFile::ReadRecords(std::size_t maxRecords) {
  const auto lines = ReadLines(maxRecords * 3);
  if (!lines) return std::nullopt;
  std::vector<Record> records;
  for (std::size_t i = 0; i < lines->size(); i += 3) {
    Record record;
    for (std::size_t field = 0; field < 3 && i + field < lines->size(); ++field)
      record[field] = (*lines)[i + field];
    records.push_back(std::move(record));
  }
  return records;
}

bool RecordFile::WriteLines(const std::vector<std::string>& lines) {
  std::string content;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!IsPlainText(lines[i])) {
      ReportError(
          "write",
          Filled(words_.Translate(BRINEFALL_TEXT("Records", "line %1 would hold a control character")),
                 {std::to_string(i + 1)}));
      return false;
    }
    content += lines[i];
    content += "\r\n";
  }
  // The lock also keeps two copies from renaming each other's unfinished temp.txt.
  const Hold hold(*this);
  const std::filesystem::path target = Target();
  if (const std::string error = ReplaceFile(words_, target, target.parent_path() / kTempName, content,
                                            lockedFolder_, readers_ == Readers::OwnerOnly);
      !error.empty()) {
    ReportError("write", error);
    return false;
  }
  return true;
}

bool RecordFile::WriteRecords(const std::vector<Record>& records) {
  std::vector<std::string> lines;
  for (const Record& record : records) lines.insert(lines.end(), record.begin(), record.end());
  return WriteLines(lines);
}

void RecordFile::ReportError(std::string_view action, std::string_view reason) {
  const std::string text = action == "read"
                               ? words_.Translate(BRINEFALL_TEXT("Records", "Could not read %1: %2."))
                               : words_.Translate(BRINEFALL_TEXT("Records", "Could not write %1: %2."));
  Show(true, Filled(text, {name_, reason}));
}

bool RecordFile::RefuseContent(std::string_view reason) {
  if (onDamage_ == OnDamage::Report) {
    ReportError("read", reason);
    return false;
  }
  const Hold hold(*this);
  const std::filesystem::path target = Target();
  // A new name that nothing stands at, so that no earlier damaged copy is overwritten. It stands beside
  // the content, which a link may keep in another folder: the box then gives its whole path.
  std::string kept;
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    const auto keptPath = target.parent_path() / DamagedName(target.filename().string(), attempt);
    kept = target == Path() ? keptPath.filename().string() : keptPath.string();
    error =
        ::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, keptPath.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
  }
  if (error != 0) {
    ReportError("read",
                Filled(words_.Translate(BRINEFALL_TEXT("Records", "%1; it could not be kept aside: %2")),
                       {reason, Reason(error)}));
    return false;
  }
  const std::string fresh = ReplaceFile(words_, target, target.parent_path() / kTempName, {}, lockedFolder_,
                                        readers_ == Readers::OwnerOnly);
  if (!fresh.empty()) {
    ReportError("read",
                Filled(words_.Translate(BRINEFALL_TEXT(
                           "Records", "%1. It is kept as %2, but a new file could not be started: %3")),
                       {reason, kept, fresh}));
    return false;
  }
  ReportError("read", Filled(words_.Translate(BRINEFALL_TEXT(
                                 "Records", "%1. It is kept as %2 and a new, empty %3 is started")),
                             {reason, kept, name_}));
  return true;
}

}  // namespace brinefall
