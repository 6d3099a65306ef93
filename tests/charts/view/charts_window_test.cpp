/*
 * Drives the charts window with clicks, keys, wheel turns and direct calls, and compares what its
 * widgets show with the model they share. Data goes both ways: a test sets the model and calls
 * render() to see the widgets follow, or acts on a widget and reads the model back. Tests over
 * results first process two small files and then open the window, because opening is what fills
 * the lists and draws. The fake ports record the questions asked and supply the answers to
 * dialogs, so answers are queued before the click that needs them. The last tests build the main
 * window instead and reach the charts window through it.
 */
#include "charts/view/charts_window.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <string>
#include <vector>

#include "app/looks.h"
#include "app/start_up.h"
#include "charts/chart_labels.h"
#include "charts/view/chart_view.h"
#include "input/listing.h"
#include "support/dates.h"
#include "support/fake_ports.h"
#include "support/qt_application.h"
#include "support/small_run.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "ui/main_window.h"

namespace varek::charts {
namespace {

using platform::Answer;
// Dates are counted in days, and a day has 1440 minutes, so 10 * kMinute is a ten-minute step.
constexpr double kMinute = 1.0 / 1440;

// Two files of three records ten minutes apart, 10:00 to 10:20 and 11:00
// to 11:20, on a grid of ten-minute steps from 09:50 to 11:30: every series
// breaks from 10:30 to 10:50 and after 11:20.
void RunOnTwoFiles(app::MainWindowModel& model, test::FakePorts& fakes) {
  // The description and both files must be in place before the listing runs, and the listing and
  // the grid before ProcessClicked().
  test::DescribeTenMinuteFiles(model.description, fakes.home.text());
  fakes.home.writeFile("data/a.csv", test::TenMinuteRecords(test::DateAt(1, 1, 2022, 10), 3, 1));
  fakes.home.writeFile("data/c.csv", test::TenMinuteRecords(test::DateAt(1, 1, 2022, 11), 3, 7));
  input::InputContext context = model.inputContext();
  input::RunListing(context);
  model.grid.period.stepTime = 10 * kMinute;
  // Eleven stamps, i from 0 to 10: the last is 09:50 plus 100 minutes, 11:30.
  for (int i = 0; i < 11; ++i)
    model.grid.grid.addStamp(
        toolkit::DateTimeText(test::DateAt(1, 1, 2022, 9, 50) + i * 10 * kMinute));
  model.ProcessClicked();
  // Of the eleven grid lines, 09:50, 10:30, 10:40, 10:50 and 11:30 have no record, which leaves
  // six. A fatal failure returns from this function only, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_EQ(model.run.extractedLineCount, 6);
  // Questions asked during the run are dropped, so that a test sees just those its own steps
  // cause.
  fakes.questions.clear();
}

// The order of the members matters: they are built from top to bottom and destroyed in reverse. Qt
// must exist before any widget and outlive it, the model takes its ports from the fakes, and the
// window works on the model.
struct ChartsWindowTest : ::testing::Test {
  test::QtFirst qtFirst;
  test::FakePorts fakes;
  app::MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
  ChartsWindow window{model};

  ChartsWindowTest() { window.resize(1100, 640); }

