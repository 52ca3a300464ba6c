#pragma once
// The folder that holds the player's files: progress.db, cabbie.log, analytics.jsonl,
// settings.toml. `--data-dir` wins; then $XDG_DATA_HOME/cabbie; then ~/.local/share/cabbie.
#include <filesystem>
#include <optional>
#include <string>

namespace cabbie {

struct DataDirectory {
    // Where the folder is; nothing is created. Empty when neither XDG_DATA_HOME nor HOME is set
    // and no override is given.
    static std::filesystem::path Resolve(const std::filesystem::path& override);
    // Makes the folder (and its parents). Returns an error text on failure.
    static std::optional<std::string> Create(const std::filesystem::path& dir);
};

}  // namespace cabbie
