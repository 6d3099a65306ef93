/*
 * Checks the file layer against a real temporary folder: splitting and joining lines, reading and
 * writing whole files, atomic replacement, memory mapping and file names. Most tests set up files,
 * links or FIFOs with std::filesystem or POSIX calls, run one operation, then look at both its
 * result and what the folder now holds. Paths given to the toolkit are internal names in
 * Windows-1252, while names on disk are UTF-8; InternalPath and NativePath go from one to the
 * other.
 */
#include "toolkit/native_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fake_ports.h"
#include "support/file_size_limit.h"
#include "support/row_name.h"
#include "toolkit/cp1252.h"

namespace varek::toolkit {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  const char* name;
  // Rows with a NUL give their length, or the view would end before it.
  std::string_view bytes;
  Lines lines;
};

// CR LF is one line end, but LF CR is two. In "a\r\r\nb" the first CR ends "a" and the CR LF then
// ends an empty line. A lone line end makes one empty line, where the empty text makes none, and a
// NUL ends the text even in mid-line.
const SplitCase kSplitCases[] = {
    {"empty", "", {}},
    {"crlf", "a\r\nb\r\n", {"a", "b"}},
    {"lf", "a\nb\n", {"a", "b"}},
    {"cr", "a\rb\r", {"a", "b"}},
    {"last_line_without_end", "a\r\nb", {"a", "b"}},
    {"empty_lines_kept", "\r\n\r\na\n\n", {"", "", "a", ""}},
    {"lf_cr_is_two_line_ends", "a\n\rb", {"a", "", "b"}},
    {"cr_cr_lf", "a\r\r\nb", {"a", "", "b"}},
    {"lone_line_end", "\n", {""}},
    {"stops_at_nul", std::string_view("a\r\nb\0c\r\nd\r\n", 11), {"a", "b"}},
    {"nul_first", std::string_view("\0a\r\n", 4), {}},
    {"high_bytes_kept",
     "t\xE9\r\n\xB0"
     "C",
     {"t\xE9",
      "\xB0"
      "C"}},
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, Splits) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(SplitLines(c.bytes), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, SplitLinesTest, ::testing::ValuesIn(kSplitCases),
                         test::RowName());

// Every line gets an end, the last one too, which keeps no lines ("") apart from one empty line
// (CR LF). The round trip holds for lines that contain no CR, LF or NUL themselves.
TEST(JoinLinesCrLf, EndsEveryLineAndRoundTrips) {
  EXPECT_EQ(JoinLinesCrLf({}), "");
  EXPECT_EQ(JoinLinesCrLf({""}), "\r\n");
  const Lines lines = {"a", "", "b"};
  EXPECT_EQ(JoinLinesCrLf(lines), "a\r\n\r\nb\r\n");
  EXPECT_EQ(SplitLines(JoinLinesCrLf(lines)), lines);
}

TEST(WholeFiles, WriteAndReadBackEveryByte) {
  test::TempHome home;
  std::string all;
  // All 256 values go in, so a changed line end or a stop at NUL would show. The counter is an int
  // because a char could not reach 256.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const std::string file = home.text() + "bytes.bin";
  ASSERT_TRUE(WriteWholeFile(file, all));
  std::string read;
  ASSERT_TRUE(ReadWholeFile(file, read));
  EXPECT_EQ(read, all);
}

// A text reused file after file holds each file's bytes exactly, whatever
// it held before: longer, shorter or empty.
TEST(WholeFiles, ReadingReplacesWhatTheTextHeld) {
  test::TempHome home;
  const std::string shortFile = home.writeFile("short.txt", "ab\r\n");
  const std::string longFile = home.writeFile("long.txt", std::string(5000, 'x') + "\r\n");
  const std::string emptyFile = home.writeFile("empty.txt", "");
  std::string bytes = "previous contents, longer than short.txt";
  // The order makes the reused text shrink, grow and become empty; it ends on the long file, hence
  // the 5002 bytes checked last (5000 and a CR LF).
  for (const std::string& file : {shortFile, longFile, shortFile, emptyFile, longFile}) {
    std::string fresh;
    ASSERT_TRUE(ReadWholeFile(file, fresh)) << file;
    ASSERT_TRUE(ReadWholeFile(file, bytes)) << file;
    EXPECT_EQ(bytes, fresh) << file;
  }
  EXPECT_EQ(bytes.size(), 5002u);
}

