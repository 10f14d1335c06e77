/*
 * Reads a whole file into one heap buffer, and replaces a file by writing a temporary beside it
 * and renaming that over the target. Both directions loop because one system call may move fewer
 * bytes than asked. Failures become text from errno, which has to be read before another call can
 * change it. The only state kept between calls is an atomic counter that keeps temporary names
 * apart.
 */
#include "engine/base/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qe {
namespace {

std::string errnoText() {
    return std::strerror(errno);
}

bool writeAll(int fd, std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        s.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool readWholeFile(const std::string& path, FileBytes& out, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open: " + errnoText();
        return false;
    }
    struct stat st {};
    // One byte more than the size, so the read that finds the end needs no growing.
    size_t capacity =
        ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 65536;
    out.data = std::make_unique_for_overwrite<char[]>(capacity);
    out.size = 0;
    for (;;) {
        // Room is made before reading, since a read of zero bytes returns 0 and would pass for the
        // end of the file. A 10-byte file gets 11 bytes: one read takes 10, the next finds the
        // end. Had it grown, 11 would become 22.
        if (out.size == capacity) {
            auto bigger = std::make_unique_for_overwrite<char[]>(capacity * 2);
            std::memcpy(bigger.get(), out.data.get(), out.size);
            out.data = std::move(bigger);
            capacity *= 2;
        }
        const ssize_t n = ::read(fd, out.data.get() + out.size, capacity - out.size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = "cannot read: " + errnoText();
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.size += static_cast<size_t>(n);
    }
    ::close(fd);
    return true;
}

bool replaceWholeFile(const std::string& path, std::string_view text, std::string& why) {
    static std::atomic<unsigned> serial{0};
    const std::string temp =
        path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(serial++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = "cannot write: " + errnoText();
        return false;
    }
    // Flushed before the rename, so a crash leaves the old file or the whole new one.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // Saved before close(), which may overwrite errno.
    const std::string writeError = errnoText();
    const bool closed = ::close(fd) == 0;
    // The short-circuit keeps rename() from running after a failed write, flush or close, so the
    // target stays untouched.
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        why = "cannot write: " + (written ? errnoText() : writeError);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace qe
