/*
 * Shows five charts beside their column lists, an option panel and a row of labels, and turns
 * clicks into changes of the shared model. Most user actions go through handle() or redraw(): the
 * handler changes model_, then a render copies the model back into the widgets. The setters in
 * that render run under signal blockers, or fire signals nobody listens to, so showing the model
 * does not count as a user action. Charts are drawn again only when the model's redrawCount
 * differs from the one last shown. The track bars take a shorter path and alter the look of the
 * single chart directly.
 */
#include "charts/view/charts_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/main_window_model.h"
#include "charts/chart_labels.h"
#include "charts/view/chart_view.h"
#include "charts/view/charts_window_texts.h"
#include "description/description_texts.h"
#include "platform/qt/qt_text.h"
#include "toolkit/errors.h"
#include "toolkit/message_text.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"
#include "ui/ui_text.h"

namespace varek::charts {
namespace {

namespace texts = charts_window_texts;
using ui::qtText;

QString joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << platform::toQString(line);
  return list.join(QLatin1Char('\n'));
}

// A per-chart text: its template with the chart's number at "{}".
template <std::size_t N>
QString numbered(const toolkit::Utf8Text<N>& text, int number) {
  // replace() changes each "{}" in the template, so a text that names its chart twice gets the
  // number in both places.
  return qtText(text).replace(QStringLiteral("{}"), QString::number(number));
}

QColor colourOf(toolkit::Colour colour) {
  // The QColor constructor taking a QRgb ignores the alpha byte, so the result is opaque whatever
  // the top byte holds.
  return QColor(static_cast<QRgb>(colour));
}

void setBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  // render() runs after every handled action, so an unchanged colour leaves here without touching
  // the palette.
  if (palette.color(role) == colour) return;
  palette.setColor(role, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  if (palette.color(QPalette::WindowText) == colour) return;
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

void setText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

void setLines(QPlainTextEdit* box, const QString& text) {
  // Setting the text again would reset the cursor, the selection and the scroll position of the
  // box, so an equal text is left alone.
  if (box->toPlainText() != text) box->setPlainText(text);
}

// The wait cursor for the life of a redraw.
struct WaitCursor {
  // Qt keeps override cursors on a stack, so nested waits work: redraw() sets one, renderCharts()
  // may set another, and each destructor takes off exactly one. A copy would take off one too
  // many, hence the deleted copy operations.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// In pixels: room for a tick box alone, as the derivative items carry no text.
constexpr int kDerivativeListWidth = 21;
constexpr int kPointInformationWidth = 140;
constexpr QRgb kHelpColour = qRgb(255, 255, 179);
// The track bars: their ranges, as "largeur", "rotation", "zoom %", "hauteur".
struct TrackBarRange {
  // Both ends are included, as in QSlider::setRange().
  int minimum, maximum;
};
// Indexed by track bar, 0 to 3. The order must match trackBarValue() and the captions in
// buildControls(): bar 2, for example, runs from 50 to 100 and sets the zoom.
constexpr std::array<TrackBarRange, 4> kTrackBarRanges{
    {{30, 100}, {180, 360}, {50, 100}, {180, 360}}};

// Gives a pointer into the view passed in, so one mapping serves both to write the model and to
// read a copy of it. The pointer lasts no longer than that view, and a bar above 2 gives the
// elevation.
int* trackBarValue(app::ThreeDView& view, int bar) {
  switch (bar) {
    case 0:
      return &view.width;
    case 1:
      return &view.rotation;
    case 2:
      return &view.zoom;
    default:
      return &view.elevation;
  }
}

}  // namespace

// The widgets are owned by their Qt parents, and these pointers only find them again. The chart
// arrays count from 0 while charts are numbered from 1 in the model, so chart n is at n - 1.
struct ChartsWindow::Widgets {
  std::array<ChartView*, kChartCount> charts{};
  std::array<QCheckBox*, kChartCount> singleBoxes{};
  std::array<QListWidget*, kChartCount> columnLists{}, derivativeLists{};
  QWidget* controls = nullptr;
  QPushButton* redraw = nullptr;
  QPushButton* copy = nullptr;
  QPushButton* saveImage = nullptr;
  QPushButton* tickAll = nullptr;
  QPushButton* help = nullptr;
  QCheckBox* axes = nullptr;
  QCheckBox* valueLabels = nullptr;
  QCheckBox* threeD = nullptr;
  QGroupBox* abscissa = nullptr;
  // The position of a button is the numeric value of its Abscissa.
  std::array<QRadioButton*, 5> abscissaButtons{};
  QSpinBox* pointSize = nullptr;
  std::array<QSlider*, 4> trackBars{};
  std::array<QLabel*, 4> trackBarLabels{};
  QWidget* periodLabels = nullptr;
  // Label2, Label4, Label3, Label5: start, end, line count, step.
  std::array<QLabel*, 4> labels{};
  QPlainTextEdit* trace = nullptr;             // Memo1, hidden
  QPlainTextEdit* pointInformation = nullptr;  // Memo2
  QPlainTextEdit* helpBox = nullptr;           // Memo3

  // The column names the lists were last filled with. renderLists() compares them with the model's
  // to decide whether to refill.
  std::vector<std::string> itemsShown;
  // The redrawCount last drawn. It starts at -1 so that a count of 0 is already new to the first
  // render.
  int redrawShown = -1;
};

ChartsWindow::ChartsWindow(app::MainWindowModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), widgets_(std::make_unique<Widgets>()) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(qtText(texts::kWindowTitle));
  // The program ends with its main window, this one open or not.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Another window of the program (or another program) taken after one of
  // this window's dialogs: the next activation is a real one.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    // A null focus window, a modal one or this window itself leaves the flag as it was.
    if (focus && focus != windowHandle() && focus->modality() == Qt::NonModal)
      skipActivation_ = false;
  });
  // The widgets must exist before render() and before a resize event reaches placeWidgets(), as
  // both use them without a check.
  build();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    // At most 1200 by 800, leaving 40 and 60 pixels of the screen free. An available area of 1366
    // by 768 gives 1200 by 708.
    const QSize size(std::min(1200, available.width() - 40),
                     std::min(800, available.height() - 60));
    resize(size);
    move(available.center() - QPoint(size.width() / 2, size.height() / 2));
  }
  render();
}

