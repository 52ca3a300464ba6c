/*
 * Draws each glyph on first request and remembers its place. On a miss, Get renders through the
 * face, asks Place for room on the last page, copies the pixels and raises that page's version.
 * Place only moves forward, along a shelf, then to the next shelf, then to a new page.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace cabbie::text {

std::uint64_t GlyphAtlas::KeyOf(int faceId, std::uint32_t glyph, int pixelSize) {
    // Face id sits in the top 8 bits, size in bits 32 to 47 and glyph in the low 32, so keys stay
    // distinct for ids up to 255 and sizes up to 65535.
    return (static_cast<std::uint64_t>(faceId & 0xFF) << 56) |
           (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) | glyph;
}

bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
    if (width + kPadding > pageSize_ || height + kPadding > pageSize_) return false;
    if (pages_.empty()) pages_.push_back(std::make_shared<Bitmap>(pageSize_, pageSize_, 1));
    // On a 1024 page with shelfX_ at 1000, a glyph 30 wide needs 1031 and wraps. This must precede
    // the page check, since wrapping raises shelfY_.
    if (shelfX_ + width + kPadding > pageSize_) {  // next shelf
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > pageSize_) {  // next page
        pages_.push_back(std::make_shared<Bitmap>(pageSize_, pageSize_, 1));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    page = static_cast<int>(pages_.size()) - 1;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, int faceId, std::uint32_t glyph,
                                  int pixelSize) {
    const std::uint64_t key = KeyOf(faceId, glyph, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    AtlasGlyph placed;
    if (auto image = face.Render(glyph, pixelSize); image && image->width > 0 && image->height > 0) {
        if (Place(image->width, image->height, placed.page, placed.x, placed.y)) {
            Bitmap& page = *pages_[static_cast<std::size_t>(placed.page)];
            for (int row = 0; row < image->height; ++row)
                std::memcpy(page.At(placed.x, placed.y + row),
                            image->coverage.data() + static_cast<std::size_t>(row * image->width),
                            static_cast<std::size_t>(image->width));
            ++page.version;
            placed.width = image->width;
            placed.height = image->height;
            placed.left = image->left;
            placed.top = image->top;
        }
    }
    // Blank and failed glyphs are stored too, with page -1, so they are not rendered again.
    // References into the map survive later insertions.
    return glyphs_.emplace(key, placed).first->second;
}

}  // namespace cabbie::text
