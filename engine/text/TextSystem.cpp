/*
 * Turns UTF-8 into positioned glyph quads in two shaping passes. PrepareParagraph shapes a whole
 * paragraph to learn advances and cluster starts, BreakLine picks line ends from those numbers
 * alone, and PlaceLine shapes each finished line again for its real width and glyphs. Align then
 * moves the line-relative glyphs into the box and decides whether the text fits, which steers the
 * best-fit search in Layout. Faces load on first use and are named by their index in faces_, -1
 * meaning none.
 */
#include "engine/text/TextSystem.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

namespace cabbie::text {

// The vectors run parallel to text, one entry per character, so an index found in one is valid in
// all. text is a view into the string held by Layout, which must outlive the paragraph.
struct TextSystem::Paragraph {
    std::u32string_view text;
    std::size_t offset = 0;  // where it starts in the whole text
    std::vector<std::uint8_t> levels;
    std::vector<int> faces;  // chosen face per character, -1: none installed
    std::vector<float> advance;       // pixels, on the first character of each cluster
    std::vector<bool> clusterStart;   // a line may be split before this character
    bool rightToLeft = false;
};

struct TextSystem::PlacedLine {
    TextLine line;
    std::vector<PlacedGlyph> glyphs;  // x from the line's start, y from its baseline
};

namespace {
FT_Library NewLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    return library;
}
void FreeLibrary(FT_Library library) {
    if (library) FT_Done_FreeType(library);
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0; }
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Marks and joiners belong with the character before them and must share its face.
bool IsAttached(char32_t c) {
    // The two joiners are format characters, not marks, so the category test below would miss them
    // and a joined sequence could be cut into two runs.
    if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F)) return true;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

// Closing punctuation that must not start a line of CJK text.
bool NoBreakBefore(char32_t c) {
    static constexpr char32_t kClosers[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F,
                                            0x300D, 0x300F, 0xFF09, 0x30FC, 0xFF1A, 0xFF1B,
                                            '!', '?', '.', ',', ':', ';', ')'};
    return std::find(std::begin(kClosers), std::end(kClosers), c) != std::end(kClosers);
}

// The order of tests matters: a space never starts a line, and after a space even closing
// punctuation may. Without spaces one CJK neighbour is enough, so two ideographs may part but
// 0x3002 stays with the character before it.
bool CanBreakBefore(std::u32string_view t, std::size_t i) {
    if (i == 0 || i >= t.size()) return false;
    if (IsSpace(t[i])) return false;
    if (IsSpace(t[i - 1])) return true;
    if (NoBreakBefore(t[i]) || IsAttached(t[i])) return false;
    return IsCjkBreakable(t[i]) || IsCjkBreakable(t[i - 1]);
}
}  // namespace

TextSystem::TextSystem(FontCatalog catalog)
    : catalog_(std::move(catalog)), library_(NewLibrary(), &FreeLibrary) {}

TextSystem::~TextSystem() {
    faces_.clear();  // faces before the library that made them
}

bool TextSystem::available() {
    return library_ && FaceFor(TextScript::Latin, FontWeight::Regular) >= 0;
}

int TextSystem::FaceFor(TextScript script, FontWeight weight) {
    const auto key = std::make_pair(script, weight);
    if (auto it = faceIds_.find(key); it != faceIds_.end()) return it->second;
    int id = -1;
    if (library_) {
        if (auto source = catalog_.Find(script, weight)) {
            if (auto face = FontFace::Load(library_.get(), *source)) {
                id = static_cast<int>(faces_.size());
                faces_.push_back(std::move(face));
            }
        }
    }
    // Failures are stored too, so a missing font is looked up once, not for every character. Ids
    // stay valid because faces_ only grows until destruction.
    faceIds_.emplace(key, id);
    return id;
}

int TextSystem::ChooseFace(std::u32string_view text, std::size_t i, TextScript script,
                           FontWeight weight, const std::vector<int>& chosen) {
    const char32_t c = text[i];
    // chosen is the vector PrepareParagraph is still filling, so faces must be picked from left to
    // right. A mark at index 0 has nothing to follow and is looked up like any other character.
    if (i > 0 && IsAttached(c)) return chosen[i - 1];
    const int primary = FaceFor(script, weight);
    if (primary >= 0 &&
        (IsSpace(c) || IsControl(c) || faces_[static_cast<std::size_t>(primary)]->HasGlyph(c)))
        return primary;
    for (TextScript other : FontCatalog::FallbackOrder()) {
        const int f = FaceFor(other, weight);
        if (f >= 0 && faces_[static_cast<std::size_t>(f)]->HasGlyph(c)) return f;
    }
    return primary >= 0 ? primary : FaceFor(TextScript::Latin, weight);
}

