#include "ui/window_event_pump.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "support/widget_world.h"

namespace varek::ui {
namespace {

using toolkit::Controls;

using WindowEventPumpTest = test::WidgetWorld;

TEST_F(WindowEventPumpTest, RedrawsTheWindowAndRunsItsPendingEvents) {
  auto* label = new QLabel(&window);
  binder.bindControl(label, Controls::kProgressLabel);
  WindowEventPump pump(std::chrono::hours(1));
  pump.setBinder(&binder);
  bool clicked = false;
  QTimer::singleShot(0, [&] { clicked = true; });  // a click waiting in the queue
  model.controls.setCaption(Controls::kProgressLabel, "3- patienter ... 1 / 6");
  pump.pump();
  EXPECT_EQ(label->text(), QStringLiteral("3- patienter ... 1 / 6"));
  EXPECT_TRUE(clicked);

  // Throttled: within its interval a pump costs a clock read and does nothing.
  model.controls.setCaption(Controls::kProgressLabel, "3- patienter ... 2 / 6");
  pump.pump();
  EXPECT_EQ(label->text(), QStringLiteral("3- patienter ... 1 / 6"));
}

}  // namespace
}  // namespace varek::ui
