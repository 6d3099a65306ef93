#include "support/widget_world.h"

#include <QAccessible>

namespace varek::test {

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

void WidgetWorld::expectControls(std::span<const ControlRow> rows) {
  for (const ControlRow& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget* widget = control(row.name);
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
