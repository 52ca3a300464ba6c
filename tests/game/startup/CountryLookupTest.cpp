// The country lookup against a geo-IP service on this machine: only a well-formed answer is
// stored, and settles the country a second later; anything else leaves the store as it was.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/startup/ActiveDevice.h"
#include "game/startup/GeoDataScriptss.h"
#include "game/startup/OutsideServices.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::startup {
namespace {

// A web server on its own thread. The words slow, error and huge in answer_ select a special
// reply; other text is sent as the body just as it stands, so "fail" in the tests below is simply
// a body that is not JSON.
class GeoService {
public:
    GeoService() {
        server_.Get("/json/", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests_;
            // A lookup that asks for other fields gets no country, so the good-answer test also
            // pins the query.
            if (req.get_param_value("fields") != "country") {
                res.status = 400;
                return;
            }
            const std::string& a = answer_;
            if (a == "slow") {
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                res.set_content(R"({"country":"Late"})", "application/json");
            } else if (a == "error") {
                res.status = 500;
                res.set_content(R"({"country":"Pakistan"})", "application/json");  // a good body on an error status
            } else if (a == "huge") {
                // Well-formed JSON with a name of 1 << 20 = 1,048,576 characters, so its size is
                // the one thing wrong with it.
                res.set_content(R"({"country":")" + std::string(1 << 20, 'x') + "\"}", "application/json");
            } else {
                res.set_content(a, "application/json");
            }
        });
        // Bound before the thread starts, so host() has its port as soon as the constructor
        // returns. The loop below waits up to about two seconds for the server to listen.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~GeoService() {
        // Stopping makes listen_after_bind return; without it the join would wait for ever.
        server_.stop();
        thread_.join();
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_; }
    std::string answer_;  // set before a request is made

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::atomic<int> requests_{0};
};

// One engine with a lookup on a device that is online or not, asking `host`.
struct LookupRun {
    // No frame runs in here, so the timeout and the host are set before the frames of For, in
    // which the lookup asks.
    explicit LookupRun(const std::string& host, bool online = true) {
        DeviceProfile device;
        device.network = online;
        world.engine().AddModule<ActiveDevice>(device);
        lookup = &GameObject::Create("GeoData").AddComponent<GeoDataScriptss>();
        lookup->limits.totalTimeoutMs = 600;  // the slow reply comes after 1.5 s
        lookup->host = host;
    }
    // Frames of real time, so the worker's answer can arrive.
    void For(double seconds) {
        // Wall-clock time, since the reply comes from another thread over a real socket; the sleep
        // leaves that thread room.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            world.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    }
    testkit::TestWorld world;
    GeoDataScriptss* lookup = nullptr;
};

TEST(CountryLookup, AGoodAnswerIsStoredAndSettlesTheCountryASecondLater) {
    GeoService service;
    service.answer_ = R"({"country":"Pakistan"})";
    LookupRun run(service.host());
    // Up to 500 steps of 10 ms, about five seconds, ending as soon as the name is stored. A long
    // fixed wait could run into the later settling and break the check for 0 below.
    for (int i = 0; i < 500 && !Prefs::HasKey(PrefKeys::PlyrCountryDB); ++i) run.For(0.01);
    EXPECT_EQ(Prefs::GetString(PrefKeys::PlyrCountryDB), "Pakistan");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CountrySet), 0) << "settled a second later";
    run.world.Run(1.05);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::CountrySet), 1);
    EXPECT_EQ(service.requests(), 1);
}

TEST(CountryLookup, AnythingButAWellFormedAnswerLeavesTheStoreAsItWas) {
    GeoService service;
    const char* answers[] = {
        "error", "huge", "slow", "fail", "<html>Server error</html>", R"({"country":)", R"({"country":null})",
        R"({"country":""})", R"({"country":42})", R"(["country","Pakistan"])", R"({"status":"fail"})",
        R"({"country":"This name is far longer than any country's name could be, so it is no answer at all"})",
    };
    for (const char* answer : answers) {
        service.answer_ = answer;
        const int before = service.requests();
        LookupRun run(service.host());
        // Stored before the first frame, so a lookup that cleared or replaced it would show.
        Prefs::SetString(PrefKeys::PlyrCountryDB, "Italy");
        // The slow reply comes at 1.5 s, so 2 s lets it arrive and be ignored; 0.8 s is past the
        // 0.6 s timeout. std::string makes == compare characters, not pointers.
        run.For(answer == std::string("slow") ? 2.0 : 0.8);
        // Without this an untouched store would prove nothing, as the lookup might not have asked.
        EXPECT_EQ(service.requests(), before + 1) << answer;
        EXPECT_EQ(Prefs::GetString(PrefKeys::PlyrCountryDB), "Italy") << answer;
        EXPECT_EQ(Prefs::GetInt(PrefKeys::CountrySet), 0) << answer;
    }
}

TEST(CountryLookup, NoRequestWhenSettledOfflineOrWithNoHost) {
    GeoService service;
    service.answer_ = R"({"country":"Pakistan"})";
    {
        testkit::TestWorld world;
        // Stored before the component exists, which is why this block does not use LookupRun.
        Prefs::SetInt(PrefKeys::CountrySet, 1);
        DeviceProfile device;
        device.network = true;
        world.engine().AddModule<ActiveDevice>(device);
        auto& lookup = GameObject::Create("GeoData").AddComponent<GeoDataScriptss>();
        lookup.host = service.host();
        world.Frames(3);
        EXPECT_FALSE(lookup.asked());
    }
    {
        LookupRun offline(service.host(), false);
        offline.For(0.2);
        EXPECT_FALSE(offline.lookup->asked());
    }
    {
        LookupRun defaults("");  // the settings' host: empty by default
        EXPECT_EQ(OutsideServices::Current().geoIpHost, "");
        defaults.For(0.2);
        EXPECT_FALSE(defaults.lookup->asked());
    }
    EXPECT_EQ(service.requests(), 0);
}

}  // namespace
}  // namespace cabbie::startup
