/*
 * Makes labels, pickers and read-only views, and binds controls so that they fall back to the
 * stored value after an edit. The bindings named ShowingModel work in two stages: the binder is
 * connected first, then a second handler on the same widget reads the value again and writes it
 * back with signals blocked. The getters passed in are therefore called repeatedly and must return
 * the current value each time.
 */
#include "ui/period_run_widgets.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

#include "ui/qt_dates.h"

namespace varek::ui {

// A control name without an underscore is kept whole after the prefix.
std::string FieldLabelName(description::Field field) {
  const std::string name = FieldControlName(field);
  const size_t first = name.find('_');
  return "Label_" + (first == std::string::npos ? name : name.substr(first + 1));
}

QLabel* CaptionFor(QWidget* field, const QString& caption, const QString& name, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setBuddy(field);
  field->setAccessibleName(caption);
  return label;
}

QDateTimeEdit* Picker(const char* format, QWidget* parent) {
  auto* picker = new QDateTimeEdit(parent);
  picker->setTimeSpec(Qt::UTC);
  picker->setDisplayFormat(QString::fromLatin1(format));
  return picker;
}

QListView* LinesView(QWidget* parent) {
  auto* list = new QListView(parent);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return list;
}

QPlainTextEdit* TextView(QWidget* parent) {
  auto* text = new QPlainTextEdit(parent);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  return text;
}

void BindRadioShowingModel(Binder& binder, QRadioButton* button, toolkit::ControlName name,
                           std::function<bool()> checked, std::function<void()> clicked) {
  if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
  // The getter is copied here, not moved, because the handler connected below still needs it.
  binder.bindRadio(button, name, checked, std::move(clicked));
  // Connected after the binder's handler, so it runs once the app layer has.
  QObject::connect(button, &QRadioButton::clicked, button, [button, checked = std::move(checked)] {
    const QSignalBlocker blocker(button);
    button->setChecked(checked());
  });
}

void BindFlagShowingModel(Binder& binder, QCheckBox* box, description::Field field) {
  if (box->accessibleName().isEmpty()) box->setAccessibleName(box->text());
  binder.bindFlagField(box, field);
  app::MainWindowModel& model = binder.model();
  // The box is also the connection's context, so the handler goes away with it; the model is held
  // by reference and must outlive the box.
  QObject::connect(box, &QCheckBox::clicked, box, [box, field, &model] {
    const QSignalBlocker blocker(box);
    box->setChecked(model.description.flag(field));
  });
}

void BindFieldPickerShowingModel(Binder& binder, QDateTimeEdit* picker, description::Field field) {
  binder.bindDateTimeField(picker, field);
  app::MainWindowModel& model = binder.model();
  QObject::connect(picker, &QDateTimeEdit::editingFinished, picker, [picker, field, &model] {
    // Without the blocker, setDateTime would emit change signals as if the user had edited again.
    const QSignalBlocker blocker(picker);
    picker->setDateTime(DaysToDateTime(FieldTextToDays(model.description.value(field))));
  });
}

void BindDateTimeShowingModel(Binder& binder, QDateTimeEdit* picker, toolkit::ControlName name,
                              std::function<double()> value, std::function<void(double)> edited) {
  // Half a millisecond, in days. DaysToDateTime rounds to whole milliseconds, so a value that went
  // through the picker can differ slightly from the stored one: a gap of 0.2 ms is dropped, one of
  // 1 ms reaches the handler.
  constexpr double kHalfMillisecond = 0.5 / 86400000.0;
  binder.bindDateTime(picker, name, value, [value, edited = std::move(edited)](double days) {
    if (std::abs(days - value()) >= kHalfMillisecond) edited(days);
  });
  QObject::connect(picker, &QDateTimeEdit::editingFinished, picker, [picker, value] {
    const QSignalBlocker blocker(picker);
    picker->setDateTime(DaysToDateTime(value()));
  });
}

namespace {

// Runs a handler when Enter or Space is pressed on the widget it watches.
class KeyActivation final : public QObject {
 public:
  KeyActivation(std::function<void()> activated, QObject* parent)
      : QObject(parent), activated_(std::move(activated)) {}

 protected:
  // Returning true consumes the key, so the label does not handle it as well; other events pass
  // through. Modifiers and auto-repeat are not checked, so a held key activates repeatedly.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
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

void BindActivatedLabel(Binder& binder, QLabel* label, toolkit::ControlName name,
                        std::function<void()> activated) {
  binder.bindDoubleClick(label, name, activated);
  // A QLabel takes no focus by default, and without focus no key press would reach the filter.
  label->setFocusPolicy(Qt::StrongFocus);
  // The label is the filter's parent and deletes it; the binder is held by reference and must
  // outlive the label.
  label->installEventFilter(new KeyActivation(
      [&binder, activated = std::move(activated)] {
        activated();
        // The key path does not go through the binder's double-click binding, so it has to ask for
        // the redraw itself.
        binder.render();
      },
      label));
}

}  // namespace varek::ui