  // Finds a child by object name and by class: a widget of another class under the same name
  // counts as missing. A miss is recorded as a non-fatal failure with the name, and null is
  // returned.
  template <typename Widget = QWidget>
  Widget* control(const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Numbers 1 to 5 are the column lists of the five charts, 6 to 10 their derivative lists: chart
  // k has lists k and k + 5.
  QListWidget* list(int number) {
    return control<QListWidget>(("CheckListBox" + std::to_string(number)).c_str());
  }
  // A click on the box itself, left of its caption.
  void clickBox(const char* name) {
    // QTest clicks the middle of a widget unless told otherwise. A check box stretched wider than
    // its caption does not react there, so the click goes 8 pixels from the left edge at half
    // height.
    QWidget* box = control(name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  }
  QCheckBox* singleBox(int number) {
    return control<QCheckBox>(("CheckBox" + std::to_string(number)).c_str());
  }
  // The captions of the ticked rows in row order, whatever order they were ticked in. The
  // derivative lists have rows without text, so tests read those by their check state instead.
  std::vector<std::string> ticked(int number) {
    std::vector<std::string> names;
    QListWidget* items = list(number);
    for (int row = 0; row < items->count(); ++row)
      if (items->item(row)->checkState() == Qt::Checked)
        names.push_back(items->item(row)->text().trimmed().toStdString());
    return names;
  }

  // Passes a fatal failure on: without the wrapper the helper would return early and the test
  // would go on with a model that was never processed.
  void runOnTwoFiles() { ASSERT_NO_FATAL_FAILURE(RunOnTwoFiles(model, fakes)); }

  // "graphiques...", then the activation that showing the window brings.
  void open() {
    // Goes through runCommand() as a command of the program does; render() then brings the window
    // in line with the model and shows it.
    model.runCommand([&] { app::ChartsButtonClicked(model); });
    window.render();
    ASSERT_TRUE(window.isVisible());
    // Some platforms, such as the offscreen one, may not activate the window within the second.
    // The activation event is then sent by hand, so that the lists are filled either way.
    if (!QTest::qWaitForWindowActive(&window, 1000)) {
      QEvent activate(QEvent::WindowActivate);
      QApplication::sendEvent(&window, &activate);
    }
    QTest::qWait(20);  // the activation runs once its event is delivered
  }
};

// What a screen reader reads as the widget's name.
QString accessibleName(QWidget* widget) {
  // The query gives null for an object without an accessible interface. The empty string returned
  // then makes a comparison fail instead of crashing the test.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// One expected control. The caption and the hint are compared even when empty, so an empty entry
// demands that there be none. An empty accessibleName means that the name is not checked here.
struct ControlRow {
  const char* name;
  const char* className;
  // Texts are UTF-8 and compared whole, spaces included. An ampersand that marks a shortcut is
  // part of the caption but not of the accessible name, as with "&Visualiser".
  const char* caption;  // the text shown, or empty
  const char* accessibleName;
  const char* hint;
};

constexpr const char* kListHint =
    " zoom TOUT = sélection zone négative  ,  Haut/Bas/gauche/droite = clik droit glissé  ,  "
    "roulette = zoom +-, clik = XY";

// Of the numbered controls the first and the last of each series stand for the ones between: lists
// 1 and 5 for the columns, 6 and 10 for the derivatives.
const ControlRow kControls[] = {
    {"Chart1", "varek::charts::ChartView", "", "graphique 1", ""},
    {"Chart5", "varek::charts::ChartView", "", "graphique 5", ""},
    {"CheckBox1", "QCheckBox", "", "graphe unique 1", " graphe unique / graphes multiples  "},
    {"CheckBox5", "QCheckBox", "", "graphe unique 5", " graphe unique / graphes multiples  "},
    {"CheckListBox1", "QListWidget", "", "colonnes du graphique 1", kListHint},
    {"CheckListBox5", "QListWidget", "", "colonnes du graphique 5", kListHint},
    {"CheckListBox6", "QListWidget", "", "dérivées du graphique 1",
     " ==== fonction dérivée ====== "},
    {"CheckListBox10", "QListWidget", "", "dérivées du graphique 5",
     " ==== fonction dérivée ====== "},
    {"Button_af_les_graph", "QPushButton", "&Visualiser", "Visualiser",
     " visualiser  les nouvelles données cochées "},
    {"Button_pp", "QPushButton", "copier", "copier", " copier le graphique dans le presse-papier "},
    {"Button_enregistrer_image", "QPushButton", "enregistrer l'image...", "enregistrer l'image...",
     " enregistrer le graphique en image PNG ou SVG "},
    {"Button_toute_col_coche", "QPushButton", "cocher toutes les colonnes ",
     "cocher toutes les colonnes ", " dispatcher toutes les colonnes sur les 5 graphiques "},
    {"CheckBox_draw_axis", "QCheckBox", "abscisses, axes", "abscisses, axes", ""},
    {"CheckBox_af_valeur", "QCheckBox", "toutes valeurs en XY", "toutes valeurs en XY", ""},
    {"CheckBox_3d", "QCheckBox", "3D", "3D", ""},
    {"RadioGroup_abscisse", "QGroupBox", "abscisses", "", ""},
    {"UpDown1", "QSpinBox", "", "taille des points", ""},
    {"Edit1", "QLineEdit", "", "", ""},
    {"TrackBar1", "QSlider", "", "largeur", ""},
    {"TrackBar2", "QSlider", "", "rotation", ""},
    {"TrackBar3", "QSlider", "", "zoom %", ""},
    {"TrackBar4", "QSlider", "", "hauteur", ""},
    {"SpeedButton_help2", "QPushButton", "?", "écran d'aide", " écran d'aide  "},
    {"Memo1", "QPlainTextEdit", "", "trace", ""},
    {"Memo2", "QPlainTextEdit", "", "information du point", ""},
    {"Memo3", "QPlainTextEdit", "", "aide", ""},
    {"Label2", "QLabel", "", "", ""},
    {"Label3", "QLabel", "", "", ""},
    {"Label4", "QLabel", "", "", ""},
    {"Label5", "QLabel", "", "", ""},
};

// Push buttons, check boxes and radio buttons are all QAbstractButtons, so one cast serves them.
// Other kinds, such as lists and sliders, give an empty string, which matches their rows in
// kControls.
QString captionOf(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return {};
}

TEST_F(ChartsWindowTest, EveryControlIsNamedCaptionedAndHinted) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Graphiques"));
  EXPECT_TRUE(window.isWindow());
  EXPECT_FALSE(window.isVisible()) << "made hidden";
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    QWidget* widget = control(row.name);
    // control() has already reported the missing widget; going on to the next row keeps the rest
    // of the table checked.
    if (!widget) continue;
    // className() gives the exact class with its namespace, so a subclass put in its place would
    // fail here.
    EXPECT_STREQ(widget->metaObject()->className(), row.className);
    EXPECT_EQ(captionOf(widget), QString::fromUtf8(row.caption));
    if (*row.accessibleName) {
      EXPECT_EQ(accessibleName(widget), QString::fromUtf8(row.accessibleName));
    }
    EXPECT_EQ(widget->toolTip(), QString::fromUtf8(row.hint));
  }
  EXPECT_EQ(control("Edit1")->parentWidget(), control("UpDown1")) << "the spin box's own field";
  QStringList abscissae;
  // The buttons come in the order of the choices, and later tests rely on these positions: 1 is
  // "jj-mm-aaaa", the choice at the start, 2 is "hh:mm" and 4 is "n".
  for (QRadioButton* choice : control("RadioGroup_abscisse")->findChildren<QRadioButton*>())
    abscissae << choice->text();
  EXPECT_EQ(abscissae, QStringList({QStringLiteral("jj-mm-aaaa hh:mm"),
                                    QStringLiteral("jj-mm-aaaa"), QStringLiteral("hh:mm"),
                                    QStringLiteral("mmm-aaaa"), QStringLiteral("n")}));
  const auto* size = control<QSpinBox>("UpDown1");
  EXPECT_EQ(size->minimum(), 1);
  EXPECT_EQ(size->maximum(), 10);
  EXPECT_EQ(size->value(), 3);
  EXPECT_TRUE(control<QCheckBox>("CheckBox_draw_axis")->isChecked());
  EXPECT_TRUE(control("RadioGroup_abscisse")->findChildren<QRadioButton*>().at(1)->isChecked());
  EXPECT_FALSE(control("Button_pp")->isEnabled()) << "copier works in single-chart mode only";
  // isHidden() rather than !isVisible(): no child is visible while its window is not shown, so
  // only isHidden() tells whether the control itself was hidden.
  EXPECT_TRUE(control("Memo1")->isHidden());
}

TEST_F(ChartsWindowTest, TheTrackBarsHaveTheirRangesAndShowOnlyAsTheModelSays) {
  // Minimum, maximum and starting value of each bar, in the order of their numbers.
  const int ranges[4][3] = {{30, 100, 30}, {180, 360, 360}, {50, 100, 90}, {180, 360, 360}};
  for (int bar = 0; bar < 4; ++bar) {
    SCOPED_TRACE(bar + 1);
    auto* slider = control<QSlider>(("TrackBar" + std::to_string(bar + 1)).c_str());
    EXPECT_EQ(slider->minimum(), ranges[bar][0]);
    EXPECT_EQ(slider->maximum(), ranges[bar][1]);
    EXPECT_EQ(slider->value(), ranges[bar][2]);
    EXPECT_TRUE(slider->isHidden());
  }
  // The label stays in place while its bar is hidden and turns grey instead; it goes black once
  // the bars are shown.
  auto* label = control<QLabel>("Label_TrackBar1");
  EXPECT_EQ(label->text(), QStringLiteral("largeur"));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));

