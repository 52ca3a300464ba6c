// The device as game code sees it, headless.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Application.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

class RecordingOpener : public UrlOpener {
public:
    // Keeps the address as it was handed over, so the tests also see whether it was altered on the
    // way.
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

TEST(DeviceTest, ThisMachineIsADesktopWithMemory) {
    const DeviceInfo d = DeviceInfo::Current();
    EXPECT_GT(d.systemMemorySize, 256);
    // Holds only when the tests run on Linux, as does the system name below.
    EXPECT_EQ(d.platform, RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(d.isDesktop());
    EXPECT_EQ(d.deviceModel, "PC");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with Linux.
    EXPECT_EQ(d.operatingSystem.rfind("Linux ", 0), 0u) << d.operatingSystem;
    EXPECT_EQ(SystemInfo::systemMemorySize(), d.systemMemorySize);
}

TEST(DeviceTest, AddressesGoToTheOpenerModuleOrOnlyToTheLogHeadless) {
    testkit::TestWorld world;
    Application::OpenURL("https://example.org/privacy");
    EXPECT_EQ(world.engine().Log().CountContaining("https://example.org/privacy"), 1);
    auto& opener = world.engine().AddModule<RecordingOpener>();
    Application::OpenURL("https://example.org/rate");
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org/rate"});
    EXPECT_EQ(world.engine().Log().CountContaining("https://example.org/rate"), 0);
}

TEST(DeviceTest, OnlyHttpAndHttpsAddressesAreOpened) {
    testkit::TestWorld world;
    auto& opener = world.engine().AddModule<RecordingOpener>();
    // The scheme is accepted in capitals too and passed on unchanged.
    const std::vector<std::string> opened = {"http://example.org/", "https://example.org/a?b=c", "HTTPS://example.org/"};
    for (const std::string& url : opened) Application::OpenURL(url);
    // Refused are other schemes, a bare scheme with nothing after it, a missing scheme, spaces and
    // line breaks; httpsx shows that matching the first letters alone is not enough.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@example.org", "example.org",
                            "https://", "https://example.org/a b", "https://example.org/\n;rm -rf ~", "ftp://example.org/",
                            "httpsx://example.org/", ""})
        Application::OpenURL(url);
    EXPECT_EQ(opener.opened, opened);
}

}  // namespace
}  // namespace cabbie
