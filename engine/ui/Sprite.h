#pragma once
// A picture for an Image: a texture and the part of it to show (texture fractions, min at the
// top-left). Sprites are shared; a generated icon sheet hands out several of one bitmap.
#include <memory>
#include <string>

#include "engine/core/Bitmap.h"
#include "engine/ui/UiRect.h"

namespace cabbie {

struct Sprite {
    std::string name;
    std::shared_ptr<const Bitmap> texture;
    UiRect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace cabbie
