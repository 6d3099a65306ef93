/*
 * Covers how input is found and brought in: deriving the source kind from the mask, listing a
 * directory, reading a workbook sheet, importing the clipboard, and the listing button and mask
 * field that set these off. Each test builds an InputWorld whose spreadsheet reader, clipboard and
 * questions are fakes, fills in the description, and calls one entry point. Results are read from
 * the input state, the captions, the log and the working files. The kind must be derived again
 * after the mask changes, which is why tests that set a workbook or clipboard mask call
 * DeriveSourceKind before going on.
 */
#include "input/sources.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/input_world.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"
#include "toolkit/native_files.h"
#include "toolkit/text.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using platform::Answer;
using test::InputWorld;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::toUtf8;

// The program holds its text in Windows-1252 while these sources are UTF-8, so lines are converted
// before being compared with literals.
std::vector<std::string> Utf8Lines(const std::vector<std::string>& lines) {
  std::vector<std::string> utf8;
  for (const std::string& line : lines) utf8.push_back(toUtf8(line));
  return utf8;
}

// Builds the expected line with the program's own MakeListingLine, so tests using it check fields
// and order but not the layout. The layout is pinned by the tests that compare with literal lines.
std::string Line(const std::string& subDirectory, const std::string& name, long long size) {
  return toUtf8(MakeListingLine(fromUtf8(subDirectory), fromUtf8(name), size));
}

// Gives raw bytes, without conversion, so separators and line breaks are compared exactly.
std::string FileBytes(const std::string& internalPath) {
  std::string bytes;
  EXPECT_TRUE(toolkit::ReadWholeFile(internalPath, bytes)) << toUtf8(internalPath);
  return bytes;
}

// A file the listing pre-reads without a question under the description's
// defaults: headings on line 1, data from line 2, tab-separated.
constexpr const char* kTabbedData =
    "date\tv\r\n2022-01-01 00:00:00\t3\r\n2022-01-01 00:10:00\t4\r\n"
    "2022-01-01 00:20:00\t5\r\n";

// --- Source kinds and captions ----------------------------------------------

struct KindCase {
  // Becomes the test's name through RowName.
  const char* name;
  // The mask as typed; the caption of a directory or workbook source repeats it letter for letter.
  const char* mask;
  TSourceKind kind;
  const char* caption;
};

class SourceKinds : public ::testing::TestWithParam<KindCase> {};

// Checks the kind twice, as stored by DeriveSourceKind and as returned by SourceKindFromMask, so
// the two can't drift apart. The hook must have been called exactly once.
TEST_P(SourceKinds, FollowTheMaskAndGiveTheListingButtonItsCaption) {
  const KindCase& c = GetParam();
  InputWorld world;
  world.description.setValue(fields::Edit_masque, c.mask);
  DeriveSourceKind(world.context);
  EXPECT_EQ(world.input.sourceKind, c.kind);
  EXPECT_EQ(SourceKindFromMask(c.mask), c.kind);
  EXPECT_EQ(world.controls.caption(Controls::kListingButton), c.caption);
  EXPECT_EQ(world.hooks.sourceKindsShown, 1);
}

// Case and a leading "*." make no difference to the kind. The clipboard caption leaves the mask
// out, so "ppp" and "PPP" give the same text.
INSTANTIATE_TEST_SUITE_P(
    Input, SourceKinds,
    ::testing::Values(
        KindCase{"xls", "xls", TSourceKind::ExcelSheet, "1- Valider le fichier xls"},
        KindCase{"xlsx", "xlsx", TSourceKind::ExcelSheet, "1- Valider le fichier xlsx"},
        KindCase{"XLSM", "*.XLSM", TSourceKind::ExcelSheet, "1- Valider le fichier *.XLSM"},
        KindCase{"ppp", "ppp", TSourceKind::Clipboard, "1- Valider le presse-papier"},
        KindCase{"PPP_upper", "PPP", TSourceKind::Clipboard, "1- Valider le presse-papier"},
        KindCase{"csv", "csv", TSourceKind::DirectoryFiles,
                 "1- Valider et Lister les fichiers   csv"},
        KindCase{"txt", "*.txt", TSourceKind::DirectoryFiles,
                 "1- Valider et Lister les fichiers   *.txt"}),
    test::RowName());

// --- The directory listing ----------------------------------------------------

// data/
//   .x.csv/inner.csv   a hidden directory: named like a data file, left out, never entered
//   2021/a.csv, 2021/janvier/b.csv
//   a.csv  ab/z.csv  B.csv  data.CSV  data.csv.bak  notes.txt
//   ~copie.csv  ~old/c.csv  é.csv
class DirectoryListingTest : public ::testing::Test {
 protected:
  // Sizes follow from the contents' lengths and tell equal names apart: a.csv has 3 bytes at the
  // top and 7 below 2021.
  void SetUp() override {
    directory_ = world_.useDataDirectory();
    world_.writeDataFile(".x.csv/inner.csv", "1");
    world_.writeDataFile("2021/a.csv", "1234567");
    world_.writeDataFile("2021/janvier/b.csv", "12");
    world_.writeDataFile("a.csv", "123");
    world_.writeDataFile("ab/z.csv", "1234");
    world_.writeDataFile("B.csv", "12345");
    world_.writeDataFile("data.CSV", "123456");
    world_.writeDataFile("data.csv.bak", "1");
    world_.writeDataFile("notes.txt", "12");
    world_.writeDataFile("~copie.csv", "1");
    world_.writeDataFile("~old/c.csv", "123456789");
    world_.writeDataFile("é.csv", "12345678");
  }

