// Zone 4: the grid button and the grid list, the start and the end, the
// step, the date test, the clickable dates, the measurement offset and the
// clock drift. Every change goes to the period handlers of the app layer.

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "app/looks.h"
#include "app/period_controls.h"
#include "app/zone_fields.h"
#include "grid/time_grid.h"
#include "ui/period_zone_texts.h"
#include "ui/zone_texts.h"
#include "ui/zone_widgets.h"
#include "ui/zones.h"

namespace varek::ui {
namespace {

using toolkit::ControlName;
using toolkit::Controls;
namespace fields = description::fields;
namespace texts = period_zone_texts;

// Builds the zone's widgets in their visual order, which is the Tab order.
// It lives only while the zone is made: the handlers hold the model.
class PeriodZone {
 public:
  PeriodZone(Binder& binder, QGroupBox* zone)
      : binder_(binder), model_(binder.model()), zone_(zone), make_(binder, zone) {}

  // The grid button and the grid size above; the grid list beside the
  // period's controls.
  void build() {
    auto* rows = new QVBoxLayout(zone_);
    rows->addLayout(gridButton());
    auto* columns = new QHBoxLayout;
    rows->addLayout(columns, 1);
    columns->addWidget(gridList());
    auto* right = new QVBoxLayout;
    right->addLayout(periodRows());
    right->addLayout(outputZoneRow());
    right->addLayout(stepAndTest());
    right->addLayout(clickableDates());
    right->addLayout(offsetAndDrift());
    right->addStretch();
    columns->addLayout(right, 1);
  }

 private:
  // A command that would empty the grid: refused during a run.
  template <typename Handler>
  auto command(Handler handler) {
    return [&model = model_, handler] { model.runCommand([&] { handler(model); }); };
  }
  template <typename Handler>
  auto valueCommand(Handler handler) {
    return [&model = model_, handler](auto value) {
      model.runCommand([&] { handler(model, value); });
    };
  }

  QLabel* boundLabel(ControlName name) { return make_.label({}, name); }
  QPushButton* zeroButton(ControlName name, void (*handler)(app::MainWindowModel&),
                          ZoneWidgets& in) {
    auto* button = in.button(name, texts::kZeroButton.view(), command(handler));
    in.hint(button, texts::kZeroHint.view());
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("OOOO")));
    return button;
  }

  // "<=  2-  créer la liste horodatée" and the grid size.
  QLayout* gridButton() {
    auto* row = new QHBoxLayout;
    row->addWidget(make_.button(Controls::kGridButton, texts::kGridButton.view(),
                                [&model = model_] { model.BuildGridClicked(); }));
    row->addWidget(boundLabel(Controls::kLineCountLabel));
    row->addWidget(boundLabel(Controls::kResultLineCountLabel));
    row->addStretch();
    return row;
  }

