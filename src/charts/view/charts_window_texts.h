#pragma once
// The captions, hints and help texts of the charts window, and the names a
// screen reader reads for the controls that have no caption of their own.

#include "toolkit/message_text.h"

namespace varek::charts::charts_window_texts {

using toolkit::Utf8Text;

// The window's title.
constexpr Utf8Text kWindowTitle = u8"Graphiques";

// The buttons.
constexpr Utf8Text kRedrawButton = u8"&Visualiser";
constexpr Utf8Text kRedrawHint = u8" visualiser  les nouvelles données cochées ";
constexpr Utf8Text kCopyButton = u8"copier";
constexpr Utf8Text kCopyHint = u8" copier le graphique dans le presse-papier ";
// The caption of "copier" for a moment after the copy.
constexpr Utf8Text kCopyDone = u8"OK";
constexpr Utf8Text kSaveImageButton = u8"enregistrer l'image...";
constexpr Utf8Text kSaveImageHint = u8" enregistrer le graphique en image PNG ou SVG ";
constexpr Utf8Text kTickAllButton = u8"cocher toutes les colonnes ";
constexpr Utf8Text kTickAllHint = u8" dispatcher toutes les colonnes sur les 5 graphiques ";
constexpr Utf8Text kHelpButton = u8"?";
constexpr Utf8Text kHelpHint = u8" écran d'aide  ";

// The options.
constexpr Utf8Text kShowAxes = u8"abscisses, axes";
constexpr Utf8Text kValueLabels = u8"toutes valeurs en XY";
constexpr Utf8Text kThreeD = u8"3D";
constexpr Utf8Text kAbscissa = u8"abscisses";
constexpr Utf8Text kAbscissaDateHourMinute = u8"jj-mm-aaaa hh:mm";
constexpr Utf8Text kAbscissaDate = u8"jj-mm-aaaa";
constexpr Utf8Text kAbscissaHourMinute = u8"hh:mm";
constexpr Utf8Text kAbscissaMonthYear = u8"mmm-aaaa";
constexpr Utf8Text kAbscissaLineIndex = u8"n";
// The point size box has no caption: a screen reader reads this.
constexpr Utf8Text kPointSize = u8"taille des points";

// The four track bars of the 3D view.
constexpr Utf8Text kWidthTrackBar = u8"largeur";
constexpr Utf8Text kRotationTrackBar = u8"rotation";
constexpr Utf8Text kZoomTrackBar = u8"zoom %";
constexpr Utf8Text kElevationTrackBar = u8"hauteur";

// Per chart (its number): the single-chart box and the two lists.
constexpr Utf8Text kSingleChartHint = u8" graphe unique / graphes multiples  ";
constexpr Utf8Text kSingleChartBox = u8"graphe unique {}";
constexpr Utf8Text kColumnList = u8"colonnes du graphique {}";
constexpr Utf8Text kColumnListHint =
    u8" zoom TOUT = sélection zone négative  ,  Haut/Bas/gauche/droite = clik droit glissé  ,  "
    u8"roulette = zoom +-, clik = XY";
constexpr Utf8Text kDerivativeList = u8"dérivées du graphique {}";
constexpr Utf8Text kDerivativeListHint = u8" ==== fonction dérivée ====== ";
constexpr Utf8Text kChart = u8"graphique {}";
// A chart's description when it draws no series (otherwise their titles).
constexpr Utf8Text kChartWithoutSeries = u8"aucune courbe";

// The boxes without a caption.
constexpr Utf8Text kPointInformation = u8"information du point";
constexpr Utf8Text kHelpBox = u8"aide";
constexpr Utf8Text kTrace = u8"trace";

// The help box: each line is followed by an empty line.
constexpr Utf8Text kHelpLine1 = u8" Zoomer avec la roulette ou en sélectionnant une zone";
constexpr Utf8Text kHelpLine2 =
    u8" Réinitialiser le zoom avec un double-clik ou en sélectionnant une zone vers le haut";
constexpr Utf8Text kHelpLine3 = u8" Déplacements du graphe avec clik droit et glissements";
constexpr Utf8Text kHelpLine4 =
    u8" Clik gauche sur un point pour afficher X et Y et déplacer le curseur pour effacer";

// "enregistrer l'image...": the save dialog.
constexpr Utf8Text kSaveImageTitle = u8"Enregistrer l'image du graphique";
constexpr Utf8Text kSaveImageName = u8"graphique.png";
constexpr Utf8Text kSaveImageFilter = u8"Image PNG (*.png)|*.png|Image SVG (*.svg)|*.svg";

}  // namespace varek::charts::charts_window_texts
