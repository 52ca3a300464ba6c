// The content check of the game's texts: every key is written in all 13 languages, every
// template has the same slots and the plural forms each language needs, and every text draws
// with no missing glyph in the face chosen for its script.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/levelui/LevelUiTexts.h"
#include "content/menu/MenuTexts.h"
#include "content/texts/GameTexts.h"
#include "game/ui/UiKit.h"
#include "engine/text/TextSystem.h"
#include "engine/text/Utf8.h"
#include "game/startup/TextTemplate.h"
#include "tests/support/TestWorld.h"

namespace cabbie::texts {
namespace {

using startup::Language;
using startup::TextTemplate;

// Names the text in a failure message, since one check runs over every key and language.
std::string Where(const TextEntry& e, Language l) {
    return std::string(e.key) + " in language " + std::to_string(startup::IndexOf(l));
}

template <class F>
void ForEachText(F&& f) {
    // The callback runs once for each pair of entry and language. A failed ASSERT inside it leaves
    // only that call, so one broken text does not hide the faults of those after it.
    for (auto table : AllTables())
        for (const TextEntry& e : table)
            for (Language l : startup::kAllLanguages) f(e, l);
}

// Values for every slot the game's templates use, chosen to reach several plural forms.
startup::TextArgs SampleArgs(std::int64_t n) {
    // Every number slot, the time included, gets the same `n`, so one call puts all the plurals of
    // a template to the test with that number. The callers format every text with this one list,
    // so a template with a new slot name needs an entry here.
    return {startup::NumberArg("coins", n), startup::NumberArg("price", n),   startup::NumberArg("boxes", n),
            startup::NumberArg("done", n),  startup::NumberArg("level", n),   startup::NumberArg("percent", n),
            startup::WordArg("car", "Sprinter"), startup::TimeArg("time", n), startup::NumberArg("day", n),
            startup::NumberArg("hours", n), startup::NumberArg("minutes", n), startup::NumberArg("seconds", n),
            startup::NumberArg("current", n), startup::NumberArg("max", n), startup::NumberArg("count", n),
            startup::NumberArg("number", n), startup::WordArg("id", "570284139"), startup::NumberArg("house", n),
            startup::WordArg("street", "Lantern Row"), startup::WordArg("town", "Millbrook"), startup::WordArg("eyes", "BL"),
            startup::WordArg("height", "5.10"), startup::WordArg("class", "A")};
}
// Russian uses one form for 1 and 21, another for 2 and 3 and a third for 5 and 11, while Arabic
// tells 0, 1, 2, 3 and 11 apart. The large values also bring in the thousands separators.
constexpr std::int64_t kSampleNumbers[] = {0, 1, 2, 3, 5, 11, 21, 100, 3000, 1000000};

TEST(GameTextsTest, EveryKeyIsUniqueAndWrittenInAllLanguages) {
    // One set serves all the tables, so a key repeated in a different table is caught too. The
    // views point into the tables' own text.
    std::set<std::string_view> keys;
    for (auto table : AllTables())
        for (const TextEntry& e : table) EXPECT_TRUE(keys.insert(e.key).second) << "duplicate key " << e.key;
    ForEachText([](const TextEntry& e, Language l) { EXPECT_FALSE(e.Written(l).empty()) << Where(e, l); });
}

// Names of the product and bare numbers read the same everywhere; any other text identical to
// its English source in a language with its own script was left untranslated.
bool MayReadAsEnglish(std::string_view key) {
    // Only the `car.` names match by prefix; the rest must match in full, so a new key that holds
    // just a number or a product name has to be added here.
    return key.starts_with("car.") || key == "main.title" || key == "hud.coins" || key == "hud.timer" ||
           key == "hud.fps" || key == "loading.counter" || key == "loading.percent" ||
           key == "loading.percentValue";
}

TEST(GameTextsTest, LanguagesWithTheirOwnScriptAreNotEnglishCopies) {
    // Languages not listed are left out, because a word in a shared alphabet can rightly be the
    // same as the English one.
    for (Language l : {Language::Arabic, Language::Chinese, Language::Hindi, Language::Japanese, Language::Korean,
                       Language::Russian})
        for (auto table : AllTables())
            for (const TextEntry& e : table)
                if (!MayReadAsEnglish(e.key)) {
                    EXPECT_NE(e.Written(l), e.english) << Where(e, l);
                }
}

TEST(GameTextsTest, TemplatesHaveTheSameSlotsInEveryLanguageAndEveryPluralForm) {
    ForEachText([](const TextEntry& e, Language l) {
        std::string error;
        // The English text is the reference for the slots, so it has to parse before a translation
        // can be compared with it.
        const auto english = TextTemplate::Parse(e.english, &error);
        ASSERT_TRUE(english) << e.key << ": " << error;
        const auto own = TextTemplate::Parse(e.Written(l), &error);
        ASSERT_TRUE(own) << Where(e, l) << ": " << error;
        EXPECT_EQ(own->SlotNames(), english->SlotNames()) << Where(e, l);
        for (const auto& plural : own->Plurals()) {
            // The plural forms are checked both ways. This loop finds a form the language needs
            // but the text lacks, such as a Russian text with only the two English forms; the next
            // one finds a form the language does not have.
            for (startup::PluralCategory c : startup::CategoriesOf(l))
                EXPECT_NE(std::find(plural.categories.begin(), plural.categories.end(), c), plural.categories.end())
                    << Where(e, l) << ": slot " << plural.slot << " has no \"" << startup::NameOf(c) << "\" form";
            for (startup::PluralCategory c : plural.categories) {
                // Inside this loop `own` means the language's categories and hides the parsed
                // template of the same name, which is used again further down.
                const auto own = startup::CategoriesOf(l);
                EXPECT_NE(std::find(own.begin(), own.end(), c), own.end())
                    << Where(e, l) << ": \"" << startup::NameOf(c) << "\" is no form of this language";
            }
        }
        // Filled in, no slot is left showing.
        for (std::int64_t n : kSampleNumbers) {
            const std::string shown = own->Format(l, SampleArgs(n));
            // Any opening brace counts as an unfilled slot, so no text can show one on purpose.
            EXPECT_EQ(shown.find('{'), std::string::npos) << Where(e, l) << ": " << shown;
        }
    });
}

// The faces the game draws each script with, loaded once for the whole check.
class Faces {
public:
    // The pointer starts out null and stays so if FreeType cannot start. The deleter is not called
    // on null, and For then returns null, which the test reports as a missing face.
    Faces() : library_(nullptr, &FT_Done_FreeType) {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) == 0) library_.reset(lib);
    }
    // The result belongs to this object and stays valid as long as it lives, since adding to the
    // map does not move the faces. Null means that no face was found or loaded.
    const text::FontFace* For(text::TextScript script, text::FontWeight weight) {
        const auto key = std::make_pair(script, weight);
        if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
        std::unique_ptr<text::FontFace> face;
        if (library_)
            if (auto source = catalog_.Find(script, weight)) face = text::FontFace::Load(library_.get(), *source);
        // A failed load is stored as null as well, so it is not tried again for every character.
        return faces_.emplace(key, std::move(face)).first->second.get();
    }

private:
    // Declared before `faces_` and so destroyed after it: the faces must be gone before
    // FT_Done_FreeType closes the library they were loaded from.
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library_;
    text::FontCatalog catalog_;
    std::map<std::pair<text::TextScript, text::FontWeight>, std::unique_ptr<text::FontFace>> faces_;
};