  // From the model to the widgets: the flag has no effect until render() carries it over.
  model.chartsWindow.trackBarsShown = true;
  window.render();
  EXPECT_FALSE(control("TrackBar3")->isHidden());
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
  // From the widget to the model: setValue() emits the slider's change signal as a drag would, and
  // the handler stores the value without a render() here.
  control<QSlider>("TrackBar2")->setValue(200);
  EXPECT_EQ(model.chartsWindow.threeDView.rotation, 200);
}

// A part of a composite control (the field of a spin box, the viewport of
// a list), which the screen reader reaches through its owner.
bool partOfAnotherControl(const QWidget* widget) {
  // The walk starts at the parent, so a spin box or a list is not taken for a part of itself and
  // still needs a name of its own.
  for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(parent) ||
        qobject_cast<const QAbstractScrollArea*>(parent))
      return true;
  return false;
}

TEST_F(ChartsWindowTest, EveryControlThatTakesTheFocusHasAnAccessibleName) {
  // Everything shown: the five charts, then one chart with its track bars.
  for (const bool single : {false, true}) {
    SCOPED_TRACE(single ? "one chart" : "five charts");
    // 0 means that all five charts are shown, 1 to 5 the number of the single one.
    model.chartsWindow.singleChart = single ? 2 : 0;
    model.chartsWindow.trackBarsShown = single;
    model.chartsWindow.helpShown = true;
    window.render();
    control("Memo2")->show();  // as after a click on a point
    // The window is never shown in this test, so isVisible() would be false throughout.
    // isVisibleTo() asks whether the control would be seen if the window were, and this check
    // makes sure that the second pass really covers the track bars.
    ASSERT_EQ(control("TrackBar4")->isVisibleTo(&window), single);
    QStringList unnamed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      // The policy is tested as a bit: StrongFocus and WheelFocus contain TabFocus, so controls
      // with those policies are covered too.
      if (!(widget->focusPolicy() & Qt::TabFocus) || partOfAnotherControl(widget) ||
          !widget->isVisibleTo(&window))
        continue;
      // A name made of spaces counts as none. The culprits are gathered with class and object
      // name, so that one failure lists them together.
      if (accessibleName(widget).trimmed().isEmpty())
        unnamed << QStringLiteral("%1 \"%2\"")
                       .arg(QString::fromLatin1(widget->metaObject()->className()),
                            widget->objectName());
    }
    EXPECT_TRUE(unnamed.isEmpty())
        << "without an accessible name: " << unnamed.join(QStringLiteral(", ")).toStdString();
  }
}

TEST_F(ChartsWindowTest, TheHelpBoxShowsAtTheQuestionMarkAndHidesAtAClickInIt) {
  auto* help = control<QPlainTextEdit>("Memo3");
  EXPECT_EQ(help->toPlainText().toStdString(),
            " Zoomer avec la roulette ou en sélectionnant une zone\n\n"
            " Réinitialiser le zoom avec un double-clik ou en sélectionnant une zone vers le "
            "haut\n\n"
            " Déplacements du graphe avec clik droit et glissements\n\n"
            " Clik gauche sur un point pour afficher X et Y et déplacer le curseur pour effacer\n");
  EXPECT_EQ(help->palette().color(QPalette::Base), QColor(255, 255, 179));
  EXPECT_TRUE(help->isHidden());
  QTest::mouseClick(control("SpeedButton_help2"), Qt::LeftButton);
  EXPECT_FALSE(help->isHidden());
  // A scroll area receives mouse events on its viewport, so the click must be sent there and not
  // to the text box itself.
  QTest::mouseClick(help->viewport(), Qt::LeftButton);
  EXPECT_TRUE(help->isHidden());
  // Starting from hidden, the first click shows the box and the second hides it.
  QTest::mouseClick(control("SpeedButton_help2"), Qt::LeftButton);
  QTest::mouseClick(control("SpeedButton_help2"), Qt::LeftButton);
  EXPECT_TRUE(help->isHidden()) << "\"?\" hides it again";
}

// The window's height H, each chart (H - 70) / 5 high at k x (h + 5) + 5.
TEST_F(ChartsWindowTest, TheFiveChartsAreStackedAndTheirListsBesideThem) {
  window.resize(1000, 570);
  window.render();
  // 100 pixels: the charts start at 5, 110, 215, 320 and 425, and the last one ends at 525, which
  // leaves 45 below it.
  const int height = (570 - 70) / 5;
  const int listsLeft = list(1)->geometry().left();
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k + 1);
    const QRect chart = window.chart(k + 1)->geometry();
    EXPECT_EQ(chart.top(), k * (height + 5) + 5);
    EXPECT_EQ(chart.height(), height);
    // QRect::right() is the last pixel inside, left + width - 1, so one is added to get the edge.
    // The chart ends 30 pixels before the lists.
    EXPECT_EQ(chart.right() + 1, listsLeft - 30);
    const QRect columns = list(k + 1)->geometry();
    const QRect derivatives = list(k + 6)->geometry();
    EXPECT_EQ(columns.top(), chart.top());
    EXPECT_EQ(columns.height(), height);
    EXPECT_EQ(derivatives.top(), chart.top());
    EXPECT_EQ(derivatives.height(), height);
    EXPECT_EQ(derivatives.width(), 21);
    // The derivative list touches the column list with no gap, so that each of its rows lies
    // beside the column it belongs to.
    EXPECT_EQ(derivatives.left(), columns.right() + 1);
    EXPECT_EQ(singleBox(k + 1)->geometry().top(), chart.top());
    EXPECT_EQ(columns.left(), listsLeft);
  }
  // The lists in the window's colour, the main window's list colour.
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(208, 240, 218));
  EXPECT_EQ(list(3)->palette().color(QPalette::Base), QColor(208, 240, 218));
  EXPECT_EQ(list(8)->palette().color(QPalette::Base), QColor(208, 240, 218));
  EXPECT_EQ(control("UpDown1")->palette().color(QPalette::Base), QColor(208, 240, 218));

  model.chartsWindow.singleChart = 4;
  window.resize(900, 500);
  window.render();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(window.chart(k)->isHidden(), k != 4) << k;
  // The single chart takes the place of the whole stack: it starts at 5 and is 445 high, so it
  // ends at 450, 50 pixels above the bottom.
  EXPECT_EQ(window.chart(4)->geometry(), QRect(0, 5, list(4)->geometry().left() - 30, 500 - 55));
  EXPECT_EQ(list(4)->geometry().height(), 500 - 55);
}