  // The grid, one stamp per item.
  QListView* gridList() {
    auto* list = make_.linesView(texts::kGridList.view());
    list->setFixedWidth(
        list->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00  ")) + 30);
    // While the grid is filled the list shows nothing, so that each new stamp
    // does not redraw it; it shows the whole grid once built.
    // The stamps' texts are made when the list shows a grid it did not show.
    static const std::vector<std::string> kNoLines;
    binder_.bindLines(list, Controls::kGridListControl,
                      [&model = model_, shown = std::vector<std::string>(),
                       revision = ~0ULL]() mutable -> const std::vector<std::string>& {
                        const grid::GridState& state = model.grid;
                        if (state.grid.hidden) return kNoLines;
                        if (!state.gridWithValues.empty()) return state.gridWithValues;
                        if (state.grid.revision() != revision) {
                          shown = state.grid.lines();
                          revision = state.grid.revision();
                        }
                        return shown;
                      });
    return list;
  }

  // One row per end of the period: date, time, "O", weekday and text.
  QLayout* periodRows() {
    auto* rows = new QGridLayout;
    periodRow(rows, 0, Controls::kStartDatePicker, Controls::kStartTimePicker,
              Controls::kZeroStartTimeButton, Controls::kStartWeekdayLabel,
              Controls::kStartTextLabel, &app::PeriodPickers::start, app::StartDateChanged,
              app::StartTimeChanged, app::ZeroStartTimeClicked);
    periodRow(rows, 1, Controls::kEndDatePicker, Controls::kEndTimePicker,
              Controls::kZeroEndTimeButton, Controls::kEndWeekdayLabel, Controls::kEndTextLabel,
              &app::PeriodPickers::end, app::EndDateChanged, app::EndTimeChanged,
              app::ZeroEndTimeClicked);
    rows->setColumnStretch(4, 1);
    return rows;
  }

  void periodRow(QGridLayout* rows, int row, ControlName dateName, ControlName timeName,
                 ControlName zeroName, ControlName weekdayName, ControlName textName,
                 double app::PeriodPickers::*pair,
                 void (*dateChanged)(app::MainWindowModel&, double),
                 void (*timeChanged)(app::MainWindowModel&, double),
                 void (*zero)(app::MainWindowModel&)) {
    const auto value = [&model = model_, pair] { return model.periodPickers.*pair; };
    auto* date = make_.picker("dd/MM/yyyy");
    date->setCalendarPopup(true);
    date->setToolTip(qtText(texts::kManualEntryHint));
    binder_.bindDateTime(date, dateName, value, valueCommand(dateChanged));
    auto* time = make_.picker("HH:mm:ss");
    binder_.bindDateTime(time, timeName, value, valueCommand(timeChanged));
    auto* periodText = boundLabel(textName);
    periodText->setToolTip(qtText(texts::kPeriodTextHint));
    rows->addWidget(date, row, 0);
    rows->addWidget(time, row, 1);
    rows->addWidget(zeroButton(zeroName, zero, make_), row, 2);
    rows->addWidget(boundLabel(weekdayName), row, 3);
    rows->addWidget(periodText, row, 4);
  }

  // The time zone the period is given in, under it.
  QLayout* outputZoneRow() {
    auto* row = new QHBoxLayout;
    QLabel* label = make_.label(texts::kOutputZoneLabel.view(), "Label_fuseau_sortie");
    row->addWidget(label);
    QLineEdit* zone = make_.textField(fields::Edit_fuseau_sortie, label);
    zone->setMaximumWidth(TextWidth(zone, "UTC+01:00 UTC"));
    make_.hint(zone, texts::kOutputZoneHint.view(), Controls::kOutputZoneField);
    make_.onFinished(zone, [](app::MainWindowModel& model, bool entered) {
      app::ZoneFieldFinished(model, fields::Edit_fuseau_sortie, entered);
    });
    row->addWidget(zone);
    row->addStretch();
    return row;
  }

  // The group "pas" beside "test des dates".
  QLayout* stepAndTest() {
    auto* row = new QHBoxLayout;
    row->addWidget(stepGroup());
    row->addWidget(dateTestGroup());
    row->addStretch();
    return row;
  }

  // The unit, then the step time or the count of units.
  QGroupBox* stepGroup() {
    auto* step = new QGroupBox(qtText(texts::kStepGroup), zone_);
    step->setObjectName(QStringLiteral("GroupBox_pas"));
    step->setAccessibleName(step->title());
    auto* stepLayout = new QGridLayout(step);
    const ControlName units[] = {Controls::kStepUnitTimeRadio, Controls::kStepUnitDayRadio,
                                 Controls::kStepUnitMonthRadio, Controls::kStepUnitYearRadio};
    for (int unit = grid::kUnitTime; unit <= grid::kUnitYear; ++unit) {
      const std::string_view caption = grid::StepUnitName(unit);
      auto* button = new QRadioButton(
          QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), step);
      binder_.bindRadio(
          button, units[unit],
          [&model = model_, unit] { return model.grid.period.stepUnit == unit; },
          [&model = model_, unit] {
            model.runCommand([&] { app::StepUnitClicked(model, unit); });
          });
      stepLayout->addWidget(button, 0, unit);
    }

    ZoneWidgets inStep(binder_, step);
    auto* stepTime = inStep.picker("HH:mm:ss");
    auto* stepTimeLabel =
        inStep.label(texts::kHoursMinutesSeconds.view(), Controls::kStepTimeCaption);
    inStep.buddy(stepTimeLabel, stepTime);
    binder_.bindDateTime(
        stepTime, Controls::kStepTimePicker,
        [&model = model_] { return model.grid.period.stepTime; },
        [&model = model_](double days) {
          model.runCommand([&] { app::StepTimeChanged(model, days - std::floor(days)); });
        });
    auto* zeroStep = zeroButton(Controls::kZeroStepButton, app::ZeroStepClicked, inStep);

    // The unit label names the count's unit and changes with it: a screen
    // reader reads the spin box by this buddy's text.
    auto* countLabel = inStep.label({}, Controls::kStepUnitLabel);
    auto* count = new QSpinBox(step);
    count->setRange(1, 400);
    count->findChild<QLineEdit*>()->setReadOnly(true);  // the arrows and keys only
    countLabel->setBuddy(count);
    binder_.bindSpin(
        count, Controls::kStepCountSpinBox,
        [&model = model_] { return model.grid.period.stepCount; },
        valueCommand(app::StepCountChanged));

    stepLayout->addWidget(stepTimeLabel, 1, 0);
    stepLayout->addWidget(stepTime, 1, 1);
    stepLayout->addWidget(zeroStep, 1, 2);
    stepLayout->addWidget(count, 2, 0);
    stepLayout->addWidget(countLabel, 2, 1);
    return step;
  }