// Defined here, where Widgets is a complete type, because the unique_ptr has to delete it.
ChartsWindow::~ChartsWindow() = default;

// Once set, this function replaces the window's own render() in handle(). It has to lead back to
// render(), or the window would keep showing the old model after an action.
void ChartsWindow::renderWith(std::function<void()> renderAll) {
  renderAll_ = std::move(renderAll);
}

ChartView* ChartsWindow::chart(int number) const {
  // Takes the chart's number, not its index. The 0 that stands for "no single chart" gives null,
  // which copyPicture(), saveImage() and threeDLookChanged() use as their test.
  if (number < 1 || number > kChartCount) return nullptr;
  return widgets_->charts[static_cast<size_t>(number - 1)];
}

// The charts with their lists first, in reading order, then the buttons and
// options, then the labels: the Tab order.
void ChartsWindow::build() {
  // Qt's default Tab order follows the creation of the widgets, so moving these steps around
  // changes the keyboard path through the window.
  Widgets& w = *widgets_;
  for (int index = 0; index < kChartCount; ++index) buildChartRow(index);
  w.controls = buildControls();

  w.periodLabels = new QWidget(this);
  auto* row = new QHBoxLayout(w.periodLabels);
  row->setContentsMargins(5, 0, 5, 0);
  row->setSpacing(20);
  const std::array<const char*, 4> labelNames{"Label2", "Label4", "Label3", "Label5"};
  for (size_t at = 0; at < labelNames.size(); ++at) {
    w.labels[at] = new QLabel(w.periodLabels);
    w.labels[at]->setObjectName(QString::fromLatin1(labelNames[at]));
    row->addWidget(w.labels[at]);
  }
  row->addStretch();

  w.trace = new QPlainTextEdit(this);
  w.trace->setObjectName(QStringLiteral("Memo1"));
  w.trace->setAccessibleName(qtText(texts::kTrace));
  w.trace->setReadOnly(true);
  w.trace->hide();

  w.pointInformation = new QPlainTextEdit(this);
  w.pointInformation->setObjectName(QStringLiteral("Memo2"));
  w.pointInformation->setAccessibleName(qtText(texts::kPointInformation));
  w.pointInformation->setReadOnly(true);
  w.pointInformation->setLineWrapMode(QPlainTextEdit::NoWrap);
  w.pointInformation->document()->setDocumentMargin(2);  // a date whole in 140 pixels
  // showPointInformation() makes the box as high as its lines, so scroll bars would only take room
  // from the text.
  w.pointInformation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w.pointInformation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w.pointInformation->hide();

  w.helpBox = new QPlainTextEdit(this);
  w.helpBox->setObjectName(QStringLiteral("Memo3"));
  w.helpBox->setAccessibleName(qtText(texts::kHelpBox));
  w.helpBox->setReadOnly(true);
  w.helpBox->setLineWrapMode(QPlainTextEdit::NoWrap);
  w.helpBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w.helpBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QStringList help;
  // An empty line follows each text, so four texts make eight lines, and placeWidgets() counts the
  // empty ones in the height too.
  for (const QString& line : {qtText(texts::kHelpLine1), qtText(texts::kHelpLine2),
                              qtText(texts::kHelpLine3), qtText(texts::kHelpLine4)})
    help << line << QString();
  w.helpBox->setPlainText(help.join(QLatin1Char('\n')));
  setBackground(w.helpBox, QPalette::Base, QColor(kHelpColour));
  // Mouse presses in a text box go to its viewport, so a filter on the box itself would not see
  // them.
  w.helpBox->viewport()->installEventFilter(this);
  w.helpBox->hide();
}

