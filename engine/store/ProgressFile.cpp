/*
 * Opens the SQLite progress file and falls back in steps, so that the caller gets a backend either
 * way. An unavailable file is not moved and play goes to a memory store. A damaged one is renamed,
 * and a second open creates a new file under the old name.
 */
#include "engine/store/ProgressFile.h"

#include <chrono>
#include <system_error>

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/store/MemoryBackend.h"
#include "engine/store/SqliteBackend.h"

namespace cabbie {

namespace {

// Appends to the whole name, so progress.db becomes progress.db-wal; replacing the extension would
// lose the .db.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Moves the file and its WAL companions to a name that no earlier damaged file has taken.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& ec) {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(now));
    std::filesystem::path target = WithSuffix(file, ".damaged-" + stamp);
    // A second file set aside within the same second gets -2 after the stamp, the next -3. Without
    // this the rename could replace the earlier one.
    for (int n = 2; std::filesystem::exists(target); ++n)
        target = WithSuffix(file, fmt::format(".damaged-{}-{}", stamp, n));
    std::filesystem::rename(file, target, ec);
    if (ec) return {};
    // The -wal file can hold finished writes not yet copied into the main file, and SQLite finds
    // it by name, so it has to follow the rename. The main file has already moved by now, so a
    // failure here is not reported.
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        const auto from = WithSuffix(file, companion);
        if (std::filesystem::exists(from, ignored))
            std::filesystem::rename(from, WithSuffix(target, companion), ignored);
    }
    return target;
}

ProgressFile::Opened InMemory(std::string notice) {
    return {std::make_unique<MemoryBackend>(), std::move(notice), {}};
}

}  // namespace

ProgressFile::Opened ProgressFile::Open(const std::filesystem::path& file) {
    auto first = SqliteBackend::Open(file);
    if (first.backend) return {std::move(first.backend), {}, {}};

    // Covers a locked or unreachable file, which may be perfectly good, so it must not be treated
    // as damaged.
    if (first.failure == SqliteBackend::Failure::Unavailable) {
        Debug::LogError("Cannot open the progress file {} ({}); progress of this run will not be saved",
                        file.string(), first.error);
        return InMemory("Your progress cannot be saved on this device right now. You can play, but this "
                        "session's progress will be lost when the game closes.");
    }

    std::error_code ec;
    const auto aside = MoveAside(file, ec);
    if (aside.empty()) {
        Debug::LogError("The progress file {} is damaged ({}) and cannot be moved aside ({}); progress of this "
                        "run will not be saved",
                        file.string(), first.error, ec.message());
        return InMemory("Your saved progress could not be read, and a new save could not be started. "
                        "This session's progress will be lost when the game closes.");
    }
    Debug::LogError("The progress file {} is damaged ({}); it was moved to {} and a new save was started",
                    file.string(), first.error, aside.string());

    // The failed first open has already closed its handle and the old name is free, so this call
    // creates an empty database.
    auto fresh = SqliteBackend::Open(file);
    if (!fresh.backend) {
        Debug::LogError("Cannot start a new progress file {} ({}); progress of this run will not be saved",
                        file.string(), fresh.error);
        return InMemory("Your saved progress could not be read, and a new save could not be started. "
                        "This session's progress will be lost when the game closes.");
    }
    return {std::move(fresh.backend),
            "Your saved progress could not be read, so a new game was started. The old file was kept as " +
                aside.filename().string() + ".",
            aside};
}

}  // namespace cabbie
