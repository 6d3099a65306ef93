// Zone 5: the processing button with "stop" and "sauver ->", the run's
// progress, the shutdown box, the gap filling and the reading options, the
// result list with the result and values views over it, and the result
// commands. "stop", "sauver ->" and the viewers work during a run.

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/charts_window.h"
#include "app/window_commands.h"
#include "ui/run_zone_texts.h"
#include "ui/zone_texts.h"
#include "ui/zone_widgets.h"
#include "ui/zones.h"

namespace varek::ui {
namespace {

using toolkit::ControlName;
using toolkit::Controls;
namespace fields = description::fields;
namespace texts = run_zone_texts;

// Builds the zone's widgets in their visual order, which is the Tab order.
// It lives only while the zone is made: the handlers hold the model.
class RunZone {
 public:
  RunZone(Binder& binder, QGroupBox* zone)
      : binder_(binder), model_(binder.model()), zone_(zone), make_(binder, zone) {}

  // The run's commands and options on the left, its results on the right.
  void build() {
    auto* columns = new QHBoxLayout(zone_);
    auto* run = new QVBoxLayout;
    run->addLayout(commands());
    run->addLayout(progress());
    run->addLayout(options());
    run->addStretch();
    columns->addLayout(run);
    auto* output = new QVBoxLayout;
    output->addLayout(results(), 1);
    output->addLayout(viewers());
    output->addWidget(label(Controls::kCurrentFileLabel, texts::kCurrentFileAtStart.view()));
    columns->addLayout(output, 1);
  }

 private:
  QLabel* label(ControlName name, std::string_view caption = {}) {
    return make_.label(caption, name);
  }
  // A command that works during a run: it shows or saves, it changes
  // nothing the run uses.
  QPushButton* displayButton(std::string_view caption, ControlName name,
                             void (*handler)(app::MainWindowModel&)) {
    return make_.button(name, caption,
                        [&model = model_, handler] { model.runHandler([&] { handler(model); }); });
  }

  // "3-    traiter ...  =>", "stop", "sauver ->".
  QLayout* commands() {
    auto* row = new QHBoxLayout;
    row->addWidget(make_.button(Controls::kProcessButton, texts::kProcessButton.view(),
                                [&model = model_] { model.ProcessClicked(); }));
    row->addWidget(
        displayButton(texts::kStopButton.view(), Controls::kStopButton, app::StopClicked));
    row->addWidget(displayButton(texts::kSavePartialButton.view(), Controls::kSavePartialButton,
                                 app::SavePartialClicked));
    row->addStretch();
    return row;
  }

  // The status of the running step, its durations, the remaining time.
  QLayout* progress() {
    auto* rows = new QGridLayout;
    rows->addWidget(label(Controls::kWaitLabel), 0, 0, 1, 2);
    rows->addWidget(label(Controls::kProgressLabel, texts::kProgressAtStart.view()), 1, 0);
    rows->addWidget(label(Controls::kDurationsLabel, texts::kDurationsAtStart.view()), 1, 1);
    rows->addWidget(label(Controls::kRemainingTimeLabel), 2, 0, 1, 2);
    rows->setColumnStretch(1, 1);
    return rows;
  }

  QLayout* options() {
    auto* rows = new QGridLayout;
    auto* shutDown = new QCheckBox(qtText(texts::kShutDownAtEnd), zone_);
    shutDown->setAccessibleName(shutDown->text());
    binder_.bindCheck(
        shutDown, Controls::kShutdownCheckBox,
        [&model = model_] { return model.run.shutDownAtEnd; },
        [&model = model_](bool checked) {
          model.runHandler([&] { model.run.shutDownAtEnd = checked; });
        });
    rows->addWidget(shutDown, 0, 0, 1, 3);

    rows->addWidget(make_.flagField(fields::CheckBox_post_traitement, texts::kGapFilling.view()), 1,
                    0, 1, 3);
    auto* longestGapLabel =
        make_.label(texts::kLongestGap.view(), FieldLabelName(fields::Edit_nmax_lacune).c_str());
    auto* longestGap = make_.textField(fields::Edit_nmax_lacune, longestGapLabel, DigitKey);
    make_.hint(longestGap, texts::kLongestGapHint.view());
    longestGap->setMaximumWidth(
        longestGap->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    rows->addWidget(longestGapLabel, 2, 0);
    rows->addWidget(longestGap, 2, 1);

    rows->addWidget(make_.flagField(fields::CheckBox_car_null, texts::kUnreadableCharacters.view()),
                    3, 0, 1, 3);
    rows->addWidget(
        make_.flagField(fields::CheckBox_correction_si_t1egalt2, texts::kSecondCorrection.view()),
        4, 0);
    rows->addWidget(
        make_.flagField(fields::CheckBox_correction_si_t1supt2, texts::kDayCorrection.view()), 4, 1,
        1, 2);
    rows->addWidget(label(Controls::kPlacedRecordsLabel), 5, 0, 1, 3);
    rows->setColumnStretch(2, 1);
    return rows;
  }

  // The result list; the result view and the values view lie over it, in
  // the same place, when the app layer shows them.
  QLayout* results() {
    auto* place = new QGridLayout;
    auto* list = make_.linesView(texts::kResultList.view());
    // Hidden while the run fills it: shown whole once the results are written.
    // The lines' texts are made when the list is first shown after a run.
    static const std::vector<std::string> kNoLines;
    binder_.bindLines(list, Controls::kResultListControl,
                      [&model = model_, shown = std::vector<std::string>(),
                       revision = ~0ULL]() mutable -> const std::vector<std::string>& {
                        if (!model.controls.visible(Controls::kResultListControl)) return kNoLines;
                        const engine::TResultLines& lines = model.results.lines;
                        if (lines.revision() != revision) {
                          shown = lines.lines();
                          revision = lines.revision();
                        }
                        return shown;
                      });
    place->addWidget(list, 0, 0);
    for (ControlName name : {Controls::kResultViewControl, Controls::kValuesViewControl}) {
      QPlainTextEdit* view = make_.memo(name, {});
      view->setLineWrapMode(QPlainTextEdit::NoWrap);  // long lines kept whole
      view->hide();
      place->addWidget(view, 0, 0);
    }
    return place;
  }

  // "graphiques...", "sans col DateTime", "fichier de suivi", "éditer =>"
  // and the name of the last result file.
  QLayout* viewers() {
    auto* row = new QHBoxLayout;
    // The charts window shows the last run's results; it renders after the
    // main window (MainWindow).
    row->addWidget(make_.button(
        Controls::kChartsButton, texts::kChartsButton.view(),
        [&model = model_] { model.runCommand([&] { app::ChartsButtonClicked(model); }); }));
    row->addWidget(displayButton(texts::kValuesOnlyButton.view(), Controls::kValuesOnlyButton,
                                 app::ValuesOnlyClicked));
    row->addWidget(displayButton(texts::kTrackingFileButton.view(), Controls::kTrackingFileButton,
                                 app::TrackingFileClicked));
    row->addWidget(displayButton(texts::kEditResultButton.view(), Controls::kEditResultButton,
                                 app::EditResultClicked));
    row->addWidget(label(Controls::kResultNameLabel), 1);
    return row;
  }

  Binder& binder_;
  app::MainWindowModel& model_;
  QGroupBox* zone_;
  ZoneWidgets make_;
};

}  // namespace

QWidget* BuildRunZone(Binder& binder, QWidget* parent) {
  auto* zone = new QGroupBox(qtText(zone_texts::kRunZone), parent);
  RunZone(binder, zone).build();
  return zone;
}

}  // namespace varek::ui
