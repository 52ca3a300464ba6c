// The start-up's rules: the first launch's language from the system, the device tier and its
// flags from the memory size, the internal render scale, and the quality level a tier and the
// player's graphics choice give.
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "game/startup/CameraFarClip.h"
#include "game/startup/DeviceTier.h"
#include "game/startup/QualityTier.h"
#include "game/startup/SystemLanguage.h"
#include "game/store/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace cabbie::startup {
namespace {

// Region and script suffixes do not matter, whether joined by "-" or "_", and neither does letter
// case. "in" is the old code for Indonesian. The whole language code has to match, so "zhx" is not
// Chinese, and a code with no match gives English. Hindi systems also start in English; the game's
// Hindi is not chosen from the system language.
TEST(SystemLanguage, EachSystemLanguageGivesItsGameLanguage) {
    const struct {
        const char* system;
        Language expected;
    } cases[] = {
        {"en", Language::English},       {"en-GB", Language::English},   {"ar", Language::Arabic},
        {"zh", Language::Chinese},       {"zh-Hans", Language::Chinese}, {"zh-Hant", Language::Chinese},
        {"zh_TW", Language::Chinese},    {"fr-CA", Language::French},    {"de", Language::German},
        {"hi", Language::English},       {"hi-IN", Language::English},   {"id", Language::Indonesian},
        {"in", Language::Indonesian},    {"it", Language::Italian},      {"ja_JP.UTF-8", Language::Japanese},
        {"ko", Language::Korean},        {"pt-BR", Language::Portuguese}, {"RU", Language::Russian},
        {"es-419", Language::Spanish},   {"nl", Language::English},      {"", Language::English},
        {"C", Language::English},        {"zhx", Language::English},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageForSystem(c.system), c.expected) << c.system;
}

// The return value says whether this call fixed the language. LanguageSetOnce is stored beside the
// index, as the index alone could not tell a chosen English (0) from nothing chosen yet.
TEST(SystemLanguage, ChineseTraditionalIsStoredAsIndexTwo) {
    testkit::TestWorld world;
    EXPECT_TRUE(FixLanguageOnFirstLaunch("zh-Hant"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSet), 2);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSetOnce), 1);
}

TEST(SystemLanguage, ALaterChangeOfTheSystemLanguageIsNotFollowed) {
    testkit::TestWorld world;
    ASSERT_TRUE(FixLanguageOnFirstLaunch("ru"));
    // The second call must both return false and leave the stored Russian index as it was.
    EXPECT_FALSE(FixLanguageOnFirstLaunch("fr"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSet), IndexOf(Language::Russian));
}

TEST(SystemLanguage, AMenuChoiceSurvivesTheNextLaunch) {
    testkit::TestWorld world;
    ASSERT_TRUE(FixLanguageOnFirstLaunch("en"));
    // Written straight to the store after the first launch has been marked, so the next call must
    // not put English back over it.
    Prefs::SetInt(PrefKeys::LanguageSet, IndexOf(Language::Hindi));  // chosen in the language menu
    EXPECT_FALSE(FixLanguageOnFirstLaunch("en"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LanguageSet), IndexOf(Language::Hindi));
}

// The values sit right at the edges: 2200 MB is still Low and 2201 is Medium, while 4501 is High.
// A memory size of 0 counts as Low.
TEST(DeviceTier, TheMemorySizeChoosesTheTier) {
    const struct {
        int mb;
        DeviceTier expected;
    } cases[] = {
        {0, DeviceTier::Low},       {1024, DeviceTier::Low},    {2200, DeviceTier::Low},
        {2201, DeviceTier::Medium}, {4499, DeviceTier::Medium}, {4500, DeviceTier::Low},
        {4501, DeviceTier::High},   {16384, DeviceTier::High},
    };
    for (const auto& c : cases) EXPECT_EQ(TierForMemory(c.mb), c.expected) << c.mb << " MB";
}

// The limit of 2048 MB is separate from the tier limits. At 2048 MB, 1920 / 1.5 = 1280 and 1080 /
// 1.5 = 720; one megabyte more gives 1920 / 1.25 = 1536. Fractions are cut off, not rounded up.
TEST(DeviceTier, TheRenderScaleDividesByOneAndAHalfUpTo2048MbElseByOneAndAQuarter) {
    EXPECT_FLOAT_EQ(ResolutionDivisor(2048), 1.5f);
    EXPECT_FLOAT_EQ(ResolutionDivisor(2049), 1.25f);
    EXPECT_EQ(ScaledResolution(1920, 2048), 1280);
    EXPECT_EQ(ScaledResolution(1080, 2048), 720);
    EXPECT_EQ(ScaledResolution(1920, 2049), 1536);
    EXPECT_EQ(ScaledResolution(1079, 2049), 863);  // 863.2: the whole part
}

