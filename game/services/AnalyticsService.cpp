/*
 * Keeps the latest events in memory and appends each one to a file when there is one. The first
 * open or write failure sets failed_, after which the file is left alone and the warning is not
 * repeated.
 */
#include "game/services/AnalyticsService.h"

#include <chrono>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace cabbie {

AnalyticsService::AnalyticsService(const std::filesystem::path& file)
    : path_(file), file_(file, std::ios::app | std::ios::binary) {
    if (!file_) {
        failed_ = true;
        Debug::LogWarning("Cannot open {}; game events are not recorded", file.string());
    }
}

void AnalyticsService::LogEvent(std::string_view name) {
    // Counting and the recent list come before the file check, so they work without a file too.
    ++count_;
    recent_.emplace_back(name);
    if (recent_.size() > kRecent) recent_.pop_front();
    if (!file_.is_open() || failed_) return;
    // Rounding down to milliseconds makes the formatted seconds carry three decimals.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const nlohmann::json line = {{"time", fmt::format("{:%FT%TZ}", now)}, {"event", name}};
    file_ << line.dump() << '\n';
    file_.flush();  // a line is whole on disk even if the game is killed next
    if (!file_) {
        failed_ = true;
        Debug::LogWarning("Writing {} failed; later game events are not recorded", path_.string());
    }
}

}  // namespace cabbie
