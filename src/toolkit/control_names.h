#pragma once
// The names of the main window's controls that the workflows write, one
// constant each, grouped by the zone of the window they sit in. A control is
// addressed by its constant only: ControlName cannot be made from a text
// outside this table, so a mistyped control does not compile and a search
// for a constant finds every writer of that control. The Qt window binds its
// widgets by the same constants (ControlName::text() is the widget's name).

#include <array>
#include <cstddef>
#include <string_view>

namespace varek::toolkit {

class ControlName {
 public:
  constexpr std::string_view text() const { return text_; }
  friend constexpr bool operator==(ControlName, ControlName) = default;

 private:
  friend struct Controls;
  constexpr explicit ControlName(std::string_view text) : text_(text) {}

  std::string_view text_;
};

struct Controls {
  // The numbered buttons and the stop button.
  static constexpr ControlName kListingButton{"SpeedButton_lister"};  // "1  Valider et lister ..."
  static constexpr ControlName kGridButton{
      "SpeedButton_creer_listes_date_clean"};  // "<=  2-  créer la liste horodatée"
  static constexpr ControlName kProcessButton{"SpeedButton_traiter"};  // "3-    traiter ...  =>"
  static constexpr ControlName kStopButton{"SpeedButton_stop"};  // "stop": black while it can stop
  static constexpr ControlName kChartsButton{"SpeedButton_graphique"};  // "graphiques..."

  // The status lines under the buttons.
  static constexpr ControlName kProgressLabel{"Label10"};      // the status of the running step
  static constexpr ControlName kDurationsLabel{"Label6"};      // "durée ..." of the step
  static constexpr ControlName kWaitLabel{"Label_patienter"};  // "patienter ..." while it runs
  static constexpr ControlName kRemainingTimeLabel{"Label_reste"};  // "reste hh:mm:ss  n Mo"

  // The data files: listing, file table and pre-read.
  static constexpr ControlName kFileCountLabel{"Label_nb_fic"};  // "n fichiers"
  static constexpr ControlName kDirectoryCountLabel{
      "Label54"};  // "nb de ces fichiers dans ce rép."
  static constexpr ControlName kFileNameLabel{"Label_nom_de_fichier"};  // a file name, as syllables
  static constexpr ControlName kCurrentFileLabel{"Label_fic"};          // "fichier courant"
  static constexpr ControlName kCurrentSizeLabel{"Label1"};             // "taille (Mo)"
  static constexpr ControlName kTotalSizeLabel{"Label8"};               // "taille totale n Mo"
  static constexpr ControlName kMeasureCountLabel{"Label26"};           // "n mesures"
  static constexpr ControlName kMeasureColumnsLabel{"Label19"};         // "nb colonnes mesures"
  static constexpr ControlName kSmallestDateLabel{"Label_date_min"};    // "dates min" of the names
  static constexpr ControlName kLargestDateLabel{"Label_date_max"};     // "dates max" of the names
  static constexpr ControlName kFirstDateTimeLabel{"Label_date_heure_min"};  // first record
  static constexpr ControlName kLastDateTimeLabel{"Label_date_heure_max"};   // last record
  static constexpr ControlName kSheetNameLabel{"Label_nom_feuille"};         // the workbook's sheet
  static constexpr ControlName kPreReadMemo{"Memo1"};  // the lines of the file being pre-read

  // The columns.
  static constexpr ControlName kHeadingsField{"Edit_intitule_origine"};  // first file's headings
  static constexpr ControlName kSelectedNamesLabel{
      "Label_col_alternatives"};  // "=>" the columns to extract

  // The period and the time grid.
  static constexpr ControlName kLineCountLabel{"Label25"};               // grid lines "=> n jours"
  static constexpr ControlName kResultLineCountLabel{"Label_nr_final"};  // result lines to come
  static constexpr ControlName kLastStartLabel{"Label_min_dsc"};         // the last run's start
  static constexpr ControlName kLastEndLabel{"Label_max_dsc"};           // the last run's end
  static constexpr ControlName kLastStepLabel{"Label_pas_dsc"};          // the last run's step

