#pragma once
// The one binding between the app layer's state and the widgets. A bound
// widget's objectName is its control name; render() gives every bound widget
// the state the app layer holds for that name (caption, hint as tooltip,
// visible, enabled, bold, text and background colours) and its value (a
// description field, or a window value through its getter), touching only
// what changed since the last render. A widget's edits go to the app
// layer's handlers, never into the state directly, and are followed by a
// render. Widgets whose value the app layer sets are not re-entered while
// they are redrawn.
//
// Texts cross to Qt here only (Windows-1252 inside, QString outside).

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_model.h"
#include "description/fields.h"
#include "input/file_table.h"
#include "toolkit/control_names.h"

class QAbstractButton;
class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QWidget;

namespace varek::ui {

// The control name of a field's widget: its key less the property it ends
// with ("Edit_NA.text" gives "Edit_NA", "RadioGroup_methode_ItemIndex" gives
// "RadioGroup_methode").
std::string FieldControlName(description::Field field);

class Binder final : public QObject {
  Q_OBJECT

 public:
  explicit Binder(app::MainWindowModel& model, QObject* parent = nullptr);
  ~Binder() override;

  app::MainWindowModel& model() { return model_; }

  // A widget that only shows its control state (a label, a group, a panel).
  // A label's caption is its text; a group's its title.
  void bindControl(QWidget* widget, toolkit::ControlName name);
  // A command button: its state, and the handler a click runs (through
  // MainWindowModel::runCommand or runHandler, the caller's choice).
  void bindButton(QPushButton* button, toolkit::ControlName name, std::function<void()> clicked);
  // A label that answers a double click (the clickable dates, the
  // description name).
  void bindDoubleClick(QLabel* label, toolkit::ControlName name,
                       std::function<void()> doubleClicked);

  // Description fields: the widget shows the field's text and an edit runs
  // app::FieldEdited. A text field is edited when it loses the focus or on
  // Enter; `keyFilter`, when given, refuses the keys it returns false for.
  void bindTextField(QLineEdit* edit, description::Field field,
                     std::function<bool(char)> keyFilter = {});
  void bindFlagField(QCheckBox* box, description::Field field);
  // An index field: button n checked for index n.
  void bindChoiceField(const std::vector<QRadioButton*>& buttons, description::Field field);
  // A time or date-time field shown in a picker.
  void bindDateTimeField(QDateTimeEdit* picker, description::Field field);

  // Window values that the description does not hold: the getter gives the
  // value to show, the handler receives the user's edit.
  void bindCheck(QCheckBox* box, toolkit::ControlName name, std::function<bool()> value,
                 std::function<void(bool)> edited);
  void bindRadio(QRadioButton* button, toolkit::ControlName name, std::function<bool()> checked,
                 std::function<void()> clicked);
  void bindSpin(QSpinBox* spin, toolkit::ControlName name, std::function<int()> value,
                std::function<void(int)> edited);
  // Days since 30/12/1899.
  void bindDateTime(QDateTimeEdit* picker, toolkit::ControlName name, std::function<double()> value,
                    std::function<void(double)> edited);
  // Read-only lines: a list view (each line an item a screen reader reads)
  // or a text view. The getter's lines are compared with what is shown, so
  // a growing log appends only its new lines.
  void bindLines(QListView* list, toolkit::ControlName name,
                 std::function<const std::vector<std::string>&()> lines);
  void bindText(QPlainTextEdit* text, toolkit::ControlName name,
                std::function<const std::vector<std::string>&()> lines);
  // The file table in a table view, one item per cell; the view is told
  // only what changed since the last render.
  void bindFileTable(QTableView* view, toolkit::ControlName name,
                     std::function<const input::TFileTable&()> table);

  // Runs after every render: the window's own state (its title, the busy
  // cursor, where its panels sit).
  void afterRender(std::function<void()> redraw);

  // Redraws what changed since the last render.
  void render();
  // Redraws after the user edited `widget`: its value is drawn again from
  // the model even when the model kept it (an edit refused during a run, a
  // checked option clicked again).
  void renderAfterEdit(const QObject* widget);

  // One widget's binding; render() redraws it from the model.
  struct Binding;

 private:
  void add(std::unique_ptr<Binding> binding);
  app::MainWindowModel& model_;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::vector<std::function<void()>> afterRender_;
};

}  // namespace varek::ui