  // Lists with the given mask and checks on every call that the returned count, the length of the
  // stored list and the stored file count agree.
  std::vector<std::string> list(const std::string& mask, bool recursive) {
    world_.description.setValue(fields::CheckBox_recursif, recursive ? "true" : "false");
    // The result is kept in the fixture so a test can also look at the first name and the entries
    // left out.
    listing_ = ListDataFiles(world_.context, directory_, fromUtf8(mask));
    EXPECT_EQ(listing_.count, static_cast<int>(world_.input.listingList.size()));
    EXPECT_EQ(world_.input.fileCount, listing_.count);
    return Utf8Lines(world_.input.listingList);
  }

  InputWorld world_;
  std::string directory_;
  DirectoryListing listing_;
};

TEST_F(DirectoryListingTest, TheMaskFormsOfOneExtensionListTheSameFiles) {
  // Case-blind order puts B.csv between a.csv and data.CSV. Absent are ~copie.csv, for its tilde,
  // and data.csv.bak, whose last extension is another one.
  const std::vector<std::string> expected = {Line("", "a.csv", 3), Line("", "B.csv", 5),
                                             Line("", "data.CSV", 6), Line("", "é.csv", 8)};
  for (const char* mask : {"csv", "*.csv", ".csv", "CSV", "*.csV"}) {
    SCOPED_TRACE(mask);
    EXPECT_EQ(list(mask, false), expected);
    EXPECT_EQ(toUtf8(listing_.firstFileName), "a.csv");
  }
}

TEST_F(DirectoryListingTest, AHiddenFolderNamedLikeADataFileIsLeftOutAndNamed) {
  // Recursion makes no difference: the folder is reported once either way, and inner.csv inside it
  // is never listed.
  for (const bool recursive : {false, true}) {
    SCOPED_TRACE(recursive);
    list("csv", recursive);
    ASSERT_EQ(listing_.skipped.size(), 1u);
    EXPECT_EQ(listing_.skipped[0].name, ".x.csv");
    EXPECT_EQ(toUtf8(listing_.skipped[0].reason), "dossier caché : pas un fichier ordinaire");
  }
}

// "*.*" takes any extension but still drops the name with a tilde and the hidden folder. A lone
// "*" matches nothing here and leaves the first name empty.
TEST_F(DirectoryListingTest, StarDotStarListsEveryFileWithoutTildeAndStarListsNone) {
  EXPECT_EQ(list("*.*", false),
            (std::vector<std::string>{Line("", "a.csv", 3), Line("", "B.csv", 5),
                                      Line("", "data.CSV", 6), Line("", "data.csv.bak", 1),
                                      Line("", "notes.txt", 2), Line("", "é.csv", 8)}));
  EXPECT_TRUE(list("*", false).empty());
  EXPECT_EQ(listing_.firstFileName, "");
}

// Folders and files of a level are sorted together, and a folder's content appears at the folder's
// place: 2021/ comes before a.csv, and ab/ between a.csv and B.csv. The tilde rule concerns file
// names only, so ~old/ is entered and its c.csv listed.
TEST_F(DirectoryListingTest, RecursionWalksTheTreeDepthFirstInOneCaseBlindOrder) {
  EXPECT_EQ(list("csv", true),
            (std::vector<std::string>{Line("2021/", "a.csv", 7), Line("2021/janvier/", "b.csv", 2),
                                      Line("", "a.csv", 3), Line("ab/", "z.csv", 4),
                                      Line("", "B.csv", 5), Line("", "data.CSV", 6),
                                      Line("~old/", "c.csv", 9), Line("", "é.csv", 8)}));
}

TEST_F(DirectoryListingTest, AFolderReachedTwiceIsEnteredOnce) {
  const std::filesystem::path data = toolkit::NativePath(directory_);
  // A link back to the top: without a memory of the folders already entered, the walk would go
  // round through 2021/boucle.
  std::filesystem::create_directory_symlink(data, data / "2021" / "boucle");
  // Sorts after "ab", so the real folder is met first and this link adds nothing.
  std::filesystem::create_directory_symlink(data / "ab", data / "vers-ab");
  // "zz" sorts after "ab": the link from one sibling to the other comes first.
  std::filesystem::create_directories(data / "zz");
  world_.writeDataFile("zz/y.csv", "12");
  // Here the link is met before the real folder, so y.csv is listed under ab/vers-zz/ and not
  // again under zz/.
  std::filesystem::create_directory_symlink(data / "zz", data / "ab" / "vers-zz");
  const std::vector<std::string> lines = list("csv", true);
  // The loop back up the tree is not entered; a folder reached by a link
  // and by its own name is listed once, under the path met first.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Line("2021/", "a.csv", 7)), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Line("ab/", "z.csv", 4)), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Line("ab/vers-zz/", "y.csv", 2)), 1);
  // The eight files of the plain recursive listing plus y.csv.
  EXPECT_EQ(lines.size(), 9u);
  EXPECT_EQ(listing_.skipped.size(), 1u);  // the hidden folder only
}

TEST_F(DirectoryListingTest, ListingLinesGiveTheirFieldsBackThroughListItem) {
  list("csv", true);
  const std::string& line = world_.input.listingList[0];
  // Pins the layout: two spaces and a tab end each of the first two fields, then comes the size.
  // ListItem counts fields from 1 and gives them back without those spaces.
  EXPECT_EQ(line, "2021/  \ta.csv  \t7");
  EXPECT_EQ(toolkit::ListItem(line, 1, '\t'), "2021/");
  EXPECT_EQ(toolkit::ListItem(line, 2, '\t'), "a.csv");
  EXPECT_EQ(toolkit::ListItem(line, 3, '\t'), "7");
}

