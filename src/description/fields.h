#pragma once
// The fields of the data description named as typed constants, so that a
// mistyped field does not compile. Each constant is named after its key, the
// name of the main window's control that shows the field, less the property
// the key ends with (".text", ".Checked", ".caption", "_ItemIndex",
// ".ItemIndex"): fields::Edit_num_ligne_donnee is "Edit_num_ligne_donnee.text".
// The key texts are written here only; the field table is made of these
// constants and checks at compile time that row n holds field n, so each
// constant names exactly one row. Lookup by key text is left to the reading
// of a description file (findField).

#include <compare>
#include <string_view>

namespace varek::description {

// A field of the description: its line in the description file (1 to 62,
// then the optional fields from 63) and its key.
struct Field {
  int number;
  std::string_view key;

  friend constexpr bool operator==(Field a, Field b) { return a.number == b.number; }
  friend constexpr auto operator<=>(Field a, Field b) { return a.number <=> b.number; }
};

namespace fields {

inline constexpr Field CheckBox_aide_flottante{1, "CheckBox_aide_flottante.Checked"};
inline constexpr Field CheckBox_car_null{2, "CheckBox_car_null.Checked"};
inline constexpr Field CheckBox_col_cochee{3, "CheckBox_col_cochee.Checked"};
inline constexpr Field CheckBox_correction_si_t1egalt2{4,
                                                       "CheckBox_correction_si_t1egalt2.Checked"};
inline constexpr Field CheckBox_correction_si_t1supt2{5, "CheckBox_correction_si_t1supt2.Checked"};
inline constexpr Field CheckBox_inc_nom{6, "CheckBox_inc_nom.Checked"};
inline constexpr Field CheckBox_int_col_alternatif{7, "CheckBox_int_col_alternatif.Checked"};
inline constexpr Field CheckBox_prelire_tous{8, "CheckBox_prelire_tous.Checked"};
inline constexpr Field CheckBox_recursif{9, "CheckBox_recursif.Checked"};
inline constexpr Field CheckBox_post_traitement{10, "CheckBox_post_traitement.Checked"};
inline constexpr Field CheckBox_decalage_actif{11, "CheckBox_decalage_actif.Checked"};
inline constexpr Field CheckBox_derive_active{12, "CheckBox_derive_active.Checked"};
inline constexpr Field dossier_choisi_sortie{13, "dossier_choisi_sortie"};
inline constexpr Field dossier_choisi{14, "dossier_choisi"};
inline constexpr Field dossier_description{15, "dossier_description"};
inline constexpr Field Edit_balise_deb{16, "Edit_balise_deb.text"};
inline constexpr Field Edit_balise_fin{17, "Edit_balise_fin.text"};
inline constexpr Field Edit_col_cochee{18, "Edit_col_cochee.text"};
inline constexpr Field Edit_equiv_na{19, "Edit_equiv_na.text"};
inline constexpr Field Edit_f_date_fichier{20, "Edit_f_date_fichier.text"};
inline constexpr Field Edit_f_station{21, "Edit_f_station.text"};
inline constexpr Field Edit_format_date_mesure_seule{22, "Edit_format_date_mesure_seule.text"};
inline constexpr Field Edit_format_datetime_mesure{23, "Edit_format_datetime_mesure.text"};
inline constexpr Field Edit_format_time_mesure_seul{24, "Edit_format_time_mesure_seul.text"};
inline constexpr Field Edit_masque{25, "Edit_masque.text"};
inline constexpr Field Edit_max_na{26, "Edit_max_na.text"};
inline constexpr Field Edit_min_na{27, "Edit_min_na.text"};
inline constexpr Field Edit_NA{28, "Edit_NA.text"};
inline constexpr Field Edit_name_prog_blocnote{29, "Edit_name_prog_blocnote.text"};
inline constexpr Field Edit_nb_decimale{30, "Edit_nb_decimale.text"};
inline constexpr Field Edit_new_desc_colonne{31, "Edit_new_desc_colonne.text"};
inline constexpr Field Edit_nom_fic_sortie{32, "Edit_nom_fic_sortie.text"};
inline constexpr Field Edit_num_col_date{33, "Edit_num_col_date.text"};
inline constexpr Field Edit_num_col_datetime{34, "Edit_num_col_datetime.text"};
inline constexpr Field Edit_num_col_time{35, "Edit_num_col_time.text"};
inline constexpr Field Edit_num_feuille_excel{36, "Edit_num_feuille_excel.text"};
inline constexpr Field Edit_num_ligne_donnee{37, "Edit_num_ligne_donnee.text"};
inline constexpr Field Edit_num_ligne_intitule_col{38, "Edit_num_ligne_intitule_col.text"};
inline constexpr Field Edit_nmax_lacune{39, "Edit_nmax_lacune.text"};
inline constexpr Field Label_nom_feuille{40, "Label_nom_feuille.caption"};
inline constexpr Field Label_nom_fic_excel{41, "Label_nom_fic_excel.caption"};
inline constexpr Field RadioButton_decalage_negatif{42, "RadioButton_decalage_negatif.Checked"};
inline constexpr Field RadioButton_decalage_positif{43, "RadioButton_decalage_positif.Checked"};
inline constexpr Field RadioGroup_avec_sans_intitule{44, "RadioGroup_avec_sans_intitule_ItemIndex"};
inline constexpr Field RadioGroup_coul_nb{45, "RadioGroup_coul_nb.ItemIndex"};
inline constexpr Field RadioGroup_datetime_nb_col{46, "RadioGroup_datetime_nb_col_ItemIndex"};
inline constexpr Field RadioGroup_DECIMAL_SEPARATOR_entree{
    47, "RadioGroup_DECIMAL_SEPARATOR_entree_ItemIndex"};
inline constexpr Field RadioGroup_DECIMAL_SEPARATOR_sortie{
    48, "RadioGroup_DECIMAL_SEPARATOR_sortie_ItemIndex"};
inline constexpr Field RadioGroup_methode{49, "RadioGroup_methode_ItemIndex"};
inline constexpr Field RadioGroup_numlig_balise{50, "RadioGroup_numlig_balise_ItemIndex"};
inline constexpr Field RadioGroup_separateur_colonne{51, "RadioGroup_separateur_colonne_ItemIndex"};
inline constexpr Field RadioGroup_separateur_sortie{52, "RadioGroup_separateur_sortie_ItemIndex"};
inline constexpr Field suite_coche_liste_graph_deriv{53, "suite_coche_liste_graph_deriv"};
inline constexpr Field suite_coche_liste_graph{54, "suite_coche_liste_graph"};
inline constexpr Field TimePicker_decalage{55, "TimePicker_decalage"};
inline constexpr Field TimePicker_derive_reelle{56, "TimePicker_derive_reelle"};
inline constexpr Field TimePicker_derive_erronee{57, "TimePicker_derive_erronee"};
inline constexpr Field DateTimePicker_constat_derive{58, "DateTimePicker_constat_derive"};
inline constexpr Field DateTimePicker_debut_derive{59, "DateTimePicker_debut_derive"};
inline constexpr Field Label_min_dsc{60, "Label_min_dsc.caption"};
inline constexpr Field Label_max_dsc{61, "Label_max_dsc.caption"};
inline constexpr Field Label_pas_dsc{62, "Label_pas_dsc.caption"};

// The reading options added after the 62 fields of the original layout: a
// description file holds their lines only when they differ from their
// defaults, so that a description that uses none of them is written as before.
inline constexpr Field CheckBox_lecture_souple{63, "CheckBox_lecture_souple.Checked"};
inline constexpr Field CheckBox_guillemets{64, "CheckBox_guillemets.Checked"};
inline constexpr Field Edit_fuseau_mesures{65, "Edit_fuseau_mesures.text"};
inline constexpr Field Edit_fuseau_sortie{66, "Edit_fuseau_sortie.text"};

}  // namespace fields

}  // namespace varek::description
