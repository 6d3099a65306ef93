#include "ui/binder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "support/fake_ports.h"
#include "support/qt_application.h"
#include "toolkit/cp1252.h"

namespace varek::ui {
namespace {

using toolkit::Controls;
namespace fields = description::fields;

struct BinderTest : ::testing::Test {
  struct QtFirst {
    QtFirst() { test::ensureQApplication(); }
  } qtFirst;  // before the widgets
  test::FakePorts fakes;
  app::MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
  QWidget window;
  Binder binder{model};
};

TEST_F(BinderTest, AControlShowsItsStateOnceTheAppLayerWritesIt) {
  auto* label = new QLabel(QStringLiteral("fixed"), &window);
  binder.bindControl(label, Controls::kProgressLabel);
  EXPECT_EQ(label->objectName(), QStringLiteral("Label10"));
  EXPECT_EQ(label->text(), QStringLiteral("fixed"));  // never written: its own caption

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
  EXPECT_TRUE(label->isHidden());
}

TEST_F(BinderTest, AButtonRunsItsHandlerAndRendersAfterwards) {
  auto* button = new QPushButton(QStringLiteral("stop"), &window);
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
  binder.bindLines(
      list, Controls::kResultListControl, [&]() -> const auto& { return lines; });
  binder.bindText(
      text, Controls::kTrackingPanel, [&]() -> const auto& { return lines; });
  lines.push_back(toolkit::fromUtf8("é"));
  binder.render();
  EXPECT_EQ(list->model()->rowCount(), 3);
  EXPECT_EQ(list->model()->index(2, 0).data().toString(), QString::fromUtf8("é"));
  EXPECT_EQ(text->toPlainText(), QString::fromUtf8("a\nb\né"));
  lines = {"c"};
  binder.render();
  EXPECT_EQ(list->model()->rowCount(), 1);
  EXPECT_EQ(text->toPlainText(), QStringLiteral("c"));
}

}  // namespace
}  // namespace varek::ui
