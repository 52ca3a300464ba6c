#pragma once
// One game per data folder: a second copy writing the same progress.db would overwrite the
// first one's progress with its own. The lock is an flock on `cabbie.lock` in the folder, held
// for the life of the object (and let go by the system if the game dies); the file holds the
// holder's process id, so a refused game can say who holds it.
#include <filesystem>
#include <optional>
#include <string>

namespace cabbie {

class DataFolderLock {
public:
    struct Taken;
    // Takes the lock, or says why not. A folder that cannot be written needs no lock (nothing
    // can be saved in it) and is let through without one.
    static Taken Take(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    ~DataFolderLock();
    bool held() const { return fd_ >= 0; }

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

struct DataFolderLock::Taken {
    std::optional<DataFolderLock> lock;  // empty when another process holds the folder
    std::string error;                   // why it was refused, naming the holder's process
};

}  // namespace cabbie
