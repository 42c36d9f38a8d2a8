/*
 * Reads whole files or just their first bytes under a limit, replaces files by renaming a finished
 * temporary over them, and sets damaged ones aside. The small helpers at the top work on file
 * descriptors and leave the cause of a failure in errno; the public methods turn it into a message
 * before they close or unlink anything. Content reads and existence checks go to two process-wide
 * hooks when these are set, and to the disk otherwise. The hooks are read without a lock, so set
 * them before other threads load content.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {
Files::ContentReader g_ContentReader;
Files::ContentProbe g_ContentProbe;
// CreateTemporary builds names from this mark and the suffix length below, and IsTemporaryOf
// checks both, so changing either makes leftovers from earlier runs unrecognisable.
constexpr std::string_view TemporaryMark = ".tmp";
constexpr std::size_t TemporarySuffixLength = 12;

// Returns false in every case, so callers can write `return Fail(...)` or `ok || Fail(...)`. It
// has to run before any cleanup call, since close or unlink may overwrite errno.
bool Fail(std::string* error, std::string what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// For failures the code decides itself, where errno holds nothing meaningful.
bool Refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // One write may take fewer bytes than offered: if 6 of 10 go out, p moves on by 6 and the
        // next round offers the remaining 4.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are offered again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

/// Reads up to `limit` bytes into `out`; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& out) {
    char buffer[64 * 1024];
    while (out.size() < limit) {
        // The request shrinks near the limit so `out` cannot pass it: with a limit of 100000 and
        // 65536 bytes read, the next read asks for 34464 at most.
        ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - out.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        out.append(buffer, size_t(n));
    }
    return true;
}

/// Opens `path` for reading and learns its size (0 for pipes and devices); -1 when it cannot be read
/// or is a folder.
int OpenForReading(const std::string& path, struct stat& info, std::string* error) {
    // Opened without waiting, so a FIFO nobody writes to reads as empty instead of hanging the game;
    // reads then wait as usual.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The comma runs Fail for its message only; the value returned is -1.
    if (fd < 0) return Fail(error, "open"), -1;
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Asks the open descriptor, not the path, so type and size belong to the file that will be
    // read even if the name is moved meanwhile.
    if (::fstat(fd, &info) != 0) {
        Fail(error, "stat");
        ::close(fd);
        return -1;
    }
    // Opening a folder read-only succeeds, so it has to be turned down here.
    if (S_ISDIR(info.st_mode)) {
        Refuse(error, "it is a folder");
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string TooLarge(std::size_t maxBytes) {
    return "it holds more than " + std::to_string(maxBytes) + " bytes";
}

std::string UniqueSuffix() {
    // One generator a thread: saves write from a worker while the main thread writes the settings.
    thread_local std::mt19937_64 random{std::random_device{}() ^ std::uint64_t(::getpid()) << 32 ^
                                        std::uint64_t(std::time(nullptr))};
    // IsTemporaryOf accepts exactly these characters, so keep the two in step. The array also
    // holds a terminating zero, which is why the draw below uses its size less one, 36.
    static constexpr char Digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string out(TemporarySuffixLength, 'a');
    for (char& c : out)
        c = Digits[random() % (sizeof Digits - 1)];
    return out;
}

/// Creates a new temporary file beside `path`: exclusive, never through a symlink. Its descriptor,
/// or -1 with `tmp` naming the last try.
int CreateTemporary(const std::string& path, std::string& tmp) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        tmp = path + std::string(TemporaryMark) + "-" + UniqueSuffix();
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name already taken earns another try. Other errors return at once with errno
        // intact for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A rename is recorded in the folder, so the folder needs its own flush to make it last. Failures
// are ignored because the rename itself has already happened.
void SyncFolderOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent part and lives in the current folder.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

std::optional<std::string> Files::Read(const std::string& path, std::size_t maxBytes, std::string* error) {
    struct stat info {};
    int fd = OpenForReading(path, info, error);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    bool ok = true;
    // A regular file states its size, so one that is too large is refused before any memory is
    // reserved for it.
    if (S_ISREG(info.st_mode) && std::uint64_t(info.st_size) > maxBytes) {
        ok = Refuse(error, TooLarge(maxBytes));
    } else {
        if (S_ISREG(info.st_mode)) bytes.reserve(std::size_t(info.st_size));
        // One byte past the limit tells a file of exactly the limit from a longer one.
        ok = ReadUpTo(fd, maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1, bytes) || Fail(error, "read");
        // Catches pipes, devices and files that grew since their size was taken. With a limit of
        // 10, reading stops at 11 bytes: 10 pass, 11 are refused.
        if (ok && bytes.size() > maxBytes) ok = Refuse(error, TooLarge(maxBytes));
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

std::optional<Files::Head> Files::ReadHead(const std::string& path, std::size_t count, std::string* error) {
    struct stat info {};
    int fd = OpenForReading(path, info, error);
    if (fd < 0) return std::nullopt;
    Head head;
    bool ok = ReadUpTo(fd, count, head.bytes) || Fail(error, "read");
    // A pipe or device has no size to report, so there the size is only the number of bytes read,
    // at most `count`.
    head.size = S_ISREG(info.st_mode) ? std::uint64_t(info.st_size) : head.bytes.size();
    ::close(fd);
    if (!ok) return std::nullopt;
    return head;
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    std::string tmp;
    int fd = CreateTemporary(path, tmp);
    if (fd < 0) return Fail(error, "open " + tmp);
    if (!WriteAll(fd, bytes)) {
        Fail(error, "write " + tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // The bytes must reach the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    if (::fsync(fd) != 0) {
        Fail(error, "flush " + tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // Close can still report a delayed write error. The descriptor is not closed again afterwards,
    // as its number may already belong to another file.
    if (::close(fd) != 0) {
        Fail(error, "close " + tmp);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Fail(error, "rename " + tmp);
        ::unlink(tmp.c_str());
        return false;
    }
    // The new file is already in place here. Flushing the folder makes the rename survive a power
    // loss, and a failure from now on is reported with the new bytes under `path`.
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return Fail(error, "open folder " + dir);
    bool ok = ::fsync(dfd) == 0;
    if (!ok) Fail(error, "flush folder " + dir);
    ::close(dfd);
    return ok;
}

bool Files::WriteNew(const std::string& path, std::string_view bytes, std::string* error, bool* exists) {
    if (exists) *exists = false;
    // O_EXCL makes the check and the creation one step, so nothing can appear at `path` in
    // between.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST && exists) *exists = true;
        return Fail(error, "create " + path);
    }
    // The flush runs only after a complete write; a null step means both succeeded and only the
    // close remains.
    const char* step = !WriteAll(fd, bytes) ? "write " : ::fsync(fd) != 0 ? "flush " : nullptr;
    if (!step && ::close(fd) == 0) return true;
    Fail(error, (step ? step : "close ") + path);
    // With no step named, the failure was the close itself, which must not be repeated. The unlink
    // below can only hit the file created above.
    if (step) ::close(fd);
    ::unlink(path.c_str());
    return false;
}

bool Files::IsTemporaryOf(std::string_view name, std::string_view base) {
    if (base.empty() || !name.starts_with(base)) return false;
    name.remove_prefix(base.size());
    if (!name.starts_with(TemporaryMark)) return false;
    name.remove_prefix(TemporaryMark.size());
    if (name.empty()) return true; // the fixed name older builds used
    // For base "a.sav", the name "a.sav.tmp-" plus 12 characters leaves 13 here, dash included;
    // "a.sav.tmp-abc" leaves 4 and is rejected.
    if (name.size() != TemporarySuffixLength + 1 || name[0] != '-') return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

std::string Files::AsideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    // A second copy within the same second gets "-2", the next "-3". The name is free only at the
    // moment of the check.
    for (int n = 2; Exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

std::string Files::MoveAside(const std::string& path, std::string* error) {
    std::string aside = AsideName(path);
    // Never over a name that appeared since AsideName looked (file systems without the flag rename).
#ifdef RENAME_NOREPLACE
    int rc = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && errno == EINVAL) rc = ::rename(path.c_str(), aside.c_str());
#else
    int rc = ::rename(path.c_str(), aside.c_str());
#endif
    if (rc != 0) {
        Fail(error, "rename");
        return {};
    }
    SyncFolderOf(path);
    return std::filesystem::path(aside).filename().string();
}

bool Files::Remove(const std::string& path, std::string* error) {
    // A file that was not there counts as removed.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return Fail(error, "remove");
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    // Looks at the link itself; following it would let AsideName offer a name held by a dangling
    // link.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool Files::MakeDirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories returns false for folders that already exist, so success is read from the
    // error code instead.
    return !ec;
}

std::string Files::Join(std::string_view a, std::string_view b) {
    // Adding a slash to an empty first part would turn a relative path into an absolute one.
    if (a.empty()) return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

void Files::SetContentReader(ContentReader reader) {
    g_ContentReader = std::move(reader);
}

std::optional<std::string> Files::ReadContentFile(const std::string& fullPath, std::size_t maxBytes) {
    // A set reader has the last word: when it returns nothing, the disk is not tried.
    if (g_ContentReader) return g_ContentReader(fullPath, maxBytes);
    return Read(fullPath, maxBytes);
}

void Files::SetContentProbe(ContentProbe probe) {
    g_ContentProbe = std::move(probe);
}

bool Files::ContentFileExists(const std::string& fullPath) {
    if (g_ContentProbe) return g_ContentProbe(fullPath);
    std::error_code ec;
    // Folders do not count as content files here, unlike in Exists.
    return std::filesystem::is_regular_file(fullPath, ec);
}

} // namespace eng
