/*
 * Exercises the pre-read of a data file: loading its text into the pre-read buffer with NUL bytes
 * and tabs replaced, and building the preview lines from that buffer. The tests put files in a
 * throwaway world, set description fields, run the pre-read, then check the buffer, the preview,
 * the questions asked, the log and the working files on disk. The same input goes through the
 * three ways of handling working copies (written at once, held in memory, deferred to a final
 * write), and the results must agree. Working files share fixed names, so each pre-read can
 * replace what the previous one left.
 */
#include "input/pre_read.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "input/listing.h"
#include "support/input_world.h"
#include "support/row_name.h"
#include "support/test_data.h"
#include "support/world_test.h"
#include "toolkit/errors.h"

namespace varek::input {

namespace fields = description::fields;
namespace {

using platform::Answer;
using test::InputWorld;
using toolkit::Controls;
using toolkit::fromUtf8;
using toolkit::toUtf8;
using Lines = std::vector<std::string>;
using namespace std::string_literals;

// Reads the fixture as raw bytes, so NULs and line endings reach the test unchanged. A failed read
// marks the test as failed but does not stop it, because a function that returns a value can't use
// ASSERT.
std::string FixtureFile(const std::string& relative) {
  const auto path = test::TestDataPath("input/listing") / relative;
  std::string bytes;
  EXPECT_TRUE(toolkit::ReadWholeFile(toolkit::InternalPath(path), bytes)) << path;
  return bytes;
}

std::string ReadBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(toolkit::ReadWholeFile(path, bytes)) << toUtf8(path);
  return bytes;
}

// Adds the two path helpers to the shared world. Paths are kept in the program's internal
// encoding, so they go through NativePath before std::filesystem sees them.
class PreReadTest : public test::InputWorldTest {
 protected:
  std::string working(const char* name) const { return WorkingFilePath(world.context.ports, name); }
  bool exists(const std::string& path) const {
    return std::filesystem::exists(toolkit::NativePath(path));
  }
};

// --- CopyWithByteSubstitution -------------------------------------------------------

TEST_F(PreReadTest, CopyReplacesEveryByteAndLeavesTheSourceAlone) {
  // The source ends with a tab after its last line break, so the expected "a;b;c\r\n;" shows that
  // the very last byte is replaced too and that line endings pass through as they are.
  const std::string source = world.fakes.home.writeFile("a.txt", "a\tb\tc\r\n\t");
  const std::string destination = working("~tmp.txt");
  CopyWithByteSubstitution(world.context, source, '\t', destination, ';');
  EXPECT_EQ(ReadBytes(destination), "a;b;c\r\n;");
  EXPECT_EQ(ReadBytes(source), "a\tb\tc\r\n\t");
  EXPECT_TRUE(world.fakes.questions.asked().empty());
  EXPECT_TRUE(world.log.lines().empty());
}

TEST_F(PreReadTest, CopyOfAMissingSourceSaysSoAndEmptiesTheDestination) {
  const std::string source = world.fakes.home.text() + "absent.csv";
  // The destination starts with old content: finding it empty afterwards proves that it was
  // truncated, not merely that nothing was ever written there.
  const std::string destination = world.fakes.home.writeFile("~tmp.txt", "ancien contenu");
  CopyWithByteSubstitution(world.context, source, '\0', destination, '\x01');
  EXPECT_EQ(world.fakes.questions.askedTexts(), (Lines{"fichier inexistant\n" + toUtf8(source)}));
  EXPECT_EQ(ReadBytes(destination), "");
}

// Unlike a missing source, an empty one asks nothing: it leaves one log line. Both cases empty the
// destination, so no content from an earlier file survives.
TEST_F(PreReadTest, CopyOfAnEmptySourceIsLoggedAndEmptiesTheDestination) {
  const std::string source = world.fakes.home.writeFile("vide.csv", "");
  const std::string destination = world.fakes.home.writeFile("~tmp.txt", "ancien contenu");
  CopyWithByteSubstitution(world.context, source, '\0', destination, '\x01');
  EXPECT_TRUE(world.fakes.questions.asked().empty());
  EXPECT_EQ(world.logLines(), (Lines{"fichier VIDE => " + toUtf8(source)}));
  EXPECT_EQ(ReadBytes(destination), "");
}

TEST_F(PreReadTest, CopyToADestinationThatCannotBeWrittenThrows) {
  const std::string source = world.fakes.home.writeFile("a.txt", "abc");
  // The parent folder does not exist, so opening the destination fails. The source is readable,
  // which leaves the destination as the only cause of the exception.
  const std::string destination = world.fakes.home.text() + "absent/~tmp.txt";
  EXPECT_THROW(CopyWithByteSubstitution(world.context, source, 'a', destination, 'b'),
               toolkit::FileError);
}

// --- PreReadFile: NUL bytes and tabs -------------------------------------------------

struct NulRow {
  const char* name;
  const char* fixture;  // below tests/data/input/listing
  // Written to the column separator field as text: the rows use 0 for the tab fixture and 2 for
  // the semicolon fixture.
  int separator;
  // Goes into the CheckBox_car_null field. With tabs, turning it on adds ~tmp1.txt to the expected
  // working files.
  bool unreadableCharacters;
  std::string bufferLine;  // line 2 of the buffer
  std::string previewLine;
  std::vector<const char*> workingFiles;  // made by this pre-read
};

// Runs each row twice, once with the default copies on disk and once in memory, against the same
// expected lines.
class PreReadNul : public PreReadTest, public ::testing::WithParamInterface<NulRow> {};

TEST_P(PreReadNul, StandsInForTheNulAndTurnsTabsIntoSemicolons) {
  const NulRow& param = GetParam();
  // The fixture is copied into the data directory, so the pre-read works on a file the test can
  // compare with the fixture afterwards.
  const std::string path = world.writeDataFile("Nul.csv", FixtureFile(param.fixture));
  set(fields::RadioGroup_separateur_colonne, std::to_string(param.separator));
  set(fields::CheckBox_car_null, param.unreadableCharacters ? "true" : "false");

  ASSERT_TRUE(PreReadFile(world.context, path, 0));

  // ASSERT rather than EXPECT, because the next line indexes the buffer and must not run on a
  // shorter one.
  ASSERT_EQ(world.input.preReadBuffer.size(), 4u);
  EXPECT_EQ(world.input.preReadBuffer[1], param.bufferLine);
  EXPECT_EQ(world.input.previewLines.at(1), param.previewLine);
  // Checks only that the listed files exist; an extra working file would not fail this test.
  for (const char* name : param.workingFiles) EXPECT_TRUE(exists(working(name))) << name;
  EXPECT_EQ(ReadBytes(path), FixtureFile(param.fixture));  // the data file is only read
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

// Holds the in-memory route to the expectations of the route through files, then checks that none
// of the files the row lists was created.
TEST_P(PreReadNul, InMemoryGivesTheSameBufferWithoutWorkingFiles) {
  const NulRow& param = GetParam();
  const std::string path = world.writeDataFile("Nul.csv", FixtureFile(param.fixture));
  set(fields::RadioGroup_separateur_colonne, std::to_string(param.separator));
  set(fields::CheckBox_car_null, param.unreadableCharacters ? "true" : "false");

  ASSERT_TRUE(PreReadFile(world.context, path, 0, WorkingCopies::InMemory));

  ASSERT_EQ(world.input.preReadBuffer.size(), 4u);
  EXPECT_EQ(world.input.preReadBuffer[1], param.bufferLine);
  EXPECT_EQ(world.input.previewLines.at(1), param.previewLine);
  for (const char* name : param.workingFiles) EXPECT_FALSE(exists(working(name))) << name;
}

// The literals are split after \x01 because a hexadecimal escape takes every hex digit that
// follows: "\x012" would be the single byte 0x12 instead of byte 1 followed by the character 2.
// The semicolon rows need one working copy; the tab rows need a further one, since replacing the
// NUL and replacing the tab are separate substitutions.
const NulRow kNulRows[] = {
    {"semicolon_nul_as_byte_1",
     "nul/Nul.csv",
     2,
     false,
     "2021-03-01 10:00:00;1\x01"
     "2",
     "2021-03-01 10:00:00\t1\x01"
     "2",
     {"~tmp.txt"}},
    {"semicolon_second_loading_keeps_byte_1",
     "nul/Nul.csv",
     2,
     true,
     "2021-03-01 10:00:00;1\x01"
     "2",
     "2021-03-01 10:00:00\t1\x01"
     "2",
     {"~tmp.txt"}},
    {"tab_nul_as_byte_1",
     "nul_tab/Nul.csv",
     0,
     false,
     "2021-03-01 10:00:00;1\x01"
     "2",
     "2021-03-01 10:00:00\t1\x01"
     "2",
     {"~tmp0.txt", "~tmp.txt"}},
    {"tab_second_loading_keeps_byte_1",
     "nul_tab/Nul.csv",
     0,
     true,
     "2021-03-01 10:00:00;1\x01"
     "2",
     "2021-03-01 10:00:00\t1\x01"
     "2",
     {"~tmp0.txt", "~tmp1.txt", "~tmp.txt"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, PreReadNul, ::testing::ValuesIn(kNulRows), test::RowName());

// The six lines appear with semicolons in the buffer and with tabs in the preview. The three
// closing lines are added to the preview even though all six lines already fit in it.
TEST_F(PreReadTest, ATabFileShowsSemicolonsInTheBufferAndTabsInThePreview) {
  const std::string path = world.writeDataFile("Tab_A.txt", FixtureFile("tab/Tab_A.txt"));
  set(fields::RadioGroup_separateur_colonne, "0");
  ASSERT_TRUE(PreReadFile(world.context, path, 0));
  EXPECT_EQ(world.input.preReadBuffer,
            (Lines{"Logger X", "Serie 12", "Date;Heure;Niveau;Temp", "01/03/2021;10:00:00;1.25;8.5",
                   "01/03/2021;10:15:00;1.26;8.4", "01/03/2021;10:30:00;1.27;8.6"}));
  EXPECT_EQ(
      world.input.previewLines,
      (Lines{"Logger X", "Serie 12", "Date\tHeure\tNiveau\tTemp", "01/03/2021\t10:00:00\t1.25\t8.5",
             "01/03/2021\t10:15:00\t1.26\t8.4", "01/03/2021\t10:30:00\t1.27\t8.6",
             "=================================================",
             "cet affichage n'est qu'une partie du fichier...",
             "    double click pour affichage complet"}));
}

TEST_F(PreReadTest, AShortFileIsLoadedASecondTime) {
  // The length 32 is given because the literal holds a NUL, at which a plain conversion would
  // stop: 8 bytes for the heading line, 21 up to the 1, the NUL, then 2 for the line break.
  const std::string path =
      world.writeDataFile("court.csv", std::string("Date;V\r\n2021-03-01 10:00:00;1\0\r\n", 32));
  set(fields::RadioGroup_separateur_colonne, "2");
  // Data from line 2: fewer than 4 lines call for the second loading, which
  // keeps the byte 1 for the NUL.
  ASSERT_TRUE(PreReadFile(world.context, path, 0));
  EXPECT_EQ(world.input.preReadBuffer, (Lines{"Date;V", "2021-03-01 10:00:00;1\x01"}));
}

// --- Deferred working copies ------------------------------------------------------------

// What the working files hold, "-" for one that does not exist.
const char* const kWorkingCopies[] = {"~tmp.txt", "~tmp0.txt", "~tmp1.txt"};

// One sequence of pre-reads. The order of the files matters, since they all go through the same
// working file names and the last one decides much of what remains.
struct DeferredRow {
  const char* name;
  int separator;
  bool unreadableCharacters;
  // The files pre-read in turn; nullopt for one missing.
  std::vector<std::optional<std::string>> files;
};

// Runs one sequence of files under different copy modes and compares what each pass leaves behind,
// so the written mode serves as the reference for the others.
class PreReadDeferred : public PreReadTest, public ::testing::WithParamInterface<DeferredRow> {
 protected:
  // What one pass produced: only the log lines and questions it added, the final buffer, and the
  // working files' contents in the order of kWorkingCopies.
  struct Outcome {
    Lines log, questions, buffer, copies;
  };
  // Pre-reads the row's files in turn with `copies`, from a folder without
  // working files; for Deferred, writes them at the end.
  Outcome preReadAll(WorkingCopies copies, Lines& beforeTheEnd) {
    // Removing the files first keeps a pass from being credited with copies left by the previous
    // one. Removing a file that does not exist is not an error here.
    for (const char* name : kWorkingCopies)
      std::filesystem::remove(toolkit::NativePath(working(name)));
    // Each pass starts the log alike: a repeated line is not added twice.
    world.log.AddTrackingLine(copies == WorkingCopies::Write ? "copies" : "en attente");
    // The log and the questions accumulate over both passes of a test, so their sizes are noted
    // here and only what comes after is compared.
    const size_t logStart = world.logLines().size();
    const size_t questionStart = world.fakes.questions.askedTexts().size();
    const DeferredRow& param = GetParam();
    for (size_t i = 0; i < param.files.size(); ++i) {
      // Names depend only on the position, so both passes use identical paths and messages that
      // quote a path can be compared directly.
      const std::string name = "f" + std::to_string(i) + ".csv";
      // A missing entry gets a path in the data folder that is never written: with nullopt at
      // index 1, f1.csv is absent in both passes.
      const std::string path = param.files[i] ? world.writeDataFile(name, *param.files[i])
                                              : world.fakes.home.text() + "data/" + name;
      // The pre-read is expected to return true for the missing and empty files as well; these
      // show up in the questions and the log instead.
      EXPECT_TRUE(PreReadFile(world.context, path, 0, copies));
    }
    // Taken before the deferred write, so the caller can tell whether anything reached the disk
    // while the files were being read.
    beforeTheEnd = workingCopies();
    if (copies == WorkingCopies::Deferred) WriteDeferredCopies(world.context);
    // Checked in every mode: written copies never queue anything, and the deferred write must
    // empty the queue.
    EXPECT_TRUE(world.input.deferredCopies.empty());
    const Lines log = world.logLines();
    const Lines questions = world.fakes.questions.askedTexts();
    return {Lines(log.begin() + static_cast<long>(logStart), log.end()),
            Lines(questions.begin() + static_cast<long>(questionStart), questions.end()),
            world.input.preReadBuffer.toVector(), workingCopies()};
  }
  // "-" marks an absent file, which keeps it distinct from an empty one: a missing or empty source
  // can leave a working file of zero bytes.
  Lines workingCopies() const {
    Lines held;
    for (const char* name : kWorkingCopies) {
      std::string bytes = "-";
      if (exists(working(name))) bytes = ReadBytes(working(name));
      held.push_back(bytes);
    }
    return held;
  }
};

TEST_P(PreReadDeferred, WritesAtTheEndWhatTheWrittenCopiesLeaveWithTheSameMessages) {
  const DeferredRow& param = GetParam();
  set(fields::RadioGroup_separateur_colonne, std::to_string(param.separator));
  set(fields::CheckBox_car_null, param.unreadableCharacters ? "true" : "false");

  Lines during;
  // The second call overwrites `during`, so the check below concerns the deferred pass alone. In
  // the written pass the files may exist by then.
  const Outcome written = preReadAll(WorkingCopies::Write, during);
  const Outcome deferred = preReadAll(WorkingCopies::Deferred, during);

  EXPECT_EQ(during, (Lines{"-", "-", "-"}));  // nothing written file by file
  EXPECT_EQ(deferred.copies, written.copies);
  EXPECT_EQ(deferred.log, written.log);
  EXPECT_EQ(deferred.questions, written.questions);
  EXPECT_EQ(deferred.buffer, written.buffer);
}

TEST_P(PreReadDeferred, WithoutKeptCopiesWritesNoneAndGivesTheSameMessagesAndLines) {
  const DeferredRow& param = GetParam();
  set(fields::RadioGroup_separateur_colonne, std::to_string(param.separator));
  set(fields::CheckBox_car_null, param.unreadableCharacters ? "true" : "false");

  Lines during;
  const Outcome written = preReadAll(WorkingCopies::Write, during);
  // Switched off only after the reference pass. The queue is still expected to end empty, and the
  // messages and buffer must not change just because no copy is kept.
  world.hooks.workingCopiesKept = false;
  const Outcome unkept = preReadAll(WorkingCopies::Deferred, during);

  EXPECT_EQ(unkept.copies, (Lines{"-", "-", "-"}));
  EXPECT_EQ(unkept.log, written.log);
  EXPECT_EQ(unkept.questions, written.questions);
  EXPECT_EQ(unkept.buffer, written.buffer);
}

// The s suffix keeps the bytes after the embedded NUL, which a conversion from a plain character
// pointer would drop. The x after \0 also ends the octal escape; a digit there would be absorbed
// into it.
const std::string kSemicolonNul =
    "Date;V\r\n2021-03-01 10:00:00;1\0x\r\n2021-03-01 10:10:00;2\r\nfin\r\n"s;
const std::string kSemicolonLast = "Date;W\r\n2021-03-02 10:00:00;3\r\n2021-03-02 10:10:00;4\r\n"s;
const std::string kTabNul =
    "Date\tV\r\n2021-03-01 10:00:00\t1\0x\r\n2021-03-01 10:10:00\t2\r\nfin\r\n"s;
const std::string kTabShort = "Date\tV\r\n2021-03-01 10:00:00\t1\r\n"s;
const std::string kTabLast = "Date\tW\r\n2021-03-02 10:00:00\t3\r\n2021-03-02 10:10:00\t4\r\n"s;

// Missing and empty files stand between readable ones because each leaves a different trace, a
// question or a log line, and both empty a destination. Ending on a different file, or on a
// missing one, shows whose content the deferred write must reproduce.
const DeferredRow kDeferredRows[] = {
    {"semicolon_missing_and_empty_files_between",
     2,
     false,
     {kSemicolonNul, std::nullopt, "", kSemicolonLast}},
    {"semicolon_second_loadings", 2, true, {kSemicolonNul, std::nullopt, "", kSemicolonLast}},
    {"tab_second_loading_of_an_earlier_file_only", 0, false, {kTabShort, kTabNul, kTabLast}},
    {"tab_missing_and_empty_files_between", 0, true, {kTabNul, std::nullopt, "", kTabLast}},
    {"tab_the_last_file_missing", 0, false, {kTabLast, kTabShort, std::nullopt}},
};

INSTANTIATE_TEST_SUITE_P(Rows, PreReadDeferred, ::testing::ValuesIn(kDeferredRows),
                         test::RowName());

TEST_F(PreReadTest, DeferredCopiesKeepTheirNulBytes) {
  set(fields::RadioGroup_separateur_colonne, "0");
  const std::string path = world.writeDataFile("nul.txt", kTabNul);
  ASSERT_TRUE(PreReadFile(world.context, path, 0, WorkingCopies::Deferred));
  EXPECT_FALSE(exists(working("~tmp.txt")));
  WriteDeferredCopies(world.context);
  EXPECT_EQ(ReadBytes(working("~tmp0.txt")),
            "Date\tV\r\n2021-03-01 10:00:00\t1\x01x\r\n2021-03-01 10:10:00\t2\r\nfin\r\n");
  EXPECT_EQ(ReadBytes(working("~tmp.txt")),
            "Date;V\r\n2021-03-01 10:00:00;1\x01x\r\n2021-03-01 10:10:00;2\r\nfin\r\n");
  EXPECT_FALSE(exists(working("~tmp1.txt")));
}

TEST_F(PreReadTest, ADeferredCopyThatCannotBeWrittenThrowsWhenWritten) {
  const std::string path = world.writeDataFile("a.csv", "Date;V\r\n1;2\r\n3;4\r\n5;6\r\n");
  set(fields::RadioGroup_separateur_colonne, "2");
  // A directory under the working file's name makes opening it for writing fail. The pre-read
  // itself still succeeds, since it touches no working file in this mode.
  std::filesystem::create_directory(toolkit::NativePath(working("~tmp.txt")));  // in the way
  ASSERT_TRUE(PreReadFile(world.context, path, 0, WorkingCopies::Deferred));
  EXPECT_THROW(WriteDeferredCopies(world.context), toolkit::FileError);
  // The queue is emptied even when the write throws, so a later call does not try the same copies
  // again.
  EXPECT_TRUE(world.input.deferredCopies.empty());
}

// --- The working-file sources ---------------------------------------------------------

TEST_F(PreReadTest, TheWorkbookSourceLoadsItsWorkingFileDirectly) {
  // The workbook's csv already has semicolons and lies in the working folder; it is loaded as it
  // stands, without passing through ~tmp.txt.
  const std::string csv =
      world.fakes.home.writeFile("~tmp_xls.csv", "Date;V\r\na;1\r\nb;2\r\nc;3\r\n");
  set(fields::RadioGroup_separateur_colonne, "2");
  world.input.sourceKind = TSourceKind::ExcelSheet;
  ASSERT_TRUE(PreReadFile(world.context, csv, 0));
  EXPECT_EQ(world.input.preReadBuffer, (Lines{"Date;V", "a;1", "b;2", "c;3"}));
  EXPECT_FALSE(exists(working("~tmp.txt")));
}

// For the clipboard source a missing file makes the pre-read return false, whereas a missing file
// of the directory source is reported and still returns true.
TEST_F(PreReadTest, AMissingClipboardFileIsNotFound) {
  world.input.sourceKind = TSourceKind::Clipboard;
  const std::string path = working("~presse-papier.ppp");
  EXPECT_FALSE(PreReadFile(world.context, path, 0));
  EXPECT_EQ(world.fakes.questions.askedTexts(), (Lines{toUtf8(path) + "\n\nfichier introuvable "}));
}

TEST_F(PreReadTest, ALongEnoughClipboardIsReadWhateverTheUnreadableCharactersOption) {
  // Four lines are enough to avoid the question about a short clipboard, even with the option on.
  const std::string path =
      world.fakes.home.writeFile("~presse-papier.ppp", "a;1\r\nb;2\r\nc;3\r\nd;4\r\n");
  set(fields::RadioGroup_separateur_colonne, "2");
  set(fields::CheckBox_car_null, "true");
  world.input.sourceKind = TSourceKind::Clipboard;
  EXPECT_TRUE(PreReadFile(world.context, path, 0));
  EXPECT_EQ(world.input.preReadBuffer.size(), 4u);
  EXPECT_TRUE(world.fakes.questions.asked().empty());
}

TEST_F(PreReadTest, AOneLineClipboardIsRefusedAndLeftOut) {
  const std::string text = "2021-03-01 10:00:00;1,5\r\n";
  world.fakes.home.writeFile("~presse-papier.ppp", text);
  world.useDataDirectory();
  set(fields::Edit_masque, "ppp");
  set(fields::RadioGroup_separateur_colonne, "2");
  world.input.sourceKind = TSourceKind::Clipboard;
  // The size is set by hand because the import that normally fills it is not run. The text is 23
  // characters plus the line break, hence the 25 bytes in the question.
  world.input.clipboardSize = static_cast<long long>(text.size());
  world.fakes.questions.queue(Answer::Annuler);

  RunListing(world.context);

  // ASSERT guards both the front() just below and the index 1 further down. The first question
  // refuses the short clipboard, the second reports the files left out.
  ASSERT_EQ(world.fakes.questions.asked().size(), 2u);
  const platform::Question& question = world.fakes.questions.asked().front();
  EXPECT_EQ(question.buttons, (std::vector<Answer>{Answer::Annuler}));
  EXPECT_EQ(toUtf8(question.text),
            " le presse papier ne contient que 25 octets\n\n"
            " 3 premières lignes :\n"
            "==============================\n"
            "2021-03-01 10:00:00;1,5\n"
            "==============================\n\n"
            " => Annuler pour   Recopier les données du fichier Excel");
  // Left out: no row for it, the listing ends with its end labels and says so.
  EXPECT_EQ(world.input.fileTable.rowCount(), 1);
  ASSERT_EQ(world.input.skippedFiles.size(), 1u);
  EXPECT_EQ(world.input.skippedFiles[0].name, "Presse-papier");
  EXPECT_EQ(toUtf8(world.input.skippedFiles[0].reason), "presse-papier introuvable ou trop court");
  EXPECT_EQ(world.fakes.questions.askedTexts()[1],
            "1 fichier ignoré par le listage :\n\nPresse-papier : presse-papier introuvable ou "
            "trop court");
  EXPECT_EQ(world.controls.caption(Controls::kTotalSizeLabel), "taille totale 0 Mo");
  EXPECT_FALSE(world.controls.busyCursor);
  EXPECT_TRUE(world.controls.visible(Controls::kPreReadMemo));
}

// --- ShowFilePreview ---------------------------------------------------------------

TEST_F(PreReadTest, ThePreviewShowsTwentyOneLinesWithTheirAccentsRepaired) {
  Lines buffer;
  // Twenty-five lines go in and the preview keeps 21, so with the three closing lines it holds 24;
  // index 20 is therefore l21.
  for (int i = 1; i <= 25; ++i) buffer.push_back("l" + std::to_string(i) + ";v");
  buffer[0] = "Temp\xC3\xA9rature;HR";  // UTF-8 read as Windows-1252
  world.input.preReadBuffer = buffer;

  ShowFilePreview(world.context);

  const Lines& preview = world.input.previewLines;
  ASSERT_EQ(preview.size(), 24u);
  EXPECT_EQ(toUtf8(preview[0]), "Température\tHR");
  EXPECT_EQ(preview[20], "l21\tv");
  EXPECT_EQ(Lines(preview.end() - 3, preview.end()),
            (Lines{std::string(49, '='), "cet affichage n'est qu'une partie du fichier...",
                   "    double click pour affichage complet"}));
}

TEST_F(PreReadTest, ThePreviewOfAnEmptyBufferHoldsOnlyItsClosingLines) {
  // The old line must vanish: the preview is rebuilt rather than appended to, which leaves just
  // the three closing lines.
  world.input.previewLines = {"ancien"};
  ShowFilePreview(world.context);
  EXPECT_EQ(world.input.previewLines.size(), 3u);
}

}  // namespace
}  // namespace varek::input