  QGroupBox* dateTestGroup() {
    auto* test = new QGroupBox(qtText(texts::kDateTestGroup), zone_);
    test->setObjectName(QStringLiteral("GroupBox_test_dates"));
    test->setAccessibleName(test->title());
    auto* testLayout = new QVBoxLayout(test);
    const ControlName tests[] = {Controls::kDateTestAtMostRadio, Controls::kDateTestStrictRadio};
    for (int index : {grid::kDateTestAtMost, grid::kDateTestStrict}) {
      auto* button = new QRadioButton(QString::fromLatin1(grid::DateTestCaption(index)), test);
      binder_.bindRadio(
          button, tests[index],
          [&model = model_, index] { return model.grid.period.strictDateTest == index; },
          [&model = model_, index] {
            model.runCommand([&] { app::DateTestClicked(model, index); });
          });
      testLayout->addWidget(button);
    }
    return test;
  }

  // Its caption comes from the app layer, which writes them all when the
  // window is created.
  QLabel* clickableDate(ControlName name, const QString& hint) {
    auto* date = new QLabel(zone_);
    date->setToolTip(hint);
    QPalette palette = date->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    date->setPalette(palette);
    BindActivatedLabel(binder_, date, name, [&model = model_, name] {
      model.runCommand([&] { app::ClickableDateDoubleClicked(model, name); });
    });
    return date;
  }

  // Three columns of dates to copy into the period: the file names' dates,
  // the records' dates, the last run's period and step.
  QLayout* clickableDates() {
    auto* dates = new QGridLayout;
    dates->addWidget(make_.label(texts::kFileNameDatesColumn.view(), "Label_tableau_date_nom"), 0,
                     1);
    dates->addWidget(make_.label(texts::kRecordDatesColumn.view(), "Label_date_dep_fin"), 0, 2);
    auto* description = make_.label(texts::kDescriptionColumn.view(), "Label_fichier_dsc");
    description->setToolTip(qtText(texts::kDescriptionColumnHint));
    dates->addWidget(description, 0, 3);

    const QString toStart = qtText(texts::kToStartHint);
    const QString toEnd = qtText(texts::kToEndHint);
    dates->addWidget(make_.label(texts::kSmallestRow.view(), "Label_dates_min"), 1, 0);
    dates->addWidget(clickableDate(Controls::kSmallestDateLabel, toStart), 1, 1);
    dates->addWidget(clickableDate(Controls::kFirstDateTimeLabel, toStart), 1, 2);
    dates->addWidget(clickableDate(Controls::kLastStartLabel, toStart), 1, 3);
    dates->addWidget(make_.label(texts::kLargestRow.view(), "Label_dates_max"), 2, 0);
    dates->addWidget(clickableDate(Controls::kLargestDateLabel, toEnd), 2, 1);
    dates->addWidget(clickableDate(Controls::kLastDateTimeLabel, toEnd), 2, 2);
    dates->addWidget(clickableDate(Controls::kLastEndLabel, toEnd), 2, 3);
    dates->addWidget(clickableDate(Controls::kLastStepLabel, qtText(texts::kToStepHint)), 3, 3);
    dates->setColumnStretch(4, 1);
    return dates;
  }

