// Zone 3: how the results are written. The result file and the missing
// values on the first lines; the separators with "aide flottante", the
// method and the help memo; then the column headings band: the first file's
// headings, the alternative headings and the columns to extract with their
// names. Narrow enough to sit beside another zone.

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <tuple>

#include "input/columns.h"
#include "input/sources.h"
#include "platform/qt/qt_text.h"
#include "ui/output_format_zone_texts.h"
#include "ui/zone_texts.h"
#include "ui/zone_widgets.h"
#include "ui/zones.h"

namespace varek::ui {

namespace {

namespace texts = output_format_zone_texts;
namespace fields = description::fields;
using toolkit::Controls;

// Enter in the fields that change how the files are read: a quick listing
// when the description was changed.
void Relist(app::MainWindowModel& model) {
  auto context = model.inputContext();
  input::Edit_masqueKeyDown(context);
}

// A field and its label side by side in a grid, from column `at` on; the
// field spans `span` columns.
QLineEdit* GridField(ZoneWidgets& make, QGridLayout* grid, int row, int at,
                     std::string_view caption, const char* labelName, description::Field field,
                     bool number = false, int span = 1) {
  QLabel* label = make.label(caption, labelName);
  grid->addWidget(label, row, at);
  QLineEdit* edit = number ? make.numberField(field, label) : make.textField(field, label);
  grid->addWidget(edit, row, at + 1, 1, span);
  return edit;
}

// The editor, the result file's name with "incrément (i)", the decimals and
// the missing values.
QGridLayout* FileAndValuesBlock(ZoneWidgets& make) {
  auto* grid = new QGridLayout;
  grid->setSpacing(3);
  GridField(make, grid, 0, 0, texts::kEditorLabel.view(), "Label_name_prog_blocnote",
            fields::Edit_name_prog_blocnote);
  make.onEnter(GridField(make, grid, 0, 2, texts::kOutputNameLabel.view(), "Label_nom_fic_sortie",
                         fields::Edit_nom_fic_sortie),
               Relist);
  grid->addWidget(make.flagField(fields::CheckBox_inc_nom, texts::kIncrementBox.view()), 0, 4);
  make.onEnter(GridField(make, grid, 1, 0, texts::kDecimalsLabel.view(), "Label_nb_decimale",
                         fields::Edit_nb_decimale, true),
               Relist);
  GridField(make, grid, 1, 2, texts::kNaEquivalencesLabel.view(), "Label_equiv_na",
            fields::Edit_equiv_na, false, 2);
  auto* limits = new QHBoxLayout;
  limits->setSpacing(3);
  for (const auto& [caption, name, field] :
       {std::tuple{texts::kNaTextLabel.view(), "Label_NA", fields::Edit_NA},
        std::tuple{texts::kMinNaLabel.view(), "Label_min_na", fields::Edit_min_na},
        std::tuple{texts::kMaxNaLabel.view(), "Label_max_na", fields::Edit_max_na}}) {
    QLabel* label = make.label(caption, name);
    limits->addWidget(label);
    QLineEdit* edit = make.textField(field, label);
    if (field == fields::Edit_NA) make.onEnter(edit, Relist);
    limits->addWidget(edit, 1);
  }
  grid->addLayout(limits, 2, 0, 1, 5);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return grid;
}

// The output decimal separator, the output separator and "aide flottante";
// below them the method.
QVBoxLayout* ChoicesBlock(ZoneWidgets& make) {
  auto* block = new QVBoxLayout;
  block->setSpacing(3);
  auto* line = new QHBoxLayout;
  line->setSpacing(4);
  line->addWidget(make.choiceField(fields::RadioGroup_DECIMAL_SEPARATOR_sortie,
                                   texts::kOutputDecimalSeparatorGroup.view(),
                                   {texts::kDecimalComma.view(), texts::kDecimalPoint.view()}));
  line->addWidget(make.choiceField(fields::RadioGroup_separateur_sortie,
                                   texts::kOutputSeparatorGroup.view(),
                                   {texts::kOutputTab.view(), texts::kOutputSpace.view(),
                                    texts::kOutputSpaceTab.view(), texts::kOutputSemicolon.view()},
                                   2));
  // The floating box it shows (Memo3) floats by the pointer, over the zones.
  line->addWidget(make.flagField(fields::CheckBox_aide_flottante, texts::kFloatingHelpBox.view()),
                  1, Qt::AlignTop);
  block->addLayout(line);
  block->addWidget(make.choiceField(
      fields::RadioGroup_methode, texts::kMethodGroup.view(),
      {texts::kMethodMean.view(), texts::kMethodLast.view(), texts::kMethodMax.view(),
       texts::kMethodMin.view(), texts::kMethodFilledMean.view(), texts::kMethodSum.view()},
      2));
  QPlainTextEdit* memo = make.memo(Controls::kMessageMemo, texts::kHelpMemoName.view());
  memo->setMaximumHeight(memo->fontMetrics().lineSpacing() * 6 + 12);
  block->addWidget(memo);
  return block;
}

// Runs a handler on a double click of the widget it watches.
class DoubleClick final : public QObject {
 public:
  DoubleClick(std::function<void()> handler, QObject* parent)
      : QObject(parent), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      handler_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

// The first file's headings, which the listing writes, with "lister les
// colonnes".
QHBoxLayout* HeadingsLine(ZoneWidgets& make) {
  auto* line = new QHBoxLayout;
  line->setSpacing(3);
  app::MainWindowModel& model = make.model();
  QLabel* label = make.label(texts::kHeadingsLabel.view(), "Label_intitule_origine");
  line->addWidget(label);
  auto* headings = new QLineEdit(make.zone());
  headings->setReadOnly(true);
  make.binder().bindControl(headings, Controls::kHeadingsField);
  make.buddy(label, headings);
  line->addWidget(headings, 1);
  QPushButton* list =
      make.button(Controls::kListColumnsButton, texts::kListColumnsButton.view(), [&model] {
        model.runHandler([&] {
          auto context = model.inputContext();
          input::ListColumnsToLog(context);
        });
      });
  make.hint(list, texts::kListColumnsHint.view(), Controls::kListColumnsButton);
  line->addWidget(list);
  return line;
}

// The alternative headings: the box, then the field below it. A double
// click in the field offers the file's own headings; the new headings take
// effect at the next listing, so Enter lists again, and so does leaving the
// field once the description changed.
void AlternativeHeadings(ZoneWidgets& make, QVBoxLayout* band) {
  app::MainWindowModel& model = make.model();
  QCheckBox* alternative =
      make.flagField(fields::CheckBox_int_col_alternatif, texts::kAlternativeHeadingsBox.view());
  make.hint(alternative, texts::kAlternativeHeadingsHint.view());
  band->addWidget(alternative);
  auto* names = new QLineEdit(make.zone());
  make.binder().bindTextField(names, fields::Edit_new_desc_colonne);
  names->setAccessibleName(alternative->text());
  make.hint(names, texts::kAlternativeHeadingsHint.view(), Controls::kAlternativeHeadingsField);
  make.onFinished(names, [](app::MainWindowModel& changed, bool entered) {
    if (entered) changed.description.markModified();
    if (changed.description.descriptionModified()) changed.ListFilesClicked();
  });
  Binder& binder = make.binder();
  names->installEventFilter(new DoubleClick(
      [&model, &binder] {
        model.runCommand([&] {
          auto context = model.inputContext();
          input::Edit_new_desc_colonneDblClick(context);
        });
        binder.render();
      },
      names));
  band->addWidget(names);
}

// The columns to extract, then the names they select ("=> ..."), which may
// be long: they take the band's whole width and are cut beyond it.
void ColumnsToExtract(ZoneWidgets& make, QVBoxLayout* band) {
  auto* line = new QHBoxLayout;
  line->setSpacing(3);
  QCheckBox* extract =
      make.flagField(fields::CheckBox_col_cochee, texts::kColumnsToExtractBox.view());
  make.hint(extract, texts::kColumnsToExtractHint.view());
  line->addWidget(extract);
  auto* columns = new QLineEdit(make.zone());
  make.binder().bindTextField(columns, fields::Edit_col_cochee);
  columns->setAccessibleName(extract->text());
  columns->setMinimumWidth(TextWidth(columns, "7,12,13,14"));
  make.onEnter(columns, [](app::MainWindowModel& enteredIn) {
    auto context = enteredIn.inputContext();
    input::Edit_col_cocheeKeyDown(context);
  });
  line->addWidget(columns, 1);
  band->addLayout(line);
  band->addWidget(make.shownText(texts::kSelectedNames.view(), Controls::kSelectedNamesLabel));
  make.look(Controls::kSelectedNamesLabel, true, toolkit::kRed);
}

// The column headings band.
QVBoxLayout* HeadingsBand(ZoneWidgets& make) {
  auto* band = new QVBoxLayout;
  band->setSpacing(3);
  band->addLayout(HeadingsLine(make));
  AlternativeHeadings(make, band);
  ColumnsToExtract(make, band);
  return band;
}

}  // namespace

QWidget* BuildOutputFormatZone(Binder& binder, QWidget* parent) {
  auto* zone = new QGroupBox(qtText(zone_texts::kOutputFormatZone), parent);
  ZoneWidgets make(binder, zone);
  auto* layout = new QVBoxLayout(zone);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(3);
  layout->addLayout(FileAndValuesBlock(make));
  layout->addLayout(ChoicesBlock(make));
  layout->addLayout(HeadingsBand(make));
  binder.render();  // the hints and looks given to the app layer's state
  return zone;
}

}  // namespace varek::ui
