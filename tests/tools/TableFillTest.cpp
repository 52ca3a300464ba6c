// The translation tool against a local service on this machine, answering each target
// language differently: a good reply, an error page, "fail", nulls, a huge body, a slow reply.
#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "tools/translate/TableFill.h"

namespace cabbie::tools {
namespace {

using startup::Language;

// The query values of one request as the server decoded them, so comparing them with the source
// text shows whether the encoding survived the trip.
struct Seen {
    std::string client, sl, tl, dt, q;
};

// An HTTP server on the loopback address, run on its own thread for the life of the object. The
// handler records each request and then picks the reply from the target language alone. The record
// is shared between the server's threads and the test, so both sides reach it under the mutex.
class LocalService {
public:
    LocalService() {
        server_.Get("/translate_a/single", [this](const httplib::Request& req, httplib::Response& res) {
            Seen seen{req.get_param_value("client"), req.get_param_value("sl"), req.get_param_value("tl"),
                      req.get_param_value("dt"), req.get_param_value("q")};
            {
                // The lock covers only the record and is released before Answer, so the slow
                // Korean reply cannot hold up a call to seen().
                std::lock_guard lock(mutex_);
                seen_.push_back(seen);
            }
            Answer(seen, res);
        });
        // Binding happens before the thread starts, so the port chosen by the system is already
        // known when host() is called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the listening thread to come up, for 2000 sleeps of 1 ms at most. If it never
        // does, the constructor still returns and running() tells the test.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalService() {
        // Stopping makes listen_after_bind return, so the join can finish. The join must come
        // before the members go, because the handler uses the mutex and the record, and destroying
        // a joinable thread ends the process.
        server_.stop();
        thread_.join();
    }

    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    // Returns a copy taken under the lock, so the test can walk it while the server is still up.
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    bool running() const { return port_ > 0 && server_.is_running(); }

private:
    static std::string Good(const std::string& text, const std::string& source) {
        // Gives [[[text, source, null, null, 10]], null, "en"], the nesting that
        // ParseTranslationReply takes apart.
        return nlohmann::json::array({nlohmann::json::array({nlohmann::json::array({text, source, nullptr, nullptr, 10})}),
                                      nullptr, "en"})
            .dump();
    }
    // French, Arabic and Russian get well-formed translations. A language without a branch here,
    // such as Hindi, falls through to the 404 at the end.
    static void Answer(const Seen& s, httplib::Response& res) {
        const auto json = "application/json";
        if (s.tl == "fr" || s.tl == "ar") {
            res.set_content(Good(s.q + " [" + s.tl + "]", s.q), json);
        } else if (s.tl == "ru") {
            res.set_content(Good("Купить", s.q), json);  // drops any slot of a template
        } else if (s.tl == "de") {
            res.status = 500;
            res.set_content("<html><body>Server error</body></html>", "text/html");
        } else if (s.tl == "es") {
            res.set_content("fail", "text/plain");
        } else if (s.tl == "it") {
            res.set_content("[[[null,null]],null,null]", json);
        } else if (s.tl == "ja") {
            // About a million bytes of text. The first test counts this as failed rather than
            // refused, so the fetch itself has to give up on it.
            res.set_content(Good(std::string(1 << 20, 'x'), s.q), json);
        } else if (s.tl == "ko") {
            // Five times the fixture's total limit of 300 ms, so the client gives up before this
            // answer is sent.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content(Good("늦은 답", s.q), json);
        } else {
            res.status = 404;
            res.set_content("Not found", "text/plain");
        }
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Seen> seen_;
};

constexpr std::size_t Of(Language l) { return static_cast<std::size_t>(startup::IndexOf(l)); }

// Gives each test its own service and a table of two entries, one plain text and one template.
// Only the English texts and one Hindi text are written, so there is both something to fill and
// something to preserve.
class TableFillTest : public ::testing::Test {
protected:
    TableFillTest() {
        service.host = local.host();
        service.limits.connectTimeoutMs = 1000;
        // Must stay well below the 1500 ms Korean delay, or that reply would arrive in time and be
        // counted as filled.
        service.limits.totalTimeoutMs = 300;
        table = {{"main.play", {}}, {"garage.buyFor", {}}};
        table[0].texts[0] = kPlay;
        table[0].texts[Of(Language::Hindi)] = "खेलें";
        table[1].texts[0] = "Buy for {price}";
    }
    // The characters &, #, +, % and = have a meaning in a URL and ü takes two bytes, so a value
    // sent without encoding would arrive changed.
    static constexpr const char* kPlay = "Play & go #1 + 100% über=yes";
    LocalService local;
    TranslationService service;
    std::vector<EditableText> table;
};

TEST_F(TableFillTest, KeepsGoodRepliesOnlyAndLeavesEverythingElseAsItWas) {
    ASSERT_TRUE(local.running());
    const std::vector<EditableText> before = table;
    // Empty options mean the whole table, every language but English, and only texts that are
    // still empty.
    const FillReport report = FillTable(table, service, {});

    EXPECT_EQ(table[0].texts[Of(Language::French)], std::string(kPlay) + " [fr]");
    EXPECT_EQ(table[1].texts[Of(Language::French)], "Buy for {price} [fr]");
    EXPECT_EQ(table[1].texts[Of(Language::Arabic)], "Buy for {price} [ar]");
    EXPECT_EQ(table[0].texts[Of(Language::Russian)], "Купить");
    // A template whose translation lost its slot is refused.
    EXPECT_EQ(table[1].texts[Of(Language::Russian)], "");
    // Error page, "fail", nulls, a huge body, a slow reply and an unknown language: unchanged.
    for (Language l : {Language::German, Language::Spanish, Language::Italian, Language::Japanese, Language::Korean,
                       Language::Chinese, Language::Indonesian, Language::Portuguese})
        for (std::size_t i = 0; i < table.size(); ++i)
            EXPECT_EQ(table[i].texts[Of(l)], before[i].texts[Of(l)]) << table[i].key << " " << startup::ServiceCode(l);
    // A text already written and the English source stay.
    EXPECT_EQ(table[0].texts[Of(Language::Hindi)], "खेलें");
    EXPECT_EQ(table[0].texts[0], kPlay);

    EXPECT_EQ(report.asked, 23);  // 2 texts x 12 languages, less the Hindi one already written
    // French and Arabic for both texts, and Russian for the plain one.
    EXPECT_EQ(report.filled, 5);
    EXPECT_EQ(report.failed, 4);  // the huge and the slow replies, for both texts
    // Two each for German, Spanish, Italian, Chinese, Indonesian and Portuguese, plus the Russian
    // template without its slot and the Hindi template's 404. With 5 filled and 4 failed that
    // makes the 23 asked.
    EXPECT_EQ(report.refused, 14);
}

TEST_F(TableFillTest, AsksFromTheEnglishSourceWithEveryValueArrivingWhole) {
    ASSERT_TRUE(local.running());
    table[0].texts[Of(Language::French)] = "Jouer";  // a written text is never what is sent
    FillTable(table, service, {.replaceWritten = true, .languages = {Language::French, Language::Hindi}});
    const auto seen = local.seen();
    // Two texts times two languages. The assertion also guards the indexing below.
    ASSERT_EQ(seen.size(), 4u);
    std::set<std::string> targets;
    for (const Seen& s : seen) {
        EXPECT_EQ(s.client, "gtx");
        EXPECT_EQ(s.sl, "en");
        EXPECT_EQ(s.dt, "t");
        targets.insert(s.tl);
    }
    EXPECT_EQ(targets, (std::set<std::string>{"fr", "hi"}));
    // Requests go out one at a time, entry by entry and then language by language, so 0 and 1
    // belong to the first entry and 2 and 3 to the second.
    EXPECT_EQ(seen[0].q, kPlay);
    EXPECT_EQ(seen[2].q, "Buy for {price}");
    // Replacing: French is translated again from English; Hindi's 404 leaves it as it was.
    EXPECT_EQ(table[0].texts[Of(Language::French)], std::string(kPlay) + " [fr]");
    EXPECT_EQ(table[0].texts[Of(Language::Hindi)], "खेलें");
}

TEST_F(TableFillTest, ACursorPastTheTableStartsAgainAtTheTop) {
    ASSERT_TRUE(local.running());
    // Entry 7 lies past a table of two, so the run falls back to entry 0, and a count of 1 ends it
    // there.
    const FillReport report = FillTable(table, service, {.languages = {Language::French}, .from = 7, .count = 1});
    EXPECT_EQ(report.from, 0u);
    ASSERT_FALSE(report.notes.empty());
    EXPECT_EQ(report.asked, 1);
    EXPECT_EQ(table[0].texts[Of(Language::French)], std::string(kPlay) + " [fr]");
    // The second entry lies outside the count and stays empty.
    EXPECT_EQ(table[1].texts[Of(Language::French)], "");
    // A cursor inside the table is kept.
    EXPECT_EQ(FillTable(table, service, {.languages = {Language::French}, .from = 1}).from, 1u);
    // With no count given, the run from entry 1 goes to the end of the table and fills the text
    // the first run left.
    EXPECT_EQ(table[1].texts[Of(Language::French)], "Buy for {price} [fr]");
}

// The slash and question mark would turn part of the host into a path and query. FillTable gets no
// URL and returns before it counts or sends a request.
TEST_F(TableFillTest, NothingIsAskedOfAHostThatIsNotPlain) {
    service.host = "127.0.0.1:1/evil?";
    const FillReport report = FillTable(table, service, {});
    EXPECT_EQ(report.asked, 0);
    EXPECT_TRUE(local.seen().empty());
}

TEST(KeepsTemplateTest, SlotsAndPluralFormsMustSurvive) {
    EXPECT_TRUE(KeepsTemplate("Play", "Jouer", Language::French));
    // A slot may move within the sentence; only its presence and name matter.
    EXPECT_TRUE(KeepsTemplate("Buy for {price}", "{price}で購入", Language::Japanese));
    EXPECT_FALSE(KeepsTemplate("Buy for {price}", "購入", Language::Japanese));
    // A translated slot name is a different slot, so the value would have nowhere to go.
    EXPECT_FALSE(KeepsTemplate("Buy for {price}", "Acheter pour {prix}", Language::French));
    EXPECT_FALSE(KeepsTemplate("Buy for {price}", "Acheter pour {price", Language::French));
    const char* coins = "{coins, plural, one {# coin} other {# coins}}";
    // Russian needs forms that English lacks, so few and many are added here. The version below
    // with only one and other is refused.
    EXPECT_TRUE(KeepsTemplate(coins, "{coins, plural, one {# монета} few {# монеты} many {# монет} other {# монеты}}",
                              Language::Russian));
    EXPECT_FALSE(KeepsTemplate(coins, "{coins, plural, one {# монета} other {# монет}}", Language::Russian));
}

}  // namespace
}  // namespace cabbie::tools
