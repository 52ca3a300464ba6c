/*
 * Checks the parts of the translation tool that work on plain strings, so no server or network is
 * needed. The tests follow a text through the tool: into a request URL, out of the service's
 * reply, and finally into C++ source. Invalid hosts and unusable replies must give an empty result
 * rather than a partly usable one. The expected strings are written out in full, so a change in
 * encoding or layout shows up here.
 */
#include <gtest/gtest.h>

#include "tools/translate/TableSource.h"
#include "tools/translate/TranslationReply.h"
#include "tools/translate/TranslationRequest.h"

namespace cabbie::tools {
namespace {

TEST(TranslationRequestTest, EveryQueryValueIsPercentEncoded) {
    EXPECT_EQ(PercentEncode("Fix it & go = 100% #1 + more?"),
              "Fix%20it%20%26%20go%20%3D%20100%25%20%231%20%2B%20more%3F");
    // The hyphen is an unreserved character and stays, so language codes pass through unchanged.
    EXPECT_EQ(PercentEncode("zh-CN"), "zh-CN");
    // Encoding works on UTF-8 bytes: ü becomes the two escapes C3 and BC.
    EXPECT_EQ(PercentEncode("a/b\nü"), "a%2Fb%0A%C3%BC");
    TranslationService service{"translate.example.com"};
    EXPECT_EQ(TranslationUrl(service, "en", "zh-CN", "Tom & Ana"),
              "https://translate.example.com/translate_a/single?client=gtx&sl=en&tl=zh-CN&dt=t&q=Tom%20%26%20Ana");
}

// The scheme follows from the host: loopback addresses and localhost get http, everything else
// https.
TEST(TranslationRequestTest, PlainHttpOnlyToThisMachine) {
    for (const char* host : {"127.0.0.1:8080", "localhost:9000", "[::1]:80", "127.1.2.3"}) {
        const auto url = TranslationUrl(TranslationService{host}, "en", "fr", "x");
        ASSERT_TRUE(url) << host;
        EXPECT_TRUE(url->starts_with("http://")) << host;
    }
    // Names that merely begin like a loopback host, and a private network address, must not be
    // taken for this machine.
    for (const char* host : {"translate.example.com", "127.example.com", "10.0.0.1:80", "localhost.example.com"}) {
        const auto url = TranslationUrl(TranslationService{host}, "en", "fr", "x");
        ASSERT_TRUE(url) << host;
        EXPECT_TRUE(url->starts_with("https://")) << host;
    }
}

// Each host breaks the host[:port] form in its own way, such as a scheme, a path, user
// information, a port that is empty, too long or not a number, or brackets left open or empty.
TEST(TranslationRequestTest, AHostThatIsNotPlainIsRefused) {
    for (const char* host : {"", "http://example.com", "example.com/path", "user@example.com", "example.com?q=1",
                             "exa mple.com", "example.com:", "example.com:123456", "example.com:80x", "[::1",
                             "[]:80", "example.com#x"})
        EXPECT_FALSE(TranslationUrl(TranslationService{host}, "en", "fr", "x")) << host;
}

TEST(TranslationReplyTest, TakesTheSegmentsOfAGoodReply) {
    EXPECT_EQ(ParseTranslationReply(200, R"([[["Jouer","Play",null,null,10]],null,"en"])", 512), "Jouer");
    // Two sentences come back as two segments; both are kept.
    EXPECT_EQ(ParseTranslationReply(200, R"([[["Bravo ! ","Well done! "],["Ton passager attend.","Your rider waits."]]])",
                                    512),
              "Bravo ! Ton passager attend.");
    // White space around the joined text is trimmed, including the line break that the JSON escape
    // stands for.
    EXPECT_EQ(ParseTranslationReply(200, R"([[["  Jouer \n","Play"]]])", 512), "Jouer");
}

TEST(TranslationReplyTest, RefusesAnythingElse) {
    // 600 letters against the limit of 512 passed below, in an otherwise well-formed reply.
    const std::string longText = "[[[\"" + std::string(600, 'a') + "\",\"x\"]]]";
    // The first case has a good body, so its status alone must cause the refusal. In the case with
    // two segments, one null segment spoils the whole reply instead of leaving half a sentence.
    const struct {
        long status;
        std::string body;
    } bad[] = {
        {500, R"([[["Jouer","Play"]]])"},
        {404, "<html><body>Not found</body></html>"},
        {200, "fail"},
        {200, "null"},
        {200, "[]"},
        {200, "[null]"},
        {200, "[[]]"},
        {200, R"([[[null,"Play"]]])"},
        {200, R"([[["Jouer","Play"],[null]]])"},
        {200, R"([[[42,"Play"]]])"},
        {200, R"([[["","Play"]]])"},
        {200, R"([[["   ","Play"]]])"},
        {200, R"({"text":"Jouer"})"},
        {200, R"([[["Jouer\u0007","Play"]]])"},
        {200, R"([[["Jouer","Play"]])"},  // cut short
        {200, longText},
        {200, "[[[\"\xC3\x28\",\"x\"]]]"},  // not UTF-8
    };
    for (const auto& b : bad) EXPECT_FALSE(ParseTranslationReply(b.status, b.body, 512)) << b.status << " " << b.body;
}

TEST(TableSourceTest, LiteralsKeepTheTextAndEscapeWhatCppNeeds) {
    EXPECT_EQ(CppLiteral("Jouer"), "\"Jouer\"");
    EXPECT_EQ(CppLiteral("say \"hi\" \\ now"), R"("say \"hi\" \\ now")");
    // The literal is split after the escape because \x takes every hex digit that follows, and the
    // letter b is one.
    EXPECT_EQ(CppLiteral("a\nb"), "\"a\\x0A\"\"b\"");
    EXPECT_EQ(CppLiteral("1\u00A0000 и 1\u202F000"), "\"1\\u00A0000 и 1\\u202F000\"");
    EXPECT_EQ(CppLiteral("العب"), "\"العب\"");
}

TEST(TableSourceTest, WritesEveryEntryWithItsThirteenTexts) {
    std::vector<EditableText> table = {
        {"main.play", {"Play", "العب", "开始", "Jouer", "Spielen", "खेलें", "Main", "Gioca", "プレイ", "플레이", "Jogar",
                       "Играть", "Jugar"}},
    };
    const std::string source = TableSource(table, "MenuScreenTexts", "The main menu's texts.");
    // The key and the English text share the first line, and the other twelve languages start on
    // the next.
    EXPECT_NE(source.find("{\"main.play\", \"Play\",\n     {\"العب\", \"开始\", \"Jouer\""), std::string::npos) << source;
    EXPECT_NE(source.find("\"Играть\", \"Jugar\"}},"), std::string::npos) << source;
    EXPECT_NE(source.find("std::span<const TextEntry> MenuScreenTexts() { return kTexts; }"), std::string::npos);
}

}  // namespace
}  // namespace cabbie::tools