TEST_F(DirectoryListingTest, ANameWithAnAccentOnDiskIsListedInWindows1252) {
  list("csv", false);
  // The single byte E9 is the accented letter in Windows-1252. An empty subdirectory still leaves
  // its two spaces and tab at the start of the line.
  EXPECT_EQ(world_.input.listingList.back(), "  \t\xE9.csv  \t8");
}

// --- Entries that are no regular files -------------------------------------------

// Made at run time in an empty data directory: one entry named like a data
// file, beside a regular one.
struct EntryCase {
  const char* name;
  const char* entry;  // UTF-8
  // Receives the directory as well, for cases that need a second entry as the target of a link.
  std::function<bool(const std::filesystem::path& directory, const std::filesystem::path& entry)>
      make;            // false when this machine cannot make it
  const char* reason;  // why it is left out (UTF-8); empty when it is listed
};

// Ignores the directory, but has the signature of EntryCase::make so that the table can name it
// directly.
bool MakeFifo(const std::filesystem::path&, const std::filesystem::path& entry) {
  return ::mkfifo(entry.c_str(), 0600) == 0;
}
bool MakeSocket(const std::filesystem::path&, const std::filesystem::path& entry) {
  sockaddr_un address{};
  // sun_path is a short fixed array that must also hold the closing NUL, so a path of that length
  // or more is refused before strcpy could overrun it. The test is then skipped.
  if (entry.native().size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, entry.c_str());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // Binding is what creates the entry on disk. It stays there after the socket is closed, so the
  // listing still finds it.
  const bool bound =
      socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (socket >= 0) ::close(socket);
  return bound;
}
// A symbolic link can be made whether or not its target exists, which the dangling case relies on.
// The error_code form turns a refusal into false instead of an exception.
bool MakeLinkTo(const std::filesystem::path& target, const std::filesystem::path& entry) {
  std::error_code error;
  std::filesystem::create_symlink(target, entry, error);
  return !error;
}
bool MakeFile(const std::filesystem::path& entry) {
  // Three bytes, the size expected for the entry when it is listed. The temporary stream is closed
  // at the end of this statement, before the check that follows.
  std::ofstream(entry, std::ios::binary) << "123";
  return std::filesystem::is_regular_file(entry);
}

// Links are judged by what they lead to: one to a FIFO gets the FIFO's reason, one to a regular
// file is listed. The targets end in .bin so that the csv mask does not pick them up as entries of
// their own.
const EntryCase kEntryCases[] = {
    {"fifo", "tube.csv", MakeFifo, "tube nommé (FIFO) : pas un fichier ordinaire"},
    {"socket", "prise.csv", MakeSocket, "socket : pas un fichier ordinaire"},
    {"link_to_a_device", "null.csv",
     [](const auto&, const auto& entry) { return MakeLinkTo("/dev/null", entry); },
     "périphérique : pas un fichier ordinaire"},
    {"dangling_link", "perdu.csv",
     [](const auto& directory, const auto& entry) {
       return MakeLinkTo(directory / "absent", entry);
     },
     "lien symbolique sans cible"},
    {"link_to_a_fifo", "vers-tube.csv",
     [](const auto& directory, const auto& entry) {
       return MakeFifo(directory, directory / "tube.bin") &&
              MakeLinkTo(directory / "tube.bin", entry);
     },
     "tube nommé (FIFO) : pas un fichier ordinaire"},
    {"name_outside_windows_1252", "Ωmega.csv",
     [](const auto&, const auto& entry) { return MakeFile(entry); },
     "nom que le système de fichiers ne rend pas (caractères hors Windows-1252)"},
    {"link_to_a_regular_file", "lien.csv",
     [](const auto& directory, const auto& entry) {
       return MakeFile(directory / "vrai.bin") && MakeLinkTo(directory / "vrai.bin", entry);
     },
     ""},
};

class IrregularEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(IrregularEntries, AreLeftOutAndNamedUnlessTheyLeadToARegularFile) {
  const EntryCase& c = GetParam();
  InputWorld world;
  const std::string directory = world.useDataDirectory();
  const std::filesystem::path native = toolkit::NativePath(directory);
  world.writeDataFile("a.csv", "1");
  // Some systems refuse sockets, FIFOs or certain names; the case is then skipped rather than
  // failed.
  if (!c.make(native, native / c.entry)) GTEST_SKIP() << "cannot make a " << c.name << " here";

  const DirectoryListing listing = ListDataFiles(world.context, directory, "csv");

  // An empty reason means the entry is listed, with the size of the link's target (3), after a.csv
  // in the order.
  if (*c.reason == '\0') {
    EXPECT_EQ(Utf8Lines(world.input.listingList),
              (std::vector<std::string>{Line("", "a.csv", 1), Line("", c.entry, 3)}));
    EXPECT_TRUE(listing.skipped.empty());
    return;
  }
  EXPECT_EQ(Utf8Lines(world.input.listingList), std::vector<std::string>{Line("", "a.csv", 1)});
  EXPECT_EQ(listing.count, 1);
  ASSERT_EQ(listing.skipped.size(), 1u);
  // A name Windows-1252 cannot hold is named as it reads there.
  EXPECT_EQ(toUtf8(listing.skipped[0].name), toUtf8(fromUtf8(c.entry)));
  EXPECT_EQ(toUtf8(listing.skipped[0].reason), c.reason);
}

