#pragma once
// The charts window's question and message.

#include "toolkit/message_text.h"

namespace varek::app::charts_window_texts {

using toolkit::Utf8Text;

// "cocher toutes les colonnes ": Oui / Non.
constexpr Utf8Text kTickAllColumns =
    u8" cocher toutes les colonnes en les  \n dispatchant sur les 5 graphiques ? \n";
// At activation, when the last run extracted no measurement line.
constexpr Utf8Text kNoData = u8" aucune donnée, vérifier la période et le traitement...";

}  // namespace varek::app::charts_window_texts