// --- Over the results of a run ------------------------------------------------------

struct ChartsWindowRunTest : ChartsWindowTest {
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(runOnTwoFiles());
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_EQ(list(1)->count(), 3) << "T, H and \"n OK\"";
  }
};

TEST_F(ChartsWindowRunTest, OpensOnTheRunAndDrawsEachSeriesInItsSegments) {
  // The text after << is evaluated only when the check fails, that is when there is at least one
  // question, so front() is not called on an empty list.
  EXPECT_TRUE(fakes.questions.asked().empty()) << fakes.questions.askedTexts().front();
  // The default selection: T on chart 1, H on chart 2, "n OK" on chart 3.
  const std::vector<std::vector<std::string>> expected{{"T"}, {"H"}, {"n OK"}, {}, {}};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(list(k)->count(), 3);
    EXPECT_EQ(list(k + 5)->count(), 3);
    EXPECT_EQ(list(k + 5)->item(0)->text(), QString());
    EXPECT_EQ(ticked(k), expected[static_cast<size_t>(k - 1)]);
    const app::ChartsWindowModel& charts = model.chartsWindow;
    ChartView* chart = window.chart(k);
    // The chart's own count is held against the model and then against the expected number, which
    // tells a drawing fault from a selection fault.
    ASSERT_EQ(chart->seriesCount(), static_cast<int>(charts.charts[k - 1].series.size()));
    ASSERT_EQ(chart->seriesCount(), k <= 3 ? 1 : 0);
    for (int s = 0; s < chart->seriesCount(); ++s) {
      // The three grid lines without data, 10:30 to 10:50, split the six points into two segments
      // of three; they are not joined by a line.
      EXPECT_EQ(chart->segmentCount(s), 2) << "10:00 to 10:20 and 11:00 to 11:20";
      EXPECT_EQ(
          chart->segmentCount(s),
          static_cast<int>(charts.charts[k - 1].series[static_cast<size_t>(s)].segments.size()));
    }
  }
  EXPECT_EQ(control<QLabel>("Label5")->text(), QStringLiteral("pas = 00:10:00"));
  EXPECT_FALSE(control<QPlainTextEdit>("Memo1")->toPlainText().isEmpty()) << "the trace";
}

TEST_F(ChartsWindowRunTest, TickingAColumnAndVisualiserDrawIt) {
  // Cleared first, so that the flag checked below can only come from the tick.
  model.description.clearModified();
  list(1)->item(1)->setCheckState(Qt::Checked);  // H on chart 1
  EXPECT_TRUE(model.description.descriptionModified());
  // A tick is stored at once but the charts stay as they are until the button is pressed.
  EXPECT_EQ(window.chart(1)->seriesCount(), 1) << "drawn at Visualiser";
  QTest::mouseClick(control("Button_af_les_graph"), Qt::LeftButton);
  EXPECT_EQ(window.chart(1)->seriesCount(), 2);

  list(6)->item(0)->setCheckState(Qt::Checked);  // T as its derivative
  QTest::mouseClick(control("Button_af_les_graph"), Qt::LeftButton);
  ASSERT_EQ(model.chartsWindow.charts[0].series.size(), 2u);
  // Series follow the rows: T, row 0, comes before H, row 1, and becomes a derivative without
  // changing place.
  EXPECT_TRUE(model.chartsWindow.charts[0].series[0].derivative);
  EXPECT_EQ(model.chartsWindow.charts[0].series[0].title, "d/dt > T");

  // Each activation goes back to the ticks the window opened with.
  QEvent activated(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activated);
  // The handler defers its work, so the event loop must turn before the lists are read.
  QTest::qWait(20);
  EXPECT_EQ(ticked(1), std::vector<std::string>{"T"});
  EXPECT_EQ(list(6)->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(window.chart(1)->seriesCount(), 1);
}

TEST_F(ChartsWindowRunTest, TheOptionsGoToTheModelAndRedraw) {
  const int redraws = model.chartsWindow.redrawCount;
  clickBox("CheckBox_draw_axis");
  EXPECT_FALSE(model.chartsWindow.options.showAxes);
  clickBox("CheckBox_af_valeur");
  EXPECT_TRUE(model.chartsWindow.options.valueLabels);
  // Position 4 is "n", the line number in place of a date.
  control("RadioGroup_abscisse")->findChildren<QRadioButton*>().at(4)->click();
  EXPECT_EQ(model.chartsWindow.options.abscissa, Abscissa::LineIndex);
  control<QSpinBox>("UpDown1")->setValue(6);
  EXPECT_EQ(model.chartsWindow.options.pointSize, 6);
  // Four options were changed since the count was taken, and each must redraw exactly once.
  EXPECT_EQ(model.chartsWindow.redrawCount, redraws + 4) << "a redraw for each";
  ASSERT_EQ(window.chart(1)->seriesCount(), 1);
  // Line numbers start at 0 with 09:50, which has no data. The first point, 10:00, is therefore at
  // x = 1.
  EXPECT_DOUBLE_EQ(model.chartsWindow.charts[0].series[0].segments[0][0].x, 1) << "n for line 2";
}

TEST_F(ChartsWindowRunTest, SingleChartModeShowsOneChartThatCopiesAndSaves) {
  QTest::mouseClick(singleBox(2), Qt::LeftButton);
  EXPECT_EQ(model.chartsWindow.singleChart, 2);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(window.chart(k)->isHidden(), k != 2) << k;
    EXPECT_EQ(singleBox(k)->isHidden(), k != 2) << k;
  }
  EXPECT_EQ(window.chart(2)->geometry().top(), 5);
  // bottom() is the last pixel inside, hence the + 1: the chart ends 50 pixels above the window's
  // bottom.
  EXPECT_EQ(window.chart(2)->geometry().bottom() + 1, window.height() - 50);

  auto* copy = control<QPushButton>("Button_pp");
  ASSERT_TRUE(copy->isEnabled());
  // Emptied first, so that the picture found afterwards must come from this click.
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_EQ(copy->text(), QStringLiteral("OK"));
  EXPECT_FALSE(QGuiApplication::clipboard()->pixmap().isNull());
  // The caption goes back by itself after a moment. The macro keeps the event loop running and
  // retries for up to a second, where a plain comparison would still read "OK".
  QTRY_COMPARE_WITH_TIMEOUT(copy->text(), QStringLiteral("copier"), 1000);

  // The chart as an image: more than its white background, its series in
  // its palette colour.
  const QImage image = window.chart(2)->picture().toImage();
  ASSERT_FALSE(image.isNull());
  ASSERT_EQ(model.chartsWindow.charts[1].series.size(), 1u);
  // The model keeps a colour as a number in the layout of QRgb; the QColor constructor ignores its
  // alpha part.
  const QColor colour(static_cast<QRgb>(model.chartsWindow.charts[1].series[0].colour));
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // Smoothed edges blend with the background, so a pixel counts when its three channel
      // differences add up to less than 30: 10, 10 and 5 make 25 and count, 10 each make 30 and do
      // not.
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) <
          30)
        ++coloured;
    }
  EXPECT_GT(coloured, 20) << "the series of chart 2, H, in its palette colour";

  // The first name chooses SVG by its ending; the second has none and must get ".png" added.
  for (const char* name : {"courbe.svg", "courbe"}) {
    SCOPED_TRACE(name);
    fakes.dialogs.saveAnswers.push_back(fakes.home.text() + name);
    QTest::mouseClick(control("Button_enregistrer_image"), Qt::LeftButton);
  }
  ASSERT_EQ(fakes.dialogs.saveRequests.size(), 2u);
  EXPECT_EQ(fakes.dialogs.saveRequests[0].filter,
            "Image PNG (*.png)|*.png|Image SVG (*.svg)|*.svg");
  EXPECT_TRUE(std::filesystem::is_regular_file(fakes.home.path() / "courbe.svg"));
  EXPECT_TRUE(std::filesystem::is_regular_file(fakes.home.path() / "courbe.png"))
      << "PNG unless the name says SVG";
  // Loading the file back shows that it holds a readable image and not merely bytes under that
  // name.
  EXPECT_FALSE(
      QImage(QString::fromStdString((fakes.home.path() / "courbe.png").string())).isNull());

  QTest::mouseClick(singleBox(2), Qt::LeftButton);
  EXPECT_EQ(model.chartsWindow.singleChart, 0);
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(window.chart(k)->isHidden()) << k;
  EXPECT_FALSE(copy->isEnabled());
}

