#pragma once
// Fakes of the clock and the folders, and a temporary home: a fresh
// VAREK_HOME folder for each test, removed afterwards.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/event_pump.h"
#include "platform/ports.h"
#include "platform/program_folders.h"
#include "support/scripted_question_box.h"

namespace varek::test {

class FakeClock final : public platform::Clock {
 public:
  explicit FakeClock(double now = 44562.5) : now_(now) {}  // 01/01/2022 12:00:00
  double now() const override { return now_; }
  void set(double now) { now_ = now; }

 private:
  double now_;
};

// A fresh folder, made VAREK_HOME for the test's life.
class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as an internal path text, ending with "/".
  std::string text() const;
  // Writes raw bytes to a file below the folder and returns its internal path.
  std::string writeFile(const std::string& relativeUtf8Name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
  std::string previous_;
  bool hadPrevious_ = false;
};

// The names in a folder, sorted (UTF-8): what a write left behind.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

class FixedFolders final : public platform::ProgramFolders {
 public:
  explicit FixedFolders(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::filesystem::path settingsFolder() const override { return folder_; }
  std::filesystem::path workFolder() const override { return folder_; }
  std::filesystem::path programFolder() const override { return folder_; }

 private:
  std::filesystem::path folder_;
};

// A workbook reader that returns what the test gave it and records the calls.
class FakeSpreadsheetReader final : public platform::SpreadsheetReader {
 public:
  platform::SheetReading next;
  std::vector<std::pair<std::filesystem::path, int>> calls;
  platform::SheetReading readSheet(const std::filesystem::path& workbook,
                                   int sheetNumber) override {
    calls.emplace_back(workbook, sheetNumber);
    return next;
  }
};

// Records every program started; starts nothing.
class RecordingLauncher final : public platform::Launcher {
 public:
  struct Start {
    std::string program;
    std::vector<std::string> arguments;
  };
  std::vector<Start> started;
  bool succeeds = true;
  bool start(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return succeeds;
  }
};

// Dialogs answered from queues the test fills; an empty queue cancels.
// Every request is recorded.
class ScriptedFileDialogs final : public platform::FileDialogs {
 public:
  std::deque<std::optional<std::string>> openAnswers, saveAnswers;
  std::vector<platform::FileDialogRequest> openRequests, saveRequests;
  std::optional<std::string> openFile(const platform::FileDialogRequest& request) override {
    return next(openRequests, openAnswers, request);
  }
  std::optional<std::string> saveFile(const platform::FileDialogRequest& request) override {
    return next(saveRequests, saveAnswers, request);
  }

 private:
  static std::optional<std::string> next(std::vector<platform::FileDialogRequest>& requests,
                                         std::deque<std::optional<std::string>>& answers,
                                         const platform::FileDialogRequest& request) {
    requests.push_back(request);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Records every sound played; says the device opened.
class RecordingSound final : public platform::SoundOutput {
 public:
  std::vector<std::vector<std::int32_t>> played;
  bool play(const std::vector<std::int32_t>& samples, int) override {
    played.push_back(samples);
    return true;
  }
};

// Records shutdown requests; shuts nothing down.
class RecordingShutdown final : public platform::Shutdown {
 public:
  std::vector<std::string> requests;
  bool shutDown(const std::string& comment) override {
    requests.push_back(comment);
    return true;
  }
};

// Colours answered from a queue the test fills; an empty queue cancels.
// Each opening records the colour it opened on and the custom colours shown.
class ScriptedColourChooser final : public platform::ColourChooser {
 public:
  std::deque<std::optional<platform::RgbColour>> answers;
  std::vector<std::pair<platform::RgbColour, platform::CustomColours>> openings;
  std::optional<platform::RgbColour> chooseColour(platform::RgbColour current,
                                                  platform::CustomColours& custom) override {
    openings.emplace_back(current, custom);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// A screen of a fixed size that records where the pointer was moved.
class FakeScreen final : public platform::Screen {
 public:
  platform::ScreenSize screenSize{1920, 1080};
  std::vector<std::pair<int, int>> pointerMoves;
  platform::ScreenSize size() const override { return screenSize; }
  void movePointer(int x, int y) override { pointerMoves.emplace_back(x, y); }
};

// An event pump that runs what the test gives it, at the points where a long
// loop lets the window process its events (to press "stop" between files).
class ScriptedEventPump final : public platform::EventPump {
 public:
  std::function<void()> onPump;
  void pump() override {
    if (onPump) onPump();
  }
};

// Every port a core or app test needs, scripted, in one place.
struct FakePorts {
  TempHome home;
  ScriptedQuestionBox questions;
  FakeClock clock;
  ScriptedEventPump pump;
  FixedFolders folders{home.path()};
  platform::MemoryClipboard clipboard;
  FakeSpreadsheetReader spreadsheets;
  RecordingLauncher launcher;
  ScriptedFileDialogs dialogs;
  RecordingSound sound;
  RecordingShutdown shutdown;
  ScriptedColourChooser colours;
  FakeScreen screen;
  char decimalSeparator = ',';

  platform::Ports ports() {
    return platform::Ports{questions,       clock,   pump,  folders,  clipboard, spreadsheets,
                           launcher,        dialogs, sound, shutdown, colours,   screen,
                           decimalSeparator};
  }
};

}  // namespace varek::test
