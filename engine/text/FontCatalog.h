#pragma once
// Where the Noto faces of each writing system live on a Debian system. Every script has a
// regular and a bold face; the CJK collection holds one face per reading (Japanese, Korean,
// Simplified Chinese). Arabic is drawn larger because its letters sit small on the line.
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/text/TextScript.h"

namespace cabbie::text {

enum class FontWeight : std::uint8_t { Regular, Bold };

struct FontSource {
    std::filesystem::path file;
    int faceIndex = 0;     // face inside a collection (.ttc)
    float sizeScale = 1.0f;  // drawn size = requested size * this
};

class FontCatalog {
public:
    // Looks under the given folders (the system's Noto folders when empty).
    explicit FontCatalog(std::vector<std::filesystem::path> roots = {});

    std::optional<FontSource> Find(TextScript script, FontWeight weight) const;
    // Scripts in the order their faces are tried for a character the first choice lacks.
    static const std::vector<TextScript>& FallbackOrder();

private:
    std::optional<std::filesystem::path> Locate(const char* fileName) const;
    std::vector<std::filesystem::path> roots_;
};

}  // namespace cabbie::text