INSTANTIATE_TEST_SUITE_P(Input, IrregularEntries, ::testing::ValuesIn(kEntryCases),
                         test::RowName());

// Calls the check directly. An empty answer means nothing stands against reading the path, which
// holds for a regular file and also for a path with nothing there; a link whose target is absent
// does get a reason.
TEST(NotARegularFile, NamesWhatCannotBeReadAsADataFile) {
  InputWorld world;
  const std::string directory = world.useDataDirectory();
  const std::string file = world.writeDataFile("a.csv", "1");
  const std::filesystem::path native = toolkit::NativePath(directory);
  ASSERT_TRUE(MakeFifo(native, native / "tube.csv"));
  EXPECT_EQ(NotARegularFile(file), "");
  EXPECT_EQ(toUtf8(NotARegularFile(directory + "tube.csv")),
            "tube nommé (FIFO) : pas un fichier ordinaire");
  EXPECT_EQ(toUtf8(NotARegularFile(directory)), "dossier : pas un fichier ordinaire");
  ASSERT_TRUE(MakeLinkTo(native / "absent.csv", native / "perdu.csv"));
  EXPECT_EQ(toUtf8(NotARegularFile(directory + "perdu.csv")), "lien symbolique sans cible");
  // A missing file is left to the reading, which reports it missing.
  EXPECT_EQ(NotARegularFile(directory + "absent.csv"), "");
}

TEST_F(DirectoryListingTest, AMissingDirectoryListsNothing) {
  // Nothing is thrown for a directory that does not exist: the count is 0 and the list is empty.
  listing_ = ListDataFiles(world_.context, directory_ + "absent", "csv");
  EXPECT_EQ(listing_.count, 0);
  EXPECT_TRUE(world_.input.listingList.empty());
}

// The workbook is listed as a single line pointing at its csv in the working folder. The size
// comes from workbookSourceSize and the first name keeps its earlier value, so the directory plays
// no part.
TEST_F(DirectoryListingTest, TheWorkbookSourceListsItsWorkingFileWhateverTheDirectoryHolds) {
  world_.description.setValue(fields::Edit_masque, "XLSX");
  DeriveSourceKind(world_.context);
  world_.input.workbookSourceSize = 1234;
  world_.input.firstFileName = "avant.csv";
  listing_ = ListDataFiles(world_.context, directory_, "XLSX");
  EXPECT_EQ(listing_.count, 1);
  EXPECT_EQ(listing_.firstFileName, "avant.csv");
  EXPECT_EQ(world_.input.listingList,
            std::vector<std::string>{world_.fakes.home.text() + "  \t~tmp_xls.csv  \t1234"});
}

// --- The workbook sheet ---------------------------------------------------------

class WorkbookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = world_.useDataDirectory();
    // The explicit length 10 keeps the bytes after the NUL. The contents only have to be
    // recognisable in the copy, since the sheet's text comes from the fake reader.
    workbook_ = world_.writeDataFile("classeur.xls", std::string("PK\x03\x04\0bytes", 10));
    world_.description.setValue(fields::Edit_masque, "xls");
    world_.description.setValue(fields::Label_nom_fic_excel, "classeur.xls");
    DeriveSourceKind(world_.context);
    // What the fake reader will return: success, sheet name, text with tabs, and error message.
    // Tests replace it to simulate an empty sheet or a failure.
    world_.fakes.spreadsheets.next = {true, "Feuil2", "date\tv\r\n01/01/2022\t3\r\n", ""};
  }
  std::string work(const char* name) const { return WorkingFilePath(world_.context.ports, name); }

  InputWorld world_;
  std::string directory_;
  std::string workbook_;
};

// Follows the whole path: the workbook is copied to ~tmp.xls, the reader gets that copy and the
// sheet number, its text goes to ~tmp.txt with tabs, and the version with semicolons to
// ~tmp_xls.csv, which also fills the buffer.
TEST_F(WorkbookTest, ASheetIsReadThroughACopyIntoTheSemicolonWorkingFile) {
  world_.description.setValue(fields::Edit_num_feuille_excel, "2");
  ReadExcelSheet(world_.context, workbook_);

  ASSERT_EQ(world_.fakes.spreadsheets.calls.size(), 1u);
  EXPECT_EQ(world_.fakes.spreadsheets.calls[0].first, toolkit::NativePath(work("~tmp.xls")));
  EXPECT_EQ(world_.fakes.spreadsheets.calls[0].second, 2);
  EXPECT_EQ(FileBytes(work("~tmp.xls")), std::string("PK\x03\x04\0bytes", 10));
  EXPECT_EQ(FileBytes(work("~tmp.txt")), "date\tv\r\n01/01/2022\t3\r\n");
  EXPECT_EQ(FileBytes(work("~tmp_xls.csv")), "date;v\r\n01/01/2022;3\r\n");
  EXPECT_EQ(world_.input.preReadBuffer, (std::vector<std::string>{"date;v", "01/01/2022;3"}));
  EXPECT_EQ(world_.input.workbookCsvPath, work("~tmp_xls.csv"));
  // Size of the text read: 8 bytes for the heading line and 14 for the data line, line breaks
  // included.
  EXPECT_EQ(world_.input.workbookSourceSize, 22);
  EXPECT_EQ(world_.description.value(fields::Label_nom_feuille), "Feuil2");
  EXPECT_EQ(toUtf8(world_.controls.caption(Controls::kProgressLabel)), "durée 00:00:00");
  EXPECT_EQ(toUtf8(world_.controls.caption(Controls::kDurationsLabel)), "durée 00:00:00");
  EXPECT_FALSE(world_.controls.busyCursor);
  EXPECT_EQ(world_.controls.get(Controls::kStopButton).textColour, toolkit::kGrey);
  EXPECT_TRUE(world_.fakes.questions.asked().empty());
}

