#include "description/data_description.h"

#include <stdexcept>

#include "platform/clock.h"
#include "platform/program_folders.h"
#include "platform/question_box.h"
#include "toolkit/cp1252.h"
#include "toolkit/date_value.h"
#include "toolkit/errors.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"

namespace varek::description {
namespace {

using K = FieldKind;

constexpr FieldSpec field(int number, std::string_view key, FieldKind kind,
                          std::string_view defaultText) {
  return {number, key, kind, DefaultSource::Text, defaultText, {}, false, true};
}

// A field whose start-up value differs from its default.
constexpr FieldSpec differs(int number, std::string_view key, FieldKind kind,
                            std::string_view defaultText, std::string_view startUpText) {
  return {number, key, kind, DefaultSource::Text, defaultText, startUpText, true, true};
}

// A field set by other parts of the program only: its changes never mark.
constexpr FieldSpec quiet(int number, std::string_view key, FieldKind kind,
                          DefaultSource source = DefaultSource::Text,
                          std::string_view defaultText = {}) {
  return {number, key, kind, source, defaultText, {}, false, false};
}

// The written form of the drift dates' default, 02/01/1900 00:00:00.
constexpr std::string_view kDriftDateDefault = "02/01/1900";
constexpr std::string_view kDriftDateStartUp = "09/04/2023 17:58:54";

constexpr std::array<FieldSpec, kFieldCount> kFields = {{
    quiet(1, "CheckBox_aide_flottante.Checked", K::Flag, DefaultSource::Text, "false"),
    field(2, "CheckBox_car_null.Checked", K::Flag, "false"),
    field(3, "CheckBox_col_cochee.Checked", K::Flag, "false"),
    field(4, "CheckBox_correction_si_t1egalt2.Checked", K::Flag, "false"),
    field(5, "CheckBox_correction_si_t1supt2.Checked", K::Flag, "false"),
    field(6, "CheckBox_inc_nom.Checked", K::Flag, "true"),
    field(7, "CheckBox_int_col_alternatif.Checked", K::Flag, "false"),
    field(8, "CheckBox_prelire_tous.Checked", K::Flag, "false"),
    field(9, "CheckBox_recursif.Checked", K::Flag, "false"),
    field(10, "CheckBox_post_traitement.Checked", K::Flag, "false"),
    field(11, "CheckBox_decalage_actif.Checked", K::Flag, "false"),
    field(12, "CheckBox_derive_active.Checked", K::Flag, "false"),
    quiet(13, "dossier_choisi_sortie", K::Path, DefaultSource::ProgramDirectory),
    quiet(14, "dossier_choisi", K::Path, DefaultSource::Text, "./"),
    quiet(15, "dossier_description", K::Path, DefaultSource::ProgramDirectory),
    differs(16, "Edit_balise_deb.text", K::Text, "DATA", "Date/time"),
    differs(17, "Edit_balise_fin.text", K::Text, "END", "END OF DATA"),
    differs(18, "Edit_col_cochee.text", K::Text, "1,2,3", ""),
    differs(19, "Edit_equiv_na.text", K::Text, "NA;-1;-99999;-99999.0;-99990.0",
            "NA;-1;-99999;-99999.000;-99990.0"),
    field(20, "Edit_f_date_fichier.text", K::Text, ""),
    differs(21, "Edit_f_station.text", K::Text, "", "1"),
    differs(22, "Edit_format_date_mesure_seule.text", K::Text, "aaaa-mm-jj", "aaaa_mm_jj"),
    differs(23, "Edit_format_datetime_mesure.text", K::Text, "aaaa-mm-jjEhh:mn:ss",
            "aaaa_mm_jj_hh_mn_ss"),
    differs(24, "Edit_format_time_mesure_seul.text", K::Text, "hh:mn:ss", "hh_mn_ss"),
    differs(25, "Edit_masque.text", K::Text, "*.csV", "csv"),
    field(26, "Edit_max_na.text", K::Text, ""),
    field(27, "Edit_min_na.text", K::Text, ""),
    differs(28, "Edit_NA.text", K::Text, "", "#N/A"),
    // The text editor: xdg-open opens a file in the desktop's own editor.
    field(29, "Edit_name_prog_blocnote.text", K::Text, "xdg-open"),
    differs(30, "Edit_nb_decimale.text", K::NumberText, "3", "2"),
    field(31, "Edit_new_desc_colonne.text", K::Text, ""),
    differs(32, "Edit_nom_fic_sortie.text", K::Text, "A", "A10"),
    field(33, "Edit_num_col_date.text", K::NumberText, "1"),
    field(34, "Edit_num_col_datetime.text", K::NumberText, "1"),
    differs(35, "Edit_num_col_time.text", K::NumberText, "1", "2"),
    field(36, "Edit_num_feuille_excel.text", K::NumberText, "1"),
    field(37, "Edit_num_ligne_donnee.text", K::NumberText, "2"),
    field(38, "Edit_num_ligne_intitule_col.text", K::NumberText, "1"),
    differs(39, "Edit_nmax_lacune.text", K::NumberText, "1", "3"),
    quiet(40, "Label_nom_feuille.caption", K::Text),
    quiet(41, "Label_nom_fic_excel.caption", K::Text),
    field(42, "RadioButton_decalage_negatif.Checked", K::Flag, "false"),
    field(43, "RadioButton_decalage_positif.Checked", K::Flag, "true"),
    field(44, "RadioGroup_avec_sans_intitule_ItemIndex", K::Index, "0"),
    field(45, "RadioGroup_coul_nb.ItemIndex", K::Index, "0"),
    field(46, "RadioGroup_datetime_nb_col_ItemIndex", K::Index, "0"),
    field(47, "RadioGroup_DECIMAL_SEPARATOR_entree_ItemIndex", K::Index, "0"),
    field(48, "RadioGroup_DECIMAL_SEPARATOR_sortie_ItemIndex", K::Index, "0"),
    field(49, "RadioGroup_methode_ItemIndex", K::Index, "0"),
    field(50, "RadioGroup_numlig_balise_ItemIndex", K::Index, "0"),
    field(51, "RadioGroup_separateur_colonne_ItemIndex", K::Index, "0"),
    field(52, "RadioGroup_separateur_sortie_ItemIndex", K::Index, "0"),
    quiet(53, "suite_coche_liste_graph_deriv", K::Text),
    quiet(54, "suite_coche_liste_graph", K::Text),
    field(55, "TimePicker_decalage", K::Time, "00:00:00"),
    field(56, "TimePicker_derive_reelle", K::Time, "00:00:00"),
    field(57, "TimePicker_derive_erronee", K::Time, "00:00:00"),
    differs(58, "DateTimePicker_constat_derive", K::DateTime, kDriftDateDefault, kDriftDateStartUp),
    differs(59, "DateTimePicker_debut_derive", K::DateTime, kDriftDateDefault, kDriftDateStartUp),
    quiet(60, "Label_min_dsc.caption", K::LabelText, DefaultSource::CurrentDateTime),
    quiet(61, "Label_max_dsc.caption", K::LabelText, DefaultSource::CurrentDateTime),
    quiet(62, "Label_pas_dsc.caption", K::LabelText, DefaultSource::Text, "00:15:00"),
}};

constexpr bool tableInFileOrder() {
  for (int i = 0; i < kFieldCount; ++i)
    if (kFields[i].number != i + 1) return false;
  return true;
}
static_assert(tableInFileOrder());

constexpr int kNegativeOffset = 42;
constexpr int kPositiveOffset = 43;
constexpr int kHeadingLine = 38;
constexpr int kHeadingsChoice = 44;
constexpr int kMask = 25;
constexpr int kStation = 21;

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

const FieldSpec& fieldOf(std::string_view key) {
  const FieldSpec* entry = findField(key);
  if (!entry) throw std::invalid_argument("unknown description key: " + std::string(key));
  return *entry;
}

const FieldSpec& fieldOf(int number) {
  if (number < 1 || number > kFieldCount)
    throw std::invalid_argument("no description field " + std::to_string(number));
  return kFields[number - 1];
}

// Fields whose change through the window also redraws the headings preview.
bool refreshesHeadingsPreview(int number) {
  return (number >= 2 && number <= 12) || number == 16 || number == 17 || number == 20 ||
         (number >= 22 && number <= 25) || (number >= 29 && number <= 39) || number == 58 ||
         number == 59;
}

}  // namespace

int indexValue(std::string_view text, std::string_view key) {
  int number = 0;
  if (!toolkit::ReadWholeNumber(text, number) || number < -kLargestWholeNumber ||
      number > kLargestWholeNumber)
    throw toolkit::ConversionError("'" + std::string(text) +
                                   toolkit::fromUtf8("' n'est pas une valeur entière correcte (") +
                                   std::string(key) + ")");
  return number;
}

std::span<const FieldSpec, kFieldCount> fieldTable() {
  return kFields;
}

const FieldSpec* findField(std::string_view key) {
  for (const FieldSpec& entry : kFields)
    if (equalsCaseBlind(entry.key, key)) return &entry;
  return nullptr;
}

DefaultContext makeDefaultContext(const platform::ProgramFolders& folders,
                                  const platform::Clock& clock) {
  return {toolkit::WithTrailingBackslash(toolkit::InternalPath(folders.programFolder())),
          clock.now()};
}

std::string defaultValue(const FieldSpec& field, const DefaultContext& context) {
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
  if (midnight) text.resize(10);
  return text;
}

const std::string& noDescriptionName() {
  static const std::string name = toolkit::fromUtf8("fichier de description de données");
  return name;
}

const std::string& noDescriptionDirectoryLabel() {
  static const std::string label = toolkit::fromUtf8("répertoire description");
  return label;
}

const std::string& noOutputDirectoryLabel() {
  static const std::string label = toolkit::fromUtf8("répertoire de sortie");
  return label;
}

const std::string& noDataDirectoryLabel() {
  static const std::string label = toolkit::fromUtf8("répertoire données");
  return label;
}

TDataDescription::TDataDescription(const DefaultContext& context) : name_(noDescriptionName()) {
  for (const FieldSpec& entry : kFields) values_[entry.number - 1] = startUpValue(entry, context);
}

void TDataDescription::resetToDefaults(const DefaultContext& context) {
  for (const FieldSpec& entry : kFields) values_[entry.number - 1] = defaultValue(entry, context);
}

const std::string& TDataDescription::value(std::string_view key) const {
  return values_[fieldOf(key).number - 1];
}

const std::string& TDataDescription::value(int number) const {
  return values_[fieldOf(number).number - 1];
}

void TDataDescription::setValue(std::string_view key, std::string text) {
  values_[fieldOf(key).number - 1] = std::move(text);
}

void TDataDescription::setValue(int number, std::string text) {
  values_[fieldOf(number).number - 1] = std::move(text);
}

bool TDataDescription::flag(std::string_view key) const {
  return toolkit::TextToBool(value(key));
}

int TDataDescription::index(std::string_view key) const {
  const FieldSpec& entry = fieldOf(key);
  return indexValue(values_[entry.number - 1], entry.key);
}

int TDataDescription::number(std::string_view key) const {
  const FieldSpec& entry = fieldOf(key);
  return indexValue(toolkit::TrimSpaces(values_[entry.number - 1]), entry.key);
}

bool TDataDescription::descriptionChosen() const {
  if (toolkit::TrimSpaces(name_).empty()) return false;
  const std::string& placeholder = noDescriptionName();
  return name_ != placeholder && name_ != "\\" + placeholder &&
         name_ != std::string(1, toolkit::kPathSeparator) + placeholder;
}

UserChangeEffects applyUserChange(TDataDescription& description, std::string_view key,
                                  std::string text) {
  const FieldSpec& entry = fieldOf(key);
  const bool becomesPpp = entry.number == kMask && text == "ppp";
  const bool checksOffsetSign =
      (entry.number == kNegativeOffset || entry.number == kPositiveOffset) && text == "true";
  description.setValue(entry.number, std::move(text));
  if (checksOffsetSign)
    description.setValue(entry.number == kNegativeOffset ? kPositiveOffset : kNegativeOffset,
                         "false");

  UserChangeEffects effects;
  effects.marksModified = entry.userChangeMarksModified && !becomesPpp;
  effects.refreshesSaveButtons = effects.marksModified && entry.number != kStation;
  effects.refreshesHeadingsPreview = refreshesHeadingsPreview(entry.number);
  if (effects.marksModified) description.markModified();
  return effects;
}

std::string cleanNaEquivalences(std::string_view text, platform::QuestionBox& messages) {
  std::string cleaned(text);
  const size_t comma = cleaned.find(',');
  if (comma != std::string::npos && comma + 1 < cleaned.size()) {
    const char next = cleaned[comma + 1];
    const bool numberGoesOn =
        next == '+' || next == '-' || next == 'E' || (next >= '0' && next <= '9');
    if (!numberGoesOn) cleaned[comma] = ';';
  }
  if (toolkit::CountChar(';', cleaned) > 6)
    platform::showMessage(
        messages, platform::QuestionId::TooManyNaEquivalences,
        toolkit::fromUtf8(
            "seules les 7 première équivalences seront prises en compte\n\n   en restreindre le "
            "nombre..."));
  return cleaned;
}

bool maskKeyAccepted(char key) {
  return key != '*' && key != '.';
}

void applyHeadingLineRule(TDataDescription& description) {
  const int headings = description.index(fieldOf(kHeadingsChoice).key);
  if (headings == 1) {
    description.setValue(kHeadingLine, "0");
    return;
  }
  if (headings != 0) return;
  const int number = indexValue(description.value(kHeadingLine), fieldOf(kHeadingLine).key);
  if (number == 0) description.setValue(kHeadingLine, "1");
}

const std::string& MethodCaption(int methodIndex) {
  static const std::array<std::string, 6> kCaptions = {
      "moyenne des n mesures OK",      toolkit::fromUtf8("ponctuel = dernière mesure OK"),
      "max des n  mesures OK ",        "min des n  mesures OK ",
      "moy ET si vide = prec+suiv /2", "cumul"};
  static const std::string kNone;
  if (methodIndex < 0 || methodIndex >= static_cast<int>(kCaptions.size())) return kNone;
  return kCaptions[static_cast<size_t>(methodIndex)];
}

}  // namespace varek::description