TEST(GameTextsTest, EveryTextDrawsWithNoMissingGlyphInItsScriptsFace) {
    text::TextSystem system;
    ASSERT_TRUE(system.available()) << "Noto fonts are not installed";
    Faces faces;
    ForEachText([&](const TextEntry& e, Language l) {
        const auto t = TextTemplate::Parse(e.Written(l));
        ASSERT_TRUE(t) << Where(e, l);
        // One singular and one long number with a separator are enough here, as each text is laid
        // out in two weights and then checked character by character.
        for (std::int64_t n : {std::int64_t{1}, std::int64_t{3000}}) {
            const std::string shown = t->Format(l, SampleArgs(n));
            // Chinese and Japanese share the Han characters, so the code point alone does not
            // settle the face and the language has to.
            const text::TextScript han = startup::HanReading(l);
            for (text::FontWeight weight : {text::FontWeight::Regular, text::FontWeight::Bold}) {
                text::TextStyle style;
                style.weight = weight;
                style.hanScript = han;
                EXPECT_EQ(system.Layout(shown, {0.0f, 0.0f}, style).missingGlyphs, 0) << Where(e, l) << ": " << shown;
                // Letters must be in their own script's face, not rescued by another one.
                for (char32_t c : text::DecodeUtf8(shown)) {
                    // The reading of Han characters is worked out from the whole text, not from
                    // the single character, so all of them in one text go to the same script.
                    const auto script = text::ScriptOf(c, text::HanScriptFor(text::DecodeUtf8(shown), han));
                    // Characters that belong to no script have no face of their own to be checked
                    // against.
                    if (!script) continue;
                    const text::FontFace* face = faces.For(*script, weight);
                    ASSERT_NE(face, nullptr) << "no face for script " << static_cast<int>(*script);
                    EXPECT_TRUE(face->HasGlyph(c)) << Where(e, l) << ": U+" << std::hex
                                                   << static_cast<std::uint32_t>(c) << " in " << shown;
                }
            }
        }
    });
}

// Mean x of the glyphs drawing characters [begin, end) of a laid-out text.
float MeanX(const text::TextLayout& layout, std::size_t begin, std::size_t end) {
    float sum = 0.0f;
    int n = 0;
    for (const text::PlacedGlyph& g : layout.glyphs)
        if (g.cluster >= begin && g.cluster < end) {
            // `cluster` is the index of the character a glyph draws, so the range picks glyphs by
            // their place in the text and not by their place on the line.
            sum += g.x;
            ++n;
        }
    // A fatal ASSERT cannot be used in a function that returns a value, so an empty range is
    // recorded as a failure here and the return below avoids dividing by zero.
    EXPECT_GT(n, 0);
    return n ? sum / static_cast<float>(n) : 0.0f;
}

