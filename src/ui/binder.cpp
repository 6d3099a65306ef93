/*
 * Keeps Qt widgets and the app layer's model in step. A bind call wraps its widget in one or more
 * bindings, which add() draws at once and render() draws again in the order they were bound.
 * Control, value and lines bindings remember what they last drew and skip the widget while the
 * model still matches it. Edits go the other way: a Qt signal or event filter runs the caller's
 * handler or app::FieldEdited, then a full render follows, because one edit may change what other
 * widgets show. For a widget with a value, renderAfterEdit() first makes its binding forget what
 * it drew.
 */
#include "ui/binder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringListModel>
#include <QTableView>
#include <cmath>
#include <optional>

#include "app/looks.h"
#include "description/data_description.h"
#include "platform/qt/qt_text.h"
#include "toolkit/text.h"
#include "ui/file_table_model.h"
#include "ui/qt_dates.h"

namespace varek::ui {

using platform::fromQString;
using platform::toQString;
using toolkit::ControlState;

std::string FieldControlName(description::Field field) {
  std::string_view key = field.key;
  // The loop stops at the first match, so at most one suffix is removed; a key ending in none of
  // them is returned whole. The comparison is case-sensitive.
  for (std::string_view property : {".text", ".Checked", ".caption", "_ItemIndex", ".ItemIndex"}) {
    if (key.ends_with(property)) {
      key.remove_suffix(property.size());
      break;
    }
  }
  return std::string(key);
}

struct Binder::Binding {
  virtual ~Binding() = default;
  // Called once when the binding is added and again at each Binder::render(), so it has to be
  // cheap when nothing changed.
  virtual void render(app::MainWindowModel& model) = 0;
  // The user changed the widget: what it shows is no longer what was drawn.
  virtual void edited(const QObject* /*widget*/) {}
};

namespace {

QColor toQColor(toolkit::Colour colour) {
  // The colour is read as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0. Bits above the low
  // 24 are ignored.
  return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// The text a control's caption is shown in, by the kind of widget.
void showCaption(QWidget* widget, const QString& caption) {
  // The casts are tried in turn, and a widget that matches none of them, such as a spin box, is
  // left as it is.
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(caption);
    // The accessible name follows the caption, so a screen reader announces the same words as the
    // button shows.
    button->setAccessibleName(caption);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(caption);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(caption);
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
    text->setPlainText(caption);
  }
}

// kDefaultColour gives a role back the colour the widget had when it was
// bound (`own`), so that a widget's fixed colours survive the app layer.
void showColours(QWidget* widget, const ControlState& state, const QPalette& own, bool ownFill) {
  // Starting from the current palette leaves the roles not set below as they are.
  QPalette palette = widget->palette();
  // Fields and scrolling views paint their background with Base, buttons with Button, and the rest
  // with Window. The wrong role would leave the visible background unchanged.
  const bool editable = qobject_cast<QLineEdit*>(widget) ||
                        qobject_cast<QAbstractSpinBox*>(widget) ||
                        qobject_cast<QAbstractScrollArea*>(widget);
  const QPalette::ColorRole back = editable                                 ? QPalette::Base
                                   : qobject_cast<QAbstractButton*>(widget) ? QPalette::Button
                                                                            : QPalette::Window;
  const auto setRole = [&](QPalette::ColorRole role, toolkit::Colour colour) {
    palette.setColor(role, colour == toolkit::kDefaultColour ? own.color(role) : toQColor(colour));
  };
  setRole(back, state.background);
  // Widget kinds draw their text with different roles, so the three are set together.
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    setRole(role, state.textColour);
  widget->setPalette(palette);
  // A plain widget such as a label does not paint its Window colour unless auto-fill is on. It is
  // switched on for a given colour, and goes back to the widget's own setting with the default
  // one.
  if (back == QPalette::Window)
    widget->setAutoFillBackground(state.background != toolkit::kDefaultColour || ownFill);
}

// Renders the state the app layer holds for the widget's name, touching only
// what changed since the last render. A control the app layer never wrote
// keeps the widget's own looks; a caption is shown once the app layer gives
// one, so that a widget's fixed caption stays until then; default colours
// and "not bold" leave the widget's own colours and font.
class ControlBinding final : public Binder::Binding {
 public:
  ControlBinding(QWidget* widget, std::string name) : widget_(widget), name_(std::move(name)) {}