// The order of the three calls matters. Medium first shows that the mark is not set without need,
// Low sets it, and High then shows that the tier is overwritten while the mark stays.
TEST(DeviceTier, TheTierIsStoredAndALowDeviceStaysMarked) {
    testkit::TestWorld world;
    StoreDeviceTier(DeviceTier::Medium);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::SystemMemory), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LowerDvc), 0);
    StoreDeviceTier(DeviceTier::Low);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::SystemMemory), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LowerDvc), 1);
    StoreDeviceTier(DeviceTier::High);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::SystemMemory), 2);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::LowerDvc), 1) << "never cleared";
}

// Valid stored tiers are 0 to 2. Values on both sides of that range must not be cast to a tier as
// they are, and they read as High, not as the nearest tier, so -1 does not become Low.
TEST(DeviceTier, AStoredTierOutOfRangeReadsAsHigh) {
    testkit::TestWorld world;
    for (int stored : {-1, 3, 99}) {
        Prefs::SetInt(PrefKeys::SystemMemory, stored);
        EXPECT_EQ(StoredDeviceTier(), DeviceTier::High) << stored;
    }
    Prefs::SetInt(PrefKeys::SystemMemory, 1);
    EXPECT_EQ(StoredDeviceTier(), DeviceTier::Medium);
}