TEST(GameTextsTest, ArabicPricesReadLeftToRightInsideTheRightToLeftLine) {
    text::TextSystem system;
    const TextEntry* e = FindText("weather.needCoins");
    ASSERT_NE(e, nullptr);
    const std::string shown = TextTemplate::Format(e->In(Language::Arabic), Language::Arabic,
                                                   {startup::NumberArg("coins", 1500)});
    // Decoded because the positions below count characters, as the glyph clusters do, while the
    // UTF-8 string counts bytes.
    const std::u32string cps = text::DecodeUtf8(shown);
    const std::size_t one = cps.find(U'1');
    ASSERT_NE(one, std::u32string::npos) << shown;
    // The offsets below rest on this exact spelling: from `one`, the 1 is at +0, the comma at +1,
    // the 5 at +2 and the last 0 at +4.
    ASSERT_EQ(cps.substr(one, 5), U"1,500");
    const text::TextLayout layout = system.Layout(shown, {0.0f, 0.0f}, {});
    // Comparing x positions only tells the reading order if everything stands on a single line.
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.lines[0].rightToLeft);
    const float firstWord = MeanX(layout, 0, 4);
    const float digit1 = MeanX(layout, one, one + 1), digit5 = MeanX(layout, one + 2, one + 3);
    const float lastDigit = MeanX(layout, one + 4, one + 5), lastWord = MeanX(layout, cps.size() - 3, cps.size());
    // Together the four checks give this order from left to right: last word, 1, 5, last 0, first
    // word.
    EXPECT_GT(firstWord, lastDigit);  // the sentence starts at the right
    EXPECT_LT(digit1, digit5);        // the number reads 1,500 from left to right
    EXPECT_LT(digit5, lastDigit);
    EXPECT_LT(lastWord, digit1);      // and ends at the left
}

TEST(GameTextsTest, TheScreensTablesReadInTheGameLanguage) {
    testkit::TestWorld world;
    EXPECT_EQ(menu::MenuWords("main.play"), "Play");
    GameTexts().SetLanguage(Language::Hindi);
    EXPECT_EQ(menu::MenuWords("main.play"), "खेलें");
    EXPECT_EQ(menu::MenuWords("hud.seatBelt"), "सीट बेल्ट लगाएँ");  // a level screen's word from the menu
    EXPECT_EQ(levelui::Words("pause.title"), "रुका हुआ");
    EXPECT_EQ(menu::CarName(1), "Sprinter");
    // The language holds for every lookup after it until it is set again, so the checks below
    // depend on their order.
    GameTexts().SetLanguage(Language::Russian);
    EXPECT_EQ(levelui::StartMessage(0), "Забери Майю на рынке");
    EXPECT_EQ(levelui::StartMessage(37), levelui::StartMessage(20));
    EXPECT_EQ(levelui::CompletionMessage(1), "Точно вовремя. Пассажир доволен!");
    // An unknown key comes back as itself, so a missing text shows up on the screen instead of
    // leaving a blank.
    EXPECT_EQ(levelui::Words("no.such.key"), "no.such.key");
    EXPECT_EQ(GameTexts().Format("revive.fixFor", {startup::NumberArg("coins", 200)}), "Починить за 200 монет");
    // A language passed in the call wins over the current one, which is still Russian here.
    EXPECT_EQ(GameTexts().Format("garage.buyFor", Language::Korean, {startup::NumberArg("price", 3000)}),
              "3,000에 구매");
}

TEST(GameTextsTest, ALocalizedButtonFollowsTheLanguageWhileShown) {
    testkit::TestWorld world;
    GameObject& canvas = world.engine().NewGameObject("Canvas", nullptr);
    Button& play = ui::MakeButton("PlayButton", canvas, {}, "-", {});
    // Localize replaces the placeholder "-" at once, as the first label check shows.
    ASSERT_NE(Localize(play, "main.play"), nullptr);
    Text* label = play.gameObject().transform().Find("Label")->gameObject().GetComponent<Text>();
    EXPECT_EQ(label->text, "Play");
    GameTexts().SetLanguage(Language::Arabic);
    // No frame is run after the change: the label already on screen is rewritten within
    // SetLanguage itself.
    EXPECT_EQ(label->text, "العب");
    Text& price = ui::MakeLabel("Price", canvas, {}, "");
    // Bound while Arabic is current, so the first text is Arabic. The arguments are kept with the
    // key, which is how the price is still 3,000 when the language changes to Japanese.
    Localize(price, "garage.buyFor", {startup::NumberArg("price", 3000)});
    EXPECT_EQ(price.text, "اشترِ مقابل 3,000");
    GameTexts().SetLanguage(Language::Japanese);
    EXPECT_EQ(label->text, "プレイ");
    EXPECT_EQ(price.text, "3,000で購入");
}

}  // namespace
}  // namespace cabbie::texts
