#pragma once
// Where game events go: one JSON object a line in analytics.jsonl beside the progress file
// ({"time": "...", "event": "CareerMode_Start_Level_1"}). Without a file (tests, a data folder
// that cannot be written) events are only kept in the recent list.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/EngineModule.h"

namespace cabbie {

class AnalyticsService final : public EngineModule {
public:
    AnalyticsService() = default;
    explicit AnalyticsService(const std::filesystem::path& file);

    void LogEvent(std::string_view name);
    // Whether what the service needs is there: false once its file cannot be written.
    bool dependenciesAvailable() const { return !failed_; }

    // The latest events, oldest first (at most kRecent), and how many were logged in all.
    const std::deque<std::string>& recent() const { return recent_; }
    std::uint64_t count() const { return count_; }
    static constexpr std::size_t kRecent = 64;

private:
    std::filesystem::path path_;
    std::ofstream file_;
    bool failed_ = false;
    std::deque<std::string> recent_;
    std::uint64_t count_ = 0;
};

}  // namespace cabbie
