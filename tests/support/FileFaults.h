#pragma once
// Real write failures for tests, also when they run as root (whom file modes do not stop).
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

/// While it lives, writing a file past `bytes` fails (EFBIG), as on a full disk or an exhausted quota.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Old);
        rlimit limited = m_Old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int) = SIG_DFL;
};

/// While it lives, nothing can be created, renamed or removed in `folder`: its mode is taken away
/// and, for root, the folder is marked immutable. Ok() is false where neither holds.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : m_Folder(std::move(folder)) {
        struct stat info {};
        stat(m_Folder.c_str(), &info);
        m_Mode = info.st_mode & 07777;
        chmod(m_Folder.c_str(), 0555);
        if (!Writable()) return;
        m_Immutable = SetImmutable(true);
    }
    ~ReadOnlyFolder() {
        if (m_Immutable) SetImmutable(false);
        chmod(m_Folder.c_str(), m_Mode);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool Ok() const { return !Writable(); }

private:
    bool Writable() const {
        std::string probe = m_Folder + "/.write-probe";
        int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return false;
        close(fd);
        unlink(probe.c_str());
        return true;
    }
    bool SetImmutable(bool on) const {
        int fd = open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return ok;
    }
    std::string m_Folder;
    mode_t m_Mode = 0755;
    bool m_Immutable = false;
};
