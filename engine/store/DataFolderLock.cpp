#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace cabbie {

namespace {

std::optional<long> ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return std::nullopt;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return pid > 0 ? std::optional(pid) : std::nullopt;
}

}  // namespace

DataFolderLock::Taken DataFolderLock::Take(const std::filesystem::path& folder) {
    const auto file = folder / "cabbie.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A read-only folder: no game can save there, so none can overwrite another's progress.
        if (errno == EROFS || errno == EACCES || errno == EPERM) return {DataFolderLock(-1), {}};
        return {std::nullopt, "cannot open " + file.string() + ": " + std::strerror(errno)};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        // The holder writes its id right after it takes the lock; give it a moment.
        std::optional<long> holder;
        for (int tries = 0; tries < 20 && !(holder = ReadHolder(fd)); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(fd);
        if (why != EWOULDBLOCK)
            return {std::nullopt, "cannot lock " + file.string() + ": " + std::strerror(why)};
        return {std::nullopt,
                "another copy of the game" + (holder ? " (process " + std::to_string(*holder) + ")" : std::string()) +
                    " is using the data folder " + folder.string()};
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Should the id not get written, the lock holds all the same; a refused game then names
    // no process.
    const bool written = ::ftruncate(fd, 0) == 0 &&
                         ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    (void)written;
    return {DataFolderLock(fd), {}};
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DataFolderLock::~DataFolderLock() {
    // Closing lets the lock go; the file stays, its id read by no one until the next holder.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace cabbie
