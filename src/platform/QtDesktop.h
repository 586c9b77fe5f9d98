#pragma once
// Message boxes, the system beep and the data folder on Qt. Texts are always shown as plain text: names
// and file contents must never be read as markup.

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "core/Desktop.h"

namespace brinefall {

class QtMessageBoxes : public MessageBoxes {
 public:
  // `parent` answers the window the boxes belong to (may answer null). With a clock, a wait for the
  // records' lock is paced by it and said on screen.
  explicit QtMessageBoxes(std::function<QWidget*()> parent = {}, Clock* clock = nullptr)
      : parent_(std::move(parent)), clock_(clock) {}
  void Information(const std::string& text) override;
  void Error(const std::string& text) override;
  bool Confirm(const std::string& text) override;
  bool ConfirmLoss(const std::string& text) override;
  bool WarningOkCancel(const std::string& text) override;
  bool WaitForRecords(const std::function<bool()>& tryTake) override;
  // An information box whose top-left corner stands at the given screen position.
  void InformationAt(const std::string& text, int screenX, int screenY);

 private:
  QWidget* Parent() const { return parent_ ? parent_() : nullptr; }
  std::function<QWidget*()> parent_;
  Clock* clock_;
};

// The width a window needs to show `title` whole in its title bar, beside the bar's buttons.
int TitleWidth(const QString& title);

// The desktop's beep where the platform has one (X11). Qt's other platforms (Wayland among them) have
// none and would stay silent: there `ownBeep`, the game's own tone, sounds instead.
class QtBeep : public SystemBeep {
 public:
  explicit QtBeep(std::function<void()> ownBeep = {}) : ownBeep_(std::move(ownBeep)) {}
  void Beep() override;
  static bool PlatformBeeps();

 private:
  std::function<void()> ownBeep_;
};

// The folder that holds support/, sounds/ and help/: beside the program in a build tree, or the
// installed data folder.
std::filesystem::path FindDataFolder();

// Turns a path relative to the data folder ("support/hit.bmp") into a full path.
QString DataPath(const std::filesystem::path& dataFolder, const std::string& relative);

}  // namespace brinefall
