#include "toolkit/native_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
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
#include <utility>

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

// The live mappings, for the bus-error handler: a slot holds a mapping's
// first and end address while it is mapped (0 when free). Fixed and
// lock-free, since a handler may read it while another thread changes it.
constexpr int kMappingSlots = 256;
struct MappingSlot {
  std::atomic<std::uintptr_t> begin{0}, end{0};
};
MappingSlot mappingSlots[kMappingSlots];
struct sigaction previousBusAction;

// A bus error inside a live mapping is a mapped file cut short: the pages
// from the one touched to the mapping's end become zeros (anonymous pages
// at the same place) and the access is made again. Any other bus error goes
// to the handler there was before, or ends the process as it would have.
void onBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (MappingSlot& slot : mappingSlots) {
    const std::uintptr_t begin = slot.begin.load(std::memory_order_acquire);
    const std::uintptr_t end = slot.end.load(std::memory_order_acquire);
    if (begin == 0 || address < begin || address >= end) continue;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = address & ~(page - 1);
    if (::mmap(reinterpret_cast<void*>(from), end - from, PROT_READ | PROT_WRITE,
               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED)
      return;
    break;
  }
  if (previousBusAction.sa_flags & SA_SIGINFO) {
    if (previousBusAction.sa_sigaction != nullptr)
      return previousBusAction.sa_sigaction(signal, info, context);
  } else if (previousBusAction.sa_handler != SIG_DFL && previousBusAction.sa_handler != SIG_IGN) {
    return previousBusAction.sa_handler(signal);
  }
  // Sent again with the default action: delivered once the handler returns.
  ::signal(SIGBUS, SIG_DFL);
  ::raise(SIGBUS);
}

bool installBusErrorHandler() {
  struct sigaction action {};
  action.sa_sigaction = onBusError;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  return ::sigaction(SIGBUS, &action, &previousBusAction) == 0;
}

// A free slot taken for the mapping, -1 when all are in use.
int takeMappingSlot(const char* data, size_t size) {
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  for (int i = 0; i < kMappingSlots; ++i) {
    std::uintptr_t expected = 0;
    if (mappingSlots[i].begin.compare_exchange_strong(expected, begin, std::memory_order_acq_rel)) {
      mappingSlots[i].end.store(begin + size, std::memory_order_release);
      return i;
    }
  }
  return -1;
}

void freeMappingSlot(int i) {
  mappingSlots[i].end.store(0, std::memory_order_release);
  mappingSlots[i].begin.store(0, std::memory_order_release);
}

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

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      slot_(std::exchange(other.slot_, -1)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    reset();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    slot_ = std::exchange(other.slot_, -1);
  }
  return *this;
}

bool MappedFile::map(std::string_view internalPath) {
  reset();
  static const bool handled = installBusErrorHandler();
  if (!handled) return false;
  // O_NONBLOCK: a FIFO opens without waiting for a writer, then is refused.
  const int fd = ::open(NativePath(internalPath).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat status {};
  void* data = MAP_FAILED;
  // A file ending on a page's end is read instead: the mapping of any other
  // holds a zero just past the file's last byte, as a text's storage does.
  const auto page = static_cast<off_t>(::sysconf(_SC_PAGESIZE));
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
      status.st_size % page != 0)
    data = ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE,
                  fd, 0);
  ::close(fd);  // the mapping keeps the file
  if (data == MAP_FAILED) return false;
  const auto size = static_cast<size_t>(status.st_size);
  const int slot = takeMappingSlot(static_cast<const char*>(data), size);
  if (slot < 0) {
    ::munmap(data, size);
    return false;
  }
  data_ = static_cast<char*>(data);
  size_ = size;
  slot_ = slot;
  return true;
}

void MappedFile::reset() {
  if (data_ == nullptr) return;
  // The slot first: once the pages go, a new mapping may take their place.
  freeMappingSlot(slot_);
  ::munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
  slot_ = -1;
}

}  // namespace varek::toolkit