void ChartsWindow::buildChartRow(int index) {
  Widgets& w = *widgets_;
  // The number, from 1, goes to the model and into the names; the index, from 0, goes into the
  // arrays. With five charts the first row has CheckListBox1 for its columns and CheckListBox6 for
  // its derivatives.
  const int number = index + 1;
  const auto at = static_cast<size_t>(index);

  auto* chart = new ChartView(this);
  chart->setObjectName(QStringLiteral("Chart%1").arg(number));
  chart->setAccessibleName(numbered(texts::kChart, number));
  // Out of the Tab order: the keyboard has nothing to do on a chart, and
  // the screen reader reads it through the window's tree.
  chart->setFocusPolicy(Qt::ClickFocus);
  // The lines are made at the moment of the click, from the last run's data and the abscissa then
  // chosen. The box is filled directly, without a render, because what it shows is not kept in the
  // model.
  chart->pointClicked = [this, index](const Series& series, const Point& point, QPoint where) {
    showPointInformation(index, where,
                         PointInformation(app::LastRunChartData(model_), series, point,
                                          model_.chartsWindow.options.abscissa));
  };
  // One box serves all the charts and belongs to the window, so a chart has to ask for it to be
  // hidden.
  chart->pointInformationHidden = [this] { widgets_->pointInformation->hide(); };
  w.charts[at] = chart;

  auto* single = new QCheckBox(this);
  single->setObjectName(QStringLiteral("CheckBox%1").arg(number));
  single->setAccessibleName(numbered(texts::kSingleChartBox, number));
  single->setToolTip(qtText(texts::kSingleChartHint));
  // clicked comes from the user alone, not from setChecked(), so render() can set the box without
  // toggling the chart again.
  connect(single, &QCheckBox::clicked, this, [this, number](bool on) {
    redraw([&] { app::SingleChartToggled(model_, number, on); });
  });
  w.singleBoxes[at] = single;

  auto* columns = new QListWidget(this);
  columns->setObjectName(QStringLiteral("CheckListBox%1").arg(number));
  columns->setAccessibleName(numbered(texts::kColumnList, number));
  columns->setToolTip(qtText(texts::kColumnListHint));
  auto* derivatives = new QListWidget(this);
  derivatives->setObjectName(QStringLiteral("CheckListBox%1").arg(number + kChartCount));
  derivatives->setAccessibleName(numbered(texts::kDerivativeList, number));
  derivatives->setToolTip(qtText(texts::kDerivativeListHint));
  derivatives->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  derivatives->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The two lists scroll together, item beside item.
  connect(columns->verticalScrollBar(), &QScrollBar::valueChanged, derivatives->verticalScrollBar(),
          &QScrollBar::setValue);
  // The two connections do not chase each other: setValue() with the value already held emits
  // nothing, so the exchange stops once both bars agree.
  connect(derivatives->verticalScrollBar(), &QScrollBar::valueChanged, columns->verticalScrollBar(),
          &QScrollBar::setValue);
  for (QListWidget* list : {columns, derivatives}) {
    const bool derivative = list == derivatives;
    connect(list, &QListWidget::itemChanged, this,
            [this, list, number, derivative](QListWidgetItem* item) {
              // The tick and the row are taken as plain values first, so the handler depends on
              // neither the item nor the list. Ticks set by renderLists() do not arrive here, as
              // it blocks the list's signals.
              const bool ticked = item->checkState() == Qt::Checked;
              const int row = list->row(item);
              handle([&] { app::ChartItemTicked(model_, number, row, derivative, ticked); });
            });
  }
  w.columnLists[at] = columns;
  w.derivativeLists[at] = derivatives;
}