TEST_F(ChartsWindowRunTest, TheTrackBarsTurnTheSingleChartIn3D) {
  clickBox("CheckBox_3d");
  EXPECT_TRUE(control("TrackBar1")->isHidden()) << "five charts: no track bars";
  // With five charts 3D is drawn orthogonally, and the track bars have no part in it.
  EXPECT_TRUE(window.chart(1)->threeDLook().orthogonal);

  QTest::mouseClick(singleBox(1), Qt::LeftButton);
  // The choice made for the five charts is set aside on entering single-chart mode and comes back
  // on leaving it, as the end of the test checks.
  EXPECT_FALSE(control<QCheckBox>("CheckBox_3d")->isChecked()) << "one chart starts flat";
  clickBox("CheckBox_3d");
  for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3", "TrackBar4"})
    EXPECT_FALSE(control(name)->isHidden()) << name;
  // Both values lie inside the ranges of their bars, 30 to 100 and 180 to 360, so the sliders take
  // them unchanged.
  control<QSlider>("TrackBar1")->setValue(60);
  control<QSlider>("TrackBar4")->setValue(200);
  const ThreeDLook& look = window.chart(1)->threeDLook();
  EXPECT_TRUE(look.on);
  EXPECT_FALSE(look.orthogonal);
  EXPECT_EQ(look.width, 60);
  // TrackBar4, labelled "hauteur", sets the elevation.
  EXPECT_EQ(look.elevation, 200);
  EXPECT_EQ(model.chartsWindow.threeDView.width, 60);

  QTest::mouseClick(singleBox(1), Qt::LeftButton);
  EXPECT_TRUE(control("TrackBar1")->isHidden());
  EXPECT_TRUE(window.chart(1)->threeDLook().orthogonal);
  EXPECT_TRUE(control<QCheckBox>("CheckBox_3d")->isChecked()) << "3D as it was before";
}

TEST_F(ChartsWindowRunTest, TheFiveChartsAreSavedAsOnePicture) {
  fakes.dialogs.saveAnswers.push_back(fakes.home.text() + "cinq.png");
  QTest::mouseClick(control("Button_enregistrer_image"), Qt::LeftButton);
  const QImage picture(QString::fromStdString((fakes.home.path() / "cinq.png").string()));
  ASSERT_FALSE(picture.isNull());
  const QRect first = window.chart(1)->geometry(), last = window.chart(5)->geometry();
  // The picture covers the stack of charts without the lists. In a window 640 high each chart is
  // 114 high, so the picture is 5 * 114 + 4 * 5 = 590 high, gaps included.
  EXPECT_EQ(picture.size(), QSize(first.width(), last.bottom() - first.top() + 1));

  // The folder "absent" does not exist, so writing must fail and the user must be told which file.
  fakes.dialogs.saveAnswers.push_back(fakes.home.text() + "absent/cinq.png");
  QTest::mouseClick(control("Button_enregistrer_image"), Qt::LeftButton);
  ASSERT_EQ(fakes.questions.askedTexts().size(), 1u);
  EXPECT_EQ(fakes.questions.askedTexts()[0], "Impossible de créer ou d'écrire le fichier <" +
                                                 toolkit::toUtf8(fakes.home.text()) +
                                                 "absent/cinq.png>");
  fakes.questions.clear();
  // No answer is queued this time, which the fake dialog treats as a cancel.
  QTest::mouseClick(control("Button_enregistrer_image"), Qt::LeftButton);
  EXPECT_TRUE(fakes.questions.asked().empty()) << "a cancelled dialog saves nothing";
}

