#pragma once
// The texts of the listing: its captions, the reasons and the closing
// message of the files it leaves out, and the questions of a bad first date.

#include "toolkit/message_text.h"

namespace varek::input::listing_texts {

using toolkit::Utf8Text;

// --- The listing's messages and file counts ---------------------------------------
// The mask and the data directory.
constexpr Utf8Text kNoFileMatchesMask = u8"aucun fichier ne correspond au filtre <{}>\n\n dans {}";
// The files found.
constexpr Utf8Text kFileCount = u8"{} fichier";
constexpr Utf8Text kFilesCount = u8"{} fichiers";
// The file's number and name.
constexpr Utf8Text kCurrentFile = u8"{}  {}";

// --- Captions of the file being pre-read ---------------------------------------
constexpr Utf8Text kOneDataColumn = u8"{} colonne de données";
constexpr Utf8Text kDataColumns = u8"{} colonnes de données";

// --- Files left out ------------------------------------------------------------
constexpr Utf8Text kNoClipboard = u8"presse-papier introuvable ou trop court";
constexpr Utf8Text kNoPreRead = u8"pré-lecture impossible";
// Tracking line: the file's path and the reason.
constexpr Utf8Text kFileLeftOut = u8"??? fichier {} : {} => fichier ignoré";
constexpr Utf8Text kOneFileLeftOut = u8"1 fichier ignoré par le listage";
constexpr Utf8Text kFilesLeftOut = u8"{} fichiers ignorés par le listage";
// Ends the closing message when it names only the first files.
constexpr Utf8Text kMoreInTracking = u8"\n... (la liste complète est dans le suivi)";

// --- A bad first date (the pattern, where the date was read, ...) ---------------
constexpr Utf8Text kFirstDateEmpty =
    u8"Problème de date de mesure vide\n\nformat actuel :\n{}\n    {}\n\n"
    u8"format proposé :\n{}   => (Oui)\n\nannuler le traitement => (Annuler)";
constexpr Utf8Text kFirstDateUnreadable =
    u8"-- Date de la 1ère mesure <{}>\n\n{}\n{}\n\n"
    u8"Problème de date : vérifier les paramètres de la colonne Date/Heure et son format \n\n"
    u8"1ères données en ligne {} ? : {}\n\n Ouvrir le fichier et annuler le traitement ?";

// --- Fields in double quotes -----------------------------------------------------
// The file's path and the line's number.
constexpr Utf8Text kUnclosedQuote = u8"guillemet jamais fermé dans {} ligne {}";

}  // namespace varek::input::listing_texts
