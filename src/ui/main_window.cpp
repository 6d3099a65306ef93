#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/start_up.h"
#include "app/window_keys.h"
#include "charts/view/charts_window.h"
#include "platform/qt/qt_text.h"
#include "ui/floating_panels.h"
#include "ui/zones.h"

namespace varek::ui {

namespace {

QString objectNameOf(toolkit::ControlName name) {
  return QString::fromLatin1(name.text().data(), static_cast<qsizetype>(name.text().size()));
}

}  // namespace

MainWindow::MainWindow(app::MainWindowModel& model, QWidget* parent)
    : QMainWindow(parent), model_(model), binder_(model, this) {
  buildZones();
  binder_.afterRender([this] { redrawWindow(); });
  // A window of its own beside this one; it renders with this one.
  charts_ = std::make_unique<charts::ChartsWindow>(model_);
  charts_->renderWith([this] { binder_.render(); });
  binder_.afterRender([this] { charts_->render(); });
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  if (busyCursorShown_) QApplication::restoreOverrideCursor();
}

// Zone 1 across the top; zone 2 (the file table) below it; zones 3 and 4
// side by side; zone 5 at the bottom. Widgets are made zone by zone, in
// reading order, which gives the Tab order.
void MainWindow::buildZones() {
  auto* frame = new QWidget(this);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(frame);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  frameLayout->addWidget(scroll_);

  auto* zones = new QWidget(scroll_);
  auto* grid = new QGridLayout(zones);
  grid->addWidget(BuildDescriptionZone(binder_, zones), 0, 0, 1, 2);
  grid->addWidget(BuildListingZone(binder_, zones), 1, 0, 1, 2);
  grid->addWidget(BuildOutputFormatZone(binder_, zones), 2, 0);
  grid->addWidget(BuildPeriodZone(binder_, zones), 2, 1);
  grid->addWidget(BuildRunZone(binder_, zones), 3, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(1, 1);
  scroll_->setWidget(zones);
  // The panels follow the controls they are placed by.
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placePanels(); });

  // The floating panels, over the zones and outside the scrolled area.
  trackingPanel_ = BuildTrackingPanel(binder_, frame);
  shutdownPanel_ = BuildShutdownPanel(binder_, frame);
  colourPanel_ = BuildColourPanel(binder_, frame);
  setCentralWidget(frame);
  // "exit" closes the window, which leaves the program after its questions.
  if (auto* exit = findChild<QPushButton*>(objectNameOf(toolkit::Controls::kExitButton)))
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
  // The window's background colour reaches every zone through the frame.
  binder_.bindControl(frame, toolkit::Controls::kMainWindow);
}

void MainWindow::placeOnScreen() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  // Every zone without scrolling when the screen holds them.
  const QSize zones =
      scroll_->widget()->sizeHint() + QSize(scroll_->verticalScrollBar()->sizeHint().width(), 0);
  const QSize wanted = zones.expandedTo(QSize(1280, 720));
  const QSize size(std::min(wanted.width(), available.width()),
                   std::min(wanted.height(), available.height()));
  resize(size);
  move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

void MainWindow::pressNumberedButtons() {
  for (const toolkit::ControlName name :
       {toolkit::Controls::kListingButton, toolkit::Controls::kGridButton,
        toolkit::Controls::kProcessButton})
    if (auto* button = findChild<QPushButton*>(objectNameOf(name))) button->click();
}

