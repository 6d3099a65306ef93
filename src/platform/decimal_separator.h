#pragma once
// The computer's decimal separator: the decimal point of the user's locale
// (LC_NUMERIC). Read once at start and handed to the core as a value, so
// tests fix it.

namespace varek::platform {

char localeDecimalSeparator();

}  // namespace varek::platform
