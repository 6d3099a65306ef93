// The whole window with a screen reader and the keyboard only: every
// control that takes the focus has a name to be read, and Tab goes through
// the zones in order.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>

#include "app/start_up.h"
#include "support/fake_ports.h"
#include "support/qt_application.h"
#include "ui/main_window.h"

namespace varek::ui {
namespace {

struct AccessibilityTest : ::testing::Test {
  test::QtFirst qtFirst;
  test::FakePorts fakes;
  app::MainWindowModel model{fakes.ports(), "/usr/bin/varek"};
  MainWindow window{model};

  // The window as the program makes it: the app layer's creation steps
  // write the captions the labels and buttons start with.
  AccessibilityTest() {
    app::CreateMainWindow(model, "");
    window.binder().render();
  }
};

// A part of a composite control (the text field inside a spin box, the
// viewport of a list), which the screen reader reaches through its owner.
bool partOfAnotherControl(const QWidget* widget) {
  for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent) ||
        (qobject_cast<const QAbstractScrollArea*>(parent) &&
         !qobject_cast<const QScrollArea*>(parent)))
      return true;
  return false;
}

// A control the window keeps hidden takes no focus until it is shown.
bool takesTheFocus(const QWidget* widget) {
  return (widget->focusPolicy() & Qt::TabFocus) && !partOfAnotherControl(widget) &&
         widget->isVisibleTo(widget->window());
}

QString describe(const QWidget* widget) {
  return QStringLiteral("%1 \"%2\"")
      .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

TEST_F(AccessibilityTest, EveryControlThatTakesTheFocusHasAnAccessibleName) {
  QStringList unnamed;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!takesTheFocus(widget)) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
      unnamed << describe(widget);
  }
  EXPECT_TRUE(unnamed.isEmpty()) << "without an accessible name: "
                                 << unnamed.join(QStringLiteral(", ")).toStdString();
}

// The zone a widget sits in: 1 to 5 by its group's title, 6 for the floating panels.
int zoneOf(const QWidget* widget) {
  for (const QWidget* parent = widget; parent; parent = parent->parentWidget())
    if (const auto* group = qobject_cast<const QGroupBox*>(parent)) {
      const QString title = group->title();
      if (title.size() > 1 && title[0].isDigit() && title[1] == QLatin1Char('-'))
        return title[0].digitValue();
    }
  return 6;
}

TEST_F(AccessibilityTest, TabGoesThroughTheZonesInOrder) {
  QStringList backwards;
  int zone = 0;
  QWidget* first = nullptr;
  for (QWidget* widget = window.nextInFocusChain(); widget && widget != first;
       widget = widget->nextInFocusChain()) {
    if (!first) first = widget;
    if (widget == &window) break;
    if (!takesTheFocus(widget)) continue;
    const int now = zoneOf(widget);
    if (now < zone)
      backwards << describe(widget) + QStringLiteral(" (zone %1 after %2)").arg(now).arg(zone);
    zone = std::max(zone, now);
  }
  EXPECT_TRUE(backwards.isEmpty()) << backwards.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(zone, 6) << "the walk reaches the floating panels";
}

}  // namespace
}  // namespace varek::ui
