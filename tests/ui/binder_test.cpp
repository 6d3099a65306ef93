/*
 * Checks the binder that ties Qt widgets to the window's model in both directions. The tests make
 * bare widgets inside the window, bind them to a control or a description field, then change one
 * side and look at the other. A value written straight into the model reaches its widget at the
 * next render(), whereas a bind call shows the current value at once and a user's action is
 * followed by a redraw of its own. That is why some tests call render() and others leave it out on
 * purpose.
 */
#include "ui/binder.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "support/widget_world.h"
#include "toolkit/cp1252.h"

namespace varek::ui {
namespace {

using toolkit::Controls;
namespace fields = description::fields;

// The window, the model and the binder come from the base. GoogleTest makes a new fixture for each
// test, so bindings and model changes do not pass from one test to the next.
struct BinderTest : test::WidgetWorld {};

TEST_F(BinderTest, AControlShowsItsStateOnceTheAppLayerWritesIt) {
  auto* label = new QLabel(QStringLiteral("fixed"), &window);
  // Binding also names the widget after its control, and the name need not resemble the constant:
  // this one gives "Label10".
  binder.bindControl(label, Controls::kProgressLabel);
  EXPECT_EQ(label->objectName(), QStringLiteral("Label10"));
  EXPECT_EQ(label->text(), QStringLiteral("fixed"));  // never written: its own caption

  // The reference is kept across setCaption() and render() and written through again further down,
  // so the entry must stay in place in the container meanwhile.
  auto& state = model.controls[Controls::kProgressLabel];
  state.hint = "aide";
  binder.render();
  EXPECT_EQ(label->text(), QStringLiteral("fixed"));  // a hint alone keeps the caption
  EXPECT_EQ(label->toolTip(), QStringLiteral("aide"));

  model.controls.setCaption(Controls::kProgressLabel, toolkit::fromUtf8("3- patienter ... 50%"));
  state.textColour = toolkit::kRed;
  state.bold = true;
  state.visible = false;
  binder.render();
  EXPECT_EQ(label->text(), QString::fromUtf8("3- patienter ... 50%"));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(label->font().bold());
  // isHidden() reads the label's own state; isVisible() would also be false merely because the
  // window around it is not shown.
  EXPECT_TRUE(label->isHidden());
}

TEST_F(BinderTest, AButtonRunsItsHandlerAndRendersAfterwards) {
  auto* button = new QPushButton(QStringLiteral("stop"), &window);
  // The handler touches the model alone and the test never calls render(), so the grey text on the
  // button shows that the binder draws once the handler has returned.
  binder.bindButton(button, Controls::kStopButton,
                    [this] { model.controls[Controls::kStopButton].textColour = toolkit::kGrey; });
  EXPECT_EQ(button->accessibleName(), QStringLiteral("stop"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(0x80, 0x80, 0x80));
}

TEST_F(BinderTest, FieldsShowTheDescriptionAndForwardTheirEdits) {
  auto* edit = new QLineEdit(&window);
  auto* box = new QCheckBox(&window);
  std::vector<QRadioButton*> choice{new QRadioButton(&window), new QRadioButton(&window)};
  // Both values are in the description before the widgets are bound, and no render() follows:
  // binding alone has to show them. A choice is stored as the index of its option in text form, so
  // "1" checks choice[1].
  model.description.setValue(fields::Edit_NA, "#N/A");
  model.description.setValue(fields::RadioGroup_datetime_nb_col, "1");
  binder.bindTextField(edit, fields::Edit_NA, [](char key) { return key != '*'; });
  binder.bindFlagField(box, fields::CheckBox_car_null);
  binder.bindChoiceField(choice, fields::RadioGroup_datetime_nb_col);
  EXPECT_EQ(edit->objectName(), QStringLiteral("Edit_NA"));
  EXPECT_EQ(edit->text(), QStringLiteral("#N/A"));
  EXPECT_EQ(choice[1]->objectName(), QStringLiteral("RadioGroup_datetime_nb_col_1"));
  EXPECT_FALSE(choice[0]->isChecked());
  EXPECT_TRUE(choice[1]->isChecked());

  // The asterisk is sent between the new text and Return, so a stored "NA" rather than "NA*" also
  // proves that the refused key left no trace in what is handed over.
  edit->setText(QStringLiteral("NA"));
  QTest::keyClick(edit, Qt::Key_Asterisk);  // refused by the key filter
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(model.description.value(fields::Edit_NA), "NA");
  box->click();
  EXPECT_EQ(model.description.value(fields::CheckBox_car_null), "true");
  choice[0]->click();
  EXPECT_EQ(model.description.value(fields::RadioGroup_datetime_nb_col), "0");
  EXPECT_TRUE(choice[0]->isChecked());
  EXPECT_FALSE(choice[1]->isChecked());
}

TEST_F(BinderTest, WindowValuesComeFromTheirGetters) {
  auto* spin = new QSpinBox(&window);
  spin->setRange(0, 400);
  int days = 3;
  // The setter stores ten times the edit, so the box can show 40 after an edit to 4 only if the
  // getter is read again afterwards. Were showing 40 taken for another edit, the setter would run
  // once more and make 400, which the range lets the box show.
  binder.bindSpin(
      spin, Controls::kProgressLabel, [&] { return days; }, [&](int value) { days = value * 10; });
  EXPECT_EQ(spin->value(), 3);
  spin->setValue(4);  // the user's edit, then the value the handler made
  EXPECT_EQ(spin->value(), 40);
}

TEST_F(BinderTest, LinesGrowByTheirNewLinesAndAreReplacedOtherwise) {
  auto* list = new QListView(&window);
  auto* text = new QPlainTextEdit(&window);
  std::vector<std::string> lines{"a", "b"};
  // The trailing return type makes the lambda return the vector by reference; with plain deduction
  // each call would copy the lines.
  binder.bindLines(
      list, Controls::kResultListControl, [&]() -> const auto& { return lines; });
  binder.bindText(
      text, Controls::kTrackingPanel, [&]() -> const auto& { return lines; });
  lines.push_back(toolkit::fromUtf8("é"));
  binder.render();
  EXPECT_EQ(list->model()->rowCount(), 3);
  EXPECT_EQ(list->model()->index(2, 0).data().toString(), QString::fromUtf8("é"));
  EXPECT_EQ(text->toPlainText(), QString::fromUtf8("a\nb\né"));
  // Fewer lines than are shown, and a different first one: appending cannot lead there, so both
  // widgets have to drop their old lines.
  lines = {"c"};
  binder.render();
  EXPECT_EQ(list->model()->rowCount(), 1);
  EXPECT_EQ(text->toPlainText(), QStringLiteral("c"));
}

TEST_F(BinderTest, AWidgetKeepsItsOwnLooksWhereTheAppLayerGivesNone) {
  auto* group = new QGroupBox(QStringLiteral("panneau"), &window);
  // These looks are set before bindControl(), so they are the widget's own by the time it is
  // bound, and they are what it must fall back on.
  QPalette navy = group->palette();
  navy.setColor(QPalette::Window, QColor(0, 0, 128));
  navy.setColor(QPalette::WindowText, Qt::yellow);
  group->setPalette(navy);
  group->setToolTip(QStringLiteral("sa bulle"));
  binder.bindControl(group, Controls::kShutdownPanel);

  model.controls.setCaption(Controls::kShutdownPanel, "5 mn");
  binder.render();
  EXPECT_EQ(group->title(), QStringLiteral("5 mn"));  // a group's caption is its title
  EXPECT_EQ(group->toolTip(), QStringLiteral("sa bulle"));
  EXPECT_EQ(group->palette().color(QPalette::WindowText), QColor(Qt::yellow));

  model.controls[Controls::kShutdownPanel].textColour = toolkit::kRed;
  binder.render();
  EXPECT_EQ(group->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // Red has replaced the yellow in the palette by now, so the default colour can bring the yellow
  // back only if the widget's own colour was remembered.
  model.controls[Controls::kShutdownPanel].textColour = toolkit::kDefaultColour;
  binder.render();
  EXPECT_EQ(group->palette().color(QPalette::WindowText), QColor(Qt::yellow));
  EXPECT_EQ(group->palette().color(QPalette::Window), QColor(0, 0, 128));
}

TEST_F(BinderTest, ARenderRedrawsOnlyWhatChangedSinceTheLastOne) {
  auto* label = new QLabel(&window);
  binder.bindControl(label, Controls::kWaitLabel);
  model.controls.setCaption(Controls::kWaitLabel, "patienter");
  binder.render();
  // The text is changed behind the binder's back as a marker: a render() that wrote the unchanged
  // caption again would wipe it out.
  label->setText(QStringLiteral("autre"));  // not the app layer's doing
  binder.render();
  EXPECT_EQ(label->text(), QStringLiteral("autre")) << "an unchanged state is not drawn again";
  model.controls.setCaption(Controls::kWaitLabel, "fin");
  binder.render();
  EXPECT_EQ(label->text(), QStringLiteral("fin"));
}

TEST_F(BinderTest, ADoubleClickRunsItsHandler) {
  auto* label = new QLabel(QStringLiteral("01/03/2024"), &window);
  int clicks = 0;
  // The handler writes a caption and nothing more; the new date on the label comes from the redraw
  // that follows it, as for a button.
  binder.bindDoubleClick(label, Controls::kLastStartLabel, [&] {
    ++clicks;
    model.controls.setCaption(Controls::kLastStartLabel, "02/03/2024");
  });
  QTest::mouseDClick(label, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(label->text(), QStringLiteral("02/03/2024"));
}

TEST_F(BinderTest, ATimeFieldAndADatePickerShowTheirValuesAndForwardTheirEdits) {
  auto* time = new QTimeEdit(&window);
  time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  model.description.setValue(fields::TimePicker_decalage, "01:30:00");
  binder.bindDateTimeField(time, fields::TimePicker_decalage);
  EXPECT_EQ(time->objectName(), QStringLiteral("TimePicker_decalage"));
  EXPECT_EQ(time->time(), QTime(1, 30));
  time->setTime(QTime(2, 15, 5));
  // setTime() changes the value without emitting editingFinished(), so the test emits it in place
  // of a user leaving the field.
  emit time->editingFinished();
  EXPECT_EQ(model.description.value(fields::TimePicker_decalage), "02:15:05");

  auto* date = new QDateTimeEdit(&window);
  // Dates are counted in days, with the time of day as the fraction: 45352 is 1 March 2024 and .5
  // is noon. Midnight on 4 March is therefore 45352 + 3 = 45355.0. The expected dates are in UTC,
  // so the machine's time zone plays no part.
  double start = 45352.5;  // 01/03/2024 12:00:00
  binder.bindDateTime(
      date, Controls::kLastEndLabel, [&] { return start; }, [&](double days) { start = days; });
  EXPECT_EQ(date->dateTime(), QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC));
  date->setDateTime(QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC));
  emit date->editingFinished();
  EXPECT_DOUBLE_EQ(start, 45355.0);
}

TEST_F(BinderTest, ACheckBoxAndARadioButtonShowWindowValuesAndForwardTheirClicks) {
  auto* box = new QCheckBox(QStringLiteral("grand Tableau"), &window);
  auto* radio = new QRadioButton(QStringLiteral("grande"), &window);
  bool large = false, chosen = false;
  binder.bindCheck(
      box, Controls::kLargeTableBox, [&] { return large; }, [&](bool on) { large = on; });
  // The radio button's setter takes no value, unlike the check box's: a click on it can only
  // choose it.
  binder.bindRadio(
      radio, Controls::kTrackingLargeButton, [&] { return chosen; }, [&] { chosen = true; });
  EXPECT_EQ(box->objectName(), QStringLiteral("CheckBox_grand_tableau"));
  EXPECT_FALSE(box->isChecked());
  box->click();
  EXPECT_TRUE(large);
  radio->click();
  EXPECT_TRUE(chosen);
  EXPECT_TRUE(radio->isChecked());
  chosen = false;  // the app layer's value wins over the click
  binder.render();
  EXPECT_FALSE(radio->isChecked());
}

// The model keeps its value; the widget the user changed shows it again.
TEST_F(BinderTest, AnEditTheModelKeepsIsUndoneOnTheWidget) {
  std::vector<QRadioButton*> choice{new QRadioButton(&window), new QRadioButton(&window)};
  auto* box = new QCheckBox(&window);
  binder.bindChoiceField(choice, fields::RadioGroup_methode);
  binder.bindFlagField(box, fields::CheckBox_car_null);
  choice[0]->click();  // the checked option clicked again
  EXPECT_TRUE(choice[0]->isChecked());
  model.run.processingActive = true;  // edits are refused during a run
  // Qt ticks the box on the click itself, before the edit is turned down. The description stays at
  // "false", so a redraw triggered by model changes alone would leave the tick standing.
  box->click();
  EXPECT_EQ(model.description.value(fields::CheckBox_car_null), "false");
  EXPECT_FALSE(box->isChecked());
}

TEST_F(BinderTest, TheFileTableIsReadCellByCellAndFollowsTheTable) {
  auto* view = new QTableView(&window);
  view->setAccessibleName(QStringLiteral("liste de fichiers"));
  auto& table = model.input.fileTable;
  binder.bindFileTable(view, Controls::kFileTableControl,
                       [&]() -> const input::TFileTable& { return table; });
  EXPECT_EQ(view->objectName(), QStringLiteral("StringGrid1"));
  QAbstractItemModel* items = view->model();
  EXPECT_EQ(items->rowCount(), 0);
  EXPECT_EQ(items->columnCount(), 16);
  EXPECT_EQ(items->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("s/répertoire"));

  // Row 0 of the table is not shown as a file: three rows give two in the view, and view row r
  // shows table row r + 1. "Sud" in table row 2 is thus read at index 1.
  table.resizeRows(3);
  table.setCell(1, input::kColFile, "Nord_20240301.csv");
  table.setCell(2, input::kColFile, toolkit::fromUtf8("Sud_é.csv"));
  binder.render();
  ASSERT_EQ(items->rowCount(), 2);
  EXPECT_EQ(items->index(1, input::kColFile).data().toString(), QString::fromUtf8("Sud_é.csv"));

  // The spy is attached after the rows were drawn, so its count starts with the mark written next.
  // That mark is in table row 2, hence row 1 in the signal's first argument.
  QSignalSpy changed(items, &QAbstractItemModel::dataChanged);
  table.setCell(2, input::kColMark, "x");
  binder.render();
  ASSERT_EQ(changed.count(), 1);  // only the row that changed
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
  binder.render();
  EXPECT_EQ(changed.count(), 1);  // nothing changed, nothing told

  // A screen reader reads the cells through the view's accessible table.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("liste de fichiers"));
  QAccessibleTableInterface* cells = accessible->tableInterface();
  ASSERT_NE(cells, nullptr);
  // A null cell must end the test here, since the next check calls a method on it.
  ASSERT_NE(cells->cellAt(0, input::kColFile), nullptr);
  EXPECT_EQ(cells->cellAt(0, input::kColFile)->text(QAccessible::Name),
            QStringLiteral("Nord_20240301.csv"));
}

}  // namespace
}  // namespace varek::ui
