/*
 * Holds French wording as compile-time constants, with no logic. Each constant is a u8 literal, so
 * its bytes are UTF-8 whatever the compiler's execution character set, and accents such as those
 * in "Répertoire" survive. Constants at namespace scope have internal linkage, so several source
 * files can include them without duplicate definitions. Several hints also state input rules, so
 * their wording has to stay in step with the code that reads those fields.
 */
#pragma once
// The captions and hints of the description zone: the directories, the
// source, the description file, the layout fields, the file-name decoding
// and the right-hand column.

#include "toolkit/message_text.h"

namespace varek::ui::description_zone_texts {

using toolkit::Utf8Text;

// The three directories.
constexpr Utf8Text kDataDirectoryButton = u8"Répertoire des données";
constexpr Utf8Text kDescriptionDirectoryButton = u8"Répertoire des descriptions";
constexpr Utf8Text kOutputDirectoryButton = u8"Répertoire de sortie";

// The source.
constexpr Utf8Text kClipboardButton = u8"Presse-papier";
// The blanks at both ends and the doubled one in the middle are part of the string, here and in
// the other padded hints; trimming them changes the text handed to the screen.
constexpr Utf8Text kClipboardHint = u8"   données issues du   PRESSE  PAPIER   ";
constexpr Utf8Text kExampleFileButton = u8"Exemplaire de fichier de données";
constexpr Utf8Text kExampleFileHint =
    u8"exemplaire de fichier de données et répertoire des données";
constexpr Utf8Text kMaskLabel = u8"extension";
constexpr Utf8Text kRecursiveBox = u8"avec sous-dossiers";
constexpr Utf8Text kRecursiveHint = u8"  lecture récursive des sous-dossiers présents  ";
constexpr Utf8Text kDirectoryCountCaption = u8"nb de ces fichiers dans ce rép. :";
constexpr Utf8Text kDirectoryCountNone = u8"--";
constexpr Utf8Text kWorkbookLabel = u8"fichier Excel";
constexpr Utf8Text kSheetNumberLabel = u8"feuille n°";
constexpr Utf8Text kSheetNumberHint = u8" il faut Valider pour mettre à jour ";
constexpr Utf8Text kSheetName = u8"nom de la feuille";  // read by a screen reader

// The description file.
constexpr Utf8Text kChooseDescriptionButton = u8"Choix du fichier de description  *.dsc";
constexpr Utf8Text kNewDescriptionButton = u8"Nouveau";
constexpr Utf8Text kSaveDescriptionButton = u8"Enregistrer";
constexpr Utf8Text kSaveDescriptionHint = u8"enregistrer les modifications";
constexpr Utf8Text kSaveDescriptionAsButton = u8"Enregistrer sous ...";
// Each doubled backslash is one character in the text, which reads C:\:,D:\:... on the button.
constexpr Utf8Text kDriveChangeButton = u8"Changer C:\\:,D:\\:...";
constexpr Utf8Text kDriveChangeHint =
    u8"  VISUALISER ou MODIFIER le lecteur de tous les fichiers DSC    ";
constexpr Utf8Text kDescriptionNameHint =
    u8"une double-click édite le fichier dans l'éditeur de texte  ";

// The layout fields.
constexpr Utf8Text kHeadingsGroup = u8"intitulé de colonnes";
constexpr Utf8Text kWithHeadings = u8"avec";
constexpr Utf8Text kWithoutHeadings = u8"sans";
constexpr Utf8Text kHeadingLineLabel = u8"en ligne n°";
constexpr Utf8Text kDateTimeColumnsGroup = u8"date et heure";
constexpr Utf8Text kOneColumn = u8"1 colonne";
constexpr Utf8Text kTwoColumns = u8"2 colonnes";
constexpr Utf8Text kNumColDateTimeLabel = u8"n° de Col DATE/TIME";
constexpr Utf8Text kDateTimePatternLabel = u8"format date/heure";
constexpr Utf8Text kNumColDateLabel = u8"n° de Col DATE";
constexpr Utf8Text kDatePatternLabel = u8"format date";
constexpr Utf8Text kNumColTimeLabel = u8"n° de Col TIME";
constexpr Utf8Text kTimePatternLabel = u8"format heure";
// The order of the list counts, not the order of the columns in the file: "3,1" puts the text of
// column 3 first, then a space, then column 1. Adjacent literals are joined with nothing between
// them, so the blank after "dans" keeps the two words apart.
constexpr Utf8Text kDateTimeColumnHint =
    u8"  n° de colonne, ou liste (ex: 1,3,4,5,6) : les colonnes jointes par un espace, dans "
    u8"cet ordre, forment la date  ";
// Under the patterns: how the stamps are read and in which time zone.
constexpr Utf8Text kFlexibleReadingBox = u8"lecture souple des dates";
// In the first example the numbers 9, 03, 2009, 13, 16, 15 go in turn to jj, mm, aaaa, hh, mn, ss,
// so the one-digit day does no harm. In the second, 19910101 has no separators and is cut by the
// pattern's widths into 1991, 01 and 01. Note that mm is the month and mn the minutes.
constexpr Utf8Text kFlexibleReadingHint =
    u8"  date illisible par positions : ses nombres remplissent le format dans l'ordre "
    u8"(ex: 9/03/2009 13:16:15 pour jj/mm/aaaa hh:mn:ss, 19910101 pour aaaammjj)  ";
constexpr Utf8Text kMeasureZoneLabel = u8"fuseau des mesures";
// Three cases are promised here: an empty field leaves the hours as written, a filled one names
// the zone, and an offset inside the stamp wins over both. With UTC+01:00 in the field, a stamp
// ending in Z is still read as UTC.
constexpr Utf8Text kMeasureZoneHint =
    u8"  fuseau horaire des dates lues : vide = heures telles qu'écrites, UTC, UTC+01:00 ou "
    u8"un nom (ex: Europe/Paris, heure d'été comprise) ; un décalage écrit dans la date "
    u8"(Z, +01:00) prime  ";
// The pick-list buttons beside the pattern fields.
constexpr Utf8Text kPickListButton = u8"...";
constexpr Utf8Text kDateTimePickListName = u8"liste des formats date/heure";
constexpr Utf8Text kDatePickListName = u8"liste des formats date";
constexpr Utf8Text kTimePickListName = u8"liste des formats heure";
constexpr Utf8Text kFileDatePickListName = u8"liste des règles de date de fichier";
constexpr Utf8Text kDataPositionGroup = u8"données";
constexpr Utf8Text kByLineNumber = u8"n° de ligne";
constexpr Utf8Text kByTags = u8"balises";
constexpr Utf8Text kStartTagLabel = u8"balise de début (= ligne n°1)";
constexpr Utf8Text kEndTagLabel = u8"balise de fin";
constexpr Utf8Text kFirstDataLineLabel = u8"1ère donnée en ligne n°";
constexpr Utf8Text kColumnSeparatorGroup = u8"séparateur colonnes";
constexpr Utf8Text kTab = u8"Tabulation";
constexpr Utf8Text kSpace = u8"Espace";
constexpr Utf8Text kSemicolon = u8"Point-virgule";
constexpr Utf8Text kComma = u8"Virgule";
constexpr Utf8Text kInputDecimalSeparatorGroup = u8"séparateur décimal IN";
constexpr Utf8Text kDecimalComma = u8"virgule";
constexpr Utf8Text kDecimalPoint = u8"point";
constexpr Utf8Text kQuotedFieldsBox = u8"champs entre guillemets";
// With a semicolon as separator, "12;5" in quotes stays one field, 12;5, and "a""b" gives a"b. The
// backslashes only escape the quotes for the compiler and are not shown.
constexpr Utf8Text kQuotedFieldsHint =
    u8"  un champ entre \"...\" peut contenir le séparateur ; les guillemets sont ôtés et "
    u8"\"\" vaut \"  ";

// The file-name decoding.
constexpr Utf8Text kStationRuleLabel = u8" nom de station";
// The file name is cut at each underscore and the number picks one of the pieces as the station
// name.
constexpr Utf8Text kStationRuleHint = u8"n° du paquet séparé par le caractère _   ";
constexpr Utf8Text kFileDateRuleLabel = u8"date (aaaa/mm/jj)";
constexpr Utf8Text kFileDateRuleHint = u8"   inutile si le nombre de fichiers est petit   ";
constexpr Utf8Text kDecodingNote = u8"optionnel (pour le tri de listes de fichiers de données)";
constexpr Utf8Text kFileNameLabel = u8"nom de fichier";

// The right-hand column.
constexpr Utf8Text kManualButton = u8"help";
constexpr Utf8Text kHelpScreenButton = u8"?+";
constexpr Utf8Text kHelpScreenPlainButton = u8"?-";
constexpr Utf8Text kColoursButton = u8"couleurs";
constexpr Utf8Text kUpdateButton = u8"mise à jour";
constexpr Utf8Text kExitButton = u8"exit";
constexpr Utf8Text kLogo = u8"V a r e k";

}  // namespace varek::ui::description_zone_texts
