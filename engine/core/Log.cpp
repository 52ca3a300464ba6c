/*
 * Sends each message to the spdlog sinks and then to a bounded in-memory list that can be read
 * back, searched and cleared. Debug::Write picks the current engine's hub, or plain stderr when
 * there is none. With neither echo nor file the logger has no sinks, but the capture still fills.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"

namespace cabbie {

LogHub::LogHub(const std::filesystem::path& file, bool echoToStderr) {
    std::vector<spdlog::sink_ptr> sinks;
    if (echoToStderr) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!file.empty()) {
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string()));
        } catch (const spdlog::spdlog_ex& e) {
            // A log file we cannot open must not stop the game; say so where we can.
            std::fprintf(stderr, "cabbie: cannot open log file %s: %s\n", file.string().c_str(),
                         e.what());
        }
    }
    logger_ = std::make_shared<spdlog::logger>("cabbie", sinks.begin(), sinks.end());
    logger_->set_pattern("[%H:%M:%S.%e] [%l] %v");
    // Info is the lowest level written here, so every message is flushed at once and survives a
    // crash.
    logger_->flush_on(spdlog::level::info);
}

LogHub::~LogHub() { logger_->flush(); }

void LogHub::Write(LogLevel level, std::string_view message) {
    switch (level) {
        // Passed as a plain message, not a format string, so braces in the text are printed as
        // they are.
        case LogLevel::Info: logger_->info(message); break;
        case LogLevel::Warning: logger_->warn(message); break;
        case LogLevel::Error: logger_->error(message); break;
    }
    // Guards only the capture; the _mt sinks do their own locking.
    std::lock_guard lock(captureMutex_);
    // Bounded so a long run does not grow without end; tests look at recent lines.
    constexpr std::size_t kCaptureLimit = 20000;
    // Dropping half at once makes the costly shift rare: at 20000 lines the oldest 10000 go, and
    // the next shift is 10000 messages away.
    if (captured_.size() >= kCaptureLimit)
        captured_.erase(captured_.begin(), captured_.begin() + kCaptureLimit / 2);
    captured_.emplace_back(message);
}

std::vector<std::string> LogHub::Captured() const {
    std::lock_guard lock(captureMutex_);
    return captured_;
}

int LogHub::CountContaining(std::string_view needle) const {
    std::lock_guard lock(captureMutex_);
    int n = 0;
    for (const auto& line : captured_)
        if (line.find(needle) != std::string::npos) ++n;
    return n;
}

void LogHub::ClearCaptured() {
    std::lock_guard lock(captureMutex_);
    captured_.clear();
}

void Debug::Write(LogLevel level, std::string_view message) {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->Log().Write(level, message);
        return;
    }
    // Indexed by the enum's value, so the order must match LogLevel.
    static constexpr const char* kNames[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)],
                 static_cast<int>(message.size()), message.data());
}

}  // namespace cabbie
