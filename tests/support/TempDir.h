/*
 * Ties a folder's lifetime to a C++ scope: the constructor creates it and the destructor deletes
 * it.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it afterwards.
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace cabbie::testkit {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // The process id separates tests running in parallel; the random number separates folders
        // within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("cabbie-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // A folder left read-only would block deletion of its entries, so owner rights come back
        // first. The error_code overloads report failures without throwing from the destructor.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace cabbie::testkit
