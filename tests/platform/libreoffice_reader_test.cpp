/*
 * Checks the path from a workbook sheet to tab-separated Windows-1252 text with CRLF row ends. The
 * fixture tests write a small book to disk and read it with the installed LibreOffice, so they are
 * skipped where it is absent. The conversion of CSV text is tested apart, as a table of input and
 * output pairs that needs no program. Failures are expected as a false ok with a message, which
 * the tests turn into UTF-8 before comparing.
 */
#include "platform/libreoffice_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/fake_ports.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"

namespace varek::platform {
namespace {

using toolkit::toUtf8;

// A flat ODS workbook of two sheets: "Mesures" (headings, a date text and a
// number) and "Été 2" (accents, a text cell holding ";" and quotes).
constexpr const char* kTwoSheetBook = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet>
<table:table table:name="Mesures">
<table:table-row>
<table:table-cell office:value-type="string"><text:p>date</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>niveau</text:p></table:table-cell>
</table:table-row>
<table:table-row>
<table:table-cell office:value-type="string"><text:p>01/01/2022 00:00</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell>
</table:table-row>
</table:table>
<table:table table:name="Été 2">
<table:table-row>
<table:table-cell office:value-type="string"><text:p>température</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>a;"b"</text:p></table:table-cell>
</table:table-row>
<table:table-row>
<table:table-cell office:value-type="string"><text:p>02/01/2022</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="3"><text:p>3</text:p></table:table-cell>
</table:table-row>
</table:table>
</office:spreadsheet></office:body></office:document>
)";

class LibreOfficeReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp at once and the test body is not run, so no test sees an empty
    // book_.
    if (LibreOfficeReader::findSoffice().empty())
      GTEST_SKIP() << "LibreOffice (soffice) is not installed: the real workbook reading "
                      "is not tested here";
    book_ = home_.path() / "classeur.fods";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before another process opens it.
    std::ofstream(book_, std::ios::binary) << kTwoSheetBook;
  }

  test::TempHome home_;
  std::filesystem::path book_;
  LibreOfficeReader reader_;
};

TEST_F(LibreOfficeReaderTest, ReadsTheSecondSheetWithItsNameAsWindows1252Text) {
  const SheetReading reading = reader_.readSheet(book_, 2);
  ASSERT_TRUE(reading.ok) << toUtf8(reading.error);
  EXPECT_EQ(reading.sheetName, "\xC9t\xE9 2");
  // The semicolon and quotes come back as plain cell content, since tabs separate the cells and no
  // quoting is left in the result.
  EXPECT_EQ(reading.text, "temp\xE9rature\ta;\"b\"\r\n02/01/2022\t3\r\n");
}

TEST_F(LibreOfficeReaderTest, SheetNumbersBelowOneReadTheFirstSheet) {
  // 0 and -3 must give the same sheet as 1; the trace names the number that failed.
  for (int sheet : {1, 0, -3}) {
    SCOPED_TRACE(sheet);
    const SheetReading reading = reader_.readSheet(book_, sheet);
    ASSERT_TRUE(reading.ok) << toUtf8(reading.error);
    EXPECT_EQ(reading.sheetName, "Mesures");
    EXPECT_EQ(reading.text, "date\tniveau\r\n01/01/2022 00:00\t7\r\n");
  }
}

TEST_F(LibreOfficeReaderTest, ASheetBeyondTheLastOrAMissingBookIsAFailureWithAMessage) {
  // The book has two sheets, so 3 is the first number past the end, and the message must repeat
  // it.
  const SheetReading beyond = reader_.readSheet(book_, 3);
  EXPECT_FALSE(beyond.ok);
  EXPECT_NE(toUtf8(beyond.error).find("n'a pas pu lire la feuille 3"), std::string::npos)
      << toUtf8(beyond.error);

  const SheetReading missing = reader_.readSheet(home_.path() / "absent.xls", 1);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(toUtf8(missing.error).find("introuvable"), std::string::npos);
}

// Stands outside the fixture so that it also runs where LibreOffice is not installed.
TEST(LibreOfficeReaderWithoutSoffice, ReportsTheSourceUnavailable) {
  const char* previous = std::getenv("VAREK_SOFFICE");
  // Copied before setenv, which may invalidate the pointer getenv returned; afterwards that
  // pointer is only compared with null.
  const std::string saved = previous != nullptr ? previous : "";
  setenv("VAREK_SOFFICE", "/nonexistent/soffice", 1);
  const SheetReading reading = LibreOfficeReader().readSheet("classeur.xls", 1);
  // The variable belongs to the whole process, so it is put back, or removed if it was unset,
  // before the checks and for the tests that follow.
  if (previous != nullptr)
    setenv("VAREK_SOFFICE", saved.c_str(), 1);
  else
    unsetenv("VAREK_SOFFICE");
  EXPECT_FALSE(reading.ok);
  EXPECT_EQ(toUtf8(reading.error),
            "LibreOffice (soffice) est introuvable : la lecture des classeurs n'est pas "
            "disponible.");
}

struct CsvCase {
  const char* name;
  std::string csv;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const CsvCase& value, std::ostream* out) {
  *out << value.name;
}

class SheetTextFromCsvTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(SheetTextFromCsvTest, Converts) {
  EXPECT_EQ(SheetTextFromCsv(GetParam().csv), GetParam().text);
}

// Quotes count only when they open a cell: "x""y" becomes x"y, while 5" keeps its mark. A line
// break inside quotes turns into a space, so one CSV row stays one output row. LF and CRLF both
// end a row and come out as CRLF, which is also added when the last row has no line end. The
// leading UTF-8 byte order mark is dropped, and the two bytes C3 A9 become the single byte E9.
INSTANTIATE_TEST_SUITE_P(
    Platform, SheetTextFromCsvTest,
    ::testing::Values(CsvCase{"plain_cells", "a\tb\n1\t2\n", "a\tb\r\n1\t2\r\n"},
                      CsvCase{"last_row_without_line_end", "a\tb", "a\tb\r\n"},
                      CsvCase{"quoted_cells_unquoted", "\"x\"\"y\"\t\"p;q\"\n", "x\"y\tp;q\r\n"},
                      CsvCase{"quoted_tab_kept", "\"a\tb\"\tc\n", "a\tb\tc\r\n"},
                      CsvCase{"line_break_in_cell_is_a_space", "\"l1\nl2\"\tz\r\n", "l1 l2\tz\r\n"},
                      CsvCase{"empty_rows_and_cells_kept", "a\t\n\n\tb\n", "a\t\r\n\r\n\tb\r\n"},
                      CsvCase{"utf8_to_windows_1252", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\n",
                              "\xE9t\xE9\r\n"},
                      CsvCase{"quote_inside_a_cell_is_literal", "5\"\t6\n", "5\"\t6\r\n"}),
    test::RowName());

}  // namespace
}  // namespace varek::platform
