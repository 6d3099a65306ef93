/*
 * Holds the messages that the parser in batch_options.cpp reports and the help that BatchUsage
 * returns. The parser passes one argument for each {}, in the order of the places, so rewording a
 * text must keep their number and order. Some limits are filled in from constants, while others,
 * such as 400, are written out here and must follow the checks by hand; the help also spells out
 * the default line limit and the largest job count. The help is a raw string: quotes may stand in
 * it freely, but a closing parenthesis directly followed by a quote would end it.
 */
#pragma once
// The texts of varek-batch's command line, in UTF-8 as it prints them: the
// usage errors and the help.

#include "toolkit/message_text.h"

namespace varek::cli::batch_options_texts {

using toolkit::Utf8Text;

// --- Usage errors (the argument as given follows where a place is) -----------------------
constexpr Utf8Text kNoDescription = u8"il manque le fichier de description";
// Reported once all arguments are read, so the order of the two options doesn't matter. The N is
// literal text, not a place to fill.
constexpr Utf8Text kUnitWithoutStep = u8"--unit demande --step N";
// Also given when the two dates are equal, but not when only one of them is on the command line.
constexpr Utf8Text kEndBeforeStart =
    u8"la date de fin (--end) doit suivre la date de début (--start)";
// The place receives the extra path, not the one already kept: "a.dsc b.dsc" names b.dsc.
constexpr Utf8Text kSecondDescription =
    u8"un seul fichier de description est attendu (« {} » en trop)";
// The option's name.
constexpr Utf8Text kMissingValue = u8"l'option {} demande une valeur";
// The option's name and its value.
constexpr Utf8Text kBadDate = u8"date invalide pour {} : « {} » (attendu jj/mm/aaaa hh:mm:ss)";
// Given for "abc", "-1" and "401" alike. The bounds repeat those passed to wholeNumber for
// --offset-days; change both together.
constexpr Utf8Text kBadOffsetDays = u8"--offset-days attend un nombre entier de 0 à 400 (« {} »)";
// The largest count and the value.
constexpr Utf8Text kBadMaxLines = u8"--max-lines attend un nombre entier de 1 à {} (« {} »)";
// The option's name.
constexpr Utf8Text kEmptyDirectory = u8"l'option {} demande un répertoire";
// The largest count and the value.
constexpr Utf8Text kBadJobs = u8"--jobs attend un nombre entier de 1 à {} (« {} »)";
// The three words are compared exactly, in lower case, so "Oui" gets this message.
constexpr Utf8Text kBadAnswer = u8"--answer attend auto, oui ou non (« {} »)";
// Receives the name without its value: "--foo=3" is reported as "--foo". An argument with a single
// dash doesn't come here, as it is read as a description path.
constexpr Utf8Text kUnknownOption = u8"option inconnue : {}";
// The words listed are those to type; stepUnit also takes the names that grid::StepUnitName gives
// for the day, month and year.
constexpr Utf8Text kBadUnit = u8"--unit attend jour, mois ou annee (« {} »)";
// Given whenever --unit is present and the step isn't a count in range, so "06:00:00" with "--unit
// jour" ends here and not at kBadStep. This 400 is the bound checked in Parser::step, separate
// from that of --offset-days.
constexpr Utf8Text kBadStepCount =
    u8"avec --unit, --step attend un nombre entier de 1 à 400 (« {} »)";
// The case without --unit: a malformed time, a zero one such as "00:00:00", or a bare "3", which
// is why the message also recalls the form with --unit.
constexpr Utf8Text kBadStep =
    u8"pas invalide : « {} » (attendu hh:mm:ss non nul, ou N avec --unit jour|mois|annee)";

// --- The help (--help) ------------------------------------------------------------------------
constexpr Utf8Text kUsage =
    u8R"(Usage : varek-batch DESCRIPTION.dsc [options]

Traite une famille de fichiers de mesures comme les trois boutons de Varek :
liste les fichiers du répertoire de données (avec leur pré-lecture), crée la
liste horodatée de la période, traite, et écrit le fichier résultat et son
fichier de suivi dans le répertoire de sortie.

Options :
  --start "jj/mm/aaaa hh:mm:ss"  début de la période (défaut : celui du dernier
                                 traitement de la description, Label_min_dsc)
  --end "jj/mm/aaaa hh:mm:ss"    fin de la période (défaut : Label_max_dsc)
  --step hh:mm:ss                pas de la liste horodatée (défaut : Label_pas_dsc)
  --step N --unit jour|mois|annee
                                 pas de N jours, mois ou années (N de 1 à 400)
  --strict                       test des dates (inf strict) au lieu de (inf ou =)
  --offset-days N                jours du décalage des mesures (0 à 400), utilisés
                                 quand la description active le décalage
  --data-dir DIR                 répertoire de données (remplace dossier_choisi)
  --output-dir DIR               répertoire de sortie (remplace dossier_choisi_sortie ;
                                 créé s'il n'existe pas)
  --max-lines N                  refuse, avant de la créer, une liste horodatée de
                                 plus de N lignes (défaut : 1000000) : le code de
                                 sortie est 2 et le message donne le nombre de
                                 lignes et la mémoire qu'il faudrait
  --jobs N                       fichiers lus côte à côte (N de 1 à 256 ; défaut :
                                 autant que de cœurs) ; les résultats, le suivi et
                                 les questions sont ceux d'une lecture un à un
  --answer auto|oui|non          réponse aux questions (défaut : auto)
  --quiet                        n'affiche que le chemin du résultat et les erreurs
  --help                         affiche cette aide
  --version                      affiche la version

Questions : chaque question et chaque message sont écrits sur la sortie
d'erreur avec la réponse prise. Avec auto, la réponse garde les réglages et
poursuit : Non à « ... Annuler ce traitement ? », Non aux corrections de la
période et du test des dates, Annuler (continuer) aux contrôles du listage,
Oui aux confirmations qui poursuivent (« continuer ? »), Non à « => écraser ? »
(le résultat va alors dans « ~résultats.txt » : rien n'est jamais écrasé).
Avec oui, toute question qui offre Oui et un refus (Non, ou à défaut Annuler)
reçoit Oui ; avec non, elle reçoit ce refus ; les autres suivent la règle auto,
et « => écraser ? » reçoit toujours Non.

varek-batch ne modifie jamais un fichier de données ni les fichiers de réglages
du programme ; il n'écrit la description que lorsqu'une réponse acceptée l'a
changée (--answer oui ou non), et sans les répertoires donnés par --data-dir et
--output-dir.

Sortie : le résumé du traitement puis, en dernière ligne, le chemin du
fichier résultat (seul ce chemin avec --quiet), dès qu'il a été écrit, même
avec le code de sortie 1. Les fichiers écartés par le listage ou par le
traitement, et la cause d'un code de sortie 1 ou 2, sont écrits sur la sortie
d'erreur, même avec --quiet.

Code de sortie :
  0  le fichier résultat et son fichier de suivi ont été écrits en entier, à
     partir de tous les fichiers trouvés
  1  résultat absent ou incomplet : traitement abandonné, aucun fichier à
     traiter, écriture impossible, aucune donnée lue (0 ligne extraite),
     fichiers écartés (le résultat est écrit sans eux), ou listage arrêté par
     un contrôle avant le dernier fichier
  2  erreur d'utilisation, description introuvable ou illisible, répertoire de
     données introuvable, répertoire de sortie introuvable, impossible à créer
     ou à écrire, liste horodatée de plus de --max-lines lignes
)";

}  // namespace varek::cli::batch_options_texts
