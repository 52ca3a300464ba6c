#pragma once
// Shapes and lays out text for the UI. A text is split into paragraphs at line feeds, each
// paragraph gets bidi levels (FriBidi), each character a face by its script (falling back to
// any face that has the glyph), runs of one level and face are shaped by HarfBuzz, lines break
// at spaces and between CJK characters, and each line's runs are put in visual order. Glyphs
// are drawn once into a shared atlas.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace cabbie::text {

class TextSystem {
public:
    explicit TextSystem(FontCatalog catalog = FontCatalog());
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    // False when not even the Latin face could be loaded (then nothing is drawn).
    bool available();

    // Lays out UTF-8 `text` in a box of `box` pixels (a side <= 0 means unlimited).
    TextLayout Layout(std::string_view text, Vector2 box, const TextStyle& style);

    GlyphAtlas& atlas() { return atlas_; }

private:
    struct Paragraph;
    struct PlacedLine;
    struct Run {
        std::size_t begin, end;
        std::uint8_t level;
        int face;
    };
    TextLayout LayoutAtSize(const std::u32string& text, Vector2 box, const TextStyle& style,
                            float size, bool place);
    Paragraph PrepareParagraph(std::u32string_view text, std::size_t offset,
                               const TextStyle& style, TextScript han, float size);
    static std::size_t BreakLine(const Paragraph& p, std::size_t lineStart, float maxWidth);
    PlacedLine PlaceLine(const Paragraph& p, std::size_t begin, std::size_t end, float size,
                         bool place, int& missing);
    void Align(std::vector<PlacedLine>& lines, Vector2 box, const TextStyle& style, float size,
               TextLayout& out);
    float ShapeScale(int face, float size) const;
    int FaceFor(TextScript script, FontWeight weight);
    int ChooseFace(std::u32string_view text, std::size_t i, TextScript script, FontWeight weight,
                   const std::vector<int>& chosen);
    std::vector<Run> RunsOf(const Paragraph& p, std::size_t begin, std::size_t end) const;
    float LineHeight(FontWeight weight, float size);

    FontCatalog catalog_;
    std::unique_ptr<::FT_LibraryRec_, void (*)(::FT_LibraryRec_*)> library_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::map<std::pair<TextScript, FontWeight>, int> faceIds_;  // -1: not installed
    GlyphAtlas atlas_;
};

}  // namespace cabbie::text