TEST_F(WorkbookTest, SheetNumbersBelowOneReadSheetOne) {
  // Zero and negative numbers fall back to sheet 1, while " 4 " shows that surrounding spaces are
  // ignored.
  for (const char* number : {"0", "-3", "1", " 4 "}) {
    SCOPED_TRACE(number);
    // Cleared on each turn, so the count of one below concerns this number alone.
    world_.fakes.spreadsheets.calls.clear();
    world_.description.setValue(fields::Edit_num_feuille_excel, number);
    ReadExcelSheet(world_.context, workbook_);
    ASSERT_EQ(world_.fakes.spreadsheets.calls.size(), 1u);
    EXPECT_EQ(world_.fakes.spreadsheets.calls[0].second, std::string(number) == " 4 " ? 4 : 1);
  }
}

// Text, a decimal number and an empty field each stop before the reader is called. The message
// quotes the field as typed, and the busy cursor must not be left on.
TEST_F(WorkbookTest, ASheetNumberThatIsNotAWholeNumberEndsTheReading) {
  for (const char* number : {"deux", "1.5", ""}) {
    SCOPED_TRACE(number);
    world_.fakes.questions.clear();
    world_.description.setValue(fields::Edit_num_feuille_excel, number);
    ReadExcelSheet(world_.context, workbook_);
    EXPECT_TRUE(world_.fakes.spreadsheets.calls.empty());
    EXPECT_EQ(world_.fakes.questions.askedTexts(),
              std::vector<std::string>{"Le numéro de feuille <" + std::string(number) +
                                       "> n'est pas un nombre entier : la feuille ne peut pas "
                                       "être lue."});
    EXPECT_FALSE(world_.controls.busyCursor);
  }
}

TEST_F(WorkbookTest, AnEmptySheetOrAFailedReadingLeavesThePreviousWorkingFile) {
  // A successful reading comes first, so there is a working file that the two failures could
  // damage.
  ReadExcelSheet(world_.context, workbook_);
  ASSERT_EQ(world_.input.workbookSourceSize, 22);

  // Success with no text is a failure of its own kind: it gets a fixed message, while a failed
  // reading shows the reader's own error.
  world_.fakes.spreadsheets.next = {true, "Vide", "", ""};
  ReadExcelSheet(world_.context, workbook_);
  world_.fakes.spreadsheets.next = {false, "", "", fromUtf8("LibreOffice est introuvable.")};
  ReadExcelSheet(world_.context, workbook_);

  EXPECT_EQ(world_.fakes.questions.askedTexts(),
            (std::vector<std::string>{" problème, memo1 vide!!!", "LibreOffice est introuvable."}));
  EXPECT_EQ(FileBytes(work("~tmp_xls.csv")), "date;v\r\n01/01/2022;3\r\n");
  EXPECT_EQ(world_.input.workbookSourceSize, 22);
  EXPECT_FALSE(world_.controls.busyCursor);
}

TEST_F(WorkbookTest, AFirstReadingThatFailedIsTriedAgainByTheNextListing) {
  world_.fakes.spreadsheets.next = {false, "", "", fromUtf8("LibreOffice est introuvable.")};
  ReadExcelSheet(world_.context, workbook_);
  // The csv path stays empty after a failed first reading. The next listing therefore reads the
  // sheet again, which makes two calls in all.
  EXPECT_EQ(world_.input.workbookCsvPath, "");

  world_.fakes.spreadsheets.next = {true, "Feuil1", kTabbedData, ""};
  world_.input.fileCount = 1;
  ListFiles(world_.context);
  EXPECT_EQ(world_.fakes.spreadsheets.calls.size(), 2u);
  EXPECT_EQ(world_.input.workbookCsvPath, work("~tmp_xls.csv"));
}

// The path is checked before the reader is called, and the message names the full path.
TEST_F(WorkbookTest, AMissingWorkbookIsShownAndNotRead) {
  ReadExcelSheet(world_.context, directory_ + "absent.xls");
  EXPECT_TRUE(world_.fakes.spreadsheets.calls.empty());
  EXPECT_EQ(world_.fakes.questions.askedTexts(),
            std::vector<std::string>{"fichier inexistant\n" + toUtf8(directory_) + "absent.xls"});
}

// The second listing reuses the csv already made. A modified description makes the third read the
// sheet again, and that is also the only one that saves.
TEST_F(WorkbookTest, TheListingButtonReadsTheSheetOnceUntilTheDescriptionChanges) {
  world_.fakes.spreadsheets.next.text = kTabbedData;
  world_.input.fileCount = 1;
  ListFiles(world_.context);
  ListFiles(world_.context);
  EXPECT_EQ(world_.fakes.spreadsheets.calls.size(), 1u);
  EXPECT_TRUE(world_.logHas("       --> Lire le fichier Excel"));

  world_.description.markModified();
  ListFiles(world_.context);
  EXPECT_EQ(world_.fakes.spreadsheets.calls.size(), 2u);
  EXPECT_EQ(world_.hooks.saves, 1);
}

