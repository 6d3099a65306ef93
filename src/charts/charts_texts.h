#pragma once
// The texts of the charts' series, labels and trace list.

#include "toolkit/message_text.h"

namespace varek::charts::charts_texts {

using toolkit::Utf8Text;

// The last item of every column list: the records of each grid line.
constexpr Utf8Text kRecordCountItem = u8"n OK";
// In front of a derivative series' title.
constexpr Utf8Text kDerivativePrefix = u8"d/dt > ";
constexpr Utf8Text kStepPrefix = u8"pas = ";
constexpr Utf8Text kDaysSuffix = u8" j";

// The point information box's lines.
constexpr Utf8Text kPointSeries = u8"  série   {}";
constexpr Utf8Text kPointLine = u8"  {}";

// The hidden trace list (Memo1).
constexpr Utf8Text kTraceItemCount = u8"nb_d'items dans CheckListBox = {}";
constexpr Utf8Text kTraceDefaultSelection = u8"INIT suite_coche_liste_graph = {}";
constexpr Utf8Text kTraceRedraw = u8"AFFICHAGE de toutes les colonnes cochées";
constexpr Utf8Text kTraceChart = u8"======== _chart{}";
constexpr Utf8Text kTraceSeries = u8"col demandée  ns_cochee={} de i_deb={} à  de i_fin={}";
constexpr Utf8Text kTraceDerivative = u8"{}  {}";
constexpr Utf8Text kTraceNoSeries = u8"   aucune série cochée ";

}  // namespace varek::charts::charts_texts