QWidget* ChartsWindow::buildControls() {
  Widgets& w = *widgets_;
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  // The caption is taken by value because its "&" is removed for the screen reader after the
  // button is made. A caption "&Copy" keeps its shortcut on the button and is read as "Copy".
  const auto button = [&](const char* name, QString caption, QString hint,
                          std::function<void()> clicked) {
    auto* made = new QPushButton(caption, panel);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(caption.remove(QLatin1Char('&')));
    made->setToolTip(hint);
    made->setAutoDefault(true);  // Enter presses the focused button, as Space does
    connect(made, &QPushButton::clicked, this, std::move(clicked));
    column->addWidget(made);
    return made;
  };
  const auto box = [&](const char* name, QString caption, std::function<void(bool)> clicked) {
    auto* made = new QCheckBox(caption, panel);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(caption);
    connect(made, &QCheckBox::clicked, this, std::move(clicked));
    column->addWidget(made);
    return made;
  };
  // The slots below keep this reference after the function has returned. It names a member of the
  // model, so the model has to outlive the window.
  app::ChartsWindowModel& charts = model_.chartsWindow;

  w.redraw = button("Button_af_les_graph", qtText(texts::kRedrawButton), qtText(texts::kRedrawHint),
                    [this] { redraw([&] { app::RedrawCharts(model_); }); });
  w.copy = button("Button_pp", qtText(texts::kCopyButton), qtText(texts::kCopyHint),
                  [this] { copyPicture(); });
  w.saveImage = button("Button_enregistrer_image", qtText(texts::kSaveImageButton),
                       qtText(texts::kSaveImageHint), [this] { saveImage(); });
  w.tickAll =
      button("Button_toute_col_coche", qtText(texts::kTickAllButton), qtText(texts::kTickAllHint),
             [this] { redraw([&] { app::TickAllColumnsClicked(model_); }); });

  w.axes = box("CheckBox_draw_axis", qtText(texts::kShowAxes), [this, &charts](bool on) {
    redraw([&] {
      // The option is set inside the handler and ahead of RedrawCharts(), so that the redraw
      // already works with the new value. The other options below follow the same order.
      charts.options.showAxes = on;
      app::RedrawCharts(model_);
    });
  });
  w.valueLabels = box("CheckBox_af_valeur", qtText(texts::kValueLabels), [this, &charts](bool on) {
    redraw([&] {
      charts.options.valueLabels = on;
      app::RedrawCharts(model_);
    });
  });
  w.threeD = box("CheckBox_3d", qtText(texts::kThreeD),
                 [this](bool on) { redraw([&] { app::ThreeDClicked(model_, on); }); });

  w.abscissa = new QGroupBox(qtText(texts::kAbscissa), panel);
  w.abscissa->setObjectName(QStringLiteral("RadioGroup_abscisse"));
  auto* choices = new QVBoxLayout(w.abscissa);
  int choice = 0;
  // The captions must stand in the order of the Abscissa values, because the position is cast to
  // one: the third caption stores the value 2. Each slot captures its own copy of the position
  // before it is incremented.
  for (const QString& caption :
       {qtText(texts::kAbscissaDateHourMinute), qtText(texts::kAbscissaDate),
        qtText(texts::kAbscissaHourMinute), qtText(texts::kAbscissaMonthYear),
        qtText(texts::kAbscissaLineIndex)}) {
    auto* option = new QRadioButton(caption, w.abscissa);
    option->setAccessibleName(caption);
    connect(option, &QRadioButton::clicked, this, [this, &charts, choice] {
      redraw([&] {
        charts.options.abscissa = static_cast<Abscissa>(choice);
        app::RedrawCharts(model_);
      });
    });
    choices->addWidget(option);
    w.abscissaButtons[static_cast<size_t>(choice++)] = option;
  }
  column->addWidget(w.abscissa);

  // Edit1 with UpDown1: the spin box is the arrows, its line the field.
  w.pointSize = new QSpinBox(panel);
  w.pointSize->setObjectName(QStringLiteral("UpDown1"));
  w.pointSize->findChild<QLineEdit*>()->setObjectName(QStringLiteral("Edit1"));
  w.pointSize->setAccessibleName(qtText(texts::kPointSize));
  w.pointSize->setRange(1, 10);
  // While a number is being typed no change is reported until Enter or the loss of focus. Typing
  // 10 thus causes one redraw, not a first one for the 1.
  w.pointSize->setKeyboardTracking(false);
  connect(w.pointSize, &QSpinBox::valueChanged, this, [this, &charts](int size) {
    // A value the model already holds needs no redraw.
    if (size == charts.options.pointSize) return;
    redraw([&] {
      charts.options.pointSize = size;
      app::RedrawCharts(model_);
    });
  });
  auto* sizeRow = new QHBoxLayout;
  auto* sizeLabel = new QLabel(qtText(texts::kPointSize), panel);
  sizeLabel->setBuddy(w.pointSize);
  sizeRow->addWidget(sizeLabel);
  sizeRow->addWidget(w.pointSize);
  column->addLayout(sizeRow);

  const std::array<QString, 4> trackBarCaptions{
      qtText(texts::kWidthTrackBar), qtText(texts::kRotationTrackBar), qtText(texts::kZoomTrackBar),
      qtText(texts::kElevationTrackBar)};
  for (int bar = 0; bar < 4; ++bar) {
    const auto at = static_cast<size_t>(bar);
    auto* label = new QLabel(trackBarCaptions[at], panel);
    label->setObjectName(QStringLiteral("Label_TrackBar%1").arg(bar + 1));
    auto* slider = new QSlider(Qt::Horizontal, panel);
    slider->setObjectName(QStringLiteral("TrackBar%1").arg(bar + 1));
    slider->setAccessibleName(trackBarCaptions[at]);
    slider->setRange(kTrackBarRanges[at].minimum, kTrackBarRanges[at].maximum);
    label->setBuddy(slider);
    // A slider reports each step of a drag. The value therefore goes straight into the model and
    // on to the single chart, without a handler, a full render or the wait cursor.
    connect(slider, &QSlider::valueChanged, this, [this, &charts, bar](int value) {
      int* field = trackBarValue(charts.threeDView, bar);
      if (*field == value) return;
      *field = value;
      threeDLookChanged();
    });
    column->addWidget(label);
    column->addWidget(slider);
    w.trackBarLabels[at] = label;
    w.trackBars[at] = slider;
  }

  w.help = button("SpeedButton_help2", qtText(texts::kHelpButton), qtText(texts::kHelpHint),
                  [this, &charts] {
                    // The help box concerns this window alone, so its own render() is enough and
                    // handle() is not needed.
                    charts.helpShown = !charts.helpShown;
                    render();
                  });
  // "?" reads as its hint.
  w.help->setAccessibleName(qtText(texts::kHelpHint).trimmed());
  column->addStretch();
  return panel;
}

