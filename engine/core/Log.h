#pragma once
// The game's debug log: stderr, `cabbie.log` beside the store, and an in-memory capture
// that tests read. Game code writes through the `Debug` facade.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace spdlog {
class logger;
}

namespace cabbie {

enum class LogLevel { Info, Warning, Error };

class LogHub {
public:
    // `file` may be empty (no log file). `echoToStderr` is off in tests unless asked.
    LogHub(const std::filesystem::path& file, bool echoToStderr);
    ~LogHub();
    LogHub(const LogHub&) = delete;
    LogHub& operator=(const LogHub&) = delete;

    void Write(LogLevel level, std::string_view message);

    // Every message written since the hub was made (or since ClearCaptured), oldest first.
    std::vector<std::string> Captured() const;
    // How many captured messages contain `needle`.
    int CountContaining(std::string_view needle) const;
    void ClearCaptured();

private:
    std::shared_ptr<spdlog::logger> logger_;
    mutable std::mutex captureMutex_;
    std::vector<std::string> captured_;
};

// Writes to the current engine's log hub, or to stderr when no engine runs.
struct Debug {
    static void Log(std::string_view message) { Write(LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... A>
    static void Log(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogWarning(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogError(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);
};

}  // namespace cabbie
