// Each writing system is drawn with its own Noto face: the right file, the right face of the
// CJK collection and Arabic's larger size.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <string>

#include "engine/text/FontCatalog.h"
#include "tests/support/TempDir.h"

namespace cabbie::text {
namespace {

// The family name FreeType reads from the face the catalogue names.
std::string FamilyOf(const FontSource& source) {
    // On failure the result is an empty string, which matches no expected family, so the caller's
    // comparison fails.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return {};
    FT_Face face = nullptr;
    std::string family;
    // The index picks one face inside a collection file. Zero means success; otherwise there is no
    // face to release.
    if (FT_New_Face(library, source.file.c_str(), source.faceIndex, &face) == 0) {
        // The name may be null and belongs to the face, so it is copied before FT_Done_Face frees
        // it. The face goes before its library.
        family = face->family_name ? face->family_name : "";
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return family;
}

TEST(FontCatalogTest, EachScriptTakesItsOwnNotoFace) {
    const FontCatalog catalog;
    // The three CJK rows differ only in their ending, JP, KR or SC, which is what reveals a wrong
    // face index.
    const struct {
        TextScript script;
        const char* family;
        float scale;
    } expected[] = {
        {TextScript::Latin, "Noto Sans", 1.0f},
        {TextScript::Arabic, "Noto Sans Arabic", 1.25f},
        {TextScript::Devanagari, "Noto Sans Devanagari", 1.0f},
        {TextScript::Japanese, "Noto Sans CJK JP", 1.0f},
        {TextScript::Korean, "Noto Sans CJK KR", 1.0f},
        {TextScript::Chinese, "Noto Sans CJK SC", 1.0f},
    };
    for (const auto& e : expected)
        for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            // Bold must give the same family name as regular, because FreeType reports the weight
            // in the style name.
            const auto source = catalog.Find(e.script, weight);
            ASSERT_TRUE(source) << e.family << " is not installed";
            EXPECT_EQ(FamilyOf(*source), e.family) << source->file << " face " << source->faceIndex;
            EXPECT_FLOAT_EQ(source->sizeScale, e.scale) << e.family;
        }
}

TEST(FontCatalogTest, BoldFallsBackToRegularAndAMissingFaceIsNone) {
    testkit::TempDir dir;
    // One byte is no font, so this passes only while Find goes by the file's presence and does not
    // open it.
    std::ofstream(dir.path() / "NotoSansArabic-Regular.ttf") << "x";
    // With only this folder to search, fonts installed on the machine cannot answer for the
    // missing ones.
    const FontCatalog catalog({dir.path()});
    const auto bold = catalog.Find(TextScript::Arabic, FontWeight::Bold);
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->file.filename(), "NotoSansArabic-Regular.ttf");
    EXPECT_FALSE(catalog.Find(TextScript::Latin, FontWeight::Regular));
    EXPECT_FALSE(catalog.Find(TextScript::Korean, FontWeight::Bold));
}

}  // namespace
}  // namespace cabbie::text
