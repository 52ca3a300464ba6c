/*
 * Turns a script and weight into a font file that is present on disk. Find takes the file names,
 * face index and scale from the fixed table in NameOf, and Locate tries the name under each root
 * in turn, the first match winning. Only the file's presence is checked, and results are not
 * remembered, so each Find goes to the disk again.
 */
#include "engine/text/FontCatalog.h"

#include <system_error>

namespace cabbie::text {

namespace {
struct FaceName {
    const char* regular;
    const char* bold;
    int faceIndex;
    float sizeScale;
};

FaceName NameOf(TextScript script) {
    switch (script) {
        case TextScript::Arabic:
            // Noto Sans Arabic has the presentation forms; its letters read small beside Latin.
            return {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", 0, 1.25f};
        case TextScript::Devanagari:
            return {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", 0, 1.0f};
        // The CJK scripts share one collection and differ only in face index; a wrong index may
        // still load but draws another region's letter forms.
        case TextScript::Japanese:
            return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 0, 1.0f};
        case TextScript::Korean:
            return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 1, 1.0f};
        case TextScript::Chinese:
            return {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", 2, 1.0f};
        case TextScript::Latin:
            break;
    }
    return {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", 0, 1.0f};
}
}  // namespace

FontCatalog::FontCatalog(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {
    // Folders passed in replace the system ones rather than adding to them.
    if (roots_.empty())
        roots_ = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                  "/usr/local/share/fonts"};
}

std::optional<std::filesystem::path> FontCatalog::Locate(const char* fileName) const {
    std::error_code ec;
    for (const auto& root : roots_) {
        const auto candidate = root / fileName;
        // With the error code overload, a folder that is missing or unreadable counts as no match
        // instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<FontSource> FontCatalog::Find(TextScript script, FontWeight weight) const {
    const FaceName name = NameOf(script);
    auto file = Locate(weight == FontWeight::Bold ? name.bold : name.regular);
    // Regular is tried only once bold has failed in every root, so a bold file in the last root
    // beats a regular one in the first.
    if (!file && weight == FontWeight::Bold) file = Locate(name.regular);
    if (!file) return std::nullopt;
    return FontSource{*file, name.faceIndex, name.sizeScale};
}

const std::vector<TextScript>& FontCatalog::FallbackOrder() {
    static const std::vector<TextScript> order = {TextScript::Latin,    TextScript::Arabic,
                                                  TextScript::Devanagari, TextScript::Chinese,
                                                  TextScript::Japanese, TextScript::Korean};
    return order;
}

}  // namespace cabbie::text
