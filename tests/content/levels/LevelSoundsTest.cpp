// A level heard on a real device has its sounds made while it loads; on the silent device
// they are handed out unmade and stay so, the same length either way.
#include <gtest/gtest.h>

#include "content/levels/MainScene.h"
#include "content/sound/GameSounds.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/level/GameManager.h"
#include "game/store/PlayerPrefManager.h"
#include "tests/support/TestWorld.h"

namespace cabbie::levels {
namespace {

// A device that, like a real one, reads the samples of every clip it starts.
class NamedDevice final : public AudioBackend {
public:
    std::string name() const override { return "speakers"; }
    Voice Start(const std::shared_ptr<const AudioClip>& clip, double, const VoiceParams&) override {
        heard += clip->data().size();
        return ++voices;
    }
    void Update(Voice, const VoiceParams&) override {}
    void Pause(Voice) override {}
    void Resume(Voice, double) override {}
    void Stop(Voice) override {}
    void SetListener(Vector3, Quaternion) override {}
    std::size_t heard = 0;
    int voices = 0;
};

struct Case {
    const char* device;
    bool madeAtLoad;
};

class LevelSounds : public ::testing::TestWithParam<Case> {};

TEST_P(LevelSounds, AreMadeAtLoadOnlyWhereSomeoneListens) {
    testkit::TestWorld w;
    auto& audio = w.engine().AddModule<AudioModule>(std::make_unique<NullAudioBackend>());
    if (std::string(GetParam().device) == "speakers") audio.SetBackend(std::make_unique<NamedDevice>());
    PlayerPrefManager::SetMode(0);
    PlayerPrefManager::SetLevel(0);
    RegisterLevelScenes(w.engine().Scenes());
    SceneManager::LoadScene(kMainScene);
    w.Frames(3);
    GameManager* gm = GameManager::Instance.get();
    ASSERT_NE(gm, nullptr);
    struct Clip {
        const std::shared_ptr<const AudioClip>& clip;
        GameSound sound;
    };
    for (const Clip& c : {Clip{gm->coinHitSound, GameSound::Coin}, Clip{gm->mysteryBoxHitSound, GameSound::Chest},
                          Clip{gm->notificationSoundClip, GameSound::CallRing}}) {
        ASSERT_TRUE(c.clip) << GameSoundName(c.sound);
        EXPECT_EQ(c.clip->made(), GetParam().madeAtLoad) << GameSoundName(c.sound);
        EXPECT_EQ(c.clip->samples(), GameSoundFrames(c.sound)) << GameSoundName(c.sound);
    }
}

INSTANTIATE_TEST_SUITE_P(Level, LevelSounds, ::testing::Values(Case{"silent", false}, Case{"speakers", true}),
                         [](const auto& info) { return std::string(info.param.device); });

}  // namespace
}  // namespace cabbie::levels