TEST(WholeFiles, MissingFilesAndFoldersFail) {
  test::TempHome home;
  // A failed read must also empty the text, so that a caller who overlooks the result does not go
  // on with the previous file's bytes.
  std::string read = "stale";
  EXPECT_FALSE(ReadWholeFile(home.text() + "missing.txt", read));
  EXPECT_EQ(read, "");
  read = "stale";
  EXPECT_FALSE(ReadWholeFile(home.text(), read));
  EXPECT_EQ(read, "");
  EXPECT_FALSE(WriteWholeFile(home.text() + "missing/x.txt", "x"));
}

// --- No write through a symbolic link ----------------------------------------

std::string bytesOf(const std::filesystem::path& file) {
  std::string bytes;
  // The result is dropped: a file that cannot be read gives an empty text here, so absence has to
  // be checked with exists.
  ReadWholeFile(InternalPath(file), bytes);
  return bytes;
}

TEST(WholeFiles, AWorkingFileIsNeverWrittenThroughALink) {
  test::TempHome home;
  home.writeFile("autre.txt", "à garder");
  std::filesystem::create_symlink(home.path() / "autre.txt", home.path() / "~tmp.txt");
  // This link leads nowhere: an ordinary creating open would follow it and make absent.txt.
  std::filesystem::create_symlink(home.path() / "absent.txt", home.path() / "~tmp0.txt");

  EXPECT_FALSE(WriteWholeFile(home.text() + "~tmp.txt", "x"));
  EXPECT_FALSE(WriteWholeFile(home.text() + "~tmp0.txt", "x"));
  EXPECT_EQ(bytesOf(home.path() / "autre.txt"), "à garder");
  EXPECT_FALSE(std::filesystem::exists(home.path() / "absent.txt"));

  // The user's own files may be links to where they keep them.
  EXPECT_TRUE(WriteWholeFileThroughLinks(home.text() + "~tmp.txt", "x"));
  EXPECT_EQ(bytesOf(home.path() / "autre.txt"), "x");
}

// --- The whole file or nothing, under its name --------------------------------

struct AtomicCase {
  const char* name;
  const char* before;  // "file", "link" (to autre.txt), "dangling" or "" (nothing)
  // Keep refuses a name that is taken in any way, even by a dangling link; Replace puts the new
  // file in place of the entry itself, so a link goes and its target stays.
  ExistingFile existing;
  std::errc error;  // std::errc() when written
};

class AtomicWrite : public ::testing::TestWithParam<AtomicCase> {};