  // The processing run and its results.
  static constexpr ControlName kOutputColumnCountLabel{"Label_nb_col_sortie"};  // "nb col"
  static constexpr ControlName kPlacedRecordsLabel{
      "Label_lignes_extraites"};                                           // "n lignes extraites"
  static constexpr ControlName kResultNameLabel{"Label21"};                // beside "éditer =>"
  static constexpr ControlName kOutputDirectoryLabel{"Label_rep_sortie"};  // "répertoire de sortie"
  static constexpr ControlName kOutputDirectoryButton{
      "SpeedButton_choix_rep_sortie"};                                    // "Répertoire de sortie"
  static constexpr ControlName kResultListControl{"ListBox_resultats"};   // the result lines
  static constexpr ControlName kResultViewControl{"RichEdit_resultats"};  // the result text
  static constexpr ControlName kMessageMemo{"Memo2"};  // the result and help text box

  // The panels and boxes over the window.
  static constexpr ControlName kTrackingPanel{"Panel1"};          // "fenêtre de suivi"
  static constexpr ControlName kHelpMemo{"Memo3"};                // the floating help box
  static constexpr ControlName kShutdownPanel{"Panel_arret_PC"};  // the count-down to shutdown
  static constexpr ControlName kShutdownLabel{"Label_arret_PC"};  // its seconds left

  // The result viewers.
  static constexpr ControlName kValuesViewControl{
      "RichEdit_valeurs"};  // "sans col DateTime": the values only, over the result list

