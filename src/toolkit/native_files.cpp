#include "toolkit/native_files.h"

#include <fstream>
#include <system_error>

#include "toolkit/cp1252.h"
#include "toolkit/text.h"
#include "toolkit/text_lines.h"

namespace varek::toolkit {

std::filesystem::path NativePath(std::string_view internalPath) {
  return std::filesystem::path(toUtf8(internalPath));
}

std::string InternalPath(const std::filesystem::path& nativePath) {
  return fromUtf8(nativePath.string());
}

bool ReadWholeFile(std::string_view internalPath, std::string& bytes) {
  const std::filesystem::path path = NativePath(internalPath);
  // Only regular files (or links to one) are read: a folder opens like a
  // file here and its first read throws, a FIFO waits for a writer.
  std::error_code error;
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    bytes.clear();
    return false;
  }
  // A file of known size is read straight into the text, over the bytes it
  // held: a text reused file after file is resized, not cleared and filled
  // with zeros first. The chunks take whatever follows (a file that grew
  // meanwhile). istream::read reports a failing read as badbit.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > 0) {
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<size_t>(in.gcount()));
  } else {
    bytes.clear();
  }
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  if (in.bad()) bytes.clear();
  return !in.bad();
}

bool WriteWholeFile(std::string_view internalPath, std::string_view bytes) {
  std::ofstream out(NativePath(internalPath), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  return TextLines(std::string(bytes)).toVector();
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string FindCaseBlind(std::string_view directory, std::string_view name) {
  const std::filesystem::path folder = NativePath(directory);
  std::error_code error;
  if (std::filesystem::exists(folder / NativePath(name), error)) return std::string(name);
  const std::string wanted = UpperCase(name);
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string candidate = InternalPath(entry.path().filename());
    if (UpperCase(candidate) == wanted) return candidate;
  }
  return std::string(name);
}

}  // namespace varek::toolkit
