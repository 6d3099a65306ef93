/*
 * Builds the tracking, shutdown and colour panels and the button that toggles the first. Each
 * builder creates its widgets under the given parent, which then owns them through Qt, and
 * registers them with the Binder under control names. Clicks go through the model's runHandler()
 * to functions of the app layer, so no panel keeps state of its own. The callbacks hold the model
 * by reference, so it must outlive them.
 */
#include "ui/floating_panels.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/colour_panel.h"
#include "app/tracking_window.h"
#include "ui/panel_texts.h"
#include "ui/ui_text.h"

namespace varek::ui {

using toolkit::Controls;
namespace texts = panel_texts;

namespace {

// Creates a button and hands its click callback to the binder, which makes the connection; the
// caller only places the result in a layout.
QPushButton* panelButton(Binder& binder, toolkit::ControlName name, const QString& caption,
                         QWidget* parent, std::function<void()> clicked) {
  auto* button = new QPushButton(caption, parent);
  // Inside a dialog, an auto-default button could be pressed by the Enter key; turning this off
  // leaves Enter to the other controls.
  button->setAutoDefault(false);
  binder.bindButton(button, name, std::move(clicked));
  return button;
}

// Takes two callbacks: one answers from the model whether the button is checked, the other acts on
// a click. The model thus stays the source of the state, not the widget.
QRadioButton* panelRadio(Binder& binder, toolkit::ControlName name, const QString& caption,
                         QWidget* parent, std::function<bool()> checked,
                         std::function<void()> clicked) {
  auto* button = new QRadioButton(caption, parent);
  binder.bindRadio(button, name, std::move(checked), std::move(clicked));
  return button;
}

}  // namespace

QWidget* BuildTrackingPanel(Binder& binder, QWidget* parent) {
  app::MainWindowModel& model = binder.model();
  auto* panel = new QGroupBox(qtText(texts::kTrackingWindow), parent);
  // Makes the panel paint its own background; otherwise whatever lies beneath it would show
  // through between the controls.
  panel->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(4, 2, 4, 4);
  auto* bar = new QHBoxLayout;
  using app::TrackingWindowSize;
  // Both radio buttons test the same trackingWindowSize field against different values, so at most
  // one of them can report itself checked.
  bar->addWidget(panelRadio(
      binder, Controls::kTrackingSmallButton, qtText(texts::kTrackingSmall), panel,
      [&model] { return model.trackingWindowSize == TrackingWindowSize::Small; },
      [&model] { model.runHandler([&] { app::TrackingSmallClicked(model); }); }));
  bar->addWidget(panelRadio(
      binder, Controls::kTrackingLargeButton, qtText(texts::kTrackingLarge), panel,
      [&model] { return model.trackingWindowSize == TrackingWindowSize::Large; },
      [&model] { model.runHandler([&] { app::TrackingLargeClicked(model); }); }));
  // The stretch takes the spare width, which keeps the size choices on the left and pushes the
  // clear and close buttons to the right.
  bar->addStretch();
  bar->addWidget(
      panelButton(binder, Controls::kTrackingClearButton, qtText(texts::kTrackingClear), panel,
                  [&model] { model.runHandler([&] { app::TrackingClearClicked(model); }); }));
  bar->addWidget(
      panelButton(binder, Controls::kTrackingCloseButton, qtText(texts::kTrackingClose), panel,
                  [&model] { model.runHandler([&] { app::TrackingCloseClicked(model); }); }));
  layout->addLayout(bar);
  auto* memo = new QPlainTextEdit(panel);
  memo->setAccessibleName(qtText(texts::kTrackingWindow));
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The explicit return type matters: without it the lambda would return the whole list of lines
  // by value, copying the log at each call.
  binder.bindText(memo, Controls::kTrackingMemo,
                  [&model]() -> const std::vector<std::string>& { return model.log.lines(); });
  // The stretch factor of 1 gives the extra height to the log text rather than to the bar.
  layout->addWidget(memo, 1);
  binder.bindControl(panel, Controls::kTrackingPanel);
  return panel;
}

QPushButton* BuildTrackingToggle(Binder& binder, QWidget* parent) {
  auto* button = new QPushButton(qtText(texts::kTrackingWindow), parent);
  button->setAutoDefault(false);
  button->setToolTip(qtText(texts::kTrackingToggleHint));
  app::MainWindowModel& model = binder.model();
  binder.bindButton(button, Controls::kTrackingPanelButton, [&model] {
    model.runHandler([&] { app::TrackingPanelButtonClicked(model); });
  });
  return button;
}

QWidget* BuildShutdownPanel(Binder& binder, QWidget* parent) {
  auto* panel = new QGroupBox(qtText(texts::kShutdownPanel), parent);
  QPalette palette = panel->palette();
  // The window colour is painted only because auto-fill is switched on below. The yellow text
  // roles pass down to the label, which is a child of the panel and sets no palette itself.
  palette.setColor(QPalette::Window, QColor(0, 0, 128));
  for (auto role : {QPalette::WindowText, QPalette::Text}) palette.setColor(role, Qt::yellow);
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(panel);
  auto* seconds = new QLabel(panel);
  QFont large = seconds->font();
  // Twice the inherited size, so a 9 point font gives 18 points and the label follows the
  // application's font.
  large.setPointSizeF(large.pointSizeF() * 2);
  large.setBold(true);
  seconds->setFont(large);
  seconds->setAlignment(Qt::AlignCenter);
  layout->addWidget(seconds, 1);
  binder.bindControl(seconds, Controls::kShutdownLabel);
  // A child hidden explicitly stays hidden when its parent is shown, so the panel does not appear
  // along with the window.
  panel->hide();
  binder.bindControl(panel, Controls::kShutdownPanel);
  return panel;
}

QWidget* BuildColourPanel(Binder& binder, QWidget* parent) {
  auto* panel = new QGroupBox(qtText(texts::kColourPanel), parent);
  panel->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(panel);
  app::MainWindowModel& model = binder.model();
  using app::ColourTarget;
  // The buttons differ only in control name, caption and target, so another colour needs just
  // another row here.
  const struct {
    toolkit::ControlName name;
    QString caption;
    ColourTarget target;
  } buttons[] = {
      {Controls::kBackgroundColourButton, qtText(texts::kBackgroundColour),
       ColourTarget::Background},
      {Controls::kButtonsColourButton, qtText(texts::kButtonsColour), ColourTarget::Buttons},
      {Controls::kLightGreenColourButton, qtText(texts::kLightGreenColour),
       ColourTarget::LightGreen},
      {Controls::kAquaColourButton, qtText(texts::kAquaColour), ColourTarget::Aqua},
  };
  // The target is copied into the callback because the table is local and gone once the builder
  // returns, while clicks come later.
  for (const auto& button : buttons)
    layout->addWidget(
        panelButton(binder, button.name, button.caption, panel, [&model, target = button.target] {
          model.runHandler([&] { app::ColourButtonClicked(model, target); });
        }));
  auto* palette = new QGroupBox(panel);
  auto* choices = new QVBoxLayout(palette);
  // Sharing one parent makes the two radio buttons exclude each other in Qt, apart from any others
  // in the window. They are bound together to a single description field, so they need no click
  // callbacks here.
  std::vector<QRadioButton*> options{new QRadioButton(qtText(texts::kColourPalette), palette),
                                     new QRadioButton(qtText(texts::kGreyPalette), palette)};
  for (auto* option : options) choices->addWidget(option);
  binder.bindChoiceField(options, description::fields::RadioGroup_coul_nb);
  binder.bindControl(palette, Controls::kPaletteChoice);
  layout->addWidget(palette);
  panel->hide();
  binder.bindControl(panel, Controls::kColourPanel);
  return panel;
}

}  // namespace varek::ui
