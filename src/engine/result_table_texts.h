#pragma once
// The texts of the result columns and table: the faults of a grid line or a
// method that cannot be read.

#include "toolkit/message_text.h"

namespace varek::engine::result_table_texts {

using toolkit::Utf8Text;

// The grid line's text and number.
constexpr Utf8Text kNotAGridStamp =
    u8"'{}' n'est pas une date-heure de la liste horodatée (ligne {})";
// The method's number.
constexpr Utf8Text kNotAMethod =
    u8"'{}' n'est pas une méthode de calcul (RadioGroup_methode_ItemIndex)";

// The result's column count.
constexpr Utf8Text kOutputColumns = u8"{} colonnes (avec temps et nb)";

}  // namespace varek::engine::result_table_texts