// --- The clipboard ----------------------------------------------------------------

constexpr const char* kClipboardText = "a\tb\r\n1\t2\r\n3\t4\r\n5\t6\r\n";

// The import changes the description too: separator "2" to match the semicolons just written, and
// mask "ppp", from which the source kind and the button's caption follow. The buffer keeps the
// tabs of the original text while the file has semicolons.
TEST(Clipboard, ImportWritesTheSemicolonFileAndSelectsTheClipboardSource) {
  InputWorld world;
  world.fakes.clipboard.setText(kClipboardText);
  ImportClipboard(world.context);

  const std::string file = WorkingFilePath(world.context.ports, "~presse-papier.ppp");
  EXPECT_EQ(FileBytes(file), "a;b\r\n1;2\r\n3;4\r\n5;6\r\n");
  EXPECT_EQ(world.input.clipboardSize, 20);
  EXPECT_EQ(world.input.preReadBuffer, (std::vector<std::string>{"a\tb", "1\t2", "3\t4", "5\t6"}));
  EXPECT_EQ(world.description.value(fields::RadioGroup_separateur_colonne), "2");
  EXPECT_EQ(world.description.value(fields::Edit_masque), "ppp");
  EXPECT_EQ(world.input.sourceKind, TSourceKind::Clipboard);
  EXPECT_EQ(world.controls.caption(Controls::kListingButton), "1- Valider le presse-papier");
  EXPECT_EQ(world.hooks.fieldsShown, 1);
  EXPECT_EQ(world.controls.caption(Controls::kProgressLabel), "lecture en 00:00:00");
  EXPECT_EQ(toUtf8(world.controls.caption(Controls::kDurationsLabel)), "Durée 00:00:00");
}

TEST(Clipboard, AnEmptyClipboardIsShownAndLeavesThePreviousFile) {
  InputWorld world;
  const std::string file = WorkingFilePath(world.context.ports, "~presse-papier.ppp");
  // A file from an earlier import, put there to show that an empty clipboard does not overwrite
  // it. The mask keeps its initial value as well.
  toolkit::WriteWholeFile(file, "avant\r\n");
  ImportClipboard(world.context);
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{"le presse-papier est vide! ..."});
  EXPECT_EQ(FileBytes(file), "avant\r\n");
  EXPECT_EQ(world.description.value(fields::Edit_masque), "*.csV");
}

const std::string kFirstQuestion =
    "=== Presse-Papiers ===\n\n  Voulez-vous importer les données du presse-papier";

// Builds the expected text of the confirmation asked after the import. The size is the clipboard's
// in bytes, and the quoted lines start with a line break of their own.
std::string SecondQuestion(const std::string& size, const std::string& firstLines) {
  return " le presse papier contient " + size + " octets\n\n" +
         " voir le cadre en ci-dessous et les 3 lignes suivantes\n\n" +
         " les 3 premières lignes :\n\n" + firstLines + "\n";
}

// Cancelling at the first question comes before the import, so the mask and the clipboard size are
// untouched.
TEST(ClipboardButton, AnythingButOuiToTheFirstQuestionDoesNothing) {
  InputWorld world;
  world.fakes.clipboard.setText(kClipboardText);
  world.fakes.questions.queue(Answer::Annuler);
  SpeedButton_presse_papierClick(world.context);
  EXPECT_EQ(world.fakes.questions.askedTexts(), std::vector<std::string>{kFirstQuestion});
  EXPECT_EQ(world.description.value(fields::Edit_masque), "*.csV");
  EXPECT_EQ(world.input.clipboardSize, 0);
}

TEST(ClipboardButton, OuiTwiceKeepsTheClipboardSourceAndSavesUnderANewName) {
  InputWorld world;
  world.fakes.clipboard.setText(kClipboardText);
  // Rows from an earlier listing: after the import the table must be back to one row, the same row
  // count as when no file is listed.
  world.input.fileTable.resizeRows(3);
  // Answers are used in order: the first lets the import run, the second keeps its result and
  // leads to saving under a new name.
  world.fakes.questions.queue(Answer::Oui).queue(Answer::Oui);
  SpeedButton_presse_papierClick(world.context);

  EXPECT_EQ(world.fakes.questions.askedTexts(),
            (std::vector<std::string>{kFirstQuestion, SecondQuestion("20", "\na\tb\n1\t2\n3\t4")}));
  EXPECT_EQ(world.fakes.questions.asked()[1].buttons,
            (std::vector<Answer>{Answer::Oui, Answer::Annuler}));
  EXPECT_EQ(world.hooks.savesAs, 1);
  EXPECT_EQ(world.description.value(fields::Edit_masque), "ppp");
  EXPECT_EQ(world.input.sourceKind, TSourceKind::Clipboard);
  EXPECT_EQ(world.input.fileTable.rowCount(), 1);
}

// With only two lines, the question quotes the first alone rather than both; the size is 2 times 5
// bytes.
TEST(ClipboardButton, ATwoLineTextShowsOnlyItsFirstLine) {
  InputWorld world;
  world.fakes.clipboard.setText("x\ty\r\n7\t8\r\n");
  world.fakes.questions.queue(Answer::Oui).queue(Answer::Oui);
  SpeedButton_presse_papierClick(world.context);
  EXPECT_EQ(world.fakes.questions.askedTexts().at(1), SecondQuestion("10", "\nx\ty"));
}

