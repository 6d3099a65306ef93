#pragma once
// The texts of the columns' determination: the reasons of the files it
// leaves out, its warnings and questions on the headings, and the tidying of
// the columns to extract.

#include "toolkit/message_text.h"

namespace varek::input::columns_texts {

using toolkit::Utf8Text;

// --- Reasons of the files left out -------------------------------------------------
// The separator's caption.
constexpr Utf8Text kSingleColumn = u8"une seule colonne détectée avec le séparateur {}";
constexpr Utf8Text kAlternativeCountReason =
    u8"nombre de colonnes alternatives ({}) différent du nombre original ({})";
constexpr Utf8Text kHeadingLineZeroReason = u8"n° de ligne des intitulés nul";
// The column and the file's column count.
constexpr Utf8Text kStampColumnBeyondReason =
    u8"colonne {} de « n° de Col DATE/TIME » absente du fichier ({} colonnes)";

// --- A stamp column beyond the file's columns ------------------------------------------
// The column, the list of "n° de Col DATE/TIME", the file's column count and path.
constexpr Utf8Text kStampColumnBeyond =
    u8" n° de Col DATE/TIME : la colonne {} de la liste <{}>\n\n"
    u8" dépasse les {} colonnes du fichier\n\n{}\n\n => corriger la liste des colonnes";

// --- Alternative headings whose count differs from the file's ---------------------------
// The counts, the alternative and the original headings, the separator's caption.
constexpr Utf8Text kAlternativeCountSpaced =
    u8" le nombre de colonnes alternatives ({}) est différent\n\n du nombre original ({})\n\n"
    u8"{}\n\n{}\n\n => vérifier la similitude . . .\n\n"
    u8"   ou effacer les intitulés alternatifs\n\n   ou le séparateur ({})";
// The counts, the separator's caption.
constexpr Utf8Text kAlternativeCount =
    u8" le nombre de colonnes alternatives ({}) est différent\n\n du nombre original ({})\n\n"
    u8" => vérifier la similitude ...\n\n"
    u8"   ou effacer les intitulés alternatifs\n\n   ou le séparateur ({})";

// --- Space-separated headings against the data line ----------------------------------
// The separator's caption, the heading count and line, the data count and
// line, the corrected count and line.
constexpr Utf8Text kSpacedCountMismatch =
    u8"1- Valider et LISTER\n\nAvec le séparateur {}\n"
    u8"le nombre de colonnes détectées entre intitulé et données est différent\n\n"
    u8"nb col (intitulé) = {}\n{}\nnb col (données)  = {}\n{}\n\n"
    u8" la ligne d'intitulés corrigée suivante contient {} colonnes\n{}\n\n"
    u8" Juste stopper le traitement ===> ( Ok )\n\n"
    u8" Stopper le traitement et utiliser la ligne corrigée alternative => (Oui)";
// The heading count and line, the corrected count and line, the data count.
constexpr Utf8Text kOverwriteOriginalHeadings =
    u8"1- Valider et LISTER\n\n     écraser les intitulés originaux contenant {} colonnes\n{}\n\n"
    u8"     avec la correction contenant {} colonnes\n{}\n\n"
    u8"     ce qui serait en accord avec les {} de colonnes de données  => (Oui)";

// --- Heading line and column names ---------------------------------------------------
constexpr Utf8Text kHeadingLineZero =
    u8"??? le n° de ligne des intitulés de colonnes semble être nul\n\n => sélectionner "
    u8"l'option sans intitulé de colonne ...\n\n   le fichier sera ouvert dans le blocnote";
// The columns to extract before and after.
constexpr Utf8Text kDateColumnRemoved =
    u8" Il a fallu enlever le n° de la colonne date/time de la liste des colonnes à "
    u8"extraire\n\n  de <{}>\n\n   à <{}>";
// The column names found.
constexpr Utf8Text kNoColumnDetected =
    u8" le nombre de colonnes détectées est nul :\n\n<{}>\n\n  vérifier les intitulés "
    u8"alternatifs...";
// The file's headings, the alternative headings.
constexpr Utf8Text kRestoreOriginalHeadings =
    u8" récupérer l'intitulé de colonne d'orignine ?\n<{}>\nen place de :\n<{}>";

}  // namespace varek::input::columns_texts
