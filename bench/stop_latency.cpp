// How fast the window answers during a long run: the real main window,
// offscreen, runs the benchmark's files (listing, grid, processing) while a
// timer asks every 10 ms to be served. The longest wait between two of its
// ticks is the longest the window went without processing its events, what
// a click on "stop" may wait at worst. Half a second into the processing the "stop"
// button is clicked; the time until the question is asked and until the
// reading stops is printed too.
//
//   stop_latency DESCRIPTION.dsc START END
//
// The description's folders must exist (bench/stop_latency.sh makes them).
// Every question but "stop" takes the answer of varek-batch; "stop" takes Oui.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/main_window_model.h"
#include "app/start_up.h"
#include "cli/batch_question_box.h"
#include "platform/qt/qt_ports.h"
#include "toolkit/control_names.h"
#include "ui/main_window.h"
#include "ui/window_event_pump.h"

namespace {

using namespace varek;

QElapsedTimer clock_;

// The answers of varek-batch, and Oui to "stop"; records when "stop" asked.
class BenchQuestions final : public platform::QuestionBox {
 public:
  qint64 stopAskedAt = -1;
  platform::Answer ask(const platform::Question& question) override {
    if (question.id == platform::QuestionId::RunStop) {
      stopAskedAt = clock_.elapsed();
      return platform::Answer::Oui;
    }
    return cli::ChooseAnswer(question, cli::AnswerMode::Auto).answer;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::cerr << "stop_latency DESCRIPTION.dsc START END\n";
    return 2;
  }
  QApplication application(argc, argv);
  const std::filesystem::path description = std::filesystem::absolute(argv[1]);

  platform::QtPorts qtPorts;
  BenchQuestions questions;
  ui::WindowEventPump pump;
  const platform::Ports base = qtPorts.ports();
  const platform::Ports ports{questions,
                              base.clock,
                              pump,
                              base.folders,
                              base.clipboard,
                              base.spreadsheets,
                              base.launcher,
                              base.dialogs,
                              base.sound,
                              base.shutdown,
                              base.colours,
                              base.screen,
                              base.decimalSeparator};
  app::MainWindowModel model(ports, QCoreApplication::applicationFilePath().toStdString());
  ui::MainWindow window(model);
  pump.setBinder(&window.binder());
  app::CreateMainWindow(model, description.string());
  window.show();
  app::MainWindowActivated(model);
  model.grid.period.startText = argv[2];
  model.grid.period.endText = argv[3];
  model.grid.period.stepTime = 15.0 / 1440.0;

  qint64 lastTick = -1, longestWait = 0, ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const qint64 now = clock_.elapsed();
    if (model.run.processingActive && lastTick >= 0) {
      longestWait = std::max(longestWait, now - lastTick);
      ++ticks;
    }
    lastTick = now;
  });
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.start(10);

  auto* stop = window.findChild<QPushButton*>(
      QString::fromLatin1(toolkit::Controls::kStopButton.text().data(),
                          static_cast<int>(toolkit::Controls::kStopButton.text().size())));
  constexpr qint64 kStopAfterMs = 500;
  qint64 stopDueAt = -1, stopClickedAt = -1, stoppedAt = -1;
  QTimer stopper;
  stopper.setSingleShot(true);
  stopper.setTimerType(Qt::PreciseTimer);
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    stopClickedAt = clock_.elapsed();
    if (stop) stop->click();
    if (model.input.stopRequested) stoppedAt = clock_.elapsed();
  });

  clock_.start();
  model.ListFilesClicked();
  model.BuildGridClicked();
  const qint64 processStart = clock_.elapsed();
  stopDueAt = processStart + kStopAfterMs;
  stopper.start(kStopAfterMs);
  model.ProcessClicked();
  const qint64 processEnd = clock_.elapsed();

  std::printf("traitement : %.2f s, %lld tops de 10 ms servis pendant le traitement\n",
              (processEnd - processStart) / 1000.0, static_cast<long long>(ticks));
  std::printf("attente la plus longue de la fenêtre : %lld ms\n",
              static_cast<long long>(longestWait));
  if (stopClickedAt >= 0 && questions.stopAskedAt >= 0)
    std::printf(
        "« stop » : clic servi %lld ms après son heure, question posée %lld ms après le clic, "
        "arrêt demandé après %lld ms\n",
        static_cast<long long>(stopClickedAt - stopDueAt),
        static_cast<long long>(questions.stopAskedAt - stopClickedAt),
        static_cast<long long>(stoppedAt - stopClickedAt));
  else
    std::printf("« stop » : le traitement a fini avant le clic\n");
  return 0;
}