TEST_F(ChartsWindowRunTest, TheWheelNarrowsTheChartUnderThePointer) {
  const auto range = [this](int k) {
    const AxisRange shown = window.chart(k)->verticalRange();
    return std::pair(shown.minimum, shown.maximum);
  };
  // Sends one notch forward, 120 units in Qt, straight to the window, so it is handled before
  // sendEvent() returns. The x stays the same and y alone decides which chart is meant.
  const auto turn = [this](int y) {
    const QPointF at(list(1)->geometry().right() + 10, y);  // beside the lists, off any chart
    QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &wheel);
  };
  const int top2 = window.chart(2)->geometry().top();
  const auto before1 = range(1), before2 = range(2);
  // An empty range would make the tolerances below zero and the comparison pointless, so the test
  // stops here.
  ASSERT_LT(before2.first, before2.second);
  turn(top2 + 30);
  const double r = before2.second - before2.first;
  // A notch takes a tenth of the range off each end: 0 to 10 would become 1 to 9. The tolerance
  // grows with the range, so it suits any scale.
  EXPECT_NEAR(range(2).first, before2.first + 0.1 * r, 1e-9 * r);
  EXPECT_NEAR(range(2).second, before2.second - 0.1 * r, 1e-9 * r);
  EXPECT_EQ(range(1), before1);
  turn(top2 + 10);  // within the 20 pixels below chart 2's top: chart 1
  EXPECT_NE(range(1), before1);
}

TEST_F(ChartsWindowRunTest, AClickOnAPointShowsItsInformationBelowIt) {
  ChartView* chart = window.chart(1);
  // The window sets this callback on its charts; calling it while unset would not reach the
  // information box.
  ASSERT_TRUE(chart->pointClicked);
  // A reference into the model's charts, which a redraw replaces, so it must not be used after the
  // button is pressed at the end. The point is a copy.
  const Series& series = model.chartsWindow.charts[0].series.at(0);
  // Second point of the first segment, 10:10, the time expected in the box below.
  const Point point = series.segments.at(0).at(1);
  // Calls what the chart calls on a click. The position is in the chart's own coordinates, so the
  // window has to map it to its own before placing the box 30 pixels lower.
  chart->pointClicked(series, point, QPoint(60, 40));
  auto* box = control<QPlainTextEdit>("Memo2");
  EXPECT_FALSE(box->isHidden());
  EXPECT_EQ(box->geometry().topLeft(), chart->mapTo(&window, QPoint(60, 40)) + QPoint(0, 30));
  EXPECT_EQ(box->width(), 140);
  const std::vector<std::string> lines = PointInformation(
      app::LastRunChartData(model), series, point, model.chartsWindow.options.abscissa);
  ASSERT_EQ(lines.size(), 3u);
  // The lines are converted to UTF-8 before they are compared, since "série" has a letter outside
  // ASCII.
  EXPECT_EQ(toolkit::toUtf8(lines[0]), "  série   T");
  EXPECT_EQ(lines[1], "  01/01/2022 10:10:00");
  EXPECT_EQ(box->toPlainText().toStdString(),
            toolkit::toUtf8(lines[0] + "\n" + lines[1] + "\n" + lines[2]));
  chart->pointInformationHidden();
  EXPECT_TRUE(box->isHidden());

  // Near the window's corner the box stays whole inside it, above the point.
  ChartView* last = window.chart(5);
  // Five pixels from the chart's lower right corner there is no room for a box 140 wide to the
  // right, nor for one below the point, so it has to move left and up.
  const QPoint corner(last->width() - 5, last->height() - 5);
  last->pointClicked(series, point, corner);
  EXPECT_TRUE(window.rect().contains(box->geometry()))
      << box->geometry().x() << "," << box->geometry().y();
  EXPECT_LT(box->geometry().bottom(), last->mapTo(&window, corner).y());
  // A redraw hides it: the point may be gone.
  QTest::mouseClick(control("Button_af_les_graph"), Qt::LeftButton);
  EXPECT_TRUE(box->isHidden());
}

TEST_F(ChartsWindowRunTest, TickingAllColumnsAsksFirst) {
  // Unticking T and drawing leaves chart 1 empty, so that an answer which wrongly changes the
  // ticks, or one which restores them, can be seen.
  list(1)->item(0)->setCheckState(Qt::Unchecked);
  QTest::mouseClick(control("Button_af_les_graph"), Qt::LeftButton);
  ASSERT_TRUE(ticked(1).empty());

  fakes.questions.queue(Answer::Non);
  QTest::mouseClick(control("Button_toute_col_coche"), Qt::LeftButton);
  EXPECT_TRUE(ticked(1).empty()) << "Non changes nothing";
  fakes.questions.queue(Answer::Oui);
  QTest::mouseClick(control("Button_toute_col_coche"), Qt::LeftButton);
  const std::string question =
      " cocher toutes les colonnes en les  \n dispatchant sur les 5 graphiques ? \n";
  // The question was asked once for each click, with the same text.
  EXPECT_EQ(fakes.questions.askedTexts(), (std::vector<std::string>{question, question}));
  // The columns are dealt out one to a chart in their order: T, the first, goes to chart 1 and "n
  // OK", the third, to chart 3.
  EXPECT_EQ(ticked(1), std::vector<std::string>{"T"});
  EXPECT_EQ(ticked(3), std::vector<std::string>{"n OK"});
  // The new ticks are drawn at once, without pressing "Visualiser".
  EXPECT_EQ(window.chart(1)->seriesCount(), 1);
}

// --- With the keyboard only --------------------------------------------------------

// The control that holds the focus, by its name (a radio button by its caption).
std::string focusName() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return "(none)";
  // Radio buttons have no object name, so their accessible name, which is their caption, stands
  // in.
  if (focus->objectName().isEmpty()) return accessibleName(focus).toStdString();
  return focus->objectName().toStdString();
}

// The controls Tab reaches from `first`, in order, until it comes back to it.
std::vector<std::string> TabStops(QWidget* first) {
  first->setFocus(Qt::TabFocusReason);
  std::vector<std::string> stops{focusName()};
  // The longest round expected is 24 stops, so 60 presses are enough; the limit ends the loop if
  // the focus gets caught somewhere and never returns.
  for (int press = 0; press < 60; ++press) {
    // Each key goes to the widget that holds the focus at that moment, as a real key would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tested before the stop is added, so that the first control is not listed twice.
    if (QApplication::focusWidget() == first) break;
    stops.push_back(focusName());
  }
  return stops;
}