void ChartsWindow::handle(const std::function<void()>& handler) {
  // The handler works on the model and the widgets follow afterwards. It has to run first, since
  // the render reads what it changed.
  model_.runHandler(handler);
  if (renderAll_)
    renderAll_();
  else
    render();
}

void ChartsWindow::redraw(const std::function<void()>& handler) {
  // Declared before the call so that the cursor stays through both the handler and the render
  // after it.
  const WaitCursor wait;
  handle(handler);
}

void ChartsWindow::activate() {
  // A message box opened during the activation runs its own event loop, in which another
  // activation may arrive. The flag drops that one instead of nesting a second redraw.
  if (activating_) return;
  activating_ = true;
  redraw([&] { app::ChartsWindowActivated(model_); });
  activating_ = false;
}

void ChartsWindow::render() {
  const app::ChartsWindowModel& m = model_.chartsWindow;
  Widgets& w = *widgets_;
  const QColor listColour = colourOf(model_.colours.lightGreen);
  // This comes before placeWidgets(), which gives the lists the window's colour by reading it back
  // from this palette.
  setBackground(this, QPalette::Window, listColour);
  setBackground(w.pointSize, QPalette::Base, listColour);
  renderLists();
  renderOptions();

  for (int index = 0; index < kChartCount; ++index) {
    const auto at = static_cast<size_t>(index);
    // 0 shows all the rows, and n shows row n alone: with singleChart at 2, only index 1 passes.
    const bool shownHere = m.singleChart == 0 || m.singleChart == index + 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             w.charts[at], w.singleBoxes[at], w.columnLists[at], w.derivativeLists[at]})
      widget->setVisible(shownHere);
    const QSignalBlocker block(w.singleBoxes[at]);
    w.singleBoxes[at]->setChecked(m.singleChart == index + 1);
  }
  w.copy->setEnabled(m.copyEnabled);

  setText(w.labels[0], platform::toQString(m.startLabel));
  setText(w.labels[1], platform::toQString(m.endLabel));
  setText(w.labels[2], platform::toQString(m.lineCountLabel));
  setText(w.labels[3], platform::toQString(m.stepLabel));
  setLines(w.trace, joined(m.trace));

  w.helpBox->setVisible(m.helpShown);
  // The charts are siblings of the help box and lie in the same place, so it has to be brought to
  // the front.
  if (m.helpShown) w.helpBox->raise();
  renderCharts();
  placeWidgets();

  // Acts only when the model and the window disagree. Otherwise each render of a window already
  // open would raise it and take the focus. isHidden() tells of an explicit hide, so a minimised
  // window does not count as hidden.
  if (m.visible && isHidden()) {
    show();
    raise();
    activateWindow();
  } else if (!m.visible && !isHidden()) {
    hide();
  }
}

void ChartsWindow::renderLists() {
  const app::ChartsWindowModel& m = model_.chartsWindow;
  Widgets& w = *widgets_;
  // Refilling clears the lists and with them the selection and scroll position, so it is done only
  // when the names have changed. The ticks are compared on every call.
  const bool refill = w.itemsShown != m.items;
  for (int index = 0; index < kChartCount; ++index) {
    const auto at = static_cast<size_t>(index);
    const std::array<std::pair<QListWidget*, const std::vector<int>*>, 2> lists{
        {{w.columnLists[at], &m.columnTicks[at]}, {w.derivativeLists[at], &m.derivativeTicks[at]}}};
    for (const auto& [list, ticks] : lists) {
      // This silences itemChanged, which would otherwise report each tick set here as the user's.
      // The list's model is a separate object and still tells the view to repaint.
      const QSignalBlocker block(list);
      if (refill) {
        list->clear();
        for (const std::string& name : m.items) {
          // Both lists get one item per name, so that a row number means the same column in each
          // and the two can scroll together.
          const bool derivative = list == w.derivativeLists[at];
          auto* item =
              new QListWidgetItem(derivative ? QString() : platform::toQString(name), list);
          item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
          item->setCheckState(Qt::Unchecked);  // the box shown empty
          // An empty companion item reads as the derivative of its column.
          if (derivative)
            item->setData(Qt::AccessibleTextRole, platform::toQString(name).trimmed());
        }
      }
      for (int row = 0; row < list->count(); ++row) {
        // The ticks are row numbers: {0, 3} ticks the first and the fourth item. A number past the
        // end of the list matches no row and has no effect.
        const Qt::CheckState state = std::find(ticks->begin(), ticks->end(), row) != ticks->end()
                                         ? Qt::Checked
                                         : Qt::Unchecked;
        if (list->item(row)->checkState() != state) list->item(row)->setCheckState(state);
      }
    }
  }
  w.itemsShown = m.items;
}

