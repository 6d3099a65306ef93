#pragma once
// Widget helpers shared by the period zone and the run zone: texts to Qt,
// labelled fields, pickers and read-only views, and the bindings that keep
// a widget showing the app layer's value after the user's edit.

#include <QString>
#include <cstddef>
#include <functional>
#include <string>

#include "description/fields.h"
#include "platform/qt/qt_text.h"
#include "toolkit/message_text.h"
#include "ui/binder.h"

class QDateTimeEdit;
class QLabel;
class QListView;
class QPlainTextEdit;
class QRadioButton;
class QCheckBox;

namespace varek::ui {

template <std::size_t N>
QString QtText(const toolkit::Utf8Text<N>& text) {
  return platform::toQString(text.view());
}

// The control name of a field's label: "Label_" and the field's control
// name without its first word ("Label_nmax_lacune" for "Edit_nmax_lacune").
std::string FieldLabelName(description::Field field);

// A label showing `caption` for `field`: its buddy, whose accessible name
// becomes the caption.
QLabel* CaptionFor(QWidget* field, const QString& caption, const QString& name, QWidget* parent);

// A picker in the pickers' time base (UTC, so that the local time zone
// shifts nothing), showing `format` ("dd/MM/yyyy", "HH:mm:ss" ...).
QDateTimeEdit* Picker(const char* format, QWidget* parent);
// An item view of read-only lines, and a read-only text view that keeps
// long lines whole (both scroll bars).
QListView* LinesView(QWidget* parent);
QPlainTextEdit* TextView(QWidget* parent);

// Bindings whose widget shows the app layer's value again after each edit,
// also when the app layer kept its value: a click on the checked option,
// an edit refused during a run.
void BindRadioShowingModel(Binder& binder, QRadioButton* button, toolkit::ControlName name,
                           std::function<bool()> checked, std::function<void()> clicked);
void BindFlagShowingModel(Binder& binder, QCheckBox* box, description::Field field);
void BindFieldPickerShowingModel(Binder& binder, QDateTimeEdit* picker, description::Field field);
// A window date-time: the handler gets only an edit that changed the value
// (leaving a picker untouched changes nothing).
void BindDateTimeShowingModel(Binder& binder, QDateTimeEdit* picker, toolkit::ControlName name,
                              std::function<double()> value, std::function<void(double)> edited);

// A label that also answers Enter and Space like a double click, so that
// a keyboard reaches it (it takes the focus in the Tab order).
void BindActivatedLabel(Binder& binder, QLabel* label, toolkit::ControlName name,
                        std::function<void()> activated);

}  // namespace varek::ui
