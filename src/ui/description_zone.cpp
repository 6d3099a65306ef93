// Zone 1: where the data files are and how they are laid out. From left to
// right and top to bottom: the three directories and the description file,
// the source (clipboard, example file, mask and workbook), the layout fields,
// the file-name decoding; on the right, the column of general commands.

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/colour_panel.h"
#include "app/description_saving.h"
#include "app/window_commands.h"
#include "app/zone_fields.h"
#include "description/data_description.h"
#include "input/sources.h"
#include "platform/qt/qt_text.h"
#include "toolkit/pattern_fields.h"
#include "ui/description_zone_texts.h"
#include "ui/zone_texts.h"
#include "ui/zone_widgets.h"
#include "ui/zones.h"

namespace varek::ui {

namespace {

namespace texts = description_zone_texts;
namespace fields = description::fields;
using toolkit::Controls;

// A handler that a later feature fills: the button is there, a click does
// nothing yet.
void NotYet() {}

// Enter in the mask and the fields that change how files are listed or
// read: a quick listing when the description was changed.
void Relist(app::MainWindowModel& model) {
  auto context = model.inputContext();
  input::Edit_masqueKeyDown(context);
}

QHBoxLayout* row() {
  auto* layout = new QHBoxLayout;
  layout->setSpacing(4);
  return layout;
}

// The directory buttons, each with the label that shows its directory.
QGridLayout* DirectoriesBlock(ZoneWidgets& make) {
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  const auto add = [&](toolkit::ControlName button, std::string_view caption,
                       toolkit::ControlName label, const std::string& placeholder) {
    const int at = grid->rowCount();
    grid->addWidget(make.button(button, caption, NotYet), at, 0);
    grid->addWidget(make.shownText(placeholder, label), at, 1);
  };
  add(Controls::kDataDirectoryButton, texts::kDataDirectoryButton.view(),
      Controls::kDataDirectoryLabel, description::noDataDirectoryLabel());
  add(Controls::kDescriptionDirectoryButton, texts::kDescriptionDirectoryButton.view(),
      Controls::kDescriptionDirectoryLabel, description::noDescriptionDirectoryLabel());
  add(Controls::kOutputDirectoryButton, texts::kOutputDirectoryButton.view(),
      Controls::kOutputDirectoryLabel, description::noOutputDirectoryLabel());
  grid->setColumnStretch(1, 1);
  return grid;
}

// The description name, large and bold in blue; a double click opens its file.
QLabel* DescriptionName(ZoneWidgets& make) {
  auto* name = new QLabel(platform::toQString(description::noDescriptionName()), make.zone());
  name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // a long name is cut
  app::MainWindowModel& model = make.model();
  make.binder().bindDoubleClick(name, Controls::kDescriptionNameLabel, [&model] {
    if (!model.description.descriptionChosen()) return;
    model.runHandler([&] {
      app::OpenInEditor(model, model.description.descriptionDirectory(),
                        model.description.descriptionName());
    });
  });
  make.hint(name, texts::kDescriptionNameHint.view(), Controls::kDescriptionNameLabel);
  make.look(Controls::kDescriptionNameLabel, true, toolkit::kBlue);
  QFont font = name->font();
  font.setPointSizeF(font.pointSizeF() * 1.4);
  name->setFont(font);
  return name;
}

// "Choix du fichier de description  *.dsc", "Nouveau", "Enregistrer",
// "Enregistrer sous ...", the drive change, then the description's name.
QVBoxLayout* DescriptionFileBlock(ZoneWidgets& make) {
  auto* block = new QVBoxLayout;
  block->setSpacing(2);
  QHBoxLayout* buttons = row();
  buttons->addWidget(make.button(Controls::kChooseDescriptionButton,
                                 texts::kChooseDescriptionButton.view(), NotYet));
  buttons->addWidget(
      make.button(Controls::kNewDescriptionButton, texts::kNewDescriptionButton.view(), NotYet));
  app::MainWindowModel& model = make.model();
  QPushButton* save = make.button(Controls::kSaveButton, texts::kSaveDescriptionButton.view(),
                                  [&model] { model.runCommand([&] { model.SaveDescription(); }); });
  make.hint(save, texts::kSaveDescriptionHint.view(), Controls::kSaveButton);
  buttons->addWidget(save);
  buttons->addWidget(
      make.button(Controls::kSaveAsButton, texts::kSaveDescriptionAsButton.view(),
                  [&model] { model.runCommand([&] { app::SaveDescriptionAs(model); }); }));
  QPushButton* drive =
      make.button(Controls::kDriveChangeButton, texts::kDriveChangeButton.view(), NotYet);
  make.hint(drive, texts::kDriveChangeHint.view(), Controls::kDriveChangeButton);
  buttons->addWidget(drive);
  buttons->addStretch();
  block->addLayout(buttons);
  QHBoxLayout* name = row();
  name->addWidget(DescriptionName(make), 1);
  // "patientez..." while the start-up reopens a description: its caption
  // and its showing come from the app layer.
  QLabel* wait = make.label("", Controls::kPleaseWaitLabel);
  wait->hide();
  name->addWidget(wait);
  block->addLayout(name);
  return block;
}

// "Presse-papier", the example file, the mask with its file count.
QHBoxLayout* SourceBlock(ZoneWidgets& make) {
  QHBoxLayout* line = row();
  QPushButton* clipboard =
      make.button(Controls::kClipboardButton, texts::kClipboardButton.view(), NotYet);
  make.hint(clipboard, texts::kClipboardHint.view(), Controls::kClipboardButton);
  line->addWidget(clipboard);
  QPushButton* example =
      make.button(Controls::kExampleFileButton, texts::kExampleFileButton.view(), NotYet);
  make.hint(example, texts::kExampleFileHint.view(), Controls::kExampleFileButton);
  line->addWidget(example);
  QLabel* maskLabel = make.label(texts::kMaskLabel.view(), Controls::kMaskLabel);
  line->addWidget(maskLabel);
  QLineEdit* mask = make.textField(fields::Edit_masque, maskLabel, description::maskKeyAccepted);
  mask->setMaximumWidth(TextWidth(mask, "*.xlsx"));
  make.onEnter(mask, Relist);
  line->addWidget(mask);
  QCheckBox* recursive = make.flagField(fields::CheckBox_recursif, texts::kRecursiveBox.view());
  make.hint(recursive, texts::kRecursiveHint.view());
  line->addWidget(recursive);
  QLabel* countCaption = make.label(texts::kDirectoryCountCaption.view(), "Label_nb_fichiers");
  line->addWidget(countCaption);
  QLabel* count = make.label(texts::kDirectoryCountNone.view(), Controls::kDirectoryCountLabel);
  line->addWidget(count);
  make.followVisibility(countCaption, count);
  line->addStretch(1);  // the room left over, so that the fields keep their order
  return line;
}

// The workbook's name, the sheet number and the sheet's name, shown for a
// workbook source only.
QHBoxLayout* WorkbookBlock(ZoneWidgets& make) {
  QHBoxLayout* line = row();
  QLabel* workbookLabel = make.label(texts::kWorkbookLabel.view(), Controls::kWorkbookLabel);
  line->addWidget(workbookLabel);
  QLineEdit* workbook = make.shownField(fields::Label_nom_fic_excel, texts::kWorkbookLabel.view());
  workbookLabel->setBuddy(workbook);
  line->addWidget(workbook, 1);
  QLabel* sheetLabel = make.label(texts::kSheetNumberLabel.view(), Controls::kSheetNumberLabel);
  line->addWidget(sheetLabel);
  QLineEdit* sheet = make.numberField(fields::Edit_num_feuille_excel, sheetLabel);
  make.hint(sheet, texts::kSheetNumberHint.view(), Controls::kSheetNumberField);
  line->addWidget(sheet);
  line->addWidget(make.shownField(fields::Label_nom_feuille, texts::kSheetName.view()), 1);
  return line;
}

// A column number and a pattern with its pick-list button, on one line of
// the grid; the pattern's tokens and marks as its floating help. The column
// field returned.
QLineEdit* PatternLine(ZoneWidgets& make, QGridLayout* grid, description::Field column,
                       std::string_view columnCaption, toolkit::ControlName columnLabel,
                       description::Field pattern, toolkit::PatternField patternKind,
                       std::string_view patternCaption, toolkit::ControlName patternLabel,
                       toolkit::ControlName pickList, std::string_view pickListName,
                       bool columnList = false) {
  const int at = grid->rowCount();
  QLabel* label = make.label(columnCaption, columnLabel);
  grid->addWidget(label, at, 0);
  QLineEdit* number =
      columnList ? make.columnListField(column, label) : make.numberField(column, label);
  make.onEnter(number, Relist);
  grid->addWidget(number, at, 1);
  label = make.label(patternCaption, patternLabel);
  grid->addWidget(label, at, 2);
  QLineEdit* edit = make.textField(pattern, label);
  edit->setMinimumWidth(TextWidth(edit, "aaaa_mm_jj_hh_mn_ss"));
  make.hint(edit, toolkit::PatternHint(patternKind));
  grid->addWidget(edit, at, 3);
  QPushButton* button = make.button(pickList, texts::kPickListButton.view(), NotYet);
  button->setAccessibleName(platform::toQString(pickListName));
  button->setMaximumWidth(button->fontMetrics().horizontalAdvance(button->text()) * 3);
  grid->addWidget(button, at, 4);
  return number;
}

// Under the patterns: the flexible reading of the stamps, and the time zone
// they are written in.
void StampReadingLine(ZoneWidgets& make, QGridLayout* grid) {
  const int at = grid->rowCount();
  QCheckBox* flexible =
      make.flagField(fields::CheckBox_lecture_souple, texts::kFlexibleReadingBox.view());
  make.hint(flexible, texts::kFlexibleReadingHint.view());
  grid->addWidget(flexible, at, 0, 1, 2);
  QLabel* label = make.label(texts::kMeasureZoneLabel.view(), "Label_fuseau_mesures");
  grid->addWidget(label, at, 2);
  QLineEdit* zone = make.textField(fields::Edit_fuseau_mesures, label);
  make.hint(zone, texts::kMeasureZoneHint.view(), Controls::kMeasureZoneField);
  make.onFinished(zone, [](app::MainWindowModel& model, bool entered) {
    app::ZoneFieldFinished(model, fields::Edit_fuseau_mesures, entered);
  });
  grid->addWidget(zone, at, 3);
}

// The date and time: in one column or in two, their column numbers and
// patterns.
QHBoxLayout* DateTimeBlock(ZoneWidgets& make) {
  QHBoxLayout* line = row();
  line->addWidget(make.choiceField(fields::RadioGroup_datetime_nb_col,
                                   texts::kDateTimeColumnsGroup.view(),
                                   {texts::kOneColumn.view(), texts::kTwoColumns.view()}));
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  // The date-time column may be a list of the columns a stamp is spread over.
  QLineEdit* dateTimeColumns =
      PatternLine(make, grid, fields::Edit_num_col_datetime, texts::kNumColDateTimeLabel.view(),
                  Controls::kDateTimeColumnLabel, fields::Edit_format_datetime_mesure,
                  toolkit::PatternField::DateTime, texts::kDateTimePatternLabel.view(),
                  Controls::kDateTimePatternLabel, Controls::kDateTimePatternButton,
                  texts::kDateTimePickListName.view(), true);
  make.hint(dateTimeColumns, texts::kDateTimeColumnHint.view(), Controls::kDateTimeColumnField);
  PatternLine(make, grid, fields::Edit_num_col_date, texts::kNumColDateLabel.view(),
              Controls::kDateColumnLabel, fields::Edit_format_date_mesure_seule,
              toolkit::PatternField::DateOnly, texts::kDatePatternLabel.view(),
              Controls::kDatePatternLabel, Controls::kDatePatternButton,
              texts::kDatePickListName.view());
  PatternLine(make, grid, fields::Edit_num_col_time, texts::kNumColTimeLabel.view(),
              Controls::kTimeColumnLabel, fields::Edit_format_time_mesure_seul,
              toolkit::PatternField::TimeOnly, texts::kTimePatternLabel.view(),
              Controls::kTimePatternLabel, Controls::kTimePatternButton,
              texts::kTimePickListName.view());
  StampReadingLine(make, grid);
  line->addLayout(grid);
  return line;
}

// Line number or tags: the first-data-line label and field follow the
// start-tag field, and take the start-tag label's place when the tags are
// hidden.
QHBoxLayout* DataPositionBlock(ZoneWidgets& make) {
  QHBoxLayout* line = row();
  line->addWidget(make.choiceField(fields::RadioGroup_numlig_balise,
                                   texts::kDataPositionGroup.view(),
                                   {texts::kByLineNumber.view(), texts::kByTags.view()}));
  auto* lines = new QVBoxLayout;
  lines->setSpacing(2);
  QHBoxLayout* first = row();
  QLabel* label = make.label(texts::kStartTagLabel.view(), Controls::kStartTagLabel);
  first->addWidget(label);
  QLineEdit* startTag = make.textField(fields::Edit_balise_deb, label);
  startTag->setMinimumWidth(TextWidth(startTag, "END OF DATA"));
  first->addWidget(startTag);
  label = make.label(texts::kFirstDataLineLabel.view(), Controls::kFirstDataLineLabel);
  first->addWidget(label);
  first->addWidget(make.numberField(fields::Edit_num_ligne_donnee, label));
  first->addStretch();
  QHBoxLayout* second = row();
  label = make.label(texts::kEndTagLabel.view(), Controls::kEndTagLabel);
  second->addWidget(label);
  QLineEdit* endTag = make.textField(fields::Edit_balise_fin, label);
  endTag->setMinimumWidth(TextWidth(endTag, "END OF DATA"));
  second->addWidget(endTag);
  second->addStretch();
  lines->addLayout(first);
  lines->addLayout(second);
  line->addLayout(lines);
  return line;
}

// Headings yes or no with the heading line, then the date and time.
QHBoxLayout* HeadingsAndDatesBlock(ZoneWidgets& make) {
  QHBoxLayout* line = row();
  auto* headings = new QVBoxLayout;
  headings->setSpacing(2);
  headings->addWidget(
      make.choiceField(fields::RadioGroup_avec_sans_intitule, texts::kHeadingsGroup.view(),
                       {texts::kWithHeadings.view(), texts::kWithoutHeadings.view()}, 2));
  QHBoxLayout* headingLine = row();
  QLabel* label = make.label(texts::kHeadingLineLabel.view(), Controls::kHeadingLineLabel);
  headingLine->addWidget(label);
  QLineEdit* number = make.numberField(fields::Edit_num_ligne_intitule_col, label);
  make.onEnter(number, Relist);
  headingLine->addWidget(number);
  headingLine->addStretch();
  headings->addLayout(headingLine);
  line->addLayout(headings);
  line->addLayout(DateTimeBlock(make));
  line->addStretch(1);  // the room left over, so that the fields keep their order
  return line;
}

// The data position, then the input separators.
QHBoxLayout* DataAndSeparatorsBlock(ZoneWidgets& make) {
  QHBoxLayout* line = row();
  line->addLayout(DataPositionBlock(make));
  line->addWidget(make.choiceField(
      fields::RadioGroup_separateur_colonne, texts::kColumnSeparatorGroup.view(),
      {texts::kTab.view(), texts::kSpace.view(), texts::kSemicolon.view(), texts::kComma.view()},
      2));
  QCheckBox* quoted = make.flagField(fields::CheckBox_guillemets, texts::kQuotedFieldsBox.view());
  make.hint(quoted, texts::kQuotedFieldsHint.view());
  line->addWidget(quoted);
  QGroupBox* decimal = make.choiceField(fields::RadioGroup_DECIMAL_SEPARATOR_entree,
                                        texts::kInputDecimalSeparatorGroup.view(),
                                        {texts::kDecimalComma.view(), texts::kDecimalPoint.view()});
  make.binder().bindControl(decimal, Controls::kInputDecimalChoice);
  decimal->hide();  // numbers are read with the computer's own separator
  line->addWidget(decimal);
  line->addStretch(1);  // the room left over, so that the fields keep their order
  return line;
}

// The station and the file date read from the file names, with the first
// file's name.
QHBoxLayout* DecodingBlock(ZoneWidgets& make) {
  QHBoxLayout* line = row();
  QLabel* label = make.label(texts::kStationRuleLabel.view(), Controls::kStationRuleLabel);
  line->addWidget(label);
  QLineEdit* station = make.textField(fields::Edit_f_station, label);
  make.hint(station, texts::kStationRuleHint.view(), Controls::kStationRuleField);
  make.onEnter(station, Relist);
  line->addWidget(station);
  label = make.label(texts::kFileDateRuleLabel.view(), Controls::kFileDateRuleLabel);
  line->addWidget(label);
  QLineEdit* date = make.textField(fields::Edit_f_date_fichier, label);
  make.hint(date, texts::kFileDateRuleHint.view(), Controls::kFileDateRuleField);
  line->addWidget(date);
  QPushButton* pickList =
      make.button(Controls::kFileDateRuleButton, texts::kPickListButton.view(), NotYet);
  pickList->setAccessibleName(qtText(texts::kFileDatePickListName));
  pickList->setMaximumWidth(pickList->fontMetrics().horizontalAdvance(pickList->text()) * 3);
  line->addWidget(pickList);
  line->addWidget(make.label(texts::kDecodingNote.view(), Controls::kFileNameOptionalLabel));
  line->addWidget(make.shownText(texts::kFileNameLabel.view(), Controls::kFileNameLabel), 1);
  return line;
}

// "help", "?+", "?-", "couleurs", "mise à jour", "exit" and the logo. The
// window connects "exit" (SpeedButton_exit) to the leaving of the program.
QVBoxLayout* CommandColumn(ZoneWidgets& make) {
  auto* column = new QVBoxLayout;
  column->setSpacing(2);
  app::MainWindowModel& model = make.model();
  column->addWidget(make.button(Controls::kHelpButton, texts::kManualButton.view(),
                                [&model] { model.runHandler([&] { app::OpenManual(model); }); }));
  column->addWidget(
      make.button(Controls::kHelpScreenButton, texts::kHelpScreenButton.view(), NotYet));
  column->addWidget(
      make.button(Controls::kHelpFramesButton, texts::kHelpScreenPlainButton.view(), NotYet));
  column->addWidget(make.button(Controls::kColoursButton, texts::kColoursButton.view(), [&model] {
    model.runHandler([&] { app::ColoursButtonClicked(model); });
  }));
  column->addWidget(make.button(Controls::kUpdateButton, texts::kUpdateButton.view(),
                                [&model] { app::OpenUpdatePage(model); }));
  column->addWidget(make.button(Controls::kExitButton, texts::kExitButton.view(), NotYet));
  QLabel* logo = make.label(texts::kLogo.view(), Controls::kLogoLabel);
  QFont font = logo->font();
  font.setBold(true);
  logo->setFont(font);
  logo->setAlignment(Qt::AlignCenter);
  column->addWidget(logo);
  column->addStretch();
  return column;
}

}  // namespace

QWidget* BuildDescriptionZone(Binder& binder, QWidget* parent) {
  auto* zone = new QGroupBox(qtText(zone_texts::kDescriptionZone), parent);
  ZoneWidgets make(binder, zone);
  auto* columns = new QHBoxLayout(zone);
  columns->setContentsMargins(4, 2, 4, 2);
  auto* left = new QVBoxLayout;
  left->setSpacing(3);
  QHBoxLayout* top = row();
  top->addLayout(DirectoriesBlock(make), 1);
  top->addLayout(DescriptionFileBlock(make), 1);
  left->addLayout(top);
  left->addLayout(SourceBlock(make));
  left->addLayout(WorkbookBlock(make));
  left->addLayout(HeadingsAndDatesBlock(make));
  left->addLayout(DataAndSeparatorsBlock(make));
  left->addLayout(DecodingBlock(make));
  columns->addLayout(left, 1);
  columns->addLayout(CommandColumn(make));
  binder.render();  // the hints and looks given to the app layer's state
  return zone;
}

}  // namespace varek::ui
