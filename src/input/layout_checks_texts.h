#pragma once
// The texts of the layout checks: the questions on a heading line that looks
// like data or a data line that looks like headings, and the one-column
// warning with its tracking lines.

#include "toolkit/message_text.h"

namespace varek::input::layout_checks_texts {

using toolkit::Utf8Text;

// --- Heading line or data line --------------------------------------------------
// The line's number and text.
constexpr Utf8Text kDataLineLooksLikeHeadings =
    u8"la ligne n°{} semble correspondre à des intitulés de colonnes..\n\n{}\n\n"
    u8" proposition => choisir l'option avec intitulé de colonnes et son n° de ligne\n\n"
    u8"     corriger  (Oui)\n\n     continuer (Annuler)";
// The line's number, its digits and letters, its text.
constexpr Utf8Text kHeadingLineLooksLikeData =
    u8"la ligne n°{}  ne semble pas correspondre à une suite d'intitulés de colonnes..\n\n"
    u8" le nombre de chiffres ({}) est supérieur au nombre de lettres ({})\n\n{}\n\n"
    u8" proposition => choisir l'option sans intitulé de colonnes\n\n"
    u8"     corriger  (Oui)\n\n     continuer (Annuler)";
// The heading line's number (and for the question, the first data line).
constexpr Utf8Text kHeadingShapeReason =
    u8"la ligne n°{} ne semble pas correspondre à une suite d'intitulés de colonnes";
constexpr Utf8Text kHeadingsShapedLikeData =
    u8"a- la ligne n°{}  ne semble pas correspondre à une suite d'intitulés de colonnes...\n\n"
    u8"{}\n\n proposition => choisir l'option sans intitulé de colonnes\n\n"
    u8"     corriger et relancer  (Oui)\n\n     ou annuler            (Annuler)";

// --- One column found: the warning's lines, also written to the tracking log ------------
// The separator's caption.
constexpr Utf8Text kSingleColumnTitle =
    u8"??? avec le séparateur de colonne => {} une seule colonne de détectée !!!        ";
constexpr Utf8Text kCheckSeparator = u8"  vérifier le séparateur de colonne en Entrée";
constexpr Utf8Text kCountHelp = u8"  Aide : décompte de la ligne <intitulés d'origine>";
constexpr Utf8Text kTabCount = u8"     {} tabulation(s)   ";
constexpr Utf8Text kSpaceCount = u8"     {} espace(s)";
constexpr Utf8Text kSemicolonCount = u8"     {} point-virgule(s)";
constexpr Utf8Text kCommaCount = u8"     {} virgule(s)";
constexpr Utf8Text kCheckColumnList = u8"  vérifier la liste des colonnes à extraire ci-dessous";
// The examined line.
constexpr Utf8Text kExaminedLine = u8"<{}>";

}  // namespace varek::input::layout_checks_texts