// For chart 3: CheckBox3, CheckListBox3 and CheckListBox8.
std::vector<std::string> ChartStops(int number) {
  return {"CheckBox" + std::to_string(number), "CheckListBox" + std::to_string(number),
          "CheckListBox" + std::to_string(number + 5)};
}

TEST_F(ChartsWindowRunTest, TabGoesChartByChartThenDownTheButtonsAndOptions) {
  std::vector<std::string> five;
  for (int k = 1; k <= 5; ++k) {
    const std::vector<std::string> stops = ChartStops(k);
    five.insert(five.end(), stops.begin(), stops.end());
  }
  // "copier" waits for single-chart mode; one radio button stands for its group.
  for (const char* name : {"Button_af_les_graph", "Button_enregistrer_image",
                           "Button_toute_col_coche", "CheckBox_draw_axis", "CheckBox_af_valeur",
                           "CheckBox_3d", "jj-mm-aaaa", "UpDown1", "SpeedButton_help2"})
    five.push_back(name);
  // Three stops for each of five charts and nine below them, 24 in all. The charts themselves take
  // no Tab focus.
  EXPECT_EQ(TabStops(singleBox(1)), five);

  QTest::keyClick(singleBox(3), Qt::Key_Space);
  ASSERT_EQ(model.chartsWindow.singleChart, 3);
  // The track bars appear only for a single chart in 3D, and a hidden control is no Tab stop, so
  // 3D is needed to have them in the order.
  clickBox("CheckBox_3d");
  std::vector<std::string> one = ChartStops(3);
  for (const char* name :
       {"Button_af_les_graph", "Button_pp", "Button_enregistrer_image", "Button_toute_col_coche",
        "CheckBox_draw_axis", "CheckBox_af_valeur", "CheckBox_3d", "jj-mm-aaaa", "UpDown1",
        "TrackBar1", "TrackBar2", "TrackBar3", "TrackBar4", "SpeedButton_help2"})
    one.push_back(name);
  EXPECT_EQ(TabStops(singleBox(3)), one);
}

// Space on the current item of a list ticks it as a click does; Alt+V
// draws; the options change with their keys.
TEST_F(ChartsWindowRunTest, TheKeyboardAloneTicksDrawsAndSetsTheOptions) {
  model.description.clearModified();
  QListWidget* columns = list(1);
  columns->setFocus(Qt::TabFocusReason);
  columns->setCurrentRow(1);
  QTest::keyClick(columns, Qt::Key_Space);
  EXPECT_EQ(ticked(1), (std::vector<std::string>{"T", "H"}));
  // The model keeps the row numbers of the ticked items, not their captions: 0 for T and 1 for H.
  EXPECT_EQ(model.chartsWindow.columnTicks[0], (std::vector<int>{0, 1}));
  EXPECT_TRUE(model.description.descriptionModified());
  // The key is sent to the list that has the focus; Qt finds the button through the "&V" in its
  // caption.
  QTest::keyClick(columns, Qt::Key_V, Qt::AltModifier);
  // The button shows itself pressed for a moment, then clicks.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.chart(1)->seriesCount() == 2; }, 1000))
      << "Alt+V: Visualiser";

  QListWidget* derivatives = list(6);
  derivatives->setFocus(Qt::TabFocusReason);
  derivatives->setCurrentRow(0);
  QTest::keyClick(derivatives, Qt::Key_Space);
  EXPECT_EQ(model.chartsWindow.derivativeTicks[0], std::vector<int>{0});
  QTest::keyClick(derivatives, Qt::Key_V, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        // The lambda is called again and again while events are handled, so it looks at the series
        // afresh each time and checks for an empty list before taking the first.
        const std::vector<Series>& series = model.chartsWindow.charts[0].series;
        return !series.empty() && series[0].derivative;
      },
      1000))
      << "the derivative of T drawn in its place";

  QRadioButton* date = control("RadioGroup_abscisse")->findChildren<QRadioButton*>().at(1);
  date->setFocus(Qt::TabFocusReason);
  // An arrow key moves to the next button of the group and chooses it as well: from position 1,
  // "jj-mm-aaaa", to 2, "hh:mm".
  QTest::keyClick(date, Qt::Key_Down);
  EXPECT_EQ(model.chartsWindow.options.abscissa, Abscissa::HourMinute);

  auto* size = control<QSpinBox>("UpDown1");
  size->setFocus(Qt::TabFocusReason);
  // One step up from the starting size of 3.
  QTest::keyClick(size, Qt::Key_Up);
  EXPECT_EQ(model.chartsWindow.options.pointSize, 4);
  // With the whole field selected the typed digit replaces the 4; otherwise it would be added to
  // it.
  size->selectAll();
  QTest::keyClicks(size, "7");
  EXPECT_EQ(model.chartsWindow.options.pointSize, 4) << "drawn once the size is entered";
  // Return commits the typed value. Until then the model keeps 4, so that half-typed numbers cause
  // no redraw.
  QTest::keyClick(size, Qt::Key_Return);
  EXPECT_EQ(model.chartsWindow.options.pointSize, 7);

  QTest::keyClick(singleBox(2), Qt::Key_Space);
  EXPECT_EQ(model.chartsWindow.singleChart, 2);
  QTest::keyClick(control("CheckBox_3d"), Qt::Key_Space);
  ASSERT_TRUE(model.chartsWindow.trackBarsShown);
  auto* width = control<QSlider>("TrackBar1");
  width->setFocus(Qt::TabFocusReason);
  QTest::keyClick(width, Qt::Key_PageUp);
  // The bar starts at its minimum of 30. The size of a page step is left open; the width has to
  // grow, and the chart has to follow the model.
  EXPECT_GT(model.chartsWindow.threeDView.width, 30);
  EXPECT_EQ(window.chart(2)->threeDLook().width, model.chartsWindow.threeDView.width);
  QTest::keyClick(singleBox(2), Qt::Key_Space);
  EXPECT_EQ(model.chartsWindow.singleChart, 0);

  QTest::keyClick(control("SpeedButton_help2"), Qt::Key_Space);
  EXPECT_FALSE(control("Memo3")->isHidden());
  QTest::keyClick(control("SpeedButton_help2"), Qt::Key_Return);
  EXPECT_TRUE(control("Memo3")->isHidden()) << "Enter presses a button as Space does";
  const int redraws = model.chartsWindow.redrawCount;
  // Key_Enter is the Enter of the number pad, while Key_Return above is the main one; the button
  // answers to both.
  QTest::keyClick(control("Button_af_les_graph"), Qt::Key_Enter);
  EXPECT_EQ(model.chartsWindow.redrawCount, redraws + 1);
}

