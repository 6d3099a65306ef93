/*
 * Holds the fixed table that describes each field of a data description, and the record whose
 * values are stored as text in the same order. A field's number minus one is both its row in the
 * table and its slot in the record, so lookups, defaults and storage rest on that one order.
 * Values enter as start-up texts, defaults or plain stores, and are converted to flags or whole
 * numbers only when asked for. Changes made through the window go through applyUserChange, which
 * stores the text and then reports what the caller has to refresh.
 */
#include "description/data_description.h"

#include <stdexcept>

#include "description/description_texts.h"
#include "description/options.h"
#include "platform/clock.h"
#include "platform/program_folders.h"
#include "platform/question_box.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"

namespace varek::description {
namespace {

using K = FieldKind;

// The two last members say that there is no separate start-up text and that a change through the
// window marks the description modified.
constexpr FieldSpec field(Field id, FieldKind kind, std::string_view defaultText) {
  return {id, kind, DefaultSource::Text, defaultText, {}, false, true};
}

// A field whose start-up value differs from its default.
constexpr FieldSpec differs(Field id, FieldKind kind, std::string_view defaultText,
                            std::string_view startUpText) {
  // Both texts are kept: the constructor takes the start-up text, while resetToDefaults takes the
  // default.
  return {id, kind, DefaultSource::Text, defaultText, startUpText, true, true};
}

// A field set by other parts of the program only: its changes never mark.
constexpr FieldSpec quiet(Field id, FieldKind kind, DefaultSource source = DefaultSource::Text,
                          std::string_view defaultText = {}) {
  return {id, kind, source, defaultText, {}, false, false};
}

// The written form of the drift dates' default, 02/01/1900 00:00:00.
constexpr std::string_view kDriftDateDefault = "02/01/1900";
// The time is not midnight, so this text needs the long written form, whereas the default above is
// a bare date.
constexpr std::string_view kDriftDateStartUp = "09/04/2023 17:58:54";

// The position of a row matters: fieldSpec finds it by number, not by search. A new field goes at
// the end with the next number and a larger kFieldCount. Rows 63 to 66 are the optional ones, past
// kAlwaysWrittenFieldCount.
constexpr std::array<FieldSpec, kFieldCount> kFields = {{
    quiet(fields::CheckBox_aide_flottante, K::Flag, DefaultSource::Text, "false"),
    field(fields::CheckBox_car_null, K::Flag, "false"),
    field(fields::CheckBox_col_cochee, K::Flag, "false"),
    field(fields::CheckBox_correction_si_t1egalt2, K::Flag, "false"),
    field(fields::CheckBox_correction_si_t1supt2, K::Flag, "false"),
    field(fields::CheckBox_inc_nom, K::Flag, "true"),
    field(fields::CheckBox_int_col_alternatif, K::Flag, "false"),
    field(fields::CheckBox_prelire_tous, K::Flag, "false"),
    field(fields::CheckBox_recursif, K::Flag, "false"),
    field(fields::CheckBox_post_traitement, K::Flag, "false"),
    field(fields::CheckBox_decalage_actif, K::Flag, "false"),
    field(fields::CheckBox_derive_active, K::Flag, "false"),
    quiet(fields::dossier_choisi_sortie, K::Path, DefaultSource::ProgramDirectory),
    quiet(fields::dossier_choisi, K::Path, DefaultSource::Text, "./"),
    quiet(fields::dossier_description, K::Path, DefaultSource::ProgramDirectory),
    differs(fields::Edit_balise_deb, K::Text, "DATA", "Date/time"),
    differs(fields::Edit_balise_fin, K::Text, "END", "END OF DATA"),
    differs(fields::Edit_col_cochee, K::Text, "1,2,3", ""),
    differs(fields::Edit_equiv_na, K::Text, "NA;-1;-99999;-99999.0;-99990.0",
            "NA;-1;-99999;-99999.000;-99990.0"),
    field(fields::Edit_f_date_fichier, K::Text, ""),
    differs(fields::Edit_f_station, K::Text, "", "1"),
    differs(fields::Edit_format_date_mesure_seule, K::Text, "aaaa-mm-jj", "aaaa_mm_jj"),
    differs(fields::Edit_format_datetime_mesure, K::Text, "aaaa-mm-jjEhh:mn:ss",
            "aaaa_mm_jj_hh_mn_ss"),
    differs(fields::Edit_format_time_mesure_seul, K::Text, "hh:mn:ss", "hh_mn_ss"),
    differs(fields::Edit_masque, K::Text, "*.csV", "csv"),
    field(fields::Edit_max_na, K::Text, ""),
    field(fields::Edit_min_na, K::Text, ""),
    differs(fields::Edit_NA, K::Text, "", "#N/A"),
    // The text editor: xdg-open opens a file in the desktop's own editor.
    field(fields::Edit_name_prog_blocnote, K::Text, "xdg-open"),
    differs(fields::Edit_nb_decimale, K::NumberText, "3", "2"),
    field(fields::Edit_new_desc_colonne, K::Text, ""),
    differs(fields::Edit_nom_fic_sortie, K::Text, "A", "A10"),
    field(fields::Edit_num_col_date, K::NumberText, "1"),
    field(fields::Edit_num_col_datetime, K::NumberText, "1"),
    differs(fields::Edit_num_col_time, K::NumberText, "1", "2"),
    field(fields::Edit_num_feuille_excel, K::NumberText, "1"),
    field(fields::Edit_num_ligne_donnee, K::NumberText, "2"),
    field(fields::Edit_num_ligne_intitule_col, K::NumberText, "1"),
    differs(fields::Edit_nmax_lacune, K::NumberText, "1", "3"),
    quiet(fields::Label_nom_feuille, K::Text),
    quiet(fields::Label_nom_fic_excel, K::Text),
    field(fields::RadioButton_decalage_negatif, K::Flag, "false"),
    field(fields::RadioButton_decalage_positif, K::Flag, "true"),
    field(fields::RadioGroup_avec_sans_intitule, K::Index, "0"),
    field(fields::RadioGroup_coul_nb, K::Index, "0"),
    field(fields::RadioGroup_datetime_nb_col, K::Index, "0"),
    field(fields::RadioGroup_DECIMAL_SEPARATOR_entree, K::Index, "0"),
    field(fields::RadioGroup_DECIMAL_SEPARATOR_sortie, K::Index, "0"),
    field(fields::RadioGroup_methode, K::Index, "0"),
    field(fields::RadioGroup_numlig_balise, K::Index, "0"),
    field(fields::RadioGroup_separateur_colonne, K::Index, "0"),
    field(fields::RadioGroup_separateur_sortie, K::Index, "0"),
    quiet(fields::suite_coche_liste_graph_deriv, K::Text),
    quiet(fields::suite_coche_liste_graph, K::Text),
    field(fields::TimePicker_decalage, K::Time, "00:00:00"),
    field(fields::TimePicker_derive_reelle, K::Time, "00:00:00"),
    field(fields::TimePicker_derive_erronee, K::Time, "00:00:00"),
    differs(fields::DateTimePicker_constat_derive, K::DateTime, kDriftDateDefault,
            kDriftDateStartUp),
    differs(fields::DateTimePicker_debut_derive, K::DateTime, kDriftDateDefault, kDriftDateStartUp),
    quiet(fields::Label_min_dsc, K::LabelText, DefaultSource::CurrentDateTime),
    quiet(fields::Label_max_dsc, K::LabelText, DefaultSource::CurrentDateTime),
    quiet(fields::Label_pas_dsc, K::LabelText, DefaultSource::Text, "00:15:00"),
    field(fields::CheckBox_lecture_souple, K::Flag, "false"),
    field(fields::CheckBox_guillemets, K::Flag, "false"),
    field(fields::Edit_fuseau_mesures, K::Text, ""),
    field(fields::Edit_fuseau_sortie, K::Text, ""),
}};

// Row n holds field n: each constant of fields.h names one row, and no two
// constants share a line of the file.
constexpr bool tableInFileOrder() {
  // Row 0 must carry number 1, row 1 number 2, and so on up to kFieldCount.
  for (int i = 0; i < kFieldCount; ++i)
    if (kFields[i].field.number != i + 1) return false;
  return true;
}
// A misplaced row stops the build; otherwise fieldSpec would hand out another field's kind and
// defaults, and values would land in the wrong slot.
static_assert(tableInFileOrder());

// Folds only the ASCII letters A to Z, independently of the locale; other bytes must match
// exactly.
bool equalsCaseBlind(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Fields whose change through the window also redraws the headings preview.
bool refreshesHeadingsPreview(int number) {
  // The ranges are file positions, so they must follow any renumbering. Among those left out are
  // the directories (13 to 15), the checked columns and NA equivalences (18, 19), the station (21)
  // and the NA texts (26 to 28). Numbers 58 and 59 are the two drift dates.
  return (number >= 2 && number <= 12) || number == 16 || number == 17 || number == 20 ||
         (number >= 22 && number <= 25) || (number >= 29 && number <= 39) || number == 58 ||
         number == 59 || number == fields::CheckBox_lecture_souple.number ||
         number == fields::CheckBox_guillemets.number;
}

}  // namespace

int indexValue(std::string_view text, std::string_view key) {
  int number = 0;
  // The range is tested only once the text has been read as a number. Both bounds are accepted:
  // 99999999 passes and 100000000 throws, although it would fit in an int.
  if (!toolkit::ReadWholeNumber(text, number) || number < -kLargestWholeNumber ||
      number > kLargestWholeNumber)
    throw toolkit::ConversionError(toolkit::Text(description_texts::kNotWhole, text, key));
  return number;
}

std::span<const FieldSpec, kFieldCount> fieldTable() {
  return kFields;
}

const FieldSpec& fieldSpec(Field field) {
  // A Field can be built by hand with any number, so the check comes before the table is indexed.
  // Number 0 would otherwise wrap round to a huge index.
  if (field.number < 1 || field.number > kFieldCount)
    throw std::invalid_argument("no description field " + std::to_string(field.number));
  return kFields[static_cast<size_t>(field.number - 1)];
}

// Scans the table in file order. The pointer refers to the constant table, so it stays valid for
// the whole run and must not be freed.
const FieldSpec* findField(std::string_view key) {
  for (const FieldSpec& entry : kFields)
    if (equalsCaseBlind(entry.field.key, key)) return &entry;
  return nullptr;
}

// The clock is read once here, so the date-time defaults made from one context all show the same
// instant.
DefaultContext makeDefaultContext(const platform::ProgramFolders& folders,
                                  const platform::Clock& clock) {
  return {toolkit::WithTrailingBackslash(toolkit::InternalPath(folders.programFolder())),
          clock.now()};
}

std::string defaultValue(const FieldSpec& field, const DefaultContext& context) {
  // For the two computed sources defaultText is ignored; only Text falls through to it.
  switch (field.defaultSource) {
    case DefaultSource::ProgramDirectory:
      return context.programDirectory;
    case DefaultSource::CurrentDateTime:
      return toolkit::DateTimeText(context.now);
    case DefaultSource::Text:
      break;
  }
  return std::string(field.defaultText);
}

std::string startUpValue(const FieldSpec& field, const DefaultContext& context) {
  // The flag decides, not an empty startUpText, because empty can be a real start-up value:
  // Edit_col_cochee starts empty but defaults to "1,2,3".
  return field.hasStartUpText ? std::string(field.startUpText) : defaultValue(field, context);
}

std::string timeFieldText(double value) {
  return toolkit::TimeOfDayText(value);
}

std::string dateTimeFieldText(double value) {
  const toolkit::DateParts parts = toolkit::DecodeDateTime(value);
  std::string text = toolkit::DateTimeText(value);
  const bool midnight =
      parts.hour == 0 && parts.minute == 0 && parts.second == 0 && parts.millisecond == 0;
  // Ten characters are the length of dd/mm/yyyy.
  if (midnight) text.resize(10);
  return text;
}

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// three label functions below work the same way.
const std::string& noDescriptionName() {
  static const std::string name = toolkit::Text(description_texts::kNoDescriptionName);
  return name;
}

const std::string& noDescriptionDirectoryLabel() {
  static const std::string label = toolkit::Text(description_texts::kNoDescriptionDirectory);
  return label;
}

const std::string& noOutputDirectoryLabel() {
  static const std::string label = toolkit::Text(description_texts::kNoOutputDirectory);
  return label;
}

const std::string& noDataDirectoryLabel() {
  static const std::string label = toolkit::Text(description_texts::kNoDataDirectory);
  return label;
}

// The name starts as the placeholder, which makes descriptionChosen return false until a real name
// is set.
TDataDescription::TDataDescription(const DefaultContext& context) : name_(noDescriptionName()) {
  for (const FieldSpec& entry : kFields) values_[slot(entry.field)] = startUpValue(entry, context);
}

// Replaces the field values only; the name and the modified flag stay as they were, so a caller
// that wants them reset must do so itself. The description directory is a field and is therefore
// overwritten too.
void TDataDescription::resetToDefaults(const DefaultContext& context) {
  for (const FieldSpec& entry : kFields) values_[slot(entry.field)] = defaultValue(entry, context);
}

// Going through fieldSpec makes an out-of-range field throw before values_ is touched, for reads
// and writes alike.
size_t TDataDescription::slot(Field field) {
  return static_cast<size_t>(fieldSpec(field).field.number - 1);
}

bool TDataDescription::flag(Field field) const {
  return toolkit::TextToBool(value(field));
}

// The text is passed on untrimmed, unlike in number, because a choice is meant to be a strict
// whole number.
int TDataDescription::index(Field field) const {
  return indexValue(value(field), field.key);
}

int TDataDescription::number(Field field) const {
  // Trimming happens on the way out only; the stored text keeps its spaces.
  return indexValue(toolkit::TrimSpaces(value(field)), field.key);
}

bool TDataDescription::descriptionChosen() const {
  if (toolkit::TrimSpaces(name_).empty()) return false;
  const std::string& placeholder = noDescriptionName();
  // The placeholder also counts as no choice with one separator in front, either a backslash or
  // the platform's own.
  return name_ != placeholder && name_ != "\\" + placeholder &&
         name_ != std::string(1, toolkit::kPathSeparator) + placeholder;
}

// Looks the field up first, so an invalid one throws before anything is stored. The tests on the
// new text are also made before the store, because the text is moved into the record there.
UserChangeEffects applyUserChange(TDataDescription& description, Field field, std::string text) {
  const FieldSpec& entry = fieldSpec(field);
  const Field negative = fields::RadioButton_decalage_negatif;
  const Field positive = fields::RadioButton_decalage_positif;
  // The comparison is exact, so "PPP" still marks the description modified.
  const bool becomesPpp = field == fields::Edit_masque && text == "ppp";
  const bool checksOffsetSign = (field == negative || field == positive) && text == "true";
  description.setValue(field, std::move(text));
  // Keeps the two sign buttons exclusive: "true" in field 42 writes "false" into field 43, and the
  // reverse. Storing "false" leaves the partner alone, and the partner's own change adds no
  // effects.
  if (checksOffsetSign) description.setValue(field == negative ? positive : negative, "false");

  UserChangeEffects effects;
  effects.marksModified = entry.userChangeMarksModified && !becomesPpp;
  // A change of station marks the description modified without asking for the save buttons to be
  // refreshed.
  effects.refreshesSaveButtons = effects.marksModified && field != fields::Edit_f_station;
  // Does not depend on the modified mark: a mask that becomes "ppp" leaves the mark alone but
  // still refreshes the preview.
  effects.refreshesHeadingsPreview = refreshesHeadingsPreview(field.number);
  if (effects.marksModified) description.markModified();
  return effects;
}

std::string cleanNaEquivalences(std::string_view text, platform::QuestionBox& messages) {
  std::string cleaned(text);
  const size_t comma = cleaned.find(',');
  // The second test keeps the read of the next character inside the text when the comma comes
  // last.
  if (comma != std::string::npos && comma + 1 < cleaned.size()) {
    const char next = cleaned[comma + 1];
    const bool numberGoesOn =
        next == '+' || next == '-' || next == 'E' || (next >= '0' && next <= '9');
    // A comma that may be a decimal one is kept: "1,5" stays, while "NA,x" becomes "NA;x". Only
    // the first comma is looked at, so "1,5,x" is returned unchanged.
    if (!numberGoesOn) cleaned[comma] = ';';
  }
  // Counted after the replacement, so a converted comma counts as well. Six semicolons, hence
  // seven entries, pass without a message; beyond that the user is warned, but the text is
  // returned in full.
  if (toolkit::CountChar(';', cleaned) > 6)
    platform::showMessage(messages, platform::QuestionId::TooManyNaEquivalences,
                          toolkit::Text(description_texts::kTooManyNaEquivalences));
  return cleaned;
}

// Filters single keystrokes only; texts stored by setValue do not pass here, so the default mask
// "*.csV" may contain both characters.
bool maskKeyAccepted(char key) {
  return key != '*' && key != '.';
}

void applyHeadingLineRule(TDataDescription& description) {
  const Field headingLine = fields::Edit_num_ligne_intitule_col;
  const Headings choice = headings(description);
  // The old heading line is overwritten without being read, so an unreadable text there does not
  // throw in this case.
  if (choice == Headings::Without) {
    description.setValue(headingLine, "0");
    return;
  }
  if (choice != Headings::With) return;
  // Only 0 is replaced; a heading line such as 3 is kept. Both writes use setValue, so this rule
  // does not set the modified flag.
  if (description.index(headingLine) == 0) description.setValue(headingLine, "1");
}

}  // namespace varek::description
