#pragma once
// A font as the game's texts name it. Every script is drawn with its own Noto face; a font
// chooses the weight. The game's display face "LemonMilk" (bold capitals) is drawn with the
// bold faces, everything else (the built-in "Arial.ttf" included) with the regular ones.
#include <string>
#include <string_view>

#include "engine/text/FontCatalog.h"

namespace cabbie {

struct Font {
    std::string name = "Arial.ttf";
    text::FontWeight weight = text::FontWeight::Regular;

    static Font Load(std::string_view name) {
        Font f;
        f.name = std::string(name);
        f.weight = name == "LemonMilk" ? text::FontWeight::Bold : text::FontWeight::Regular;
        return f;
    }
    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace cabbie
