#pragma once
// The file system edge: internal file names are Windows-1252 texts, native
// names are UTF-8. Every read and write of the system goes through here, so
// a file named with accents on disk is found, shown and opened correctly.
// Data files are only ever read.
//
// Three ways to write a whole file:
// - WriteWholeFile, for the working files: never through a symbolic link;
// - WriteWholeFileThroughLinks, for the user's own description and settings
//   files, which may be links to where the user keeps them;
// - WriteWholeFileAtomically, for the results: a temporary file beside the
//   target, flushed to the disk, then renamed, so that the target's name
//   only ever holds a whole file.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace varek::toolkit {

std::filesystem::path NativePath(std::string_view internalPath);
std::string InternalPath(const std::filesystem::path& nativePath);

// The whole file as bytes, in place of what `bytes` held; false, with
// `bytes` empty, when it cannot be read or is not a regular file (a
// folder, a FIFO, a device).
bool ReadWholeFile(std::string_view internalPath, std::string& bytes);
// A data file's bytes seen through a private mapping instead of copied into
// memory: the bytes are the file's as long as nothing writes them, a page
// written (a NUL replaced) becomes the process's own. A file cut short by
// another program while it is mapped would end the process at the first
// byte past its new end (SIGBUS); a handler installed with the first
// mapping puts zeros in place of those bytes instead, so such a file reads
// as NULs past its new end, as the cut of its lines then takes them.
class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile() { reset(); }
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Maps the whole file in place of what was mapped; false, with nothing
  // mapped, when it cannot be opened, is not a regular file (a folder, a
  // FIFO, a device), is empty, ends on a page's end or cannot be mapped:
  // ReadWholeFile then reads it. The byte past the last is a zero.
  bool map(std::string_view internalPath);
  void reset();
  char* data() const { return data_; }
  size_t size() const { return size_; }
  bool mapped() const { return data_ != nullptr; }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  int slot_ = -1;  // in the handler's table of live mappings
};

// Creates or overwrites the file; false when it cannot be written or when its
// name is a symbolic link (the link and what it points to are left alone).
bool WriteWholeFile(std::string_view internalPath, std::string_view bytes);
// Creates or overwrites the file, following a symbolic link to its target;
// false when it cannot be written.
bool WriteWholeFileThroughLinks(std::string_view internalPath, std::string_view bytes);

enum class ExistingFile { Keep, Replace };
// Writes the bytes to a new file of the same folder (created exclusively,
// so never through a link), flushes it to the disk and renames it to the
// path. With ExistingFile::Keep an entry already at the path (a file, a
// link, even a dangling one) is left alone and the error is
// std::errc::file_exists; with Replace the entry (not what a link points to)
// is replaced. On any failure (full disk, name too long, folder missing)
// nothing is left under either name and the error says why.
std::error_code WriteWholeFileAtomically(std::string_view internalPath, std::string_view bytes,
                                         ExistingFile existing);

// True when the folder holds an entry of that name: a file, a folder or a
// symbolic link, dangling or not.
bool EntryExists(std::string_view internalPath);
// True when the path names a regular file, or a folder (through links).
bool IsRegularFile(std::string_view internalPath);
bool IsDirectory(std::string_view internalPath);

// The system's reason for a failure, as an internal (Windows-1252) text in
// the user's language when the system has it.
std::string SystemReason(const std::error_code& error);

// Lines of a text, ended by CR LF, LF or CR; the text stops at a NUL
// character; a last line without its line end is kept.
std::vector<std::string> SplitLines(std::string_view bytes);
// Every line followed by CR LF, the last one included.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// The entry of `directory` whose name equals `name` without regard to letter
// case: the exact name when it exists, else the first case-blind match,
// else the name as given. Lets SONDE.DSC stand for sonde.dsc on a file
// system that tells them apart.
std::string FindCaseBlind(std::string_view directory, std::string_view name);

}  // namespace varek::toolkit
