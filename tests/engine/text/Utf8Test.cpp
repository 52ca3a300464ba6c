/*
 * Checks UTF-8 decoding and encoding against each other, then malformed input, then counting and
 * dropping by character instead of by byte.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace cabbie::text {
namespace {

TEST(Utf8Test, RoundTripsEveryLength) {
    const std::u32string cps = {U'A', U'é', U'€', U'𝄞', U'ك', U'시'};
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(cps)), cps);
    // The characters take 1 to 4 bytes each, 15 in all.
    EXPECT_EQ(EncodeUtf8(cps).size(), 1u + 2u + 3u + 4u + 2u + 3u);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // The first literal is split because b is a hex digit and would otherwise join the escape
    // before it.
    const Case cases[] = {
        {"a\xFF" "b", U"a\uFFFDb"},
        {"\xC3", U"\uFFFD"},              // cut off
        {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},  // bad continuation
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate is not a character
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
}

TEST(Utf8Test, CountsAndDropsWholeCharacters) {
    EXPECT_EQ(CodepointCount("Straße"), 6u);
    // The dot below is a character of its own here, so three visible letters count as 4.
    EXPECT_EQ(CodepointCount("सड़क"), 4u);
    EXPECT_EQ(DropLastCodepoint("Straße"), "Straß");
    EXPECT_EQ(DropLastCodepoint("ß"), "");
    EXPECT_EQ(DropLastCodepoint(""), "");
}

}  // namespace
}  // namespace cabbie::text
