#pragma once
// Recording fakes of the desktop services, for tests of game logic and of windows alike. Waits cost no
// time: the fake clock jumps forward, so whole games run in milliseconds.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/Desktop.h"
#include "core/Sound.h"
#include "core/Wording.h"

namespace brinefall::testing {

// The texts as their English sources: what the tests compare with.
inline const EnglishWording kEnglish;

// A clock whose time moves only when a test or a wait moves it. `pump` runs on every pumping wait and
// every HandlePendingEvents (a GUI test passes one that processes Qt events).
class FakeClock : public Clock {
 public:
  explicit FakeClock(std::function<void()> pump = {}) : pump_(std::move(pump)) {}
  std::uint32_t now = 1000;
  std::vector<std::string> waits;  // "pump 200", "block 500", "events"

  std::uint32_t TickCount() override { return now; }
  void WaitPumping(std::uint32_t ms) override {
    waits.push_back("pump " + std::to_string(ms));
    if (pump_) pump_();
    now += ms + 1;
  }
  void WaitBlocking(std::uint32_t ms) override {
    waits.push_back("block " + std::to_string(ms));
    now += ms + 1;
  }
  void HandlePendingEvents() override {
    waits.push_back("events");
    if (pump_) pump_();
  }

 private:
  std::function<void()> pump_;
};

// Records every box; answers questions from a queue (true when empty unless `defaultAnswer` says no).
class FakeMessageBoxes : public MessageBoxes {
 public:
  std::vector<std::string> shown;  // "information: ...", "error: ...", "confirm: ...", "warning: ..."
  std::deque<bool> answers;
  bool defaultAnswer = true;
  // Called with each error as it is shown, where the box is shown (a test may show a real one there).
  std::function<void(const std::string&)> onError;

  void Information(const std::string& text) override { shown.push_back("information: " + text); }
  void Error(const std::string& text) override {
    shown.push_back("error: " + text);
    if (onError) onError(text);
  }
  bool Confirm(const std::string& text) override {
    shown.push_back("confirm: " + text);
    return Answer();
  }
  // Recorded as a confirmation too: which button is the default is the real box's concern.
  bool ConfirmLoss(const std::string& text) override { return Confirm(text); }
  bool WarningOkCancel(const std::string& text) override {
    shown.push_back("warning: " + text);
    return Answer();
  }

 private:
  bool Answer() {
    if (answers.empty()) return defaultAnswer;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class CountingBeep : public SystemBeep {
 public:
  int beeps = 0;
  void Beep() override { ++beeps; }
};

class RecordingHelp : public HelpViewer {
 public:
  std::vector<int> topics;
  void ShowTopic(int context) override { topics.push_back(context); }
};

// Records the calls made on one sound channel ("open sounds/hit.wav", "play", "stop", "rewind", "close").
class RecordingChannel : public SoundChannel {
 public:
  std::string file;
  std::vector<std::string> calls;
  bool Open(const std::string& path) override {
    file = path;
    calls.push_back("open " + path);
    return true;
  }
  void Play() override { calls.push_back("play"); }
  void Stop() override { calls.push_back("stop"); }
  void Rewind() override { calls.push_back("rewind"); }
  void Close() override {
    file.clear();
    calls.push_back("close");
  }
  std::string FileName() const override { return file; }
};

class RecordingSystemSound : public SystemSound {
 public:
  std::vector<std::string> calls;  // "play sounds/grid.wav", "stop"
  void Play(const std::string& path) override { calls.push_back("play " + path); }
  void Stop() override { calls.push_back("stop"); }
};

// A complete set of recording sound channels with the Sound they drive.
struct FakeSound {
  RecordingChannel MediaPlayer1, MediaPlayer2, MediaPlayer3, MediaPlayer6;
  RecordingSystemSound System;
  Sound sound{{MediaPlayer1, MediaPlayer2, MediaPlayer3, MediaPlayer6, System}};
  FakeSound() { sound.SetNormalSounds(); }
};

}  // namespace brinefall::testing