  void render(app::MainWindowModel& model) override {
    // The QPointer turns null when Qt destroys the widget, while the binding itself stays in the
    // binder's list.
    if (!widget_) return;
    const auto& all = model.controls.all();
    const auto found = all.find(name_);
    if (found == all.end()) return;
    const ControlState& state = found->second;
    // On the first render the comparison is made against a default state, so a caption, bold or
    // colour still at its default counts as unchanged and the widget keeps its own.
    const ControlState before = shown_.value_or(ControlState{});
    if (shown_ && *shown_ == state) return;
    // The looks are taken at the first render that finds a state for the name, which may come long
    // after the binding. Taken any later, they would already include the app layer's changes.
    if (!shown_) {  // the widget's own looks, from before the app layer wrote the control
      ownPalette_ = widget_->palette();
      ownFill_ = widget_->autoFillBackground();
      ownBold_ = widget_->font().bold();
      ownToolTip_ = widget_->toolTip();
    }
    if (state.caption != before.caption) showCaption(widget_, toQString(state.caption));
    // An empty hint brings back the tooltip the widget had of its own.
    if (!shown_ || state.hint != before.hint)
      widget_->setToolTip(state.hint.empty() ? ownToolTip_ : toQString(state.hint));
    // Visibility and enabling are applied on the first render even at their default values,
    // because the widget may have been hidden or disabled before.
    if (!shown_ || state.visible != before.visible) widget_->setVisible(state.visible);
    if (!shown_ || state.enabled != before.enabled) widget_->setEnabled(state.enabled);
    if (state.bold != before.bold) {
      QFont font = widget_->font();
      // A widget that was bold of its own stays bold when the state's flag is cleared.
      font.setBold(state.bold || ownBold_);
      widget_->setFont(font);
    }
    // Text and background are redrawn together: if only the background returns to the default,
    // showColours() restores it from the saved palette and sets the text colour again.
    if (state.textColour != before.textColour || state.background != before.background)
      showColours(widget_, state, ownPalette_, ownFill_);
    shown_ = state;
  }

