#include "toolkit/native_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    // A text too small is replaced, not grown: growing copies the bytes it
    // held and doubles its storage. The new one leaves room for files a
    // little larger, so that one storage serves a family of files.
    if (bytes.capacity() < size) {
      std::string().swap(bytes);
      bytes.reserve(static_cast<size_t>(size + size / 16));
    }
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

namespace {

std::error_code lastError() {
  return std::error_code(errno, std::generic_category());
}

// At most this many bytes per write(): on this system a write() of several
// megabytes at once was measured many times slower than the same bytes in
// blocks of a megabyte.
constexpr size_t kWriteBlock = size_t{1} << 20;

// The disk starts on the blocks written so far while the next ones are
// copied: a file flushed at the end then waits only for its last blocks.
void startWriteBack(int fd) {
#if defined(SYNC_FILE_RANGE_WRITE)
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
  static_cast<void>(fd);
#endif
}

// Writes every byte to the open file; a signal or a short write (a size
// limit reached) does not lose the rest silently. `toBeFlushed`: the file
// is flushed to the disk afterwards.
std::error_code writeAll(int fd, std::string_view bytes, bool toBeFlushed = false) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kWriteBlock));
    if (written < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    bytes.remove_prefix(static_cast<size_t>(written));
    if (toBeFlushed && !bytes.empty()) startWriteBack(fd);
  }
  return {};
}

// A large file (a fine grid's result, hundreds of megabytes) goes past the
// page cache: copied into new cache pages, its bytes were measured at up to
// ten times the time of the same bytes sent straight to the disk, on a
// machine whose free memory is slow to touch. Its blocks of whole pages go
// through a buffer of their own, aligned as direct writes need.
constexpr size_t kDirectFrom = size_t{8} << 20;
constexpr size_t kDirectAlignment = 4096;
constexpr size_t kDirectBlock = size_t{4} << 20;

// Writes the whole pages at the front of `bytes` straight to the disk and
// takes them off; what is left (the last part page, or everything where the
// file system refuses direct writes) is for writeAll. The file is left as
// it was opened.
std::error_code writeDirectly(int fd, std::string_view& bytes) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_DIRECT) != 0) return {};
  std::error_code error;
  if (void* buffer = std::aligned_alloc(kDirectAlignment, kDirectBlock)) {
    while (bytes.size() >= kDirectAlignment) {
      const size_t size =
          std::min(kDirectBlock, bytes.size() / kDirectAlignment * kDirectAlignment);
      std::memcpy(buffer, bytes.data(), size);
      const ssize_t written = ::write(fd, buffer, size);
      if (written < 0 && errno == EINTR) continue;
      // Refused (EINVAL: not for this file) or a size limit reached: the
      // plain writes go on from here and meet the same limit.
      if (written < 0) {
        if (errno != EINVAL) error = lastError();
        break;
      }
      bytes.remove_prefix(static_cast<size_t>(written));
      if (static_cast<size_t>(written) != size) break;
    }
    std::free(buffer);
  }
  if (::fcntl(fd, F_SETFL, flags) != 0 && !error) error = lastError();
  return error;
}

// Closes the file; the error of an earlier step wins over that of the close.
std::error_code closeFile(int fd, std::error_code error) {
  if (::close(fd) != 0 && !error) error = lastError();
  return error;
}

std::error_code writeThrough(const std::filesystem::path& path, std::string_view bytes,
                             int extraFlags) {
  // O_NONBLOCK: a FIFO without a reader is refused instead of waiting.
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | extraFlags, 0666);
  if (fd < 0) return lastError();
  struct stat info {};
  if (::fstat(fd, &info) != 0) return closeFile(fd, lastError());
  if (!S_ISREG(info.st_mode))
    return closeFile(fd, std::make_error_code(std::errc::invalid_argument));
  return closeFile(fd, writeAll(fd, bytes));
}

// A new, empty file of the folder under a name of its own, opened for
// writing. "~" keeps it out of every listing should it ever be left behind.
int createTemporary(const std::filesystem::path& folder, std::filesystem::path& name,
                    std::error_code& error) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder /
           (".~varek-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp");
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = lastError();
  return -1;
}

// Gives the temporary file the target's name, leaving an existing entry of
// that name alone. A file system without an atomic "rename unless it
// exists" gets a hard link; one without hard links a check then a rename.
std::error_code renameKeeping(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return lastError();
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return {};
  }
  if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) return lastError();
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) return std::make_error_code(std::errc::file_exists);
  if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
  return {};
}

// The rename itself reaches the disk once the folder is flushed; a folder
// that cannot be flushed still holds the whole file.
void flushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteWholeFile(std::string_view internalPath, std::string_view bytes) {
  return !writeThrough(NativePath(internalPath), bytes, O_NOFOLLOW);
}

bool WriteWholeFileThroughLinks(std::string_view internalPath, std::string_view bytes) {
  return !writeThrough(NativePath(internalPath), bytes, 0);
}

std::error_code WriteWholeFileAtomically(std::string_view internalPath, std::string_view bytes,
                                         ExistingFile existing) {
  const std::filesystem::path target = NativePath(internalPath);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  if (existing == ExistingFile::Keep && EntryExists(internalPath))
    return std::make_error_code(std::errc::file_exists);
  std::filesystem::path temporary;
  std::error_code error;
  const int fd = createTemporary(folder, temporary, error);
  if (fd < 0) return error;
  if (bytes.size() >= kDirectFrom) error = writeDirectly(fd, bytes);
  if (!error) error = writeAll(fd, bytes, true);
  if (!error && ::fsync(fd) != 0) error = lastError();
  error = closeFile(fd, error);
  if (!error) {
    if (existing == ExistingFile::Keep)
      error = renameKeeping(temporary, target);
    else if (::rename(temporary.c_str(), target.c_str()) != 0)
      error = lastError();
  }
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  flushFolder(folder);
  return {};
}

bool EntryExists(std::string_view internalPath) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(NativePath(internalPath), error));
}

bool IsRegularFile(std::string_view internalPath) {
  std::error_code error;
  return std::filesystem::is_regular_file(NativePath(internalPath), error);
}

bool IsDirectory(std::string_view internalPath) {
  std::error_code error;
  return std::filesystem::is_directory(NativePath(internalPath), error);
}

std::string SystemReason(const std::error_code& error) {
  return fromUtf8(error.message());
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  return TextLines(std::string(bytes)).toVector();
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);  // one allocation, however many lines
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
