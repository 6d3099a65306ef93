#pragma once
// The data sources and their listing: the files of the data directory that
// match the mask (optionally with sub-directories), one sheet of a workbook,
// or the clipboard's text. The two non-file sources are first written to a
// ";"-separated working file, so that everything downstream reads text files.

#include <compare>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_state.h"

namespace varek::input {

// "XLS" in the upper-cased mask: a workbook sheet; else "PPP": the clipboard;
// else the directory files.
TSourceKind SourceKindFromMask(std::string_view mask);
// The listing button's caption for a kind and mask.
std::string ListingButtonCaption(TSourceKind kind, std::string_view mask);
// Sets the source kind from the description's mask and refreshes the caption.
void DeriveSourceKind(InputContext& context);

// A listing line: sub-directory, "  \t", name, "  \t", size in bytes.
std::string MakeListingLine(std::string_view subDirectory, std::string_view name, long long size);

// A folder as the file system knows it, whatever the path that led to it.
struct FolderIdentity {
  unsigned long long device = 0, inode = 0;
  friend auto operator<=>(const FolderIdentity&, const FolderIdentity&) = default;
};

struct DirectoryListing {
  int count = 0;
  std::string firstFileName;
  // The entries named like data files that cannot be read as such (a FIFO,
  // a device, a socket, a dangling link, a hidden folder, a name that does
  // not come back from Windows-1252), by their path below the directory.
  std::vector<SkippedFile> skipped;
  // The folders the scan has entered, so that none is entered twice.
  std::set<FolderIdentity> enteredFolders;
};

// The mask as the listing compares it with a file's extension: upper-cased,
// one leading "*" removed, a "." put in front when it holds none; csv,
// *.csv and .csv all give .CSV, *.* gives ".*" (every file).
std::string NormalisedMask(std::string_view mask);

// Fills input.listingList from the directory and mask; the count, the
// first file name listed and the entries left out.
DirectoryListing ListDataFiles(InputContext& context, std::string_view directory,
                               std::string_view mask);
// Appends the regular files below base + relative; returns how many. A
// folder reached a second time (a link to a sibling or a parent) is not
// entered again.
int ScanDirectory(InputContext& context, std::string_view relative, std::string_view normalisedMask,
                  std::string_view base, DirectoryListing& listing);
// Why the file at `path` (internal) cannot be read as a data file (a
// folder, a FIFO, a device, a socket, a dangling link); empty for a regular
// file or a link to one, and for a missing file, which its reading reports.
std::string NotARegularFile(std::string_view path);

// Reads the workbook's sheet into "~tmp_xls.csv" and the pre-read buffer.
void ReadExcelSheet(InputContext& context, std::string_view workbookPath);
// Reads the clipboard into "~presse-papier.ppp" and the pre-read buffer.
void ImportClipboard(InputContext& context);

// The window's commands of the listing.
void SpeedButton_presse_papierClick(InputContext& context);
void ListFiles(InputContext& context);           // "1  Valider et lister les fichiers *.*"
void Edit_masqueKeyDown(InputContext& context);  // Enter in the mask and its companions

}  // namespace varek::input
