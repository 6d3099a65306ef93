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

  // The period and the step, the grid list, the clickable dates, the
  // measurement offset and the clock drift.
  static constexpr ControlName kGridListControl{"ListBox_date_clean"};  // the time grid
  static constexpr ControlName kStartDatePicker{"DatePicker_deb"};
  static constexpr ControlName kStartTimePicker{"TimePicker_deb"};
  static constexpr ControlName kZeroStartTimeButton{"SpeedButton_deb"};  // "O"
  static constexpr ControlName kEndDatePicker{"DatePicker_fin"};
  static constexpr ControlName kEndTimePicker{"TimePicker_fin"};
  static constexpr ControlName kZeroEndTimeButton{"SpeedButton_fin"};                // "O"
  static constexpr ControlName kStepUnitTimeRadio{"RadioButton1_jour_mois_annee"};   // "hh:mn:ss"
  static constexpr ControlName kStepUnitDayRadio{"RadioButton2_jour_mois_annee"};    // "jour"
  static constexpr ControlName kStepUnitMonthRadio{"RadioButton3_jour_mois_annee"};  // "mois"
  static constexpr ControlName kStepUnitYearRadio{"RadioButton4_jour_mois_annee"};   // "année"
  static constexpr ControlName kDateTestAtMostRadio{
      "RadioButton1_actuel_ou_passee"};  // "(inf ou =)"
  static constexpr ControlName kDateTestStrictRadio{
      "RadioButton2_actuel_ou_passee"};  // "(inf strict)"
  static constexpr ControlName kOffsetNegativeRadio{"RadioButton_decalage_negatif"};
  static constexpr ControlName kOffsetPositiveRadio{"RadioButton_decalage_positif"};
  static constexpr ControlName kOffsetDaysSpin{"SpinEdit_decalage_jour"};
  static constexpr ControlName kOffsetDaysLabel{"Label_jours"};     // "jours"
  static constexpr ControlName kOffsetTimeLabel{"Label_decalage"};  // "heure:minute:seconde"
  static constexpr ControlName kDriftWrongTimeLabel{"Label_derive_erronee"};  // "heure erronée"
  static constexpr ControlName kDriftRealTimeLabel{"Label_derive_reelle"};    // "heure réelle"
  static constexpr ControlName kDriftStartLabel{"Label_debut_derive"};        // "début de dérive"
  static constexpr ControlName kDriftFindingLabel{"Label_constat_derive"};  // "constat de dérive"

  // The run's commands, the shutdown box and the result viewers.
  static constexpr ControlName kSavePartialButton{"SpeedButton_sauver"};  // "sauver ->"
  static constexpr ControlName kShutdownCheckBox{"CheckBox_arret_PC"};
  static constexpr ControlName kValuesOnlyButton{"SpeedButton_sans_col_datetime"};
  static constexpr ControlName kTrackingFileButton{"SpeedButton_fichier_suivi"};
  static constexpr ControlName kEditResultButton{"SpeedButton_editer"};  // "éditer =>"

  // The result viewers.
  static constexpr ControlName kValuesViewControl{
      "RichEdit_valeurs"};  // "sans col DateTime": the values only, over the result list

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
                                   kGridListControl,
                                   kStartDatePicker,
                                   kStartTimePicker,
                                   kZeroStartTimeButton,
                                   kEndDatePicker,
                                   kEndTimePicker,
                                   kZeroEndTimeButton,
                                   kStepUnitTimeRadio,
                                   kStepUnitDayRadio,
                                   kStepUnitMonthRadio,
                                   kStepUnitYearRadio,
                                   kDateTestAtMostRadio,
                                   kDateTestStrictRadio,
                                   kOffsetNegativeRadio,
                                   kOffsetPositiveRadio,
                                   kOffsetDaysSpin,
                                   kOffsetDaysLabel,
                                   kOffsetTimeLabel,
                                   kDriftWrongTimeLabel,
                                   kDriftRealTimeLabel,
                                   kDriftStartLabel,
                                   kDriftFindingLabel,
                                   kSavePartialButton,
                                   kShutdownCheckBox,
                                   kValuesOnlyButton,
                                   kTrackingFileButton,
                                   kEditResultButton,
                                   kValuesViewControl};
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