// Choice 0 keeps the tier's own level and higher choices go down from it: High gives 2, 1 and 0
// for choices 0, 1 and 2. The level stops at 0, so Low stays there with choice 1, and Medium with
// choice 0 is held at 1.
TEST(QualityTier, TheGraphicsChoiceLowersTheLevelButNeverRaisesItPastTheTier) {
    const struct {
        DeviceTier tier;
        int choice, expected;
    } cases[] = {
        {DeviceTier::High, 0, 2},   {DeviceTier::High, 1, 1},   {DeviceTier::High, 2, 0},
        {DeviceTier::Medium, 0, 1}, {DeviceTier::Medium, 2, 0}, {DeviceTier::Low, 0, 0},
        {DeviceTier::Low, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QualityLevel(c.tier, c.choice), c.expected) << static_cast<int>(c.tier) << " " << c.choice;
}

// Choices run from 0 to 2. Anything else reads as 0, the choice that keeps the tier's full level;
// 1000 is not pulled back to 2.
TEST(QualityTier, AStoredGraphicsChoiceOutOfRangeReadsAsTheFirstButton) {
    testkit::TestWorld world;
    for (int stored : {-3, 3, 1000}) {
        Prefs::SetInt(PrefKeys::Graphics, stored);
        EXPECT_EQ(StoredGraphicsChoice(), 0) << stored;
    }
    Prefs::SetInt(PrefKeys::Graphics, 2);
    EXPECT_EQ(StoredGraphicsChoice(), 2);
}

// Compares each row with the one below it, so the loop starts at 1. Sample counts may be equal
// between neighbours; the sizes, distances and object counts must rise strictly, so a new or
// changed row has to keep that order.
TEST(QualityTier, EachLevelDrawsNoMoreThanTheOneAbove) {
    for (std::size_t i = 1; i < kQualityTiers.size(); ++i) {
        const QualityTier &lower = kQualityTiers[i - 1], &upper = kQualityTiers[i];
        EXPECT_LE(lower.msaaSamples, upper.msaaSamples) << i;
        EXPECT_LT(lower.shadowMapSize, upper.shadowMapSize) << i;
        EXPECT_LT(lower.shadowDistance, upper.shadowDistance) << i;
        EXPECT_LT(lower.drawDistance, upper.drawDistance) << i;
        EXPECT_LT(lower.trafficCars, upper.trafficCars) << i;
        EXPECT_LT(lower.cityLifeObjects, upper.cityLifeObjects) << i;
    }
    // Fixes where the costly effects come in: the lowest row has neither post-processing nor
    // water, the middle one has water, and the top one has bloom.
    EXPECT_FALSE(kQualityTiers[0].postProcessing);
    EXPECT_FALSE(kQualityTiers[0].water);
    EXPECT_TRUE(kQualityTiers[2].bloom);
    EXPECT_TRUE(kQualityTiers[1].water);
}

// The same settings object is used for every call, going from level 0 to 2 and then down to 1.
// Each call must therefore write its fields in full: bloom turned on by level 2 has to be off
// again at level 1, and shadows drop from All to HardOnly.
TEST(QualityTier, ALevelReachesTheRenderer) {
    QualitySettings q;
    // The scale passed in is the inverse of the resolution divisor, here 1 / 1.5 = 0.6667, and is
    // stored as given on a renderer without the CPU cap.
    ApplyQualityTier(0, 1.0f / 1.5f, q);
    EXPECT_EQ(q.level, 0);
    EXPECT_EQ(q.shadows, ShadowQuality::Disable);
    EXPECT_NEAR(q.renderScale, 0.6667f, 1e-3f);
    ApplyQualityTier(2, 0.8f, q);
    EXPECT_EQ(q.shadows, ShadowQuality::All);
    EXPECT_EQ(q.shadowResolution, 2048);
    EXPECT_FLOAT_EQ(q.shadowDistance, 90.0f);
    EXPECT_FLOAT_EQ(q.renderScale, 0.8f);
    EXPECT_EQ(q.msaaSamples, 4);
    EXPECT_TRUE(q.postProcessing && q.bloom);
    ApplyQualityTier(1, 0.8f, q);
    EXPECT_EQ(q.msaaSamples, 2);
    EXPECT_EQ(q.shadows, ShadowQuality::HardOnly);
    EXPECT_TRUE(q.postProcessing);
    EXPECT_FALSE(q.bloom);
    EXPECT_FLOAT_EQ(q.drawDistance, kQualityTiers[1].drawDistance);
    ApplyQualityTier(7, 0.8f, q);  // no such level: the nearest
    EXPECT_EQ(q.level, 2);
}

// A CPU rasteriser keeps its own picture whatever the tier asks: the high row would halve its
// frame rate with shadows, multisampling and the post pass. The level number still follows
// the tier, and the scale and reach only ever go down.
TEST(QualityTier, ARendererOnTheCpuIsCappedToItsOwnPicture) {
    const QualitySettings ceiling = QualitySettings::SoftwareRasteriser();
    for (int level = 0; level < kQualityLevels; ++level) {
        QualitySettings q;
        // Has to be set before ApplyQualityTier, which reads the flag from the settings it is
        // about to fill.
        q.softwareRasteriser = true;
        ApplyQualityTier(level, 1.0f, q);
        EXPECT_EQ(q.level, level);
        EXPECT_EQ(q.shadows, ShadowQuality::Disable) << level;
        EXPECT_EQ(q.msaaSamples, 0) << level;
        EXPECT_FALSE(q.postProcessing || q.bloom) << level;
        // The requested scale of 1.0 is cut to the ceiling at every level. Draw distance is only
        // bounded by it, since a lower row may ask for less.
        EXPECT_FLOAT_EQ(q.renderScale, ceiling.renderScale) << level;
        EXPECT_LE(q.drawDistance, ceiling.drawDistance) << level;
    }
    QualitySettings low;
    low.softwareRasteriser = true;
    ApplyQualityTier(0, 0.5f, low);  // a low-memory device's divisor still lowers the scale
    EXPECT_FLOAT_EQ(low.renderScale, 0.5f);
}

// The distance depends on memory and platform together. On Android 512 MB gives 100 and 513 gives
// 150; 3000 gives 350 and 3001 gives 700. An iPhone already has 700 at 2500 MB. Zero or negative
// sizes give 700 too, not the shortest distance, so they must be caught before the smallest memory
// step is tested.
TEST(CameraFarClip, TheViewDistanceFollowsMemoryAndPlatform) {
    const struct {
        int mb;
        RuntimePlatform platform;
        float expected;
    } cases[] = {
        {512, RuntimePlatform::Android, 100.0f},       {513, RuntimePlatform::Android, 150.0f},
        {1548, RuntimePlatform::IPhonePlayer, 300.0f}, {2000, RuntimePlatform::LinuxPlayer, 450.0f},
        {3000, RuntimePlatform::Android, 350.0f},      {3001, RuntimePlatform::Android, 700.0f},
        {0, RuntimePlatform::Android, 700.0f},         {-5, RuntimePlatform::IPhonePlayer, 700.0f},
        {2500, RuntimePlatform::IPhonePlayer, 700.0f}, {1, RuntimePlatform::WindowsPlayer, 150.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CameraFarClip::FarClipFor(c.mb, c.platform), c.expected) << c.mb << " MB";
}

}  // namespace
}  // namespace cabbie::startup