// Each chart reads as its number, and as the titles of the series it draws.
TEST_F(ChartsWindowRunTest, AScreenReaderReadsEachChartAndItsSeries) {
  // A second series on chart 1 shows how titles are joined, "T, H". A chart without series says
  // "aucune courbe" rather than nothing.
  list(1)->item(1)->setCheckState(Qt::Checked);
  QTest::mouseClick(control("Button_af_les_graph"), Qt::LeftButton);
  const char* expected[5][2] = {{"graphique 1", "T, H"},
                                {"graphique 2", "H"},
                                {"graphique 3", "n OK"},
                                {"graphique 4", "aucune courbe"},
                                {"graphique 5", "aucune courbe"}};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window.chart(k));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->text(QAccessible::Name), QString::fromUtf8(expected[k - 1][0]));
    EXPECT_EQ(chart->text(QAccessible::Description), QString::fromUtf8(expected[k - 1][1]));
  }
}

// --- Without a run ---------------------------------------------------------------------

TEST_F(ChartsWindowTest, ARunThatExtractedNothingIsSaidAndLeavesWhiteCharts) {
  // No run comes before, so the window opens over empty results: it asks its question, yet stays
  // open.
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_EQ(fakes.questions.askedTexts(),
            std::vector<std::string>{" aucune donnée, vérifier la période et le traitement..."});
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(window.chart(k)->seriesCount(), 0) << k;
  EXPECT_EQ(list(1)->count(), 1) << "\"n OK\" alone";
  EXPECT_TRUE(window.isVisible());
}

TEST_F(ChartsWindowTest, ClosingTheWindowHidesItForGraphiques) {
  ASSERT_NO_FATAL_FAILURE(open());
  window.close();
  // Closing must also clear the flag in the model. The button switches between open and closed, so
  // a stale flag would use up the next click on closing a window already gone.
  EXPECT_FALSE(model.chartsWindow.visible);
  model.runCommand([&] { app::ChartsButtonClicked(model); });
  window.render();
  EXPECT_TRUE(window.isVisible()) << "one click opens it again";
}

// --- From the main window ------------------------------------------------------------

TEST(ChartsButton, OpensAndClosesTheChartsWindow) {
  test::QtFirst qtFirst;
  test::FakePorts fakes;
  app::MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
  // Declared after the model and the fakes, so it is destroyed before them. It owns its charts
  // window, which is why the fixture with a ChartsWindow of its own is not used here.
  ui::MainWindow main(model);
  app::CreateMainWindow(model, "");
  main.binder().render();
  ChartsWindow& charts = main.chartsWindow();
  EXPECT_TRUE(charts.isWindow());
  EXPECT_FALSE(charts.isVisible());
  // The main window must stay usable while the charts are open, since the same button closes them.
  EXPECT_FALSE(charts.isModal());
  auto* button = main.findChild<QPushButton*>(QStringLiteral("SpeedButton_graphique"));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  // There is no render() here: the click itself must update both windows.
  EXPECT_TRUE(charts.isVisible());
  // Lets the deferred activation run before the window is closed again.
  QTest::qWait(20);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_FALSE(charts.isVisible());
}

// Space in a list of the charts window, opened from the main window: the
// description modified, "Enregistrer" red on the main window.
TEST(ChartsButton, ATickByTheKeyboardTurnsEnregistrerRed) {
  test::QtFirst qtFirst;
  test::FakePorts fakes;
  app::MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
  ui::MainWindow main(model);
  app::CreateMainWindow(model, "");
  ASSERT_NO_FATAL_FAILURE(RunOnTwoFiles(model, fakes));
  model.controls.setCaption(toolkit::Controls::kDescriptionDirectoryLabel, fakes.home.text());
  model.controls.setCaption(toolkit::Controls::kOutputDirectoryLabel, fakes.home.text());
  main.binder().render();
  QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("SpeedButton_graphique")),
                    Qt::LeftButton);
  ChartsWindow& charts = main.chartsWindow();
  ASSERT_TRUE(charts.isVisible());
  // Sent by hand without waiting for the platform; the pause below lets the deferred work finish
  // and the lists fill.
  QEvent activated(QEvent::WindowActivate);
  QApplication::sendEvent(&charts, &activated);
  QTest::qWait(20);
  // Cleared after the opening, then refreshed and rendered, so that "Enregistrer" starts out not
  // red and only the key pressed below can turn it.
  model.description.clearModified();
  app::RefreshSaveButtons(model);
  main.binder().render();
  auto* save = main.findChild<QPushButton*>(QStringLiteral("SpeedButton_Enregistrer_dsc"));
  ASSERT_NE(save, nullptr);
  ASSERT_NE(save->palette().color(QPalette::ButtonText), QColor(255, 0, 0));

  auto* columns = charts.findChild<QListWidget*>(QStringLiteral("CheckListBox2"));
  ASSERT_NE(columns, nullptr);
  ASSERT_GE(columns->count(), 1);
  columns->setFocus(Qt::TabFocusReason);
  columns->setCurrentRow(0);

  // The key goes to the charts window, yet the button checked is on the main window: one command
  // has to refresh both.
  QTest::keyClick(columns, Qt::Key_Space);
  EXPECT_EQ(columns->item(0)->checkState(), Qt::Checked);
  // H, row 1, was ticked on chart 2 from the start and T, row 0, is added now. The rows are kept
  // in ascending order, not in the order of ticking.
  EXPECT_EQ(model.chartsWindow.columnTicks[1], (std::vector<int>{0, 1}));
  EXPECT_TRUE(model.description.descriptionModified());
  EXPECT_EQ(save->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
}

}  // namespace
}  // namespace varek::charts