// The import has already replaced the mask by the time the second question is asked, so cancelling
// must put it back, derive the source kind again and restore the modified flag to what it was,
// whether set or not.
TEST(ClipboardButton, AnnulerToTheSecondQuestionRestoresTheMaskAndTheModifiedState) {
  for (bool modified : {false, true}) {
    SCOPED_TRACE(modified);
    InputWorld world;
    world.fakes.clipboard.setText(kClipboardText);
    world.description.setValue(fields::Edit_masque, "dat");
    // Brings the kind and caption in line with "dat" before the click, so the checks below compare
    // with a consistent starting state.
    DeriveSourceKind(world.context);
    if (modified) world.description.markModified();
    world.fakes.questions.queue(Answer::Oui).queue(Answer::Annuler);
    SpeedButton_presse_papierClick(world.context);

    EXPECT_EQ(world.description.value(fields::Edit_masque), "dat");
    EXPECT_EQ(world.input.sourceKind, TSourceKind::DirectoryFiles);
    EXPECT_EQ(world.controls.caption(Controls::kListingButton),
              "1- Valider et Lister les fichiers   dat");
    EXPECT_EQ(world.description.descriptionModified(), modified);
    EXPECT_EQ(world.hooks.savesAs, 0);
    EXPECT_EQ(world.hooks.fieldsShown, 2);  // after the import, after the restore
  }
}

// --- The listing button -------------------------------------------------------------

const std::string kLongPreReadQuestion =
    " le nombre de fichiers à pré-lire est supérieur à 100 (101)\n\n"
    " => très long car <Pré lecture de tous les fichiers> \n\n"
    "  Continuer ?";

struct LongListingCase {
  const char* name;
  // Put straight into fileCount; no such number of files is created.
  int count;
  bool preReadAll;
  bool asks;
};

class LongListingQuestion : public ::testing::TestWithParam<LongListingCase> {};

// The data directory is empty, so a listing that goes ahead ends with the message that no file
// matches. The first question asked therefore tells whether the long pre-read was confirmed first
// or not.
TEST_P(LongListingQuestion, IsAskedAboveOneHundredFilesWhenAllArePreRead) {
  const LongListingCase& c = GetParam();
  InputWorld world;
  world.useDataDirectory();
  world.description.setValue(fields::CheckBox_prelire_tous, c.preReadAll ? "true" : "false");
  world.input.fileCount = c.count;
  // Cancelling stops the listing, so the confirmation stays the only question and the log holds a
  // single empty line.
  if (c.asks) world.fakes.questions.queue(Answer::Annuler);
  ListFiles(world.context);

  const std::vector<std::string> asked = world.fakes.questions.askedTexts();
  ASSERT_FALSE(asked.empty());
  if (c.asks) {
    EXPECT_EQ(asked, std::vector<std::string>{kLongPreReadQuestion});
    EXPECT_EQ(world.fakes.questions.asked()[0].id, platform::QuestionId::ManyFilesToPreRead);
    EXPECT_EQ(world.fakes.questions.asked()[0].buttons,
              (std::vector<Answer>{Answer::Oui, Answer::Annuler}));
    EXPECT_EQ(world.logLines(), std::vector<std::string>{""});
  } else {
    EXPECT_EQ(asked[0].rfind("aucun fichier ne correspond", 0), 0u) << asked[0];
    EXPECT_EQ(world.fakes.questions.asked()[0].id, platform::QuestionId::NoFileMatchesMask);
  }
}

// 101 against 100 fixes the limit as strictly above one hundred; the 5000 case shows that the
// count alone never asks when only marked files are pre-read.
INSTANTIATE_TEST_SUITE_P(Input, LongListingQuestion,
                         ::testing::Values(LongListingCase{"n101_all", 101, true, true},
                                           LongListingCase{"n100_all", 100, true, false},
                                           LongListingCase{"n101_marked_only", 101, false, false},
                                           LongListingCase{"n5000_marked_only", 5000, false,
                                                           false}),
                         test::RowName());

TEST(ListingButton, WithoutAKnownFileCountTheDirectorySourceDoesNothing) {
  InputWorld world;
  world.useDataDirectory();
  world.writeDataFile("a.csv", "1");
  // The count has not been set by an earlier step, so nothing is listed although a.csv is there,
  // and both captions are left at "---".
  ListFiles(world.context);
  EXPECT_EQ(world.logLines(), std::vector<std::string>{""});
  EXPECT_TRUE(world.fakes.questions.asked().empty());
  EXPECT_EQ(world.controls.caption(Controls::kTotalSizeLabel), "---");
  EXPECT_EQ(world.controls.caption(Controls::kProgressLabel), "---");
}

TEST(ListingButton, AnnouncesTheDirectoryListingAndSavesAModifiedDescription) {
  // One file and several files are announced by different log lines, the second quoting the count.
  // Index 0 of the log is an empty line, hence the check at index 1.
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    InputWorld world;
    world.useDataDirectory();
    world.input.fileCount = count;
    // Must be cleared by a full listing from the button.
    world.input.partialList = true;
    world.description.markModified();
    world.controls.setCaption(Controls::kHelpMemo, "aide");
    ListFiles(world.context);
    EXPECT_EQ(world.controls.caption(Controls::kHelpMemo), "");
    const std::vector<std::string> log = world.logLines();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], count == 1 ? "       --> Lire le fichier"
                                 : "       --> Lister les 3 fichiers et lire le 1er");
    EXPECT_EQ(world.hooks.saves, 1);
    EXPECT_FALSE(world.input.partialList);
    EXPECT_EQ(world.input.fileCount, 0);  // the listing found no file
  }
}

