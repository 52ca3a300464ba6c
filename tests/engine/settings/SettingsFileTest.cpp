// The settings reader against a small schema of its own: a good file, a file that does not
// parse, unknown keys, values of the wrong type or out of range, and a missing file that is
// written and reads back as the defaults.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/settings/SettingsFile.h"
#include "tests/support/TempDir.h"

namespace cabbie {
namespace {

using Strings = std::vector<std::string>;

// Every call builds an equal schema, so a test can load with one copy and compare against
// SettingValues(Schema()) from another. The tests below repeat these numbers and texts as
// literals, such as the default 800 and the range 100 to 4000 in the warnings, so the two must
// change together.
SettingsSchema Schema() {
    SettingsSchema schema("A test file.\nTwo lines of title.");
    schema.Table("screen", "Where it draws.")
        .Add(RangedKey("width", 800, 100, 4000, "Width in px."))
        .Add(DefaultedKey("full", false, "Full screen."))
        .Add(DefaultedKey("scale", 1.5, "Drawing scale."));
    // The 512 of memory is not a default: the key stays unset until a file gives it, and the
    // number shows up only in the commented line "# memory = 512" of a written file.
    schema.Table("net", "Hosts.")
        .Add(DefaultedKey("host", std::string(), "Empty: off."))
        .Add(DefaultedKey("mirrors", Strings{"a", "b"}, "Tried in order."))
        .Add(OptionalKey("memory", std::int64_t{512}, "An override, unset unless given."));
    return schema;
}

// Binary mode keeps line ends as they are stored, so comparing the result with a string is a
// comparison byte for byte. A file that cannot be opened gives an empty string, not a failure.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::size_t Count(const LoadedSettings& l, SettingsMessage::Kind kind) {
    return static_cast<std::size_t>(
        std::count_if(l.messages.begin(), l.messages.end(), [&](const SettingsMessage& m) { return m.kind == kind; }));
}

TEST(SettingsFile, AGoodFileSetsEveryKeyItNamesAndLeavesTheRestAtTheirDefaults) {
    // Two values lean on a rule: scale = 2 is a whole number given to a fractional key, and
    // mirrors = [] must replace the default a and b with an empty list, not count as "not given".
    const auto l = ReadSettingsText(
        "[screen]\nwidth = 1920\nscale = 2\n[net]\nhost = \"example.org\"\nmirrors = []\nmemory = 2048\n", "good.toml",
        Schema());
    // The streamed text is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(l.messages.empty()) << l.messages.front().text;
    EXPECT_EQ(l.values.Get<std::int64_t>("screen", "width"), 1920);
    EXPECT_EQ(l.values.Get<double>("screen", "scale"), 2.0) << "a whole number is a number too";
    EXPECT_EQ(l.values.Get<bool>("screen", "full"), false);
    EXPECT_EQ(l.values.Get<std::string>("net", "host"), "example.org");
    EXPECT_EQ(l.values.Get<Strings>("net", "mirrors"), Strings{});
    EXPECT_EQ(l.values.Get<std::int64_t>("net", "memory"), 2048);
}

TEST(SettingsFile, AnOptionalKeyIsUnsetUntilTheFileGivesIt) {
    // Empty text is a valid file, hence no message. Find tells an unset key by a null pointer,
    // while width, which has a default, still reads as 800.
    const auto l = ReadSettingsText("", "empty.toml", Schema());
    EXPECT_TRUE(l.messages.empty());
    EXPECT_EQ(l.values.Find("net", "memory"), nullptr);
    EXPECT_EQ(l.values.Get<std::int64_t>("screen", "width"), 800);
}

TEST(SettingsFile, AMalformedFileIsOneErrorWithItsLineTheDefaultsAndTheFileLeftAsItIs) {
    testkit::TempDir dir;
    const auto file = dir / "broken.toml";
    const std::string text = "[screen]\nwidth = 1024\nfull = tru\n[net\nhost = 3\n";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the loader opens the file.
    std::ofstream(file, std::ios::binary) << text;
    const auto l = LoadSettingsFile(file, Schema());
    ASSERT_EQ(l.messages.size(), 1u);
    EXPECT_EQ(l.messages[0].kind, SettingsMessage::Kind::Error);
    EXPECT_NE(l.messages[0].text.find(file.string() + ":3:"), std::string::npos) << l.messages[0].text;
    EXPECT_EQ(l.values, SettingValues(Schema())) << "nothing of a broken file is taken, not even its good lines";
    EXPECT_FALSE(l.wroteDefaults);
    EXPECT_EQ(Slurp(file), text);
}

TEST(SettingsFile, AnUnknownKeyOrTableIsOneWarningNamingItAndTheOtherKeysStillCount) {
    // The unknown table gets one warning for itself and none for the volume inside it, which makes
    // two messages with the misspelt key. The 900 differs from the default, so it proves the
    // correct line after the typo was read.
    const auto l = ReadSettingsText("[screen]\nwidht = 1024\nwidth = 900\n[sound]\nvolume = 3\n", "typo.toml", Schema());
    ASSERT_EQ(l.messages.size(), 2u);
    EXPECT_EQ(Count(l, SettingsMessage::Kind::Warning), 2u);
    EXPECT_NE(l.messages[0].text.find("typo.toml:2: unknown setting 'screen.widht'"), std::string::npos)
        << l.messages[0].text;
    EXPECT_NE(l.messages[1].text.find("'sound'"), std::string::npos) << l.messages[1].text;
    EXPECT_EQ(l.values.Get<std::int64_t>("screen", "width"), 900);
}

TEST(SettingsFile, AValueOfTheWrongTypeOrRangeIsOneWarningNamingTheKeyAndItsDefaultIsUsed) {
    // Each row holds exactly one fault, since the loop expects exactly one message. The value 99
    // is just under the minimum of 100, full = 1 shows that a number is not taken as a truth
    // value, and one bad element rejects the whole mirrors list.
    struct Case {
        const char* text;
        const char* names;  // in the warning
        const char* table;
        const char* key;
    } cases[] = {
        {"[screen]\nwidth = \"wide\"\n", "'screen.width' must be a whole number; the default 800", "screen", "width"},
        {"[screen]\nwidth = 12.5\n", "'screen.width' must be a whole number", "screen", "width"},
        {"[screen]\nwidth = 99\n", "'screen.width' must be from 100 to 4000; the default 800", "screen", "width"},
        {"[screen]\nfull = 1\n", "'screen.full' must be true or false; the default false", "screen", "full"},
        {"[screen]\nscale = \"big\"\n", "'screen.scale' must be a number", "screen", "scale"},
        {"[net]\nhost = 3\n", "'net.host' must be a text", "net", "host"},
        {"[net]\nmirrors = [\"a\", 2]\n", "'net.mirrors' must be a list of texts", "net", "mirrors"},
        {"[net]\nmirrors = \"a\"\n", "'net.mirrors' must be a list of texts", "net", "mirrors"},
        {"[net]\nmemory = true\n", "'net.memory' must be a whole number; it is left unset", "net", "memory"},
        {"screen = 4\n", "'screen' must be a table", "screen", "width"},
    };
    // Comparing whole value sets shows that the bad key fell back and that no other key was
    // disturbed. For memory, falling back means staying unset.
    const SettingValues defaults(Schema());
    for (const Case& c : cases) {
        const auto l = ReadSettingsText(c.text, "types.toml", Schema());
        ASSERT_EQ(l.messages.size(), 1u) << c.text;
        EXPECT_EQ(l.messages[0].kind, SettingsMessage::Kind::Warning);
        EXPECT_NE(l.messages[0].text.find(c.names), std::string::npos) << l.messages[0].text;
        EXPECT_NE(l.messages[0].text.find("types.toml:"), std::string::npos) << l.messages[0].text;
        EXPECT_EQ(l.values, defaults) << c.text;
    }
}

TEST(SettingsFile, AMissingFileIsWrittenCommentedAndReadsBackAsTheDefaults) {
    testkit::TempDir dir;
    const auto file = dir / "new.toml";
    const auto first = LoadSettingsFile(file, Schema());
    EXPECT_TRUE(first.wroteDefaults);
    ASSERT_EQ(first.messages.size(), 1u);
    EXPECT_EQ(first.messages[0].kind, SettingsMessage::Kind::Note);
    EXPECT_EQ(first.values, SettingValues(Schema()));
    ASSERT_TRUE(std::filesystem::exists(file));
    // No partial file may stay beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir / "new.toml.part"));

    const std::string text = Slurp(file);
    // Fragments that span a comment and the line after it also check that the two are adjacent.
    // The memory line must be commented out, or reading the file back would set the key and the
    // values would no longer equal the defaults.
    for (const char* line : {"# A test file.\n# Two lines of title.\n", "# Where it draws.\n[screen]\n",
                             "# Width in px.\nwidth = 800\n", "scale = 1.5\n", "host = \"\"\n",
                             "mirrors = [ \"a\", \"b\" ]\n", "# memory = 512\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " not in\n" << text;

    const auto again = LoadSettingsFile(file, Schema());
    EXPECT_TRUE(again.messages.empty()) << again.messages.front().text;
    EXPECT_FALSE(again.wroteDefaults);
    EXPECT_EQ(again.values, first.values);
    EXPECT_EQ(Slurp(file), text) << "a file that exists is never written";
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsAWarningAndTheDefaultsStillCount) {
    testkit::TempDir dir;
    // The parent folder does not exist, so the write fails without any need to change permissions.
    // This holds only as long as the loader does not create folders.
    const auto l = LoadSettingsFile(dir / "no-such-folder" / "s.toml", Schema());
    EXPECT_FALSE(l.wroteDefaults);
    ASSERT_EQ(l.messages.size(), 1u);
    EXPECT_EQ(l.messages[0].kind, SettingsMessage::Kind::Warning);
    EXPECT_EQ(l.values, SettingValues(Schema()));
}

TEST(SettingsFile, TextsWithQuotesAndBackslashesSurviveTheWrittenFile) {
    SettingsSchema schema;
    // The default holds a backslash, quotes and a line feed, which a quoted TOML string must
    // escape.
    schema.Table("t").Add(DefaultedKey("path", std::string("C:\\games \"cab\"\n"), "A path."));
    const auto l = ReadSettingsText(DefaultSettingsText(schema), "round.toml", schema);
    // A rejected value would fall back to this same default, so the check below proves nothing
    // unless there are no messages.
    EXPECT_TRUE(l.messages.empty());
    EXPECT_EQ(l.values.Get<std::string>("t", "path"), "C:\\games \"cab\"\n");
}

}  // namespace
}  // namespace cabbie
