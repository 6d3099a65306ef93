#pragma once
// The choices of the description's option fields (its RadioGroup_... fields)
// as enums, each with its one table of captions, and the accessors that read
// them from a description. A choice is read with TDataDescription::index, so
// a text that is not a whole number throws toolkit::ConversionError where it
// did; a number outside the table keeps its value in the enum and takes the
// table's fallback.

#include <string>
#include <vector>

namespace varek::description {

class TDataDescription;

// Field 51: the byte between the columns of a data file.
enum class ColumnSeparator : int { Tab = 0, Space = 1, Semicolon = 2, Comma = 3 };
ColumnSeparator columnSeparator(const TDataDescription& description);
// "Tabulation", "Espace", "Point-virgule", "Virgule"; "" outside the table.
const std::string& separatorCaption(ColumnSeparator separator);
// The byte the listing splits a line at: ' ' and ',' for their choices, ';'
// for the others (a tabbed line is split once its tabs are read as ';').
char separatorByte(ColumnSeparator separator);

// Field 44: whether the files have a line of column headings.
enum class Headings : int { With = 0, Without = 1 };
Headings headings(const TDataDescription& description);

// Field 50: how the data lines are found, by line number or between tags.
enum class DataLinesBy : int { LineNumber = 0, Tags = 1 };
DataLinesBy dataLinesBy(const TDataDescription& description);

// Field 52: what separates the columns of the result file.
enum class OutputSeparator : int { Tab = 0, Space = 1, SpaceTab = 2, Semicolon = 3 };
OutputSeparator outputSeparator(const TDataDescription& description);
// "\t", " ", " \t" or ";"; "\t" outside the table.
const std::string& outputSeparatorText(OutputSeparator separator);

// Field 48: the decimal separator of the result file; any other choice
// keeps the values as they are written.
enum class OutputDecimal : int { Comma = 0, Point = 1 };
OutputDecimal outputDecimal(const TDataDescription& description);

// Field 46: the date and time in one column or in two.
enum class DateColumns : int { One = 0, Two = 1 };
DateColumns dateColumns(const TDataDescription& description);

// Fields 33 to 35 with field 46: the file columns of the time stamp, their
// items joined by one space in this order into the text the pattern reads.
// Two columns: the date's and the time's. One column: field 34, a column
// number or a list of them separated by "," ("1,3,4,5,6", a stamp spread
// over several columns). A text that is no whole number throws
// toolkit::ConversionError as TDataDescription::number does; so does a list
// holding an item that is no column number from 1 to 255, naming the field.
std::vector<int> stampColumns(const TDataDescription& description);
// Field 34 holds a list of columns (a "," in it).
bool spreadStamp(const TDataDescription& description);

// Field 49: the aggregation of the n values of a step.
enum class Method : int { Mean = 0, Last = 1, Max = 2, Min = 3, MeanFillSingle = 4, Cumul = 5 };
// The choice as it stands, inside the table or not.
Method method(const TDataDescription& description);
// "moyenne des n mesures OK" ... "cumul"; "" outside the table.
const std::string& MethodCaption(Method method);

}  // namespace varek::description