void MainWindow::placePanels() {
  QWidget* frame = centralWidget();
  if (!frame) return;
  const int line = fontMetrics().height();
  const QRect area = frame->rect();
  // The tracking window at the right: "petite" ends 5 pixels above the
  // gap-filling box, "grande" stretches from the "sans confirmation" box
  // down to there, each kept inside the visible part of the window.
  const int width = std::min(area.width() - 20, 60 * fontMetrics().averageCharWidth());
  const auto edgeOf = [frame, area](const char* name, bool bottomEdge, int otherwise) {
    const auto* widget = frame->findChild<QWidget*>(QString::fromLatin1(name));
    if (!widget || !widget->isVisible()) return otherwise;
    const int y = widget->mapTo(frame, QPoint(0, bottomEdge ? widget->height() : 0)).y();
    return std::clamp(y, area.top(), area.bottom());
  };
  const int bottom =
      std::max(edgeOf("CheckBox_post_traitement", false, area.bottom()) - 5, 10 * line);
  const bool large = model_.trackingWindowSize == app::TrackingWindowSize::Large;
  // Below the box, so that "fenêtre de suivi" beside it stays in reach.
  const int top = large ? std::min(edgeOf("CheckBox_sans_confirmation", true, area.top() + 10) + 2,
                                   bottom - 10 * line)
                        : bottom - 9 * line;
  trackingPanel_->setGeometry(area.right() - width - 20, std::max(top, area.top()), width,
                              bottom - std::max(top, area.top()));
  const QSize shutdown(std::min(area.width(), 52 * fontMetrics().averageCharWidth()), 10 * line);
  shutdownPanel_->setGeometry(
      QRect(area.center() - QPoint(shutdown.width() / 2, shutdown.height()), shutdown));
  const QSize colours = colourPanel_->sizeHint();
  colourPanel_->setGeometry(area.right() - colours.width() - 20, 10, colours.width(),
                            colours.height());
  for (QWidget* panel : {trackingPanel_, shutdownPanel_, colourPanel_}) panel->raise();
}

// The window's own state after every render: its title and the busy cursor.
void MainWindow::redrawWindow() {
  if (model_.trackingWindowSize != trackingSizeShown_) {
    trackingSizeShown_ = model_.trackingWindowSize;
    placePanels();
  }
  const QString title = platform::toQString(model_.windowTitle);
  if (windowTitle() != title) setWindowTitle(title);
  if (model_.controls.busyCursor != busyCursorShown_) {
    busyCursorShown_ = model_.controls.busyCursor;
    if (busyCursorShown_)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  }
}

bool MainWindow::event(QEvent* event) {
  // Lost to a window of its own or another program, not to one of its
  // message boxes: the next activation may run the start-up sequence again.
  if (event->type() == QEvent::WindowDeactivate &&
      !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
    model_.runHandler([this] { app::MainWindowDeactivated(model_); });
  if (event->type() == QEvent::WindowActivate) {
    // After the activation is delivered: the start-up sequence asks its
    // questions in message boxes of their own.
    QTimer::singleShot(0, this, [this] {
      model_.runHandler([this] { app::MainWindowActivated(model_); });
      binder_.render();
      if (pressAfterStartUp_) {
        pressAfterStartUp_ = false;
        pressNumberedButtons();
        if (chartsAfterRun_)
          if (auto* charts =
                  findChild<QPushButton*>(objectNameOf(toolkit::Controls::kChartsButton)))
            charts->click();
      }
    });
  }
  return QMainWindow::event(event);
}

bool MainWindow::leaveProgram() {
  bool end = false;
  model_.runHandler([&] { end = app::LeaveProgram(model_); });
  binder_.render();
  return end;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!leaving_ && !leaveProgram()) {
    event->ignore();
    return;
  }
  leaving_ = true;
  event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  placePanels();
}

// An input event goes up from the widget it is for to its parents, and the
// filter sees it at each: it is handled for the first one only (the focus
// widget for a key, the deepest widget under the pointer for a press).
bool MainWindow::firstSight(const QWidget* widget, const QEvent* event) const {
  if (event->type() == QEvent::MouseButtonPress)
    return !widget->childAt(static_cast<const QMouseEvent*>(event)->position().toPoint());
  const QWidget* focus = QApplication::focusWidget();
  return widget == (focus ? focus : this);
}

// Keys and mouse presses anywhere in the window go to the app layer: any
// key stops the shutdown countdown, Escape released leaves the program.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return QMainWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      app::KeyPressed(model_);
      break;
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->isAutoRepeat() || !firstSight(widget, event)) break;
      const app::Key released = key->key() == Qt::Key_Escape   ? app::Key::Escape
                                : key->key() == Qt::Key_Delete ? app::Key::Delete
                                                               : app::Key::Other;
      bool end = false;
      model_.runHandler([&] { end = app::KeyReleased(model_, released); });
      binder_.render();
      if (end) {
        leaving_ = true;
        close();
      }
      break;
    }
    case QEvent::MouseButtonPress: {
      if (!firstSight(widget, event)) break;
      model_.runHandler([this] { app::MousePressed(model_); });
      binder_.render();
      break;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace varek::ui
