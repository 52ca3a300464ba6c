#pragma once
// The real `cabbie` binary run as a child process, for tests of what only a whole process
// shows: signals, exit codes, two games on one folder. The child's stdout and stderr go to a
// file; a test can wait for a chosen line in the game's log and then signal or kill it there.
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace cabbie::testkit {

// The whole of a text file ("" when it is missing).
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The last non-empty line of a text file.
inline std::string LastLine(const std::filesystem::path& file) {
    const std::string text = ReadText(file);
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Waits until `file` holds `needle`; false when `seconds` pass first.
inline bool WaitForText(const std::filesystem::path& file, std::string_view needle, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (ReadText(file).find(needle) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class GameProcess {
public:
    // Starts `program` with `arguments`, its output in `output`.
    GameProcess(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& output) {
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            std::vector<char*> raw;
            for (auto& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            ::execv(program.c_str(), raw.data());
            ::_exit(127);
        }
    }
    ~GameProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool Signal(int signal) const { return ::kill(pid_, signal) == 0; }

    // The waitpid status once the child has ended, or nothing when `seconds` pass first.
    std::optional<int> Wait(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!status_ && std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
            else std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace cabbie::testkit
