#pragma once
// The file system edge: internal file names are Windows-1252 texts, native
// names are UTF-8. Every read and write of the system goes through here, so
// a file named with accents on disk is found, shown and opened correctly.
// Data files are only ever read.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varek::toolkit {

std::filesystem::path NativePath(std::string_view internalPath);
std::string InternalPath(const std::filesystem::path& nativePath);

// The whole file as bytes, in place of what `bytes` held; false, with
// `bytes` empty, when it cannot be read or is not a regular file (a
// folder, a FIFO, a device).
bool ReadWholeFile(std::string_view internalPath, std::string& bytes);
// Creates or overwrites the file; false when it cannot be written.
bool WriteWholeFile(std::string_view internalPath, std::string_view bytes);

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