  // The description zone: the directories, the source, the layout fields, the
  // file-name decoding and the right-hand column of command buttons.
  static constexpr ControlName kDataDirectoryButton{
      "SpeedButton_choix_rep_donnee"};  // "Répertoire des données"
  static constexpr ControlName kDataDirectoryLabel{"Label_repertoire"};  // the data directory
  static constexpr ControlName kDescriptionDirectoryButton{
      "SpeedButton_choix_rep_desc"};  // "Répertoire des descriptions"
  static constexpr ControlName kDescriptionDirectoryLabel{
      "Label_rep_description"};  // the description directory
  static constexpr ControlName kClipboardButton{"SpeedButton_presse_papier"};  // "Presse-papier"
  static constexpr ControlName kExampleFileButton{
      "SpeedButton_choix_fic_donnee"};  // "Exemplaire de fichier de données"
  static constexpr ControlName kChooseDescriptionButton{
      "SpeedButton_desc_bd"};  // "Choix du fichier de description  *.dsc"
  static constexpr ControlName kNewDescriptionButton{"SpeedButton_nouveau_dsc"};  // "Nouveau"
  static constexpr ControlName kSaveButton{"SpeedButton_Enregistrer_dsc"};        // "Enregistrer"
  static constexpr ControlName kSaveAsButton{
      "SpeedButton_enreg_description"};                                    // "Enregistrer sous ..."
  static constexpr ControlName kDriveChangeButton{"SpeedButton_changer"};  // "Changer C:\:,D:\:..."
  static constexpr ControlName kDescriptionNameLabel{
      "Label_description_bd"};                              // the name, bold blue
  static constexpr ControlName kMaskLabel{"Label_masque"};  // "extension"
  static constexpr ControlName kMaskField{"Edit_masque"};
  static constexpr ControlName kDirectoryCountCaptionLabel{
      "Label_nb_fichiers"};  // "nb de ces fichiers dans ce rép. :"
  static constexpr ControlName kWorkbookLabel{"Label_fichier_excel"};         // "fichier Excel"
  static constexpr ControlName kWorkbookNameLabel{"Label_nom_fic_excel"};     // the workbook's name
  static constexpr ControlName kSheetNumberLabel{"Label_num_feuille_excel"};  // "feuille n°"
  static constexpr ControlName kSheetNumberField{"Edit_num_feuille_excel"};
  static constexpr ControlName kHeadingLineLabel{"Label_num_ligne_intitule_col"};  // "en ligne n°"
  static constexpr ControlName kHeadingLineField{"Edit_num_ligne_intitule_col"};
  static constexpr ControlName kDateTimeColumnLabel{
      "Label_num_col_datetime"};  // "n° de Col DATE/TIME"
  static constexpr ControlName kDateTimeColumnField{"Edit_num_col_datetime"};
  static constexpr ControlName kDateTimePatternLabel{
      "Label_format_datetime_mesure"};  // "format date/heure"
  static constexpr ControlName kDateTimePatternField{"Edit_format_datetime_mesure"};
  static constexpr ControlName kDateTimePatternButton{
      "SpeedButton_format_datetime_mesure"};                            // its pick list
  static constexpr ControlName kDateColumnLabel{"Label_num_col_date"};  // "n° de Col DATE"
  static constexpr ControlName kDateColumnField{"Edit_num_col_date"};
  static constexpr ControlName kTimeColumnLabel{"Label_num_col_time"};  // "n° de Col TIME"
  static constexpr ControlName kTimeColumnField{"Edit_num_col_time"};
  static constexpr ControlName kDatePatternLabel{
      "Label_format_date_mesure_seule"};  // "format date"
  static constexpr ControlName kDatePatternField{"Edit_format_date_mesure_seule"};
  static constexpr ControlName kDatePatternButton{
      "SpeedButton_format_date_mesure_seule"};  // its pick list
  static constexpr ControlName kTimePatternLabel{
      "Label_format_time_mesure_seul"};  // "format heure"
  static constexpr ControlName kTimePatternField{"Edit_format_time_mesure_seul"};
  static constexpr ControlName kTimePatternButton{
      "SpeedButton_format_time_mesure_seul"};  // its pick list
  static constexpr ControlName kStartTagLabel{
      "Label_balise_deb"};  // "balise de début (= ligne n°1)"
  static constexpr ControlName kStartTagField{"Edit_balise_deb"};
  static constexpr ControlName kEndTagLabel{"Label_balise_fin"};  // "balise de fin"
  static constexpr ControlName kEndTagField{"Edit_balise_fin"};
  static constexpr ControlName kFirstDataLineLabel{
      "Label_num_ligne_donnee"};  // "1ère donnée en ligne n°"
  static constexpr ControlName kFirstDataLineField{"Edit_num_ligne_donnee"};
  static constexpr ControlName kInputDecimalChoice{
      "RadioGroup_DECIMAL_SEPARATOR_entree"};                         // kept, never shown
  static constexpr ControlName kStationRuleLabel{"Label_f_station"};  // " nom de station"
  static constexpr ControlName kStationRuleField{"Edit_f_station"};
  static constexpr ControlName kFileDateRuleLabel{"Label_f_date_fichier"};  // "date (aaaa/mm/jj)"
  static constexpr ControlName kFileDateRuleField{"Edit_f_date_fichier"};
  static constexpr ControlName kFileDateRuleButton{"SpeedButton_f_date_fichier"};  // its pick list
  static constexpr ControlName kFileNameOptionalLabel{
      "Label_optionnel"};                                        // "optionnel (pour le tri ...)"
  static constexpr ControlName kHelpButton{"SpeedButton_help"};  // "help"
  static constexpr ControlName kHelpScreenButton{"SpeedButton_aide_plus"};   // "?+"
  static constexpr ControlName kHelpFramesButton{"SpeedButton_aide_moins"};  // "?-"
  static constexpr ControlName kColoursButton{"SpeedButton_couleurs"};       // "couleurs"
  static constexpr ControlName kUpdateButton{"SpeedButton_mise_a_jour"};     // "mise à jour"
  static constexpr ControlName kExitButton{"SpeedButton_exit"};              // "exit"
  static constexpr ControlName kLogoLabel{"Label_logo"};                     // the program's name

  // The output format zone: the fields the looks colour and the headings band.
  static constexpr ControlName kEditorNameField{"Edit_name_prog_blocnote"};  // "éditeur de texte"
  static constexpr ControlName kOutputNameField{"Edit_nom_fic_sortie"};  // "nom fichier de sortie"
  static constexpr ControlName kDecimalsField{"Edit_nb_decimale"};       // "décimales en sortie"
  static constexpr ControlName kNaEquivalencesField{"Edit_equiv_na"};    // "équivalence NA ;;"
  static constexpr ControlName kNaTextField{"Edit_NA"};                  // "NA =>"
  static constexpr ControlName kMinNaField{"Edit_min_na"};               // "Min => NA"
  static constexpr ControlName kMaxNaField{"Edit_max_na"};               // "Max => NA"
  static constexpr ControlName kAlternativeHeadingsField{"Edit_new_desc_colonne"};
  static constexpr ControlName kColumnsToExtractField{"Edit_col_cochee"};
  static constexpr ControlName kListColumnsButton{
      "Panel_button_colonnes"};  // "lister les colonnes"

