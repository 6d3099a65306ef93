#pragma once
// The names of the main window's controls that the workflows write, one
// constant each, grouped by the zone of the window they sit in. A control is
// addressed by its constant only: ControlName cannot be made from a text
// outside this table, so a mistyped control does not compile and a search
// for a constant finds every writer of that control. The Qt window binds its
// widgets by the same constants (ControlName::text() is the widget's name).
//
// The texts: a description field's widget is named after its key less the
// property ("Edit_num_col_date"); its label is "Label_" and the name without
// its first word ("Label_num_col_date"), its pick-list button "SpeedButton_"
// and the same; an option button of a choice field is the field's name, "_"
// and its index ("RadioGroup_datetime_nb_col_1"). Any other control is a
// prefix for its kind ("Label_", "SpeedButton_", "CheckBox_", "Panel_") and a
// short word of its caption ("Panel_couleurs").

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

  // Start-up, leaving and the period controls.
  static constexpr ControlName kPleaseWaitLabel{"Label_patientez"};  // "patientez..." at start-up
  static constexpr ControlName kDataDirectoryLabel{"Label_repertoire"};  // "répertoire données"
  static constexpr ControlName kDescriptionDirectoryLabel{
      "Label_rep_description"};                             // "répertoire description"
  static constexpr ControlName kMinNaField{"Edit_min_na"};  // "Min => NA"
  static constexpr ControlName kMaxNaField{"Edit_max_na"};  // "Max => NA"
  static constexpr ControlName kInputDecimalChoice{
      "RadioGroup_DECIMAL_SEPARATOR_entree"};  // hidden: numbers read with the computer's
  static constexpr ControlName kStartTextLabel{"Label_temps_deb"};            // the period's start
  static constexpr ControlName kEndTextLabel{"Label_temps_fin"};              // the period's end
  static constexpr ControlName kStartWeekdayLabel{"Label_jour_semaine_deb"};  // its weekday
  static constexpr ControlName kEndWeekdayLabel{"Label_jour_semaine_fin"};    // its weekday
  static constexpr ControlName kStepTimePicker{"TimePicker_pas"};             // unit hh:mn:ss
  static constexpr ControlName kStepTimeCaption{"Label57"};         // "heure:minute:seconde"
  static constexpr ControlName kZeroStepButton{"SpeedButton_pas"};  // "O" of the step time
  static constexpr ControlName kStepCountSpinBox{
      "SpinEdit_pas_jour_mois_annee"};                     // units jour, mois, année
  static constexpr ControlName kStepUnitLabel{"Label56"};  // "jour", "mois" or "année"
  // The window's looks: the groups the description shows or hides, the
  // offset and drift controls, the save buttons, the tracking window, the
  // colour panel and every control the program colours reach.
  static constexpr ControlName kMainWindow{"Form1"};
  static constexpr ControlName kChartsWindow{"Form2"};
  static constexpr ControlName kMaskLabel{"Label_masque"};  // "extension"
  static constexpr ControlName kMaskField{"Edit_masque"};
  static constexpr ControlName kClipboardButton{"SpeedButton_presse_papier"};  // "Presse-papier"
  static constexpr ControlName kWorkbookLabel{"Label_fichier_excel"};          // "fichier Excel"
  static constexpr ControlName kWorkbookNameLabel{"Label_nom_fic_excel"};     // the workbook's name
  static constexpr ControlName kSheetNumberLabel{"Label_num_feuille_excel"};  // "feuille n°"
  static constexpr ControlName kSheetNumberField{"Edit_num_feuille_excel"};
  static constexpr ControlName kStationRuleLabel{"Label_f_station"};  // " nom de station"
  static constexpr ControlName kStationRuleField{"Edit_f_station"};
  static constexpr ControlName kFileDateRuleLabel{"Label_f_date_fichier"};  // "date (aaaa/mm/jj)"
  static constexpr ControlName kFileDateRuleField{"Edit_f_date_fichier"};
  static constexpr ControlName kFileDateRuleButton{"SpeedButton_f_date_fichier"};  // its pick list
  static constexpr ControlName kFileNameOptionalLabel{"Label_optionnel"};  // "optionnel (pour ...)"
  static constexpr ControlName kDateTimeColumnLabel{"Label_num_col_datetime"};
  static constexpr ControlName kDateTimeColumnField{"Edit_num_col_datetime"};
  static constexpr ControlName kDateTimePatternLabel{"Label_format_datetime_mesure"};
  static constexpr ControlName kDateTimePatternField{"Edit_format_datetime_mesure"};
  static constexpr ControlName kDateTimePatternButton{"SpeedButton_format_datetime_mesure"};
  static constexpr ControlName kDateColumnLabel{"Label_num_col_date"};
  static constexpr ControlName kDateColumnField{"Edit_num_col_date"};
  static constexpr ControlName kTimeColumnLabel{"Label_num_col_time"};
  static constexpr ControlName kTimeColumnField{"Edit_num_col_time"};
  static constexpr ControlName kDatePatternLabel{"Label_format_date_mesure_seule"};
  static constexpr ControlName kDatePatternField{"Edit_format_date_mesure_seule"};
  static constexpr ControlName kDatePatternButton{"SpeedButton_format_date_mesure_seule"};
  static constexpr ControlName kTimePatternLabel{"Label_format_time_mesure_seul"};
  static constexpr ControlName kTimePatternField{"Edit_format_time_mesure_seul"};
  static constexpr ControlName kTimePatternButton{"SpeedButton_format_time_mesure_seul"};
  static constexpr ControlName kMeasureZoneField{"Edit_fuseau_mesures"};  // the stamps' zone
  static constexpr ControlName kOutputZoneField{"Edit_fuseau_sortie"};    // the results' zone
  static constexpr ControlName kDatePickList{"ListBox_date"};             // the date-only patterns
  static constexpr ControlName kDateTimePickList{"ListBox_date_heure"};
  static constexpr ControlName kTimePickList{"ListBox_heure"};
  static constexpr ControlName kFileDatePickList{"ListBox_date_fic"};
  static constexpr ControlName kStartTagLabel{"Label_balise_deb"};
  static constexpr ControlName kStartTagField{"Edit_balise_deb"};
  static constexpr ControlName kEndTagLabel{"Label_balise_fin"};
  static constexpr ControlName kEndTagField{"Edit_balise_fin"};
  static constexpr ControlName kFirstDataLineLabel{"Label_num_ligne_donnee"};
  static constexpr ControlName kFirstDataLineField{"Edit_num_ligne_donnee"};
  static constexpr ControlName kHeadingLineLabel{"Label_num_ligne_intitule_col"};  // "en ligne n°"
  static constexpr ControlName kHeadingLineField{"Edit_num_ligne_intitule_col"};
  static constexpr ControlName kOffsetTimePicker{"TimePicker_decalage"};
  static constexpr ControlName kOffsetTimeLabel{"Label_decalage"};  // "heure:minute:seconde"
  static constexpr ControlName kOffsetDaysSpin{"SpinEdit_decalage_jour"};
  static constexpr ControlName kOffsetDaysLabel{"Label_jours"};  // "jours"
  static constexpr ControlName kOffsetNegativeRadio{"RadioButton_decalage_negatif"};
  static constexpr ControlName kOffsetPositiveRadio{"RadioButton_decalage_positif"};
  static constexpr ControlName kDriftWrongTimePicker{"TimePicker_derive_erronee"};
  static constexpr ControlName kDriftWrongTimeLabel{"Label_derive_erronee"};  // "heure erronée"
  static constexpr ControlName kDriftTrueTimePicker{"TimePicker_derive_reelle"};
  static constexpr ControlName kDriftRealTimeLabel{"Label_derive_reelle"};  // "heure réelle"
  static constexpr ControlName kDriftFoundPicker{"DateTimePicker_constat_derive"};
  static constexpr ControlName kDriftFindingLabel{"Label_constat_derive"};  // "constat de dérive"
  static constexpr ControlName kDriftStartPicker{"DateTimePicker_debut_derive"};
  static constexpr ControlName kDriftStartLabel{"Label_debut_derive"};  // "début de dérive"
  static constexpr ControlName kOutputNameField{"Edit_nom_fic_sortie"};
  static constexpr ControlName kAlternativeHeadingsField{"Edit_new_desc_colonne"};
  static constexpr ControlName kColumnsToExtractField{"Edit_col_cochee"};
  static constexpr ControlName kDecimalsField{"Edit_nb_decimale"};
  static constexpr ControlName kNaEquivalencesField{"Edit_equiv_na"};
  static constexpr ControlName kNaTextField{"Edit_NA"};
  static constexpr ControlName kEditorNameField{"Edit_name_prog_blocnote"};
  static constexpr ControlName kGridListControl{"ListBox_date_clean"};  // the time grid
  static constexpr ControlName kFileTableControl{"StringGrid1"};
  static constexpr ControlName kTrackingMemo{"Memo5"};
  static constexpr ControlName kPreviewMemo{"Memo6"};  // over Memo1
  static constexpr ControlName kStartDatePicker{"DatePicker_deb"};
  static constexpr ControlName kStartTimePicker{"TimePicker_deb"};
  static constexpr ControlName kEndDatePicker{"DatePicker_fin"};
  static constexpr ControlName kEndTimePicker{"TimePicker_fin"};
  static constexpr ControlName kDirectoryChooserPanel{"Panel_repertoire"};
  static constexpr ControlName kStationPanel{"Panel_coche"};  // "Sélection par station ..."
  static constexpr ControlName kTrackingPanelButton{"Panel_button_suivi"};  // "fenêtre de suivi"
  static constexpr ControlName kListColumnsButton{"Panel_button_colonnes"};
  static constexpr ControlName kSaveButton{"SpeedButton_Enregistrer_dsc"};        // "Enregistrer"
  static constexpr ControlName kSaveAsButton{"SpeedButton_enreg_description"};    // "... sous ..."
  static constexpr ControlName kTrackingCloseButton{"SpeedButton_fermer_suivi"};  // "X"
  static constexpr ControlName kTrackingClearButton{"SpeedButton_clear"};         // "clear"
  static constexpr ControlName kTrackingSmallButton{"RadioButton_fen_suivi_petite"};
  static constexpr ControlName kTrackingLargeButton{"RadioButton_fen_suivi_grande"};
  static constexpr ControlName kColourPanel{"Panel_couleurs"};  // "modifier les couleurs ..."
  static constexpr ControlName kColoursButton{"SpeedButton_couleurs"};             // "couleurs"
  static constexpr ControlName kBackgroundColourButton{"SpeedButton_fond"};        // "de fond"
  static constexpr ControlName kButtonsColourButton{"SpeedButton_boutons"};        // "des boutons"
  static constexpr ControlName kLightGreenColourButton{"SpeedButton_vert_clair"};  // "vert_clair"
  static constexpr ControlName kAquaColourButton{"SpeedButton_aqua"};              // "aqua"
  static constexpr ControlName kPaletteChoice{"RadioGroup_coul_nb"};
  // The other framed command buttons.
  static constexpr ControlName kExitButton{"SpeedButton_exit"};
  static constexpr ControlName kDataDirectoryButton{"SpeedButton_choix_rep_donnee"};
  static constexpr ControlName kDescriptionDirectoryButton{"SpeedButton_choix_rep_desc"};
  static constexpr ControlName kExampleFileButton{"SpeedButton_choix_fic_donnee"};
  static constexpr ControlName kChooseDescriptionButton{"SpeedButton_desc_bd"};
  static constexpr ControlName kNewDescriptionButton{"SpeedButton_nouveau_dsc"};
  static constexpr ControlName kHelpButton{"SpeedButton_help"};              // "help"
  static constexpr ControlName kHelpScreenButton{"SpeedButton_aide_plus"};   // "?+"
  static constexpr ControlName kHelpFramesButton{"SpeedButton_aide_moins"};  // "?-"
  static constexpr ControlName kEraseUpButton{"SpeedButton_effacer_haut"};
  static constexpr ControlName kEraseDownButton{"SpeedButton_effacer_bas"};
  static constexpr ControlName kRemoveOutsideButton{"SpeedButton_sup_hors_intervalle"};
  static constexpr ControlName kWholeTableButton{"SpeedButton_reaf_tableau"};
  static constexpr ControlName kSavePartialButton{"SpeedButton_sauver"};  // "sauver ->"
  static constexpr ControlName kZeroStartTimeButton{"SpeedButton_deb"};   // "O" of the start
  static constexpr ControlName kZeroEndTimeButton{"SpeedButton_fin"};     // "O" of the end
  static constexpr ControlName kValuesOnlyButton{"SpeedButton_sans_col_datetime"};
  static constexpr ControlName kTrackingFileButton{"SpeedButton_fichier_suivi"};
  static constexpr ControlName kEditResultButton{"SpeedButton_editer"};  // "éditer =>"
  static constexpr ControlName kDriveChangeButton{"SpeedButton_changer"};
  static constexpr ControlName kEraseSelectionButton{"SpeedButton_effacer_selection"};
  static constexpr ControlName kUpdateButton{"SpeedButton_mise_a_jour"};

  // The step unit and the date test.
  static constexpr ControlName kStepUnitTimeRadio{"RadioButton1_jour_mois_annee"};   // "hh:mn:ss"
  static constexpr ControlName kStepUnitDayRadio{"RadioButton2_jour_mois_annee"};    // "jour"
  static constexpr ControlName kStepUnitMonthRadio{"RadioButton3_jour_mois_annee"};  // "mois"
  static constexpr ControlName kStepUnitYearRadio{"RadioButton4_jour_mois_annee"};   // "année"
  static constexpr ControlName kDateTestAtMostRadio{
      "RadioButton1_actuel_ou_passee"};  // "(inf ou =)"
  static constexpr ControlName kDateTestStrictRadio{
      "RadioButton2_actuel_ou_passee"};  // "(inf strict)"

  // "éteindre le PC à la fin du traitement ".
  static constexpr ControlName kShutdownCheckBox{"CheckBox_arret_PC"};

  // The result viewers.
  static constexpr ControlName kValuesViewControl{
      "RichEdit_valeurs"};  // "sans col DateTime": the values only, over the result list

  // The listing zone's two boxes.
  static constexpr ControlName kLargeTableBox{"CheckBox_grand_tableau"};  // "grand Tableau"
  static constexpr ControlName kNoConfirmationBox{
      "CheckBox_sans_confirmation"};  // "sans confirmation"

  // The description zone's own labels: the description name and the logo.
  static constexpr ControlName kDescriptionNameLabel{
      "Label_description_bd"};                            // the name, bold blue
  static constexpr ControlName kLogoLabel{"Label_logo"};  // the program's name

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
                                   kLargeTableBox,
                                   kNoConfirmationBox,
                                   kFileTableControl,
                                   kEraseSelectionButton,
                                   kEraseUpButton,
                                   kEraseDownButton,
                                   kRemoveOutsideButton,
                                   kWholeTableButton,
                                   kTrackingMemo,
                                   kTrackingPanelButton,
                                   kTrackingCloseButton,
                                   kTrackingClearButton,
                                   kTrackingSmallButton,
                                   kTrackingLargeButton,
                                   kColourPanel,
                                   kBackgroundColourButton,
                                   kButtonsColourButton,
                                   kLightGreenColourButton,
                                   kAquaColourButton,
                                   kPaletteChoice,
                                   kPleaseWaitLabel,
                                   kDataDirectoryLabel,
                                   kDescriptionDirectoryLabel,
                                   kMinNaField,
                                   kMaxNaField,
                                   kInputDecimalChoice,
                                   kStartTextLabel,
                                   kEndTextLabel,
                                   kStartWeekdayLabel,
                                   kEndWeekdayLabel,
                                   kStepTimePicker,
                                   kStepTimeCaption,
                                   kZeroStepButton,
                                   kStepCountSpinBox,
                                   kStepUnitLabel,
                                   kMainWindow,
                                   kChartsWindow,
                                   kMaskLabel,
                                   kMaskField,
                                   kClipboardButton,
                                   kWorkbookLabel,
                                   kWorkbookNameLabel,
                                   kSheetNumberLabel,
                                   kSheetNumberField,
                                   kStationRuleLabel,
                                   kStationRuleField,
                                   kFileDateRuleLabel,
                                   kFileDateRuleField,
                                   kFileDateRuleButton,
                                   kFileNameOptionalLabel,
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
                                   kMeasureZoneField,
                                   kOutputZoneField,
                                   kDatePickList,
                                   kDateTimePickList,
                                   kTimePickList,
                                   kFileDatePickList,
                                   kStartTagLabel,
                                   kStartTagField,
                                   kEndTagLabel,
                                   kEndTagField,
                                   kFirstDataLineLabel,
                                   kFirstDataLineField,
                                   kHeadingLineLabel,
                                   kHeadingLineField,
                                   kOffsetTimePicker,
                                   kOffsetTimeLabel,
                                   kOffsetDaysSpin,
                                   kOffsetDaysLabel,
                                   kOffsetNegativeRadio,
                                   kOffsetPositiveRadio,
                                   kDriftWrongTimePicker,
                                   kDriftWrongTimeLabel,
                                   kDriftTrueTimePicker,
                                   kDriftRealTimeLabel,
                                   kDriftFoundPicker,
                                   kDriftFindingLabel,
                                   kDriftStartPicker,
                                   kDriftStartLabel,
                                   kOutputNameField,
                                   kAlternativeHeadingsField,
                                   kColumnsToExtractField,
                                   kDecimalsField,
                                   kNaEquivalencesField,
                                   kNaTextField,
                                   kEditorNameField,
                                   kGridListControl,
                                   kPreviewMemo,
                                   kStartDatePicker,
                                   kStartTimePicker,
                                   kEndDatePicker,
                                   kEndTimePicker,
                                   kDirectoryChooserPanel,
                                   kStationPanel,
                                   kListColumnsButton,
                                   kSaveButton,
                                   kSaveAsButton,
                                   kColoursButton,
                                   kExitButton,
                                   kDataDirectoryButton,
                                   kDescriptionDirectoryButton,
                                   kExampleFileButton,
                                   kChooseDescriptionButton,
                                   kNewDescriptionButton,
                                   kHelpButton,
                                   kHelpScreenButton,
                                   kHelpFramesButton,
                                   kSavePartialButton,
                                   kZeroStartTimeButton,
                                   kZeroEndTimeButton,
                                   kValuesOnlyButton,
                                   kTrackingFileButton,
                                   kEditResultButton,
                                   kDriveChangeButton,
                                   kUpdateButton,
                                   kStepUnitTimeRadio,
                                   kStepUnitDayRadio,
                                   kStepUnitMonthRadio,
                                   kStepUnitYearRadio,
                                   kDateTestAtMostRadio,
                                   kDateTestStrictRadio,
                                   kShutdownCheckBox,
                                   kValuesViewControl,
                                   kDescriptionNameLabel,
                                   kLogoLabel};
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