void ChartsWindow::renderOptions() {
  const app::ChartsWindowModel& m = model_.chartsWindow;
  Widgets& w = *widgets_;
  const auto check = [](QAbstractButton* button, bool on) {
    const QSignalBlocker block(button);
    button->setChecked(on);
  };
  check(w.axes, m.options.showAxes);
  check(w.valueLabels, m.options.valueLabels);
  check(w.threeD, m.options.threeD);
  const auto choice = static_cast<size_t>(m.options.abscissa);
  // Checking one radio button unchecks the others of its group. A value with no button leaves the
  // choice as it stands.
  if (choice < w.abscissaButtons.size()) check(w.abscissaButtons[choice], true);
  // Tab enters the abscissa group at its chosen button; the arrows move the choice.
  for (QRadioButton* option : w.abscissaButtons) {
    // Comes after the choice is set, because it reads isChecked(). Only the Tab bit changes, so a
    // click can still focus the other buttons.
    const Qt::FocusPolicy policy = option->focusPolicy();
    option->setFocusPolicy(option->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                               : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
  {
    const QSignalBlocker block(w.pointSize);
    // The spin box holds the value within 1 to 10. With its signals blocked, a value it had to
    // limit is not written back to the model.
    w.pointSize->setValue(m.options.pointSize);
  }
  // A copy, because trackBarValue() needs a view it could change and the model is const here.
  app::ThreeDView view = m.threeDView;
  for (int bar = 0; bar < 4; ++bar) {
    const auto at = static_cast<size_t>(bar);
    const QSignalBlocker block(w.trackBars[at]);
    w.trackBars[at]->setValue(*trackBarValue(view, bar));
    // The sliders disappear when not in use, while their captions stay in place and turn grey.
    w.trackBars[at]->setVisible(m.trackBarsShown);
    setTextColour(w.trackBarLabels[at],
                  colourOf(m.trackBarsShown ? toolkit::kBlack : toolkit::kGrey));
  }
}

namespace {

// The depth of a chart: the track bars' view for the single chart, a thin
// orthogonal depth for the five.
ThreeDLook lookOf(const app::ChartsWindowModel& m, int index) {
  ThreeDLook look;
  look.on = m.options.threeD;
  // With singleChart at 0 no index matches, so every chart keeps the default depth of ThreeDLook
  // and only the on switch is taken from the options.
  if (m.singleChart == index + 1) {
    look.orthogonal = false;
    look.width = m.threeDView.width;
    look.rotation = m.threeDView.rotation;
    look.zoom = m.threeDView.zoom;
    look.elevation = m.threeDView.elevation;
  }
  return look;
}

// What a screen reader says of a chart after its name: its series.
QString seriesTitles(const Chart& chart) {
  if (chart.series.empty()) return qtText(texts::kChartWithoutSeries);
  QStringList titles;
  for (const Series& series : chart.series) titles << platform::toQString(series.title).trimmed();
  return titles.join(QStringLiteral(", "));
}

}  // namespace

void ChartsWindow::renderCharts() {
  const app::ChartsWindowModel& m = model_.chartsWindow;
  Widgets& w = *widgets_;
  // The count alone decides: a change to the chart data or options stays off the screen until
  // redrawCount changes too. Returning here also keeps the wait cursor from flickering on renders
  // that draw nothing.
  if (w.redrawShown == m.redrawCount) return;
  w.redrawShown = m.redrawCount;
  const WaitCursor wait;
  // The point it told of may be gone or elsewhere.
  w.pointInformation->hide();
  for (int index = 0; index < kChartCount; ++index) {
    // Charts out of view are left undrawn, so going back from a single chart to all of them needs
    // a new redrawCount.
    if (m.singleChart != 0 && m.singleChart != index + 1) continue;
    const auto at = static_cast<size_t>(index);
    w.charts[at]->draw(m.charts[at], m.options, lookOf(m, index));
    w.charts[at]->setAccessibleDescription(seriesTitles(m.charts[at]));
  }
}

void ChartsWindow::threeDLookChanged() {
  const app::ChartsWindowModel& m = model_.chartsWindow;
  // Does nothing while all the charts are shown. redrawCount stays as it is, and a later draw
  // finds the same values in the model through lookOf().
  if (ChartView* single = chart(m.singleChart)) single->setThreeDLook(lookOf(m, m.singleChart - 1));
}

void ChartsWindow::placeWidgets() {
  const app::ChartsWindowModel& m = model_.chartsWindow;
  Widgets& w = *widgets_;
  // The layout is worked out from the right edge: controls, derivative list, column list, tick
  // box, and the chart takes what is left. With a width of 1200, controls of 170 and lists of 90,
  // the controls start at 1025, the derivatives at 999, the columns at 909, and the chart is 879
  // wide.
  const int windowWidth = width(), windowHeight = height();
  const int controlsWidth = std::max(170, w.controls->sizeHint().width());
  const int controlsLeft = windowWidth - 5 - controlsWidth;
  w.controls->setGeometry(controlsLeft, 5, controlsWidth, windowHeight - 10);

  // The column lists as wide as their longest item.
  int listWidth = 90;
  const QFontMetrics metrics = w.columnLists[0]->fontMetrics();
  // A name 120 pixels wide asks for 165. The result stays between 90 and 260, so a long name
  // cannot squeeze the charts without limit.
  for (const std::string& item : m.items)
    listWidth = std::max(listWidth, metrics.horizontalAdvance(platform::toQString(item)) + 45);
  listWidth = std::min(listWidth, 260);
  const int derivativesLeft = controlsLeft - 5 - kDerivativeListWidth;
  const int listsLeft = derivativesLeft - listWidth;
  // In a very narrow window the difference turns negative, so the width stops at 0.
  const int chartWidth = std::max(0, listsLeft - 30);

  const auto place = [&](int index, int top, int height) {
    const auto at = static_cast<size_t>(index);
    w.charts[at]->setGeometry(0, top, chartWidth, height);
    w.singleBoxes[at]->setGeometry(chartWidth + 5, top, 20, 20);
    w.columnLists[at]->setGeometry(listsLeft, top, listWidth, height);
    w.derivativeLists[at]->setGeometry(derivativesLeft, top, kDerivativeListWidth, height);
    for (QListWidget* list : {w.columnLists[at], w.derivativeLists[at]})
      setBackground(list, QPalette::Base, palette().color(QPalette::Window));
  };
  if (m.singleChart >= 1 && m.singleChart <= kChartCount) {
    place(m.singleChart - 1, 5, std::max(0, windowHeight - 50 - 5));
  } else {
    // The labels at the bottom and the gaps of 5 between rows come off first. A height of 800
    // gives five rows of 146, starting at 5, 156, 307, 458 and 609. The last ends at 755, just
    // above the labels at 760.
    const int height = std::max(0, (windowHeight - 70) / kChartCount);
    for (int index = 0; index < kChartCount; ++index)
      place(index, index * (height + 5) + 5, height);
  }
  w.periodLabels->setGeometry(0, windowHeight - 40, derivativesLeft + kDerivativeListWidth, 35);
  // The help box over the first charts, as large as its text.
  const QFontMetrics helpMetrics = w.helpBox->fontMetrics();
  // The box has neither wrapping nor scroll bars, so it must be as wide as its longest line and as
  // high as all of them, plus a margin.
  int helpWidth = 0;
  const QStringList helpLines = w.helpBox->toPlainText().split(QLatin1Char('\n'));
  for (const QString& line : helpLines)
    helpWidth = std::max(helpWidth, helpMetrics.horizontalAdvance(line));
  w.helpBox->setGeometry(40, 40, helpWidth + 30,
                         static_cast<int>(helpLines.size()) * helpMetrics.lineSpacing() + 20);
}

void ChartsWindow::showPointInformation(int chartIndex, QPoint at,
                                        const std::vector<std::string>& lines) {
  QPlainTextEdit* box = widgets_->pointInformation;
  setLines(box, joined(lines));
  const int height = static_cast<int>(lines.size()) * box->fontMetrics().lineSpacing() + 12;
  // Below the point, kept whole inside the window (above the point near the bottom).
  const QPoint point = chart(chartIndex + 1)->mapTo(this, at);
  QPoint place = point + QPoint(0, 30);
  // In a window 800 high, a click at 750 with a box of 76 would reach down to 856, so the box goes
  // to 664 and ends 10 pixels above the point.
  if (place.y() + height > this->height()) place.setY(point.y() - 10 - height);
  // The inner max() keeps the upper bound from falling below 0, since std::clamp() is undefined
  // when its bounds are reversed.
  place.setX(std::clamp(place.x(), 0, std::max(0, width() - kPointInformationWidth)));
  // When there is no room above either, the top of the box stays in view and its end may be cut
  // off.
  place.setY(std::max(0, place.y()));
  box->setGeometry(place.x(), place.y(), kPointInformationWidth, height);
  box->show();
  box->raise();
}

void ChartsWindow::copyPicture() {
  ChartView* single = chart(model_.chartsWindow.singleChart);
  // The picture is that of the single chart; with all of them shown nothing is copied.
  if (!single) return;
  QPushButton* copy = widgets_->copy;
  copy->setText(qtText(texts::kCopyDone));
  QGuiApplication::clipboard()->setPixmap(single->picture());
  // The button is the timer's context object, so the call is dropped if the button is destroyed
  // within the 300 milliseconds.
  QTimer::singleShot(300, copy, [copy] { copy->setText(qtText(texts::kCopyButton)); });
}

void ChartsWindow::saveImage() {
  // Everything runs inside the handler, so that a file error thrown below passes through
  // runHandler(), as errors of other actions do.
  handle([this] {
    platform::FileDialogRequest request;
    request.title = toolkit::Text(texts::kSaveImageTitle);
    request.directory = model_.description.value(description::fields::dossier_choisi_sortie);
    request.proposedName = toolkit::Text(texts::kSaveImageName);
    request.filter = toolkit::Text(texts::kSaveImageFilter);
    request.confirmOverwrite = true;
    std::optional<std::string> chosen = model_.ports.dialogs.saveFile(request);
    // No name means the dialog was cancelled: nothing is written and no error is raised.
    if (!chosen) return;
    std::string path = *chosen;
    const std::string upper = toolkit::UpperCase(path);
    const auto endsWith = [&upper](std::string_view end) {
      return upper.size() >= end.size() &&
             upper.compare(upper.size() - end.size(), end.size(), end) == 0;
    };
    // The ending is compared in capitals, but the path keeps its own case. "plot.Svg" stays as it
    // is, "plot" becomes "plot.png" and "plot.jpg" becomes "plot.jpg.png".
    if (!endsWith(".PNG") && !endsWith(".SVG")) path += ".png";
    const QString native = QString::fromStdString(toolkit::NativePath(path).string());
    ChartView* single = chart(model_.chartsWindow.singleChart);
    if (!(single ? single->saveImage(native) : saveFiveCharts(native)))
      throw toolkit::FileError(toolkit::Text(description::description_texts::kCannotWrite, path));
  });
}

// The five charts one above the other, as they are placed in the window.
bool ChartsWindow::saveFiveCharts(const QString& path) {
  const Widgets& w = *widgets_;
  // placeWidgets() stacks the charts from first to last, so the rectangle around these two holds
  // the others as well. In a window 800 high it runs from 5 to 755, and the second chart lies 151
  // pixels down in the picture.
  const QRect area = w.charts.front()->geometry().united(w.charts.back()->geometry());
  const auto offset = [&area](const ChartView* chart) {
    return chart->geometry().topLeft() - area.topLeft();
  };
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(area.size());
    svg.setViewBox(QRect(QPoint(0, 0), area.size()));
    svg.setTitle(qtText(texts::kWindowTitle));
    QPainter painter;
    // The generator opens its file here, so a path that cannot be written already fails at this
    // point.
    if (!painter.begin(&svg)) return false;
    // Each chart is drawn again through the painter, so the SVG holds shapes and not the pixels
    // that picture() would give.
    for (ChartView* chart : w.charts)
      chart->render(&painter, QRectF(QRect(offset(chart), chart->size())), chart->rect());
    return painter.end();
  }
  QPixmap picture(area.size());
  // A new pixmap has undefined content, and the gaps between the charts are not painted over.
  picture.fill(Qt::white);
  {
    // The inner block ends the painter before the pixmap is saved.
    QPainter painter(&picture);
    for (ChartView* chart : w.charts) painter.drawPixmap(offset(chart), chart->picture());
  }
  // The format is given outright and does not depend on the ending of the path.
  return picture.save(path, "PNG");
}

bool ChartsWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      // Back from one of its own dialogs or message boxes: no new activation.
      if (skipActivation_) {
        // The flag counts for one return only; the next activation is handled as usual.
        skipActivation_ = false;
        break;
      }
      // After the activation is delivered: the activation may ask in a message box.
      QTimer::singleShot(0, this, [this] { activate(); });
      break;
    case QEvent::WindowDeactivate:
      // A modal widget active at this moment means that one of the program's own dialogs is taking
      // over, not that the user is leaving. The flag is kept for the activation that follows when
      // it closes.
      if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != this)
        skipActivation_ = true;
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

