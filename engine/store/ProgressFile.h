#pragma once
// Opens progress.db for the store. A file that is not a readable progress file is moved
// aside as progress.db.damaged-<date>-<time> and a fresh file starts; a file that cannot be
// opened at all leaves play on a memory store; a save that can only be read is loaded and
// played from memory. Either way the player gets a notice and
// nothing is lost that could still be read by hand.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/StoreBackend.h"

namespace cabbie {

struct ProgressFile {
    struct Opened {
        std::unique_ptr<StoreBackend> backend;  // never null
        std::string notice;                     // for the player, a key of StoreNotice.h; empty when all went well
        std::filesystem::path movedAside;       // where a damaged file went, if one did
    };
    static Opened Open(const std::filesystem::path& file);
};

}  // namespace cabbie