std::vector<TextSystem::Run> TextSystem::RunsOf(const Paragraph& p, std::size_t begin,
                                                std::size_t end) const {
    std::vector<Run> runs;
    for (std::size_t i = begin; i < end; ++i) {
        if (!runs.empty() && runs.back().level == p.levels[i] && runs.back().face == p.faces[i])
            runs.back().end = i + 1;
        else
            runs.push_back(Run{i, i + 1, p.levels[i], p.faces[i]});
    }
    return runs;
}

// Measured on the Latin face whatever the script, so lines stay evenly spaced. The descender is
// negative, hence the subtraction: 1000, -300 and no gap at 1000 units per em give 26 pixels at
// size 20.
float TextSystem::LineHeight(FontWeight weight, float size) {
    int f = FaceFor(TextScript::Latin, weight);
    if (f < 0) f = faces_.empty() ? -1 : 0;
    if (f < 0) return size * 1.2f;
    const FontFace& face = *faces_[static_cast<std::size_t>(f)];
    return (face.ascender() - face.descender() + face.lineGap()) / face.unitsPerEm() * size;
}

TextLayout TextSystem::Layout(std::string_view utf8, Vector2 box, const TextStyle& style) {
    std::u32string text = DecodeUtf8(utf8);
    // A tab is a space; other control characters draw nothing (no face has a glyph for them,
    // and a box in a label would read as a fault). Positions of characters stay as given.
    for (char32_t& c : text) {
        if (c == U'\t') c = U' ';
        else if (IsControl(c) && c != U'\n' && c != U'\r') c = 0x200B;
    }
    if (!style.bestFit) return LayoutAtSize(text, box, style, style.fontSize, true);
    // Largest whole pixel size that fits; below the minimum the text keeps the minimum.
    int lo = static_cast<int>(std::ceil(style.minSize));
    // Halving relies on a smaller size fitting whenever a larger one does. From 10 to 20, with 16
    // the largest that fits, it tries 15, 18, 16 and 17. A maximum below the minimum leaves just
    // the minimum.
    int hi = std::max(lo, static_cast<int>(std::floor(style.maxSize)));
    int best = lo;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        // Trial layouts pass false for place, so sizes that lose never put glyphs in the atlas.
        if (LayoutAtSize(text, box, style, static_cast<float>(mid), false).fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return LayoutAtSize(text, box, style, static_cast<float>(best), true);
}

// Pixels per font unit. The size is rounded exactly as PlaceLine rounds it for the atlas, or
// advances would not match the bitmaps: 17.4 becomes 17, and at 1000 units an advance of 600 is
// 10.2 pixels.
float TextSystem::ShapeScale(int face, float size) const {
    const FontFace& f = *faces_[static_cast<std::size_t>(face)];
    return std::round(size * f.source().sizeScale) / f.unitsPerEm();
}

TextSystem::Paragraph TextSystem::PrepareParagraph(std::u32string_view text, std::size_t offset,
                                                   const TextStyle& style, TextScript han,
                                                   float size) {
    Paragraph p;
    p.text = text;
    // Text with CRLF line ends leaves a carriage return here; cutting it from the end keeps every
    // other index unchanged.
    if (!p.text.empty() && p.text.back() == U'\r') p.text.remove_suffix(1);
    p.offset = offset;
    BidiParagraph bidi = ResolveBidi(p.text, style.displayOrder || LooksShapedForDisplay(p.text));
    p.levels = std::move(bidi.levels);
    p.rightToLeft = bidi.rightToLeft;
    const std::vector<TextScript> scripts = ResolveScripts(p.text, han);
    p.faces.resize(p.text.size());
    for (std::size_t i = 0; i < p.text.size(); ++i)
        p.faces[i] = ChooseFace(p.text, i, scripts[i], style.weight, p.faces);

    // Advance of every character at this size, from shaping the whole paragraph once; the
    // first character of a cluster carries the cluster's advance.
    p.advance.assign(p.text.size(), 0.0f);
    p.clusterStart.assign(p.text.size(), false);
    for (const Run& run : RunsOf(p, 0, p.text.size())) {
        // With no face to shape with, each character keeps zero width and is its own cluster, so
        // BreakLine may still split here.
        if (run.face < 0) {
            for (std::size_t i = run.begin; i < run.end; ++i) p.clusterStart[i] = true;
            continue;
        }
        const float scale = ShapeScale(run.face, size);
        for (const ShapedGlyph& g : faces_[static_cast<std::size_t>(run.face)]->Shape(
                 p.text, run.begin, run.end - run.begin, run.level % 2 == 1)) {
            p.advance[g.cluster] += g.advance * scale;
            p.clusterStart[g.cluster] = true;
        }
    }
    return p;
}

// Returns the end of the line that starts at lineStart, past any spaces at the break. At 10 pixels
// per character and a width of 35, "ab cd" passes the limit at c (40) and breaks at index 3;
// PlaceLine then trims the space.
std::size_t TextSystem::BreakLine(const Paragraph& p, std::size_t lineStart, float maxWidth) {
    const std::size_t n = p.text.size();
    std::size_t lastBreak = std::u32string::npos;
    float width = 0.0f;
    for (std::size_t i = lineStart; i < n; ++i) {
        if (i > lineStart && CanBreakBefore(p.text, i)) lastBreak = i;
        width += p.advance[i];
        // Spaces may overhang since they are trimmed later. The first character is accepted
        // whatever its width; otherwise a narrow box would give an empty line and LayoutAtSize
        // would loop forever.
        if (maxWidth <= 0.0f || width <= maxWidth + 0.01f || IsSpace(p.text[i]) || i == lineStart)
            continue;
        if (lastBreak != std::u32string::npos) return lastBreak;
        // One word wider than the line: split it, but never inside a cluster (a conjunct).
        std::size_t end = i;
        while (end < n && !p.clusterStart[end]) ++end;
        return end;
    }
    return n;
}

TextSystem::PlacedLine TextSystem::PlaceLine(const Paragraph& p, std::size_t begin,
                                             std::size_t end, float size, bool place,
                                             int& missing) {
    PlacedLine out;
    out.line.begin = p.offset + begin;
    out.line.end = p.offset + end;
    out.line.rightToLeft = p.rightToLeft;
    while (end > begin && IsSpace(p.text[end - 1])) --end;  // trailing spaces take no room

    const std::vector<Run> runs = RunsOf(p, begin, end);
    std::vector<std::uint8_t> runLevels;
    for (const Run& r : runs) runLevels.push_back(r.level);
    const float page = static_cast<float>(atlas_.pageSize());
    float pen = 0.0f;
    // Runs are visited left to right on screen, so one pen moving right serves both directions.
    for (std::size_t k : VisualRunOrder(runLevels)) {
        const Run& run = runs[k];
        if (run.face < 0) {
            missing += static_cast<int>(run.end - run.begin);
            continue;
        }
        const FontFace& face = *faces_[static_cast<std::size_t>(run.face)];
        const float scale = ShapeScale(run.face, size);
        const int pixelSize = static_cast<int>(std::round(size * face.source().sizeScale));
        for (const ShapedGlyph& g :
             face.Shape(p.text, run.begin, run.end - run.begin, run.level % 2 == 1)) {
            if (g.glyph == 0 && !IsControl(p.text[g.cluster])) ++missing;
            if (place) {
                const AtlasGlyph& a = atlas_.Get(face, run.face, g.glyph, pixelSize);
                if (a.page >= 0) {
                    PlacedGlyph pg;
                    pg.page = a.page;
                    // Only the drawn position is rounded, never the pen, so errors do not add up:
                    // advances of 10.4 land at 0, 10, 21, 31.
                    pg.x = std::round(pen + g.offsetX * scale) + static_cast<float>(a.left);
                    // Font y runs up and screen y down, so both the offset and the bitmap's top
                    // are negated.
                    pg.y = -std::round(g.offsetY * scale) - static_cast<float>(a.top);
                    pg.width = static_cast<float>(a.width);
                    pg.height = static_cast<float>(a.height);
                    pg.u0 = static_cast<float>(a.x) / page;
                    pg.v0 = static_cast<float>(a.y) / page;
                    pg.u1 = static_cast<float>(a.x + a.width) / page;
                    pg.v1 = static_cast<float>(a.y + a.height) / page;
                    pg.cluster = static_cast<std::uint32_t>(p.offset + g.cluster);
                    out.glyphs.push_back(pg);
                }
            }
            pen += g.advance * scale;
        }
    }
    out.line.width = pen;
    return out;
}

TextLayout TextSystem::LayoutAtSize(const std::u32string& text, Vector2 box,
                                    const TextStyle& style, float size, bool place) {
    TextLayout out;
    out.fontSize = size;
    // Decided on the whole text, not per paragraph, so one kana anywhere makes every ideograph ask
    // for the Japanese face.
    const TextScript han = HanScriptFor(text, style.hanScript);
    const float maxWidth = style.wrap ? box.x : 0.0f;
    std::vector<PlacedLine> lines;
    std::size_t paraStart = 0;
    // The <= gives an empty text, or one that ends in a line feed, a last empty line: for "a" plus
    // a line feed the loop runs with paraStart 0 and 2.
    while (paraStart <= text.size()) {
        std::size_t paraEnd = text.find(U'\n', paraStart);
        if (paraEnd == std::u32string::npos) paraEnd = text.size();
        const Paragraph p = PrepareParagraph(
            std::u32string_view(text).substr(paraStart, paraEnd - paraStart), paraStart, style,
            han, size);
        std::size_t lineStart = 0;
        do {  // an empty paragraph is still one (empty) line
            const std::size_t end = BreakLine(p, lineStart, maxWidth);
            lines.push_back(PlaceLine(p, lineStart, end, size, place, out.missingGlyphs));
            lineStart = end;
            while (lineStart < p.text.size() && IsSpace(p.text[lineStart])) ++lineStart;
        } while (lineStart < p.text.size());
        paraStart = paraEnd + 1;
    }
    Align(lines, box, style, size, out);
    return out;
}

void TextSystem::Align(std::vector<PlacedLine>& lines, Vector2 box, const TextStyle& style,
                       float size, TextLayout& out) {
    const float lineHeight = LineHeight(style.weight, size) * style.lineSpacing;
    float ascent = size;
    if (int f = FaceFor(TextScript::Latin, style.weight); f >= 0) {
        const FontFace& latin = *faces_[static_cast<std::size_t>(f)];
        ascent = latin.ascender() / latin.unitsPerEm() * size;
    }
    for (const auto& pl : lines) out.width = std::max(out.width, pl.line.width);
    out.height = lineHeight * static_cast<float>(lines.size());
    // With an unlimited side the text is aligned within its own extent, so centring still works
    // between lines of different widths.
    const float boxWidth = box.x > 0.0f ? box.x : out.width;
    const float boxHeight = box.y > 0.0f ? box.y : out.height;
    // Text taller than the box gets a negative top and spills over: 140 in a box of 100 starts at
    // -20 when centred, -40 at the bottom.
    float top = 0.0f;
    if (style.vertical == VerticalAlign::Middle) top = (boxHeight - out.height) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) top = boxHeight - out.height;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PlacedLine& pl = lines[i];
        float x = 0.0f;
        if (style.horizontal == HorizontalAlign::Center) x = (boxWidth - pl.line.width) * 0.5f;
        if (style.horizontal == HorizontalAlign::Right) x = boxWidth - pl.line.width;
        pl.line.x = std::round(x);
        // Multiplied from i, not summed from rounded lines, so rounding does not build up.
        // Whole-pixel shifts keep the glyphs PlaceLine rounded on whole pixels.
        pl.line.baseline = std::round(top + ascent + lineHeight * static_cast<float>(i));
        for (PlacedGlyph& g : pl.glyphs) {
            g.x += pl.line.x;
            g.y += pl.line.baseline;
            out.glyphs.push_back(g);
        }
        out.lines.push_back(pl.line);
    }
    // Half a pixel of slack absorbs small overshoots; Layout's size search rests on this result.
    out.fits = (box.x <= 0.0f || out.width <= box.x + 0.5f) &&
               (box.y <= 0.0f || out.height <= box.y + 0.5f);
}

}  // namespace cabbie::text
