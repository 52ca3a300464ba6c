#include "engine/store/DataDirectory.h"

#include <cstdlib>
#include <system_error>

namespace cabbie {

std::filesystem::path DataDirectory::Resolve(const std::filesystem::path& override) {
    if (!override.empty()) return override;
    // An XDG path must be absolute to count; a relative one is ignored, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "cabbie";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "cabbie";
    return {};
}

std::optional<std::string> DataDirectory::Create(const std::filesystem::path& dir) {
    if (dir.empty()) return "no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot create " + dir.string() + ": " + ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return dir.string() + " is not a folder";
    return std::nullopt;
}

}  // namespace cabbie