  // Every control above, once.
  static constexpr std::array kAll{kListingButton,
                                   kGridButton,
                                   kProcessButton,
                                   kStopButton,
                                   kChartsButton,
                                   kProgressLabel,
                                   kDurationsLabel,
                                   kWaitLabel,
                                   kRemainingTimeLabel,
                                   kFileCountLabel,
                                   kDirectoryCountLabel,
                                   kFileNameLabel,
                                   kCurrentFileLabel,
                                   kCurrentSizeLabel,
                                   kTotalSizeLabel,
                                   kMeasureCountLabel,
                                   kMeasureColumnsLabel,
                                   kSmallestDateLabel,
                                   kLargestDateLabel,
                                   kFirstDateTimeLabel,
                                   kLastDateTimeLabel,
                                   kSheetNameLabel,
                                   kPreReadMemo,
                                   kHeadingsField,
                                   kSelectedNamesLabel,
                                   kLineCountLabel,
                                   kResultLineCountLabel,
                                   kLastStartLabel,
                                   kLastEndLabel,
                                   kLastStepLabel,
                                   kOutputColumnCountLabel,
                                   kPlacedRecordsLabel,
                                   kResultNameLabel,
                                   kOutputDirectoryLabel,
                                   kOutputDirectoryButton,
                                   kResultListControl,
                                   kResultViewControl,
                                   kMessageMemo,
                                   kTrackingPanel,
                                   kHelpMemo,
                                   kShutdownPanel,
                                   kShutdownLabel,
                                   kValuesViewControl,
                                   kDataDirectoryButton,
                                   kDataDirectoryLabel,
                                   kDescriptionDirectoryButton,
                                   kDescriptionDirectoryLabel,
                                   kClipboardButton,
                                   kExampleFileButton,
                                   kChooseDescriptionButton,
                                   kNewDescriptionButton,
                                   kSaveButton,
                                   kSaveAsButton,
                                   kDriveChangeButton,
                                   kDescriptionNameLabel,
                                   kMaskLabel,
                                   kMaskField,
                                   kDirectoryCountCaptionLabel,
                                   kWorkbookLabel,
                                   kWorkbookNameLabel,
                                   kSheetNumberLabel,
                                   kSheetNumberField,
                                   kHeadingLineLabel,
                                   kHeadingLineField,
                                   kDateTimeColumnLabel,
                                   kDateTimeColumnField,
                                   kDateTimePatternLabel,
                                   kDateTimePatternField,
                                   kDateTimePatternButton,
                                   kDateColumnLabel,
                                   kDateColumnField,
                                   kTimeColumnLabel,
                                   kTimeColumnField,
                                   kDatePatternLabel,
                                   kDatePatternField,
                                   kDatePatternButton,
                                   kTimePatternLabel,
                                   kTimePatternField,
                                   kTimePatternButton,
                                   kStartTagLabel,
                                   kStartTagField,
                                   kEndTagLabel,
                                   kEndTagField,
                                   kFirstDataLineLabel,
                                   kFirstDataLineField,
                                   kInputDecimalChoice,
                                   kStationRuleLabel,
                                   kStationRuleField,
                                   kFileDateRuleLabel,
                                   kFileDateRuleField,
                                   kFileDateRuleButton,
                                   kFileNameOptionalLabel,
                                   kHelpButton,
                                   kHelpScreenButton,
                                   kHelpFramesButton,
                                   kColoursButton,
                                   kUpdateButton,
                                   kExitButton,
                                   kLogoLabel,
                                   kEditorNameField,
                                   kOutputNameField,
                                   kDecimalsField,
                                   kNaEquivalencesField,
                                   kNaTextField,
                                   kMinNaField,
                                   kMaxNaField,
                                   kAlternativeHeadingsField,
                                   kColumnsToExtractField,
                                   kListColumnsButton};
};

// Two constants for one control would split its writers.
constexpr bool DistinctNames(const auto& names) {
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      if (names[i].text() == names[j].text()) return false;
  return true;
}
static_assert(DistinctNames(Controls::kAll), "a control has two constants");

}  // namespace varek::toolkit