// Closed by its title bar: hidden, as "graphiques..." hides it.
void ChartsWindow::closeEvent(QCloseEvent* event) {
  // Without this, the next render would find the model visible and the window hidden, and would
  // show it again.
  model_.chartsWindow.visible = false;
  QWidget::closeEvent(event);
}

void ChartsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeWidgets();
}

// The chart under the pointer: the lowest one whose top lies above the
// pointer's height in the window (from its frame's top) less 20 pixels,
// the title bar's height.
void ChartsWindow::wheelEvent(QWheelEvent* event) {
  // With a title bar of 30 pixels, a pointer at 200 gives 200 + 30 - 20 = 210. Of the tops 5, 156
  // and 307 the last one above that is 156, so the second chart is zoomed.
  const int frameTop = geometry().top() - frameGeometry().top();
  const int y = static_cast<int>(event->position().y()) + frameTop - 20;
  ChartView* under = nullptr;
  // The charts go from top to bottom, so the last match is the lowest. Those hidden behind a
  // single chart keep an old geometry and are passed over.
  for (ChartView* chart : widgets_->charts)
    if (chart->isVisibleTo(this) && chart->geometry().top() < y) under = chart;
  // Only the direction of the wheel counts, not how far it turned. A purely sideways movement has
  // a vertical delta of 0 and zooms nothing.
  if (under && event->angleDelta().y() != 0) under->zoomVertically(event->angleDelta().y() > 0);
  event->accept();
}

bool ChartsWindow::eventFilter(QObject* watched, QEvent* event) {
  // A press anywhere in the help text closes it. Returning true keeps the press from the text box,
  // which would otherwise start a selection.
  if (watched == widgets_->helpBox->viewport() && event->type() == QEvent::MouseButtonPress) {
    model_.chartsWindow.helpShown = false;
    render();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace varek::charts
