#include "common/replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace qinghe {
namespace {

// The file a path finally names: a symbolic link is followed to its target (also a target that
// does not exist yet), so that replacing writes through the link instead of replacing the link
// by a regular file.
std::filesystem::path followLinks(std::filesystem::path path) {
    std::error_code error;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(path, error); ++hops) {
        std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

bool writeAll(int fd, const std::string& content) {
    size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool replaceFile(const std::filesystem::path& requested, const std::string& content, mode_t mode) {
    const std::filesystem::path path = followLinks(requested);
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // A fresh name of its own for every write: two writers of the same file (two copies of the
    // program, say) never write into one temporary file, so the rename always brings a whole file.
    std::string fresh = path.string() + ".XXXXXX";
    int fd = ::mkstemp(fresh.data());
    if (fd < 0) return false;
    // The data must be on the disk before the rename makes it the file; otherwise a crash right
    // after the rename could leave an empty file in place of the old one.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(fresh.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(fresh, error);
        return false;
    }
    return true;
}

}  // namespace qinghe
