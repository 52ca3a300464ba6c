/*
 * Opens the same file and face index in both FreeType and HarfBuzz, so the glyph numbers that
 * Shape returns can be handed to Render. Load builds both handles and reads the line metrics once.
 * HasGlyph and Shape only read the HarfBuzz font, while Render, though const, changes the FreeType
 * face's size and its single glyph slot, so Render calls on one face must not overlap.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <cstring>

namespace cabbie::text {

std::unique_ptr<FontFace> FontFace::Load(FT_LibraryRec_* library, const FontSource& source) {
    std::unique_ptr<FontFace> face(new FontFace());
    face->source_ = source;
    const std::string path = source.file.string();
    if (FT_New_Face(library, path.c_str(), source.faceIndex, &face->ftFace_) != 0) {
        // The destructor runs on this return and frees any handle that is not null.
        face->ftFace_ = nullptr;
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) return nullptr;
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(source.faceIndex));
    // HarfBuzz counts references: the face holds the blob and the font holds the face, so dropping
    // the local references leaves hbFont_ keeping all three alive.
    hb_blob_destroy(blob);
    face->hbFont_ = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    const unsigned upem = hb_face_get_upem(hb_font_get_face(face->hbFont_));
    face->unitsPerEm_ = static_cast<float>(upem);
    // A scale equal to the em size makes HarfBuzz report plain font units. With 1000 units per em,
    // an advance of 600 is 12 pixels at size 20.
    hb_font_set_scale(face->hbFont_, static_cast<int>(upem), static_cast<int>(upem));

    hb_font_extents_t extents{};
    hb_font_get_h_extents(face->hbFont_, &extents);
    face->ascender_ = static_cast<float>(extents.ascender);
    face->descender_ = static_cast<float>(extents.descender);
    face->lineGap_ = static_cast<float>(extents.line_gap);
    return face;
}

FontFace::~FontFace() {
    if (hbFont_) hb_font_destroy(hbFont_);
    // FreeType's library frees its remaining faces when it shuts down, so it must outlive this
    // object.
    if (ftFace_) FT_Done_Face(ftFace_);
}

bool FontFace::HasGlyph(char32_t c) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(hbFont_, c, &glyph) && glyph != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, std::size_t start,
                                         std::size_t length, bool rightToLeft) const {
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text goes in with the run marked by offset and length, so clusters count from the
    // start of `text`: a left-to-right run starting at 5 begins with cluster 5, not 0.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(start),
                        static_cast<int>(length));
    hb_buffer_guess_segment_properties(buffer);
    // The guess supplies script and language; the direction always comes from the caller.
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_shape(hbFont_, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> out(count);
    for (unsigned i = 0; i < count; ++i) {
        out[i].glyph = infos[i].codepoint;
        out[i].cluster = infos[i].cluster;
        out[i].advance = static_cast<float>(positions[i].x_advance);
        out[i].offsetX = static_cast<float>(positions[i].x_offset);
        out[i].offsetY = static_cast<float>(positions[i].y_offset);
    }
    hb_buffer_destroy(buffer);
    return out;
}

std::optional<GlyphImage> FontFace::Render(std::uint32_t glyph, int pixelSize) const {
    if (pixelSize != currentPixelSize_) {
        if (FT_Set_Pixel_Sizes(ftFace_, 0, static_cast<FT_UInt>(pixelSize)) != 0)
            return std::nullopt;
        // Recorded only after success, so a size that was refused is tried again next time.
        currentPixelSize_ = pixelSize;
    }
    if (FT_Load_Glyph(ftFace_, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0)
        return std::nullopt;
    if (FT_Render_Glyph(ftFace_->glyph, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_Bitmap& bitmap = ftFace_->glyph->bitmap;
    GlyphImage image;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.left = ftFace_->glyph->bitmap_left;
    image.top = ftFace_->glyph->bitmap_top;
    image.coverage.resize(static_cast<std::size_t>(image.width) *
                          static_cast<std::size_t>(image.height));
    // Rows are copied one at a time because FreeType's pitch may be wider than the image. A glyph
    // without ink has no rows and gives an empty image, not nullopt.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.coverage.data() + static_cast<std::size_t>(y * image.width),
                    bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch,
                    static_cast<std::size_t>(image.width));
    return image;
}

}  // namespace cabbie::text
