#pragma once
// The texts of the record reading: its questions on a file's dates and
// columns, its tracking lines and the table's correction mark.

#include "toolkit/message_text.h"

namespace varek::engine::record_reader_texts {

using toolkit::Utf8Text;

// --- Questions ------------------------------------------------------------------------
// The row, the path, the line, its digits and its letters.
constexpr Utf8Text kFirstLineLooksLikeHeadings =
    u8"fichier {}\n{}\n\n"
    u8" il semble que la 1ère ligne de données soit une description de colonnes \n<{}>\n"
    u8" nb chiffres    = {}\n nb de lettrres = {}\n\n Annuler ce traitement ?";
constexpr Utf8Text kDateColumnWrong =
    u8"Problème de date : vérifier le n° de la colonne Date \n\n Annuler ce traitement ?";
// The field that holds a date.
constexpr Utf8Text kValueColumnHoldsDate =
    u8"Problème d'indice des colonnes à extraire : \n\nvérifier le n° des colonnes "
    u8"alphanumériques à extraire \n\n Annuler ce traitement ?\n\n{}";

// --- Tracking lines and the table ---------------------------------------------------------
// The path and why its data lines are not found.
constexpr Utf8Text kNoDataRead = u8"??? fichier {} : {} => aucune donnée lue";
constexpr Utf8Text kColumnsToExtract = u8" colonnes à extraire :";
// The line's number and its stamp.
constexpr Utf8Text kDayAdded = u8"{} : + 1j à {}";
constexpr Utf8Text kSecondAdded = u8"{} : + 1s à {}";
// A stamp in the hour that the stamps' zone skips when summer time starts.
constexpr Utf8Text kSkippedHour =
    u8"{} : heure inexistante (passage à l'heure d'été), lue à "
    u8"l'heure d'hiver : {}";
// The file's count of such stamps.
constexpr Utf8Text kSkippedHourCount = u8"nb heure inexistante = {}";
constexpr Utf8Text kCorrectionToDo = u8"à faire";
// The path and the line's number of a record with a quote never closed.
constexpr Utf8Text kUnclosedQuoteRejected =
    u8"guillemet jamais fermé dans {} ligne {} => ligne rejetée";
// The records rejected so in a file.
constexpr Utf8Text kUnclosedQuoteCount = u8"nb guillemets non fermés = {}";

}  // namespace varek::engine::record_reader_texts
