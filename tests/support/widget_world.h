#pragma once
// What a test of the window's widgets builds on: the QApplication first,
// scripted ports, the window's app state, an empty window the widgets go in
// and the binder between them.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <span>

#include "app/main_window_model.h"
#include "support/fake_ports.h"
#include "support/qt_application.h"
#include "ui/binder.h"

namespace varek::test {

// What a screen reader reads as the widget's name.
QString AccessibleName(QWidget* widget);

// A control as the user and a screen reader meet it; texts in UTF-8.
struct ControlRow {
  const char* name;
  const char* className;
  const char* accessibleName;
  const char* toolTip;
};

// A control by its accessible name, its own caption or its label's (empty:
// not checked), and its hint; texts in UTF-8.
struct NamedControl {
  const char* name;
  const char* caption;
  const char* hint;
};

struct WidgetWorld : ::testing::Test {
  QtFirst qtFirst;
  FakePorts fakes;
  app::MainWindowModel model{fakes.ports(), "/opt/varek/varek"};
  QWidget window;
  ui::Binder binder{model};

  // The window's widget of that control name; a missing one fails the test.
  template <typename Widget = QWidget>
  Widget* control(const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Types the keys into the text field of that name and leaves it with Enter.
  void type(const char* name, const char* keys);
  // Each row's control exists, of that class, read by that name, with that hint.
  void expectControls(std::span<const ControlRow> rows);
  // Each row's control exists, with that accessible name and that hint; the
  // first one missing ends the check.
  void expectNamedControls(std::span<const NamedControl> rows);
};

}  // namespace varek::test