TEST_P(AtomicWrite, LeavesTheWholeFileOrWhatWasThere) {
  const AtomicCase& row = GetParam();
  test::TempHome home;
  const std::filesystem::path target = home.path() / "res.txt";
  home.writeFile("autre.txt", "autre");
  const std::string before = row.before;
  if (before == "file") home.writeFile("res.txt", "ancien");
  if (before == "link") std::filesystem::create_symlink(home.path() / "autre.txt", target);
  if (before == "dangling") std::filesystem::create_symlink(home.path() / "absent.txt", target);
  // Taken after the setup and before the write, so that a failed write can be held to leaving
  // exactly these names.
  const std::vector<std::string> namesBefore = test::NamesIn(home.path());

  const std::error_code error =
      WriteWholeFileAtomically(InternalPath(target), "nouveau", row.existing);

  EXPECT_EQ(bytesOf(home.path() / "autre.txt"), "autre");  // a link's target is never written
  EXPECT_FALSE(std::filesystem::exists(home.path() / "absent.txt"));
  if (row.error == std::errc()) {
    EXPECT_FALSE(error) << error.message();
    // symlink_status does not follow links, so a link still standing under the name fails even if
    // it leads to a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
    EXPECT_EQ(bytesOf(target), "nouveau");
  } else {
    // Two error_code values are equal only if their categories match too, so the error must come
    // in the generic category, not the system one.
    EXPECT_EQ(error, std::make_error_code(row.error)) << error.message();
    EXPECT_EQ(test::NamesIn(home.path()), namesBefore);  // no temporary file left either
    if (before == "file") {
      EXPECT_EQ(bytesOf(target), "ancien");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, AtomicWrite,
    ::testing::Values(
        AtomicCase{"new_name", "", ExistingFile::Keep, std::errc()},
        AtomicCase{"keeps_a_file", "file", ExistingFile::Keep, std::errc::file_exists},
        AtomicCase{"keeps_a_link", "link", ExistingFile::Keep, std::errc::file_exists},
        AtomicCase{"keeps_a_dangling_link", "dangling", ExistingFile::Keep, std::errc::file_exists},
        AtomicCase{"replaces_a_file", "file", ExistingFile::Replace, std::errc()},
        AtomicCase{"replaces_the_link_not_its_target", "link", ExistingFile::Replace, std::errc()}),
    test::RowName());

TEST(AtomicWriteFailures, LeaveNothingUnderEitherName) {
  test::TempHome home;
  EXPECT_EQ(WriteWholeFileAtomically(home.text() + "absent/res.txt", "x", ExistingFile::Keep),
            std::make_error_code(std::errc::no_such_file_or_directory));
  // The name has 304 bytes, above the 255 that common file systems allow for one name.
  EXPECT_EQ(WriteWholeFileAtomically(home.text() + std::string(300, 'r') + ".txt", "x",
                                     ExistingFile::Keep),
            std::make_error_code(std::errc::filename_too_long));
  EXPECT_TRUE(test::NamesIn(home.path()).empty());
}

TEST(AtomicWriteFailures, AFullDiskKeepsTheFileThatWasThere) {
  test::TempHome home;
  const std::string target = home.writeFile("res.txt", "ancien");
  const std::string big(64 * 1024, 'x');
  std::error_code error;
  {
    // The write needs 65536 bytes and may have 4096, so it fails part way. The inner block ends
    // the limit's life before the checks, and error is declared outside to outlive it.
    test::FileSizeLimit limit(4096);
    if (!limit.active()) GTEST_SKIP() << "the file-size limit cannot be set here";
    error = WriteWholeFileAtomically(target, big, ExistingFile::Replace);
  }
  EXPECT_EQ(error, std::make_error_code(std::errc::file_too_large)) << error.message();
  EXPECT_EQ(bytesOf(home.path() / "res.txt"), "ancien");
  EXPECT_EQ(test::NamesIn(home.path()), std::vector<std::string>{"res.txt"});
  // The system's message is UTF-8, while SystemReason gives it in Windows-1252 like other internal
  // text.
  EXPECT_EQ(SystemReason(error), fromUtf8(error.message()));
}

// A large file is written past the page cache in whole pages, its last
// part page as usual: every size reads back byte for byte.
TEST(AtomicWrite, ALargeFileReadsBackWhole) {
  test::TempHome home;
  const std::string target = home.text() + "res.txt";
  // With pages of 4096 bytes the sizes leave no part page, one of a single byte, and one a byte
  // short of full. From the second size on, the write also replaces the file of the previous turn.
  for (const size_t size : {size_t{8} << 20, (size_t{8} << 20) + 1, (size_t{13} << 20) + 4095}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    // The letters repeat every 23 bytes, which does not divide a page, so pages written in the
    // wrong order would not compare equal.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i * 7 % 23);
    // Unlike WriteWholeFile, which returns true when it worked, this returns an error_code, which
    // is false when there is no error.
    ASSERT_FALSE(WriteWholeFileAtomically(target, bytes, ExistingFile::Replace));
    std::string read;
    ASSERT_TRUE(ReadWholeFile(target, read));
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print megabytes on a mismatch.
    EXPECT_TRUE(read == bytes);
    EXPECT_EQ(test::NamesIn(home.path()), std::vector<std::string>{"res.txt"});
  }
}

TEST(AtomicWriteFailures, ALargeFileBeyondTheSizeLimitLeavesTheFileThatWasThere) {
  test::TempHome home;
  const std::string target = home.writeFile("res.txt", "ancien");
  const std::string big((size_t{9} << 20) + 5, 'x');
  std::error_code error;
  {
    // The limit lies 100 bytes past 5 MiB, in the middle of a page, so the failure comes after
    // megabytes could already be written.
    test::FileSizeLimit limit((size_t{5} << 20) + 100);
    if (!limit.active()) GTEST_SKIP() << "the file-size limit cannot be set here";
    error = WriteWholeFileAtomically(target, big, ExistingFile::Replace);
  }
  EXPECT_EQ(error, std::make_error_code(std::errc::file_too_large)) << error.message();
  EXPECT_EQ(bytesOf(home.path() / "res.txt"), "ancien");
  EXPECT_EQ(test::NamesIn(home.path()), std::vector<std::string>{"res.txt"});
}

// Opening a FIFO for reading would wait for a writer: it is refused first,
// as is a link to it; a link to a regular file reads like the file.
TEST(WholeFiles, OnlyRegularFilesAreRead) {
  test::TempHome home;
  const std::filesystem::path folder = NativePath(home.text());
  ASSERT_EQ(::mkfifo((folder / "tube.csv").c_str(), 0600), 0);
  std::filesystem::create_symlink(folder / "tube.csv", folder / "vers-tube.csv");
  ASSERT_TRUE(WriteWholeFile(home.text() + "vrai.csv", "12"));
  std::filesystem::create_symlink(folder / "vrai.csv", folder / "lien.csv");

  std::string read = "stale";
  // Without the refusal this call would not fail but hang, as no one opens the FIFO for writing.
  EXPECT_FALSE(ReadWholeFile(home.text() + "tube.csv", read));
  EXPECT_EQ(read, "");
  EXPECT_FALSE(ReadWholeFile(home.text() + "vers-tube.csv", read));
  EXPECT_TRUE(ReadWholeFile(home.text() + "lien.csv", read));
  EXPECT_EQ(read, "12");
}

// Only a regular file with bytes is mapped, and not one that ends on a
// page's end (the zero past its last byte would lie beyond the mapping):
// ReadWholeFile reads the others.
TEST(MappedFiles, OnlyRegularFilesNotEndingOnAPageAreMapped) {
  test::TempHome home;
  const std::filesystem::path folder = NativePath(home.text());
  ASSERT_EQ(::mkfifo((folder / "tube.csv").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "dossier");
  // Asked of the system, since the page size differs between machines and the files below are
  // sized to land on its edge.
  const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  home.writeFile("vide.csv", "");
  // Exactly one page leaves no byte behind the last one; the file with one byte more leaves the
  // rest of its second page, which the system fills with zeros.
  home.writeFile("page.csv", std::string(page, 'x'));
  home.writeFile("page_et_un.csv", std::string(page + 1, 'x'));
  home.writeFile("court.csv", "1;2\r\n");
  const struct {
    const char* name;
    bool mapped;
  } rows[] = {{"court.csv", true},      {"page_et_un.csv", true}, {"page.csv", false},
              {"vide.csv", false},      {"tube.csv", false},      {"dossier", false},
              {"inexistant.csv", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MappedFile file;
    EXPECT_EQ(file.map(home.text() + row.name), row.mapped);
    EXPECT_EQ(file.mapped(), row.mapped);
    if (!row.mapped) continue;
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(home.text() + row.name, bytes));
    EXPECT_EQ(std::string(file.data(), file.size()), bytes);
    // Callers may read the byte just past the end and find a zero, as with a C string; this is
    // what refusing page-sized files protects.
    EXPECT_EQ(file.data()[file.size()], '\0');
  }
}

// Another program cutting a mapped file short does not end the process: the
// bytes past its new end read as zeros, those before it as they were; the
// mapping is let go as any other.
TEST(MappedFiles, AFileCutShortWhileMappedReadsZerosPastItsNewEnd) {
  test::TempHome home;
  const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  // Fills four pages and 10 bytes of a fifth. The cut to page + 3 bytes ends in the second page,
  // so the later pages lose their file bytes entirely, and touching such a page normally raises
  // SIGBUS. The zeros expected are 4 * page + 10 - (page + 3) = 3 * page + 7.
  std::string bytes(4 * page + 10, '7');
  const std::string path = home.writeFile("donnees.csv", bytes);
  MappedFile file;
  ASSERT_TRUE(file.map(path));
  std::filesystem::resize_file(NativePath(path), page + 3);
  // This copy is what touches the lost pages; size() still gives the length from when the file was
  // mapped.
  std::string seen(file.data(), file.size());
  EXPECT_EQ(seen.substr(0, page + 3), bytes.substr(0, page + 3));
  EXPECT_EQ(seen.substr(page + 3), std::string(3 * page + 7, '\0'));
  file.reset();
  EXPECT_FALSE(file.mapped());
  MappedFile again;
  // A new mapping takes the file's present length, page + 3.
  ASSERT_TRUE(again.map(path));
  EXPECT_EQ(std::string(again.data(), again.size()), bytes.substr(0, page + 3));
}

// A bus error that is no mapped file's still ends the process.
TEST(MappedFilesDeathTest, AnyOtherBusErrorStillEndsTheProcess) {
  test::TempHome home;
  MappedFile file;
  // A file is mapped first, so the signal arrives while a mapping is live and must still not be
  // taken for one of its faults.
  ASSERT_TRUE(file.map(home.writeFile("donnees.csv", "1;2\r\n")));
  // The statement runs in a child process, so the test program itself survives the signal.
  EXPECT_DEATH(::raise(SIGBUS), "");
}

TEST(NativeNames, AnAccentedInternalNameIsTheUtf8NameOnDisk) {
  test::TempHome home;
  const std::string internal = home.text() + fromUtf8("données été.txt");
  ASSERT_TRUE(WriteWholeFile(internal, "x\r\n"));
  // Looked up by the UTF-8 name, without the toolkit, so an error made alike in writing and
  // reading cannot hide.
  EXPECT_TRUE(std::filesystem::exists(home.path() / "données été.txt"));

  std::string read;
  ASSERT_TRUE(ReadWholeFile(internal, read));
  EXPECT_EQ(read, "x\r\n");
  EXPECT_EQ(InternalPath(home.path() / "données été.txt"), internal);
}

// The result is a bare file name, not a path: the exact name if present, else one that differs
// only in case, else the name as asked.
TEST(FindCaseBlind, PrefersTheExactNameThenACaseBlindMatch) {
  test::TempHome home;
  home.writeFile("sonde.dsc", "");
  home.writeFile("Mesure.DSC", "");
  home.writeFile("MESURE.dsc", "");
  home.writeFile("été.txt", "");
  const std::string folder = home.text();
  EXPECT_EQ(FindCaseBlind(folder, "sonde.dsc"), "sonde.dsc");
  EXPECT_EQ(FindCaseBlind(folder, "SONDE.DSC"), "sonde.dsc");
  EXPECT_EQ(FindCaseBlind(folder, "MESURE.dsc"), "MESURE.dsc");
  // Two files match and neither exactly; folder entries come in no fixed order, so either answer
  // is right.
  const std::string either = FindCaseBlind(folder, "mesure.dsc");
  EXPECT_TRUE(either == "Mesure.DSC" || either == "MESURE.dsc") << either;
  // The internal name comes back in Windows-1252.
  EXPECT_EQ(FindCaseBlind(folder, fromUtf8("éTé.TXT")), fromUtf8("été.txt"));
  // Nothing found, or no such folder, gives the asked name back unchanged, so a result does not
  // prove that the file exists.
  EXPECT_EQ(FindCaseBlind(folder, "absent.dsc"), "absent.dsc");
  EXPECT_EQ(FindCaseBlind(folder + "no such folder/", "X.dsc"), "X.dsc");
}

}  // namespace
}  // namespace varek::toolkit
