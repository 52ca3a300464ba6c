// What a typed plate text becomes before the store keeps it.
#include <gtest/gtest.h>

#include "game/garage/PlateText.h"

namespace cabbie::garage {
namespace {

struct PlateCase {
    const char* name;
    // A std::string, because one row has a zero byte in the middle and a plain C string would end
    // there.
    std::string typed;
    const char* stored;
};

class PlateTextTable : public ::testing::TestWithParam<PlateCase> {};

TEST_P(PlateTextTable, KeepsOnlyAValidPlate) { EXPECT_EQ(ValidPlateText(GetParam().typed), GetParam().stored); }

// Unwanted characters are dropped before the length is cut: a"b"c and so on up to i has 17
// characters, nine of them letters, and the first eight are kept. A leading space survives beside
// a valid character, as in " 9", but spaces alone give the default.
INSTANTIATE_TEST_SUITE_P(
    Typed, PlateTextTable,
    ::testing::Values(PlateCase{"Empty", "", "BRONTEL"}, PlateCase{"OnlySpaces", "   ", "BRONTEL"},
                      PlateCase{"Valid", "AB-12 CD", "AB-12 CD"}, PlateCase{"TooLong", "ABCDEFGHIJK", "ABCDEFGH"},
                      PlateCase{"LowerCase", "taxi 7", "TAXI 7"},
                      PlateCase{"ControlCharacters", std::string("CA\nB\t\x01" "1\0" "2", 9), "CAB12"},
                      PlateCase{"Quotes", "\"CAB\" 'A'", "CAB A"},
                      PlateCase{"NonLatin", "\xD0\xA2\xD0\x90\xD0\x9A\xD0\xA1\xD0\x98 9", " 9"},
                      PlateCase{"NonLatinOnly", "\xE5\x87\xBA\xE7\xA7\x9F", "BRONTEL"},
                      PlateCase{"LongAfterDropping", "a\"b\"c\"d\"e\"f\"g\"h\"i", "ABCDEFGH"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cabbie::garage
