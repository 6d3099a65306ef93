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

#include "app/window_commands.h"
#include "ui/period_run_widgets.h"
#include "ui/run_zone_texts.h"
#include "ui/zone_texts.h"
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
  RunZone(Binder& binder, QGroupBox* zone) : binder_(binder), model_(binder.model()), zone_(zone) {}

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
    output->addWidget(label(Controls::kCurrentFileLabel, QtText(texts::kCurrentFileAtStart)));
    columns->addLayout(output, 1);
  }

 private:
  QLabel* label(ControlName name, const QString& caption = {}) {
    auto* widget = new QLabel(caption, zone_);
    binder_.bindControl(widget, name);
    return widget;
  }
  // A command that works during a run: it shows or saves, it changes
  // nothing the run uses.
  QPushButton* displayButton(const QString& caption, ControlName name,
                             void (*handler)(app::MainWindowModel&)) {
    auto* button = new QPushButton(caption, zone_);
    binder_.bindButton(button, name,
                       [&model = model_, handler] { model.runHandler([&] { handler(model); }); });
    return button;
  }
  QCheckBox* flag(const QString& caption, description::Field field) {
    auto* box = new QCheckBox(caption, zone_);
    BindFlagShowingModel(binder_, box, field);
    return box;
  }

  // "3-    traiter ...  =>", "stop", "sauver ->".
  QLayout* commands() {
    auto* row = new QHBoxLayout;
    auto* process = new QPushButton(QtText(texts::kProcessButton), zone_);
    binder_.bindButton(process, Controls::kProcessButton,
                       [&model = model_] { model.ProcessClicked(); });
    row->addWidget(process);
    row->addWidget(
        displayButton(QtText(texts::kStopButton), Controls::kStopButton, app::StopClicked));
    row->addWidget(displayButton(QtText(texts::kSavePartialButton), Controls::kSavePartialButton,
                                 app::SavePartialClicked));
    row->addStretch();
    return row;
  }

  // The status of the running step, its durations, the remaining time.
  QLayout* progress() {
    auto* rows = new QGridLayout;
    rows->addWidget(label(Controls::kWaitLabel), 0, 0, 1, 2);
    rows->addWidget(label(Controls::kProgressLabel, QtText(texts::kProgressAtStart)), 1, 0);
    rows->addWidget(label(Controls::kDurationsLabel, QtText(texts::kDurationsAtStart)), 1, 1);
    rows->addWidget(label(Controls::kRemainingTimeLabel), 2, 0, 1, 2);
    rows->setColumnStretch(1, 1);
    return rows;
  }

  QLayout* options() {
    auto* rows = new QGridLayout;
    auto* shutDown = new QCheckBox(QtText(texts::kShutDownAtEnd), zone_);
    shutDown->setAccessibleName(shutDown->text());
    binder_.bindCheck(
        shutDown, Controls::kShutdownCheckBox,
        [&model = model_] { return model.run.shutDownAtEnd; },
        [&model = model_](bool checked) {
          model.runHandler([&] { model.run.shutDownAtEnd = checked; });
        });
    rows->addWidget(shutDown, 0, 0, 1, 3);

    rows->addWidget(flag(QtText(texts::kGapFilling), fields::CheckBox_post_traitement), 1, 0, 1, 3);
    auto* longestGap = new QLineEdit(zone_);
    longestGap->setToolTip(QtText(texts::kLongestGapHint));
    longestGap->setMaximumWidth(
        longestGap->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    auto* longestGapLabel =
        CaptionFor(longestGap, QtText(texts::kLongestGap),
                   QString::fromStdString(FieldLabelName(fields::Edit_nmax_lacune)), zone_);
    binder_.bindTextField(longestGap, fields::Edit_nmax_lacune,
                          [](char key) { return key >= '0' && key <= '9'; });
    rows->addWidget(longestGapLabel, 2, 0);
    rows->addWidget(longestGap, 2, 1);

    rows->addWidget(flag(QtText(texts::kUnreadableCharacters), fields::CheckBox_car_null), 3, 0, 1,
                    3);
    rows->addWidget(flag(QtText(texts::kSecondCorrection), fields::CheckBox_correction_si_t1egalt2),
                    4, 0);
    rows->addWidget(flag(QtText(texts::kDayCorrection), fields::CheckBox_correction_si_t1supt2), 4,
                    1, 1, 2);
    rows->addWidget(label(Controls::kPlacedRecordsLabel), 5, 0, 1, 3);
    rows->setColumnStretch(2, 1);
    return rows;
  }

  // The result list; the result view and the values view lie over it, in
  // the same place, when the app layer shows them.
  QLayout* results() {
    auto* place = new QGridLayout;
    auto* list = LinesView(zone_);
    // Hidden while the run fills it: shown whole once the results are written.
    static const std::vector<std::string> kNoLines;
    binder_.bindLines(list, Controls::kResultListControl,
                      [&model = model_]() -> const std::vector<std::string>& {
                        if (!model.controls.visible(Controls::kResultListControl)) return kNoLines;
                        return model.results.resultLines;
                      });
    place->addWidget(list, 0, 0);
    for (ControlName name : {Controls::kResultViewControl, Controls::kValuesViewControl}) {
      auto* view = TextView(zone_);
      view->hide();
      binder_.bindControl(view, name);
      place->addWidget(view, 0, 0);
    }
    return place;
  }

  // "graphiques...", "sans col DateTime", "fichier de suivi", "éditer =>"
  // and the name of the last result file.
  QLayout* viewers() {
    auto* row = new QHBoxLayout;
    auto* charts = new QPushButton(QtText(texts::kChartsButton), zone_);
    binder_.bindButton(charts, Controls::kChartsButton, [] {});  // the charts window comes later
    row->addWidget(charts);
    row->addWidget(displayButton(QtText(texts::kValuesOnlyButton), Controls::kValuesOnlyButton,
                                 app::ValuesOnlyClicked));
    row->addWidget(displayButton(QtText(texts::kTrackingFileButton), Controls::kTrackingFileButton,
                                 app::TrackingFileClicked));
    row->addWidget(displayButton(QtText(texts::kEditResultButton), Controls::kEditResultButton,
                                 app::EditResultClicked));
    row->addWidget(label(Controls::kResultNameLabel), 1);
    return row;
  }

  Binder& binder_;
  app::MainWindowModel& model_;
  QGroupBox* zone_;
};

}  // namespace

QWidget* BuildRunZone(Binder& binder, QWidget* parent) {
  auto* zone = new QGroupBox(QtText(zone_texts::kRunZone), parent);
  RunZone(binder, zone).build();
  return zone;
}

}  // namespace varek::ui
