#pragma once
// The game's own text files (Players.txt, badguys.txt, highscr.txt): one field per line, written with
// CR LF, read up to CR LF or a bare LF. They are 8-bit text: written as UTF-8, and a line that is not
// UTF-8 is read as Windows-1252, which older copies of the game wrote. Reading checks what it reads, so a
// damaged file (or one too large to be the game's) is reported instead of misread; a file whose records
// the game must be able to add to is then kept aside under a new name and started afresh, so that it
// never blocks the game. Writing goes through a temporary file beside the file that is flushed to disk
// and then renamed over the old file, so there is never a moment without a valid file; a file that is a
// symbolic link is written where the link points, so the link stays. Every failure ends the operation
// with an error box that names the file and what failed.
//
// Two copies of the game may share a folder. A rewrite holds the lock of the file's folder from its read
// to its rename (Hold), so a change the other copy makes meanwhile is never lost; the boxes shown while
// the lock is held wait until it is let go, so the other copy is never kept waiting on this player. A
// lock found held is waited for through the boxes' desktop, which says that the game waits.

#include <array>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Desktop.h"
#include "core/Wording.h"

namespace brinefall {

// Longer lines are not text the game wrote; a file larger than this is not one of its records.
inline constexpr std::size_t kMaxLineBytes = 1000;
inline constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

// True for valid UTF-8 without control characters (C0, DEL, C1, the Unicode line and paragraph
// separators, and U+FEFF, which reading drops as a byte order mark at the start of a file): such text
// cannot split a one-field-per-line record, and it reads back exactly as it was written.
bool IsPlainText(std::string_view text);

// A line as Windows-1252 turned into UTF-8. The five bytes that code page leaves undefined become the C1
// control characters of the same value, so a line holding one is still refused as not plain text.
std::string Windows1252ToUtf8(std::string_view line);

// Three consecutive lines of a file: a roster record or a high score entry.
using Record = std::array<std::string, 3>;

class RecordFile {
 public:
  // What reading does with content it refuses (a control character, a line over the limit).
  enum class OnDamage {
    Report,    // reports it; the operation fails and the file stays as it is
    SetAside,  // reports it, keeps the file as `<name>.damaged-<date>-<time>` and starts it empty
  };

  // Who may read the file. A file that holds a secret is the player's alone: it is written readable by
  // its owner only, whatever mode an older copy had.
  enum class Readers { Anyone, OwnerOnly };

  // `name` is the file's name in `folder`; it is also the name the error boxes give.
  RecordFile(std::filesystem::path folder, std::string name, MessageBoxes& boxes, const Translator& words,
             OnDamage onDamage = OnDamage::Report, Readers readers = Readers::Anyone);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // False only when nothing at all stands at the file's path (a folder there counts as existing, so
  // that reading it reports the fault).
  bool Exists() const;
  // When the file is missing: shows `information`, then creates the file empty. False after an error.
  bool CreateIfMissing(Text information);

  // The first `maxLines` lines (all by default); each is checked. nullopt after an error box; a file
  // set aside reads as empty.
  std::optional<std::vector<std::string>> ReadLines(
      std::size_t maxLines = std::numeric_limits<std::size_t>::max());
  // Groups of three lines while the file has lines left, at most `maxRecords`; a short last group gets
  // empty fields.
  std::optional<std::vector<Record>> ReadRecords(
      std::size_t maxRecords = std::numeric_limits<std::size_t>::max() / 3);

  // Replaces the file's whole content. False after an error box; the old file is then untouched.
  bool WriteLines(const std::vector<std::string>& lines);
  bool WriteRecords(const std::vector<Record>& records);

  // Shows the error box for a failed `action` ("read", "write") with its `reason`.
  void ReportError(std::string_view action, std::string_view reason);
  // The file's content is refused for `reason`: reported, and with OnDamage::SetAside kept aside and
  // started afresh, all in one box. True when the file now stands empty.
  bool RefuseContent(std::string_view reason);

  // The folder's lock, held while a Hold of this file lives; holds nest.
  class [[nodiscard]] Hold {
   public:
    explicit Hold(RecordFile& file);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    RecordFile& file_;
  };

 private:
  std::filesystem::path Path() const { return folder_ / name_; }
  // Where the file's content lives: the file itself, or the end of its chain of symbolic links.
  std::filesystem::path Target() const;
  // Shows the box at once, or when the last Hold ends.
  void Show(bool isError, std::string text);

  std::filesystem::path folder_;
  std::string name_;
  MessageBoxes& boxes_;
  const Translator& words_;
  OnDamage onDamage_;
  Readers readers_;
  int holds_ = 0;
  int lockedFolder_ = -1;  // the descriptor that holds the lock, while holds_ > 0
  std::vector<std::pair<bool, std::string>> heldBoxes_;  // (is an error box, its text)
};

}  // namespace brinefall
