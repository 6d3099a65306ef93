#pragma once
// The text operations every layer shares. Texts are Windows-1252 byte
// strings; positions count from 1 where an operation takes one. "Spaces"
// means the character 32 only: a tab is never a space here.
// ListItem, IsNumber, TextToFloat and the counting operations run for every
// item of every data line: they allocate nothing beyond their result. The
// record loop's inline reading of short decimals is in toolkit/short_decimal.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varek::toolkit {

class TTrackingLog;

// The path separator that ends every directory path ("\" on the original
// platform, "/" here).
inline constexpr char kPathSeparator = '/';

// --- Substrings, by the rules every caller relies on -----------------------

// n characters from position p (from 1): p below 1 reads from 1, p beyond the
// end reads nothing, the read stops at the end, a negative n reads nothing.
std::string_view Substring(std::string_view text, int position, int count);
// Position (from 1) of the first occurrence of `what`, 0 when absent.
int Position(std::string_view what, std::string_view text);

// --- Splitting and counting -------------------------------------------------

// Item n (from 1) of a list separated by sep, spaces trimmed from its ends.
// A space sep first reduces runs of spaces to one; a leading separator does
// not make an empty first item; n = 0 or beyond the last item gives "".
std::string ListItem(std::string_view list, int n, char sep);
// The items of a list as ListItem numbers them (items()[0] is item 1), as
// views into the list: split a data line once and read every field from it.
// Reuses the vector's storage, so splitting line after line allocates nothing.
void SplitItems(std::string_view list, char sep, std::vector<std::string_view>& items);

// SplitItems' usual case, for the record loop: a line of 16 to 64 bytes
// without a space, separated by anything but a space, into at most
// kShortLineItems items. The items as SplitItems gives them, their number
// returned; 0, with `items` undefined, for any other line (SplitItems
// then reads it).
inline constexpr size_t kShortLineItems = 16;
size_t CutShortLine(std::string_view line, char sep, std::string_view* items);

// --- Fields in double quotes -----------------------------------------------
//
// A field whose first byte after its spaces is a double quote runs to the
// quote that closes it: separators and spaces inside are part of it, the
// quotes are removed and a doubled quote inside stands for one. A line
// break always ends a line, so a quote never closed runs to the line's end.
// Any other quote is an ordinary byte. A line without a quote reads exactly
// as the readings above read it.

// SplitItems with fields in double quotes. An item that was quoted is a view
// into `unquoted`, whose storage the call sizes to the line: keep it as long
// as the items. False when a quote is never closed: the last item then holds
// the rest of the line, unquoted.
bool SplitQuotedItems(std::string_view list, char sep, std::vector<std::string_view>& items,
                      std::string& unquoted);
// The separators outside quotes of a line: CountChar(sep, line) for a line
// without quotes.
int CountSeparatorsOutsideQuotes(char sep, std::string_view line);
// The line with every separator outside quotes as `to` and the quoted fields
// unquoted; inside them a `to` becomes `inside`. With the space separator,
// QuotedFieldsJoined(line, ' ', ' ', '_') keeps a quoted heading "Temp air"
// one word: Temp_air.
std::string QuotedFieldsJoined(std::string_view line, char sep, char to, char inside);
// The line as its columns are counted: the quotes gone and every separator
// inside them a space ("_" with the space separator, as SpacedToList joins
// the words of a heading), so that only the separators between fields are
// left.
std::string QuotedSeparatorsHidden(std::string_view line, char sep);
// False when a quote of the line is never closed.
bool QuotesClosed(std::string_view line, char sep);

int CountChar(char c, std::string_view text);
// Digits, "+", "," and ".".
int CountDigitLike(std::string_view text);
// Codes 65 to 122.
int CountLetters(std::string_view text);
// Spaces and codes 43 to 58.
int CountNumberChars(std::string_view text);
// The column counts of a heading line and a data line separated by runs of
// spaces; logs "nb col (intitulé) = " and "nb col (données)  = " lines.
std::pair<int, int> CountSpacedColumns(std::string_view headerLine, std::string_view dataLine,
                                       TTrackingLog& log);
// Two digits, ":", two digits in a row.
bool HasTimeOfDay(std::string_view text);

// --- Converting -------------------------------------------------------------

bool IsNumber(std::string_view text);
// A text that is wholly a decimal number: optional sign, digits with "." or
// "," as the decimal mark, optional exponent; the value as std::from_chars
// reads it (the mark as "."). False for any other text (spaces included)
// and out of a double's range.
bool ReadDecimal(std::string_view text, double& value);

// A decimal number as written: mantissa / 10^scale.
struct DecimalParts {
  std::int64_t mantissa = 0;  // below 10^18 in size
  int scale = 0;              // 0 to 18
};
inline constexpr int kMostExactDigits = 18;

// The exact value of a text ReadDecimal reads (optional sign, digits with
// "." or "," as the decimal mark, optional exponent), when it has at most
// 18 significant digits and at most 18 decimals once its exponent is
// applied ("1,5E-3" is 15 / 10^4, "2E3" is 2000 / 10^0); false for any other
// text, and for a number beyond these bounds, which only ReadDecimal reads.
bool ReadExactDecimal(std::string_view text, DecimalParts& parts);

// "," read as "."; leading spaces skipped; 0 when the text is not wholly a number.
double TextToFloat(std::string_view text);
int ItemAsInteger(std::string_view list, int n, char sep, int fallback);
int NumberAfterWord(std::string_view text, std::string_view word, int fallback);
bool IsOutOfRange(std::string_view text, int low, int high);
// Every "." and "," becomes the computer's decimal separator.
std::string ToSystemDecimal(std::string_view text, char decimalSeparator);
std::string BoolToText(bool value);
// True only for exactly "true".
bool TextToBool(std::string_view text);
// A whole number (optional sign, digits) filling the whole text; false otherwise.
bool ReadWholeNumber(std::string_view text, int& value);

// --- Rewriting --------------------------------------------------------------

std::string TrimSpaces(std::string_view text);
std::string TrimRightSpaces(std::string_view text);
std::string TrimLeftSpaces(std::string_view text);
// Views instead of copies, for the hot paths.
inline std::string_view TrimSpacesView(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}
std::string RemoveChar(std::string_view text, char c);
std::string ReplaceChar(std::string_view text, char from, char to);
std::string DigitsTo(std::string_view text, char c);
std::string ReplaceFirst(std::string_view text, std::string_view search,
                         std::string_view replacement);
std::string UpperCase(std::string_view text);
std::string PadTwoDigits(std::string_view text);
// A non-empty path not ending with the path separator gets one.
std::string WithTrailingBackslash(std::string_view path);
std::string SpacedToList(std::string_view text, char sep);
std::string RepairAccents(std::string_view text);

}  // namespace varek::toolkit
