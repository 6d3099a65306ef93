#pragma once
// The building blocks of the zones. Each call makes one control as a child
// of the zone, so that the order of the calls is the Tab order; it binds the
// control, gives it its caption as its accessible name and its hint as its
// tooltip. Captions and hints are the Windows-1252 texts of the zone's texts
// header.
//
// A hint or a look of a control the app layer may write is also put into
// the app layer's state of that control, which the binder renders from then
// on: the binder draws a written control from its state alone.

#include <QString>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "description/fields.h"
#include "platform/qt/qt_text.h"
#include "toolkit/control_names.h"
#include "toolkit/message_text.h"
#include "ui/binder.h"
#include "ui/ui_text.h"

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace varek::ui {

// The control name of a field's label: "Label_" and the field's control
// name without its first word ("Label_nmax_lacune" for "Edit_nmax_lacune").
std::string FieldLabelName(description::Field field);

// Keys of the fields that hold a line or column number, a count or a sheet
// number.
bool DigitKey(char key);
// Keys of a field that holds a column number or a comma-separated list of them.
bool ColumnListKey(char key);
// The width a line edit needs to show the text, in its own font.
int TextWidth(const QLineEdit* edit, const char* text);

class ZoneWidgets {
 public:
  ZoneWidgets(Binder& binder, QWidget* zone) : binder_(binder), zone_(zone) {}

  Binder& binder() { return binder_; }
  app::MainWindowModel& model() { return binder_.model(); }
  QWidget* zone() { return zone_; }

  // A label the app layer never writes, named by its control name.
  QLabel* label(std::string_view caption, const char* name);
  // A label the app layer writes (shows, hides, recaptions, colours).
  QLabel* label(std::string_view caption, toolkit::ControlName name);
  // A label the app layer writes a text of any length into (a path, a name,
  // a list of names): it takes the room the layout gives it and is cut
  // beyond, so that a long text never widens the zone.
  QLabel* shownText(std::string_view caption, toolkit::ControlName name);

  // `label` names `field`: it is the field's buddy, and its caption the
  // field's accessible name.
  void buddy(QLabel* label, QWidget* field);
  // A description field edited in a line, its label made its buddy.
  QLineEdit* textField(description::Field field, QLabel* label,
                       std::function<bool(char)> keyFilter = {});
  // A field that takes digits only, a few characters wide.
  QLineEdit* numberField(description::Field field, QLabel* label);
  // A field that takes a column number or a list of them ("1,3,4,5,6").
  QLineEdit* columnListField(description::Field field, QLabel* label);
  // A field shown only: a description text that other controls set.
  QLineEdit* shownField(description::Field field, std::string_view accessibleName);
  QCheckBox* flagField(description::Field field, std::string_view caption);
  // A choice field: one option button per index, in a titled group named
  // after the field.
  QGroupBox* choiceField(description::Field field, std::string_view title,
                         std::initializer_list<std::string_view> captions, int columns = 1);

  // A command button; `clicked` runs through the binder, which renders after it.
  QPushButton* button(toolkit::ControlName name, std::string_view caption,
                      std::function<void()> clicked);
  // A read-only text box showing the caption the app layer gives it.
  QPlainTextEdit* memo(toolkit::ControlName name, std::string_view accessibleName);
  // An item view of read-only lines.
  QListView* linesView(std::string_view accessibleName);
  // A picker in the pickers' time base (UTC, so that the local time zone
  // shifts nothing), showing `format` ("dd/MM/yyyy", "HH:mm:ss" ...).
  QDateTimeEdit* picker(const char* format);

  // `follower` shown exactly while `leader` is (a caption beside the value
  // the app layer shows and hides).
  void followVisibility(QWidget* follower, QWidget* leader);

  // A command run when the field is left or Enter is pressed in it (`entered`),
  // after the field's edit was handed over (through
  // MainWindowModel::runCommand, then a render).
  void onFinished(QLineEdit* edit,
                  std::function<void(app::MainWindowModel&, bool entered)> command);
  // The same on Enter only.
  void onEnter(QLineEdit* edit, std::function<void(app::MainWindowModel&)> command);

  // The control's hint as its tooltip; with a name, the app layer's state of
  // the control keeps it unless that state already holds one.
  void hint(QWidget* widget, std::string_view text,
            std::optional<toolkit::ControlName> name = std::nullopt);
  // A control's own look (bold, text colour) as the app layer's state of it,
  // so that the app layer's later writes start from it. Shown by the next
  // render.
  void look(toolkit::ControlName name, bool bold, toolkit::Colour textColour);

 private:
  Binder& binder_;
  QWidget* zone_;
};

// A label that also answers Enter and Space like a double click, so that
// a keyboard reaches it (it takes the focus in the Tab order).
void BindActivatedLabel(Binder& binder, QLabel* label, toolkit::ControlName name,
                        std::function<void()> activated);

}  // namespace varek::ui