TEST(ListingButton, TheClipboardSourceIsReadAgainAtEveryListing) {
  InputWorld world;
  world.description.setValue(fields::Edit_masque, "ppp");
  DeriveSourceKind(world.context);
  world.input.fileCount = 1;
  world.fakes.clipboard.setText(kTabbedData);
  ListFiles(world.context);
  const std::string file = WorkingFilePath(world.context.ports, "~presse-papier.ppp");
  EXPECT_TRUE(world.logHas("       --> Lire le presse-papier <" + toUtf8(file) + ">"));
  EXPECT_EQ(world.input.fileTable.cell(1, kColFile), "Presse-papier");

  // New clipboard text without any change to the description: the file must follow it, in contrast
  // with a workbook, which is read again only once the description is modified.
  world.fakes.clipboard.setText(
      "date\tv\r\n2022-02-01 00:00:00\t3\r\n2022-02-01 00:10:00\t4\r\n"
      "2022-02-01 00:20:00\t5\r\n");
  ListFiles(world.context);
  EXPECT_EQ(FileBytes(file),
            "date;v\r\n2022-02-01 00:00:00;3\r\n2022-02-01 00:10:00;4\r\n"
            "2022-02-01 00:20:00;5\r\n");
}

TEST(ListingButton, MarksAreAppliedAgainByNameToTheFirstRowOfThatName) {
  InputWorld world;
  world.useDataDirectory();
  for (const char* name : {"2021/c.csv", "a.csv", "b.csv", "c.csv"})
    world.writeDataFile(name, kTabbedData);
  world.description.setValue(fields::Edit_masque, "csv");
  world.description.setValue(fields::CheckBox_recursif, "true");
  TFileTable& table = world.input.fileTable;
  table.resizeRows(5);
  // A mark left on a row by the previous listing. Row 3 becomes b.csv, which must end unmarked,
  // since marks are restored from the names in markedFiles and not from row numbers.
  table.setCell(3, kColMark, "x");
  // "c.csv" fits two rows, and only the first, in 2021/, gets the mark. A name that no longer
  // exists is passed over.
  world.input.markedFiles = {"c.csv", "a.csv", "absent.csv"};
  world.input.fileCount = 4;
  ListFiles(world.context);

  ASSERT_EQ(table.rowCount(), 5);
  std::vector<std::string> rows;
  for (int row = 1; row <= 4; ++row)
    rows.push_back(table.cell(row, kColSubDirectory) + table.cell(row, kColFile) + "|" +
                   table.cell(row, kColMark));
  EXPECT_EQ(rows, (std::vector<std::string>{"2021/c.csv|x", "a.csv|x", "b.csv|", "c.csv|"}));
}

// --- Enter in the mask field ---------------------------------------------------------

TEST(MaskEnterKey, DoesNothingWhileTheDescriptionIsUnchanged) {
  InputWorld world;
  world.useDataDirectory();
  world.writeDataFile("a.csv", "1");
  // A matching file is present, so it is the unmodified description that stops the key; the file
  // count stays at its initial -1.
  Edit_masqueKeyDown(world.context);
  EXPECT_TRUE(world.fakes.questions.asked().empty());
  EXPECT_TRUE(world.log.lines().empty());
  EXPECT_EQ(world.input.fileCount, -1);
}

// The only file is a .txt, so the count shown is 0 and the message quotes the mask. The log stays
// empty, which shows that no listing was started.
TEST(MaskEnterKey, WithoutMatchingFilesShowsTheMaskInTheMessage) {
  InputWorld world;
  world.useDataDirectory();
  world.writeDataFile("a.txt", "1");
  world.description.setValue(fields::Edit_masque, "csv");
  world.description.markModified();
  Edit_masqueKeyDown(world.context);
  EXPECT_EQ(world.fakes.questions.askedTexts(),
            std::vector<std::string>{" Aucun fichier ayant l'extension csv        \n"});
  EXPECT_EQ(world.controls.caption(Controls::kDirectoryCountLabel), "0");
  EXPECT_TRUE(world.log.lines().empty());
}

TEST(MaskEnterKey, WithMatchingFilesListsAgainDirectly) {
  InputWorld world;
  world.useDataDirectory();
  // The name label is expected to read "b_1": the extension is dropped and the hyphen becomes an
  // underscore.
  world.writeDataFile("b-1.txt", "1");
  world.writeDataFile("c.txt", "1");
  world.description.setValue(fields::Edit_masque, "txt");
  world.description.markModified();
  world.input.partialList = true;  // a partial table is not listed again
  Edit_masqueKeyDown(world.context);
  EXPECT_EQ(world.controls.caption(Controls::kDirectoryCountLabel), "2");
  EXPECT_EQ(world.controls.caption(Controls::kFileNameLabel), "b_1");
  EXPECT_EQ(world.controls.caption(Controls::kListingButton),
            "1- Valider et Lister les fichiers   txt");
  ASSERT_FALSE(world.log.lines().empty());
  // rfind with position 0 can match only at the start, so this tests that the first log line
  // begins with "t0 = ". Unlike the listing button, the key does not save the modified
  // description.
  EXPECT_EQ(world.logLines()[0].rfind("t0 = ", 0), 0u);
  EXPECT_EQ(world.hooks.saves, 0);
}

}  // namespace
}  // namespace varek::input