 private:
  QPointer<QWidget> widget_;
  std::string name_;
  QPalette ownPalette_;
  bool ownFill_ = false;
  bool ownBold_ = false;
  QString ownToolTip_;
  std::optional<ControlState> shown_;
};

// Refuses the keys its filter turns down (a field that takes digits only).
class KeyFilter final : public QObject {
 public:
  KeyFilter(std::function<bool(char)> accepts, QObject* parent)
      : QObject(parent), accepts_(std::move(accepts)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const QString text = static_cast<QKeyEvent*>(event)->text();
      // Keys without printable text, such as arrows, Backspace and Enter, pass without being asked
      // about, so the field can still be edited and left.
      if (text.size() == 1 && text[0].isPrint()) {
        const std::string key = fromQString(text);
        // Returning true consumes the event, so the character does not reach the field.
        if (key.size() == 1 && !accepts_(key[0])) return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(char)> accepts_;
};

// A value shown by a widget: redrawn when the getter's value changed since
// the last render, never while the user is typing in it.
template <typename Value, typename Widget>
class ValueBinding final : public Binder::Binding {
 public:
  ValueBinding(Widget* widget, std::function<Value()> value,
               std::function<void(Widget*, Value)> show)
      : widget_(widget), value_(std::move(value)), show_(std::move(show)) {}

  void render(app::MainWindowModel&) override {
    if (!widget_) return;
    Value now = value_();
    if (shown_ && *shown_ == now) return;
    // A line edit with the focus is left alone so that a render does not overwrite half-typed
    // text. An empty shown_ lifts this: after Enter the field keeps the focus, but edited() has
    // cleared shown_ and the model's value is drawn.
    if (widget_->hasFocus() && shown_ && qobject_cast<QLineEdit*>(widget_.data())) return;
    // Without the blocker, setting a spin box here would emit valueChanged and run the edit
    // handler as if the user had typed the value.
    const QSignalBlocker blocker(widget_);
    show_(widget_, now);
    shown_ = std::move(now);
  }
  void edited(const QObject* widget) override {
    // Forgetting the drawn value forces the next redraw. Say "5" was drawn, the user typed "7" and
    // the model kept "5": comparing 5 with 5 would otherwise skip the redraw and leave 7 on
    // screen. Edits of other widgets are ignored.
    if (widget == widget_) shown_.reset();
  }

 private:
  QPointer<Widget> widget_;
  std::function<Value()> value_;
  std::function<void(Widget*, Value)> show_;
  // Empty before the first draw and after a user edit; otherwise the value last drawn.
  std::optional<Value> shown_;
};

// Lines shown in a list or a text view; a list that grew from the lines
// shown gets only its new lines.
template <typename Widget>
class LinesBinding final : public Binder::Binding {
 public:
  using Lines = std::function<const std::vector<std::string>&()>;
  LinesBinding(Widget* widget, Lines lines) : widget_(widget), lines_(std::move(lines)) {}

  void render(app::MainWindowModel&) override {
    if (!widget_) return;
    const std::vector<std::string>& lines = lines_();
    // shown_ starts empty, so a getter that gives no lines at the first render leaves the widget
    // untouched.
    if (lines == shown_) return;
    // The new list must be longer and start with the lines shown. With {a, b} shown, {a, b, c}
    // appends c, while {b, c, d} replaces everything. The size test comes first because std::equal
    // reads as many elements from the new list as shown_ holds.
    const bool grew =
        lines.size() > shown_.size() && std::equal(shown_.begin(), shown_.end(), lines.begin());
    if (grew)
      append(lines, shown_.size());
    else
      replace(lines);
    // A full copy is kept, since the getter returns a reference to a list that may change before
    // the next render.
    shown_ = lines;
  }

 private:
  void append(const std::vector<std::string>& lines, size_t from) {
    if constexpr (std::is_same_v<Widget, QPlainTextEdit>) {
      for (size_t i = from; i < lines.size(); ++i) widget_->appendPlainText(toQString(lines[i]));
    } else {
      // The cast relies on the list having a QStringListModel, which bindLines() sets when the
      // list has no model yet.
      auto* list = static_cast<QStringListModel*>(widget_->model());
      const int first = list->rowCount();
      list->insertRows(first, static_cast<int>(lines.size() - from));
      for (size_t i = from; i < lines.size(); ++i)
        list->setData(list->index(first + static_cast<int>(i - from)), toQString(lines[i]));
    }
  }
  void replace(const std::vector<std::string>& lines) {
    QStringList texts;
    texts.reserve(static_cast<int>(lines.size()));
    for (const auto& line : lines) texts.append(toQString(line));
    if constexpr (std::is_same_v<Widget, QPlainTextEdit>)
      widget_->setPlainText(texts.join(QLatin1Char('\n')));
    else
      static_cast<QStringListModel*>(widget_->model())->setStringList(texts);
  }

  QPointer<Widget> widget_;
  Lines lines_;
  std::vector<std::string> shown_;
};

// The index a choice field holds; -1 (no option checked) for any other text.
int choiceIndex(const std::string& text) {
  int index = -1;
  // The read's success decides, so whatever a failed read leaves in index is not used.
  return toolkit::ReadWholeNumber(text, index) ? index : -1;
}

}  // namespace

Binder::Binder(app::MainWindowModel& model, QObject* parent) : QObject(parent), model_(model) {}
// Defined here, where Binding is a complete type: the header only declares it, and destroying the
// unique_ptrs needs its destructor.
Binder::~Binder() = default;

void Binder::add(std::unique_ptr<Binding> binding) {
  // Drawing before storing means the widget already shows the model's state when the bind call
  // returns. Whatever the binding needs, such as a list's model, must therefore be in place
  // beforehand.
  binding->render(model_);
  bindings_.push_back(std::move(binding));
}

void Binder::renderAfterEdit(const QObject* widget) {
  // The edit is offered to all bindings because a widget can have several; a value binding
  // recognises its own widget by pointer, and the others do nothing.
  for (const auto& binding : bindings_) binding->edited(widget);
  render();
}

void Binder::render() {
  // The vectors are walked directly, so a getter or redraw called from here must not bind or
  // register anything more: growing a vector would invalidate the loop. The redraws come last and
  // see the widgets up to date.
  for (const auto& binding : bindings_) binding->render(model_);
  for (const auto& redraw : afterRender_) redraw();
}

void Binder::afterRender(std::function<void()> redraw) {
  // Run once at registration, so the window's own state is right before the first render.
  redraw();
  afterRender_.push_back(std::move(redraw));
}

void Binder::bindControl(QWidget* widget, toolkit::ControlName name) {
  // The length is passed along with the pointer, so the name's text need not end in a zero.
  widget->setObjectName(
      QString::fromLatin1(name.text().data(), static_cast<int>(name.text().size())));
  add(std::make_unique<ControlBinding>(widget, std::string(name.text())));
}

void Binder::bindButton(QPushButton* button, toolkit::ControlName name,
                        std::function<void()> clicked) {
  bindControl(button, name);
  // bindControl() has already drawn the state, so the button's text here includes a caption from
  // the app layer. A name given earlier is kept.
  if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
  // Passing this as the context ends the connection when the binder is destroyed, so the captured
  // pointer is not used after that.
  connect(button, &QPushButton::clicked, this, [this, clicked = std::move(clicked)] {
    clicked();
    render();
  });
}

namespace {

// Runs a handler on a double click of the label it watches.
class DoubleClickFilter final : public QObject {
 public:
  DoubleClickFilter(std::function<void()> doubleClicked, QObject* parent)
      : QObject(parent), doubleClicked_(std::move(doubleClicked)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      doubleClicked_();
      // The double click ends here and is not passed on to the label.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> doubleClicked_;
};

}  // namespace

void Binder::bindDoubleClick(QLabel* label, toolkit::ControlName name,
                             std::function<void()> doubleClicked) {
  bindControl(label, name);
  // The label owns the filter. The handler captures the binder without a Qt connection to cut it,
  // so the binder must still exist whenever the label can receive a double click.
  label->installEventFilter(new DoubleClickFilter(
      [this, doubleClicked = std::move(doubleClicked)] {
        doubleClicked();
        render();
      },
      label));
}

void Binder::bindTextField(QLineEdit* edit, description::Field field,
                           std::function<bool(char)> keyFilter) {
  edit->setObjectName(QString::fromStdString(FieldControlName(field)));
  // The control state is bound before the value, so at each render the field's value is drawn
  // after any caption, which for a line edit is written into the same text.
  add(std::make_unique<ControlBinding>(edit, FieldControlName(field)));
  add(std::make_unique<ValueBinding<std::string, QLineEdit>>(
      edit, [this, field] { return model_.description.value(field); },
      [](QLineEdit* widget, const std::string& text) { widget->setText(toQString(text)); }));
  if (keyFilter) edit->installEventFilter(new KeyFilter(std::move(keyFilter), edit));
  connect(edit, &QLineEdit::editingFinished, this, [this, edit, field] {
    const std::string text = fromQString(edit->text());
    // Both Enter and the loss of focus end an edit, so leaving the field after Enter comes here a
    // second time. The text then equals the model's and no command runs. The redraw below still
    // happens, for a text the model did not take as typed.
    if (text != model_.description.value(field))
      model_.runCommand([&] { app::FieldEdited(model_, field, text); });
    renderAfterEdit(edit);
  });
}

void Binder::bindFlagField(QCheckBox* box, description::Field field) {
  box->setObjectName(QString::fromStdString(FieldControlName(field)));
  add(std::make_unique<ControlBinding>(box, FieldControlName(field)));
  add(std::make_unique<ValueBinding<bool, QCheckBox>>(
      box, [this, field] { return model_.description.flag(field); },
      [](QCheckBox* widget, bool checked) { widget->setChecked(checked); }));
  // clicked comes from the user's action and not from setChecked(), so drawing the box does not
  // count as an edit.
  connect(box, &QCheckBox::clicked, this, [this, box, field](bool checked) {
    model_.runCommand([&] { app::FieldEdited(model_, field, checked ? "true" : "false"); });
    renderAfterEdit(box);
  });
}

void Binder::bindChoiceField(const std::vector<QRadioButton*>& buttons, description::Field field) {
  const std::string base = FieldControlName(field);
  for (size_t index = 0; index < buttons.size(); ++index) {
    QRadioButton* button = buttons[index];
    // Each option has a control name of its own: base "RadioGroup_methode" and index 1 give
    // "RadioGroup_methode_1". The app layer can thus hide or disable a single option.
    const std::string name = base + "_" + std::to_string(index);
    button->setObjectName(QString::fromStdString(name));
    // Qt's own exclusivity would also refuse to uncheck the checked button, so a field holding no
    // valid index could not be shown with the whole group empty.
    button->setAutoExclusive(false);  // the field decides which one is checked
    add(std::make_unique<ControlBinding>(button, name));
    add(std::make_unique<ValueBinding<bool, QRadioButton>>(
        button,
        [this, field, index] {
          // A field text of "2" checks the button at index 2; -1 equals no index and leaves them
          // all unchecked.
          return choiceIndex(model_.description.value(field)) == static_cast<int>(index);
        },
        [](QRadioButton* widget, bool checked) { widget->setChecked(checked); }));
    connect(button, &QRadioButton::clicked, this, [this, button, field, index] {
      model_.runCommand([&] { app::FieldEdited(model_, field, std::to_string(index)); });
      // Without exclusivity, a click on the checked option unchecks it. Its value in the model is
      // unchanged, so only the forgotten shown_ gets it checked again.
      renderAfterEdit(button);
    });
  }
}

void Binder::bindDateTimeField(QDateTimeEdit* picker, description::Field field) {
  picker->setObjectName(QString::fromStdString(FieldControlName(field)));
  add(std::make_unique<ControlBinding>(picker, FieldControlName(field)));
  add(std::make_unique<ValueBinding<std::string, QDateTimeEdit>>(
      picker, [this, field] { return model_.description.value(field); },
      [](QDateTimeEdit* widget, const std::string& text) {
        widget->setDateTime(DaysToDateTime(FieldTextToDays(text)));
      }));
  // Decided once, at binding, from the sections on display: the picker's display format must be
  // set before this call.
  const bool timeOnly = !picker->displayedSections().testFlag(QDateTimeEdit::DaySection);
  connect(picker, &QDateTimeEdit::editingFinished, this, [this, picker, field, timeOnly] {
    const double days = DateTimeToDays(picker->dateTime());
    const std::string text =
        timeOnly ? description::timeFieldText(days) : description::dateTimeFieldText(days);
    // The comparison is between texts in the field's own format, so leaving the picker runs no
    // command when its date would be written exactly as the field already is.
    if (text != model_.description.value(field))
      model_.runCommand([&] { app::FieldEdited(model_, field, text); });
    renderAfterEdit(picker);
  });
}

void Binder::bindCheck(QCheckBox* box, toolkit::ControlName name, std::function<bool()> value,
                       std::function<void(bool)> edited) {
  bindControl(box, name);
  add(std::make_unique<ValueBinding<bool, QCheckBox>>(
      box, std::move(value), [](QCheckBox* widget, bool checked) { widget->setChecked(checked); }));
  connect(box, &QCheckBox::clicked, this, [this, box, edited = std::move(edited)](bool checked) {
    // The handler gets the box's new state, but the redraw asks the getter, so a change the
    // handler turned down is undone on screen.
    edited(checked);
    renderAfterEdit(box);
  });
}

void Binder::bindRadio(QRadioButton* button, toolkit::ControlName name,
                       std::function<bool()> checked, std::function<void()> clicked) {
  bindControl(button, name);
  if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
  // The getters decide which buttons are checked, so the handler must update what they read; a
  // button whose getter still says false is unchecked again by the redraw.
  button->setAutoExclusive(false);
  add(std::make_unique<ValueBinding<bool, QRadioButton>>(
      button, std::move(checked), [](QRadioButton* widget, bool on) { widget->setChecked(on); }));
  connect(button, &QRadioButton::clicked, this, [this, button, clicked = std::move(clicked)] {
    clicked();
    renderAfterEdit(button);
  });
}

void Binder::bindSpin(QSpinBox* spin, toolkit::ControlName name, std::function<int()> value,
                      std::function<void(int)> edited) {
  bindControl(spin, name);
  add(std::make_unique<ValueBinding<int, QSpinBox>>(
      spin, std::move(value), [](QSpinBox* widget, int number) { widget->setValue(number); }));
  // valueChanged comes at each step of the value and not only at the end of an edit, so the
  // handler has to accept intermediate numbers. Typing 12 can report 1 and then 12.
  connect(spin, &QSpinBox::valueChanged, this,
          [this, spin, edited = std::move(edited)](int number) {
            edited(number);
            renderAfterEdit(spin);
          });
}

void Binder::bindDateTime(QDateTimeEdit* picker, toolkit::ControlName name,
                          std::function<double()> value, std::function<void(double)> edited) {
  bindControl(picker, name);
  add(std::make_unique<ValueBinding<double, QDateTimeEdit>>(
      picker, value,
      [](QDateTimeEdit* widget, double days) { widget->setDateTime(DaysToDateTime(days)); }));
  // Only an edit that changed the value reaches the handler: leaving a
  // picker untouched changes nothing.
  connect(picker, &QDateTimeEdit::editingFinished, this,
          [this, picker, value = std::move(value), edited = std::move(edited)] {
            // Half a millisecond in days, a day having 86,400,000 ms: about 5.8e-9. The smallest
            // step between two picker times is one millisecond, about 1.2e-8 days, so it passes
            // the test, while the rounding between days and date-time stays below it.
            constexpr double kHalfMillisecond = 0.5 / 86400000.0;
            const double days = DateTimeToDays(picker->dateTime());
            if (std::abs(days - value()) >= kHalfMillisecond) edited(days);
            renderAfterEdit(picker);
          });
}

void Binder::bindLines(QListView* list, toolkit::ControlName name,
                       std::function<const std::vector<std::string>&()> lines) {
  // The model must exist before LinesBinding is added, since add() draws the lines at once through
  // it. The list owns the model created here.
  if (!list->model()) list->setModel(new QStringListModel(list));
  list->setUniformItemSizes(true);  // long lists stay fast
  bindControl(list, name);
  add(std::make_unique<LinesBinding<QListView>>(list, std::move(lines)));
}

void Binder::bindText(QPlainTextEdit* text, toolkit::ControlName name,
                      std::function<const std::vector<std::string>&()> lines) {
  text->setReadOnly(true);
  bindControl(text, name);
  add(std::make_unique<LinesBinding<QPlainTextEdit>>(text, std::move(lines)));
}

}  // namespace varek::ui

namespace varek::ui {

namespace {

// The file table's view: its cells refreshed from the table at each render.
class FileTableBinding final : public Binder::Binding {
 public:
  explicit FileTableBinding(FileTableModel* model) : model_(model) {}
  void render(app::MainWindowModel&) override {
    // No copy of the table is kept here: finding what changed is left to the model's refresh().
    if (model_) model_->refresh();
  }

 private:
  QPointer<FileTableModel> model_;
};

}  // namespace

void Binder::bindFileTable(QTableView* view, toolkit::ControlName name,
                           std::function<const input::TFileTable&()> table) {
  // The view owns the model, so the binding's QPointer turns null when the view goes and later
  // renders skip it.
  auto* items = new FileTableModel(std::move(table), view);
  view->setModel(items);
  bindControl(view, name);
  add(std::make_unique<FileTableBinding>(items));
}

}  // namespace varek::ui
