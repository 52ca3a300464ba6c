/*
 * Picks the backend that the game saves to. A file that opens is used as it is. A failure other
 * than damage leaves the file in place and falls back to a copy in memory, or to an empty memory
 * store when no copy can be made. A damaged file is renamed and the same path opened again. Each
 * fallback carries a notice for the player and logs its cause.
 */
#include "engine/store/ProgressFile.h"

#include <chrono>
#include <optional>
#include <system_error>

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/store/MemoryBackend.h"
#include "engine/store/SqliteBackend.h"
#include "engine/store/StoreNotice.h"

namespace cabbie {

namespace {

// Appends to the whole name, so progress.db gives progress.db-wal; replacing the extension would
// lose the .db.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Moves the file and its WAL companions to a name that no earlier damaged file has taken.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& ec) {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(now));
    // The stamp counts whole seconds, so a second damaged file within the same second finds the
    // name taken and gets -2 at its end, a third -3.
    std::filesystem::path target = WithSuffix(file, ".damaged-" + stamp);
    for (int n = 2; std::filesystem::exists(target); ++n)
        target = WithSuffix(file, fmt::format(".damaged-{}-{}", stamp, n));
    // The main file goes first: if this rename fails, nothing has moved yet and the empty path
    // tells Open so.
    std::filesystem::rename(file, target, ec);
    if (ec) return {};
    // SQLite finds these companions by the database's name, so they are renamed to match and stay
    // with the old data instead of lying beside the fresh file. One that cannot be moved does not
    // undo the rename already made.
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        const auto from = WithSuffix(file, companion);
        if (std::filesystem::exists(from, ignored))
            std::filesystem::rename(from, WithSuffix(target, companion), ignored);
    }
    return target;
}

ProgressFile::Opened InMemory(std::string_view notice) {
    return {std::make_unique<MemoryBackend>(), std::string(notice), {}};
}

// A save in a folder (or a file) the game may not write: played from memory, changes lost.
std::optional<ProgressFile::Opened> ReadOnlyCopy(const std::filesystem::path& file, const std::string& why) {
    std::error_code ec;
    // With no file there is nothing to copy; Open then reports its own error and uses an empty
    // store.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    auto readable = SqliteBackend::OpenReadOnly(file);
    if (!readable.backend) {
        Debug::LogError("Cannot read the progress file {} ({}, then {})", file.string(), why, readable.error);
        return std::nullopt;
    }
    auto values = readable.backend->LoadAll();
    Debug::LogWarning("The progress file {} cannot be written ({}); its {} saved values are loaded, and changes "
                      "made in this run will not be kept",
                      file.string(), why, values.size());
    return ProgressFile::Opened{
        std::make_unique<MemoryBackend>(std::move(values), "memory (a read-only copy of " + file.string() + ")",
                                       readable.backend->TakeMistypedRows()),
        std::string(StoreNotice::kReadOnly), {}};
}

}  // namespace

ProgressFile::Opened ProgressFile::Open(const std::filesystem::path& file) {
    auto first = SqliteBackend::Open(file);
    if (first.backend) return {std::move(first.backend), {}, {}};

    // Only damage leads to a rename. Any other failure says nothing against the save itself, so it
    // keeps its name and a later run can try it again.
    if (first.failure != SqliteBackend::Failure::Damaged) {
        if (auto copy = ReadOnlyCopy(file, first.error)) return std::move(*copy);
        Debug::LogError("Cannot open the progress file {} ({}); progress of this run will not be saved",
                        file.string(), first.error);
        return InMemory(StoreNotice::kUnavailable);
    }

    std::error_code ec;
    const auto aside = MoveAside(file, ec);
    if (aside.empty()) {
        Debug::LogError("The progress file {} is damaged ({}) and cannot be moved aside ({}); progress of this "
                        "run will not be saved",
                        file.string(), first.error, ec.message());
        return InMemory(StoreNotice::kUnavailable);
    }
    Debug::LogError("The progress file {} is damaged ({}); it was moved to {} and a new save was started",
                    file.string(), first.error, aside.string());

    // The rename has freed the path, so this attempt no longer meets the damaged file.
    auto fresh = SqliteBackend::Open(file);
    if (!fresh.backend) {
        Debug::LogError("Cannot start a new progress file {} ({}); progress of this run will not be saved",
                        file.string(), fresh.error);
        return InMemory(StoreNotice::kUnavailable);
    }
    return {std::move(fresh.backend), std::string(StoreNotice::kDamaged), aside};
}

}  // namespace cabbie
