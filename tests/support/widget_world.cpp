/*
 * Drives and checks the controls in WidgetWorld's window. type() sends key events through QTest,
 * as a user would. The two checks find each row's widget through control(), which records a
 * failure for a missing one, then compare it with the row's texts.
 */
#include "support/widget_world.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

namespace varek::test {

void WidgetWorld::type(const char* name, const char* keys) {
  auto* edit = control<QLineEdit>(name);
  ASSERT_NE(edit, nullptr);
  // Keys are added to what the field already holds, so the old text has to go first.
  edit->clear();
  QTest::keyClicks(edit, QString::fromUtf8(keys));
  QTest::keyClick(edit, Qt::Key_Return);
}

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

void WidgetWorld::expectControls(std::span<const ControlRow> rows) {
  for (const ControlRow& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget* widget = control(row.name);
    // control() has already recorded the failure; going on lets the remaining rows be checked.
    if (!widget) continue;
    EXPECT_STREQ(widget->metaObject()->className(), row.className);
    EXPECT_EQ(AccessibleName(widget).toStdString(), row.accessibleName);
    EXPECT_EQ(widget->toolTip().toStdString(), row.toolTip);
  }
}

void WidgetWorld::expectNamedControls(std::span<const NamedControl> rows) {
  for (const NamedControl& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget* widget = control(row.name);
    ASSERT_NE(widget, nullptr);
    if (*row.caption) {
      EXPECT_EQ(widget->accessibleName(), QString::fromUtf8(row.caption));
    }
    EXPECT_EQ(widget->toolTip(), QString::fromUtf8(row.hint));
  }
}

}  // namespace varek::test