  // A field's label that the app layer colours: bound under its constant.
  QLabel* fieldLabel(QWidget* field, std::string_view caption, ControlName name) {
    QLabel* widget = make_.label(caption, name);
    make_.buddy(widget, field);
    return widget;
  }

  // "décalage mesure actif" with its sign, days and time; "dérive mesure
  // active" with its two times and two dates.
  QLayout* offsetAndDrift() {
    auto* rows = new QGridLayout;
    rows->addWidget(make_.flagField(fields::CheckBox_decalage_actif, texts::kOffsetActive.view()),
                    0, 0, 1, 2);
    signButton(rows, texts::kOffsetNegative.view(), Controls::kOffsetNegativeRadio,
               fields::RadioButton_decalage_negatif, 2);
    signButton(rows, texts::kOffsetPositive.view(), Controls::kOffsetPositiveRadio,
               fields::RadioButton_decalage_positif, 3);

    auto* days = new QSpinBox(zone_);
    days->setRange(0, 400);
    binder_.bindSpin(
        days, Controls::kOffsetDaysSpin, [&model = model_] { return model.run.offsetDays; },
        valueCommand(app::OffsetDaysChanged));
    auto* daysLabel = fieldLabel(days, texts::kOffsetDays.view(), Controls::kOffsetDaysLabel);
    auto* time = make_.picker("HH:mm:ss");
    auto* timeLabel =
        fieldLabel(time, texts::kHoursMinutesSeconds.view(), Controls::kOffsetTimeLabel);
    binder_.bindDateTimeField(time, fields::TimePicker_decalage);
    rows->addWidget(daysLabel, 1, 0);
    rows->addWidget(days, 1, 1);
    rows->addWidget(timeLabel, 1, 2);
    rows->addWidget(time, 1, 3);

    rows->addWidget(make_.flagField(fields::CheckBox_derive_active, texts::kDriftActive.view()), 2,
                    0, 1, 2);
    driftPicker(rows, 3, 0, "HH:mm:ss", fields::TimePicker_derive_erronee,
                texts::kDriftWrongTime.view(), Controls::kDriftWrongTimeLabel);
    driftPicker(rows, 3, 2, "HH:mm:ss", fields::TimePicker_derive_reelle,
                texts::kDriftRealTime.view(), Controls::kDriftRealTimeLabel);
    driftPicker(rows, 4, 0, "dd/MM/yyyy HH:mm:ss", fields::DateTimePicker_debut_derive,
                texts::kDriftStart.view(), Controls::kDriftStartLabel);
    driftPicker(rows, 4, 2, "dd/MM/yyyy HH:mm:ss", fields::DateTimePicker_constat_derive,
                texts::kDriftFinding.view(), Controls::kDriftFindingLabel);
    rows->setColumnStretch(4, 1);
    return rows;
  }

  // One of the two sign buttons, two flags that the app layer keeps
  // opposite: a click sets its own.
  void signButton(QGridLayout* rows, std::string_view caption, ControlName name,
                  description::Field field, int column) {
    auto* button = new QRadioButton(platform::toQString(caption), zone_);
    binder_.bindRadio(
        button, name, [&model = model_, field] { return model.description.flag(field); },
        [&model = model_, field] {
          model.runCommand([&] { app::FieldEdited(model, field, "true"); });
        });
    rows->addWidget(button, 0, column);
  }

  void driftPicker(QGridLayout* rows, int row, int column, const char* format,
                   description::Field field, std::string_view caption, ControlName labelName) {
    auto* picker = make_.picker(format);
    auto* pickerLabel = fieldLabel(picker, caption, labelName);
    binder_.bindDateTimeField(picker, field);
    rows->addWidget(pickerLabel, row, column);
    rows->addWidget(picker, row, column + 1);
  }

  Binder& binder_;
  app::MainWindowModel& model_;
  QGroupBox* zone_;
  ZoneWidgets make_;
};

}  // namespace

QWidget* BuildPeriodZone(Binder& binder, QWidget* parent) {
  auto* zone = new QGroupBox(qtText(zone_texts::kPeriodZone), parent);
  PeriodZone(binder, zone).build();
  return zone;
}

}  // namespace varek::ui
