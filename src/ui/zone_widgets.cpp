/*
 * Makes the zones' controls as children of the zone widget and ties them to the binder, which
 * carries edits to the app model and draws its state back. The number and column list fields go
 * through textField, which binds the edit and then names it from its label. Two event filters add
 * a widget that follows another's visibility and a label that answers keys. Handlers hold the
 * binder by reference, not the ZoneWidgets object, which may go once its zone is made.
 */
#include "ui/zone_widgets.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/qt_text.h"

namespace varek::ui {

using platform::toQString;

namespace {

// Shows or hides its follower as the widget it watches is shown or hidden.
class VisibilityFollower final : public QObject {
 public:
  // The leader is the parent, so the filter dies with it and leader_ needs no check. The follower
  // can be destroyed first: its QPointer then turns null and the filter leaves it alone.
  VisibilityFollower(QWidget* follower, QWidget* leader)
      : QObject(leader), follower_(follower), leader_(leader) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // These events follow the leader's own show and hide calls, and isHidden() reads that same
    // state. isVisible() would also be false under a parent not yet shown, and would hide the
    // follower of a leader due to appear.
    if ((type == QEvent::ShowToParent || type == QEvent::HideToParent) && follower_)
      follower_->setVisible(!leader_->isHidden());
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> follower_;
  QWidget* leader_;
};

// Runs a handler when Enter or Space is pressed on the widget it watches.
class KeyActivation final : public QObject {
 public:
  KeyActivation(std::function<void()> activated, QObject* parent)
      : QObject(parent), activated_(std::move(activated)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // Returning true consumes the key, so neither the label nor its parents handle it again.
        activated_();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> activated_;
};

}  // namespace

std::string FieldLabelName(description::Field field) {
  const std::string name = FieldControlName(field);
  // Cuts at the first underscore and keeps the later ones; a name without an underscore is kept
  // whole.
  const size_t first = name.find('_');
  return "Label_" + (first == std::string::npos ? name : name.substr(first + 1));
}

bool DigitKey(char key) {
  return key >= '0' && key <= '9';
}

bool ColumnListKey(char key) {
  return DigitKey(key) || key == ',';
}

// Adds two average characters and 8 pixels as room around the text: a text 28 pixels wide in a
// font averaging 7 needs 28 + 14 + 8 = 50.
int TextWidth(const QLineEdit* edit, const char* text) {
  return edit->fontMetrics().horizontalAdvance(QString::fromLatin1(text)) +
         edit->fontMetrics().averageCharWidth() * 2 + 8;
}

QLabel* ZoneWidgets::label(std::string_view caption, const char* name) {
  auto* widget = new QLabel(toQString(caption), zone_);
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLabel* ZoneWidgets::label(std::string_view caption, toolkit::ControlName name) {
  auto* widget = new QLabel(toQString(caption), zone_);
  binder_.bindControl(widget, name);
  return widget;
}

QLabel* ZoneWidgets::shownText(std::string_view caption, toolkit::ControlName name) {
  QLabel* widget = label(caption, name);
  // Ignored makes the layout disregard the width of the text, which would otherwise set the
  // label's minimum. Without the 12-character floor the label could then shrink to nothing.
  widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  widget->setMinimumWidth(widget->fontMetrics().averageCharWidth() * 12);
  return widget;
}

void ZoneWidgets::buddy(QLabel* label, QWidget* field) {
  label->setBuddy(field);
  // Copies the caption as it is now: a later change of the label's text does not reach the
  // accessible name.
  field->setAccessibleName(label->text());
}

QLineEdit* ZoneWidgets::textField(description::Field field, QLabel* label,
                                  std::function<bool(char)> keyFilter) {
  auto* edit = new QLineEdit(zone_);
  binder_.bindTextField(edit, field, std::move(keyFilter));
  buddy(label, edit);
  return edit;
}

QLineEdit* ZoneWidgets::numberField(description::Field field, QLabel* label) {
  QLineEdit* edit = textField(field, label, DigitKey);
  edit->setMaximumWidth(TextWidth(edit, "0000"));
  return edit;
}

QLineEdit* ZoneWidgets::columnListField(description::Field field, QLabel* label) {
  QLineEdit* edit = textField(field, label, ColumnListKey);
  edit->setMaximumWidth(TextWidth(edit, "1,3,4,5,6"));
  return edit;
}

QLineEdit* ZoneWidgets::shownField(description::Field field, std::string_view accessibleName) {
  auto* edit = new QLineEdit(zone_);
  binder_.bindTextField(edit, field);
  edit->setReadOnly(true);
  edit->setFrame(false);
  QPalette palette = edit->palette();  // drawn as a label, on the zone's colour
  palette.setColor(QPalette::Base, Qt::transparent);
  edit->setPalette(palette);
  edit->setAccessibleName(toQString(accessibleName));
  return edit;
}

QCheckBox* ZoneWidgets::flagField(description::Field field, std::string_view caption) {
  auto* box = new QCheckBox(toQString(caption), zone_);
  binder_.bindFlagField(box, field);
  box->setAccessibleName(box->text());
  return box;
}

QGroupBox* ZoneWidgets::choiceField(description::Field field, std::string_view title,
                                    std::initializer_list<std::string_view> captions, int columns) {
  auto* group = new QGroupBox(toQString(title), zone_);
  group->setObjectName(QString::fromStdString(FieldControlName(field)));
  group->setAccessibleName(group->title());
  auto* layout = new QGridLayout(group);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  // Rounds up, and the captions fill the grid column by column: 5 captions in 2 columns give (5 +
  // 2 - 1) / 2 = 3 rows, and index 3 lands at row 3 % 3 = 0, column 3 / 3 = 1. columns must be at
  // least 1. With no captions rows is 0, but the loop that divides by it does not run.
  const int rows = (static_cast<int>(captions.size()) + columns - 1) / columns;
  std::vector<QRadioButton*> buttons;
  for (std::string_view caption : captions) {
    auto* button = new QRadioButton(toQString(caption), group);
    button->setAccessibleName(button->text());
    const int index = static_cast<int>(buttons.size());
    layout->addWidget(button, index % rows, index / rows);
    buttons.push_back(button);
  }
  binder_.bindChoiceField(buttons, field);
  return group;
}

QPushButton* ZoneWidgets::button(toolkit::ControlName name, std::string_view caption,
                                 std::function<void()> clicked) {
  auto* widget = new QPushButton(toQString(caption), zone_);
  widget->setAccessibleName(widget->text());
  widget->setAutoDefault(false);
  binder_.bindButton(widget, name, std::move(clicked));
  return widget;
}

QPlainTextEdit* ZoneWidgets::memo(toolkit::ControlName name, std::string_view accessibleName) {
  auto* text = new QPlainTextEdit(zone_);
  text->setReadOnly(true);
  text->setAccessibleName(toQString(accessibleName));
  binder_.bindControl(text, name);
  return text;
}

QListView* ZoneWidgets::linesView(std::string_view accessibleName) {
  auto* list = new QListView(zone_);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setAccessibleName(toQString(accessibleName));
  return list;
}

QDateTimeEdit* ZoneWidgets::picker(const char* format) {
  auto* picker = new QDateTimeEdit(zone_);
  picker->setTimeSpec(Qt::UTC);
  picker->setDisplayFormat(QString::fromLatin1(format));
  return picker;
}

void ZoneWidgets::followVisibility(QWidget* follower, QWidget* leader) {
  leader->installEventFilter(new VisibilityFollower(follower, leader));
  // The filter reacts to changes alone, so the state at the time of the call is copied here.
  follower->setVisible(!leader->isHidden());
}

// Call this after the edit is bound: Qt runs a signal's handlers in the order they were connected,
// and the command relies on the binder having stored the text first.
void ZoneWidgets::onFinished(QLineEdit* edit,
                             std::function<void(app::MainWindowModel&, bool)> command) {
  // Enter emits returnPressed, then editingFinished, whose first handler (the
  // binder's) hands the edit over; leaving the field emits editingFinished
  // alone.
  auto entered = std::make_shared<bool>(false);
  QObject::connect(edit, &QLineEdit::returnPressed, edit, [entered] { *entered = true; });
  Binder& binder = binder_;
  QObject::connect(edit, &QLineEdit::editingFinished, &binder_,
                   [entered, &binder, command = std::move(command)] {
                     // Reads and clears the flag in one step, so that leaving the field after an
                     // Enter reports false.
                     const bool enter = std::exchange(*entered, false);
                     app::MainWindowModel& model = binder.model();
                     model.runCommand([&] { command(model, enter); });
                     binder.render();
                   });
}

void ZoneWidgets::onEnter(QLineEdit* edit, std::function<void(app::MainWindowModel&)> command) {
  onFinished(edit, [command = std::move(command)](app::MainWindowModel& model, bool entered) {
    if (entered) command(model);
  });
}

void ZoneWidgets::hint(QWidget* widget, std::string_view text,
                       std::optional<toolkit::ControlName> name) {
  widget->setToolTip(toQString(text));
  if (!name) return;
  auto& state = model().controls[*name];
  if (state.hint.empty()) state.hint = std::string(text);
}

// Overwrites both values, whereas hint() keeps a hint the state already holds: called after the
// app layer has coloured the control, it would undo that colour.
void ZoneWidgets::look(toolkit::ControlName name, bool bold, toolkit::Colour textColour) {
  auto& state = model().controls[name];
  state.bold = bold;
  state.textColour = textColour;
}

void BindActivatedLabel(Binder& binder, QLabel* label, toolkit::ControlName name,
                        std::function<void()> activated) {
  // Copied here and moved into the key filter below, so this call must stay first.
  binder.bindDoubleClick(label, name, activated);
  label->setFocusPolicy(Qt::StrongFocus);
  // The key path does not pass through the binder's double-click handler, so it renders by itself.
  // The label owns the filter, and the binder must outlive both.
  label->installEventFilter(new KeyActivation(
      [&binder, activated = std::move(activated)] {
        activated();
        binder.render();
      },
      label));
}

}  // namespace varek::ui
