#include "engine/core/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace eng {

namespace {
Files::ContentReader g_ContentReader;
Files::ContentProbe g_ContentProbe;

bool Fail(std::string* error, std::string what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}
} // namespace

std::optional<std::string> Files::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "open " + tmp);
    if (!WriteAll(fd, bytes)) {
        Fail(error, "write " + tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::fsync(fd) != 0) {
        Fail(error, "flush " + tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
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
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return Fail(error, "open folder " + dir);
    bool ok = ::fsync(dfd) == 0;
    if (!ok) Fail(error, "flush folder " + dir);
    ::close(dfd);
    return ok;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool Files::MakeDirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return !ec;
}

std::string Files::Join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

void Files::SetContentReader(ContentReader reader) {
    g_ContentReader = std::move(reader);
}

std::optional<std::string> Files::ReadContentFile(const std::string& fullPath) {
    if (g_ContentReader) return g_ContentReader(fullPath);
    return Read(fullPath);
}

void Files::SetContentProbe(ContentProbe probe) {
    g_ContentProbe = std::move(probe);
}

bool Files::ContentFileExists(const std::string& fullPath) {
    if (g_ContentProbe) return g_ContentProbe(fullPath);
    std::error_code ec;
    return std::filesystem::is_regular_file(fullPath, ec);
}

} // namespace eng
