// OpenAL Soft's wave-file device stands in for speakers: what the game plays is mixed for
// real and can be read back.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/WavFile.h"
#include "tests/engine/audio/AudioFixture.h"

namespace cabbie {
namespace {

namespace fs = std::filesystem;

struct Loudness {
    double left = 0.0, right = 0.0;
};

Loudness Measure(const AudioClip& clip) {
    Loudness l;
    const auto data = clip.data();
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        l.left += data[i] * data[i];
        l.right += data[i + 1] * data[i + 1];
    }
    return l;
}

class OpenAlWaveDevice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = fs::temp_directory_path() / ("cabbie-openal-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream(dir / "alsoft.conf") << "[general]\nchannels = stereo\nfrequency = 22050\n"
                                              "hrtf = false\n[wave]\nfile = "
                                           << (dir / "out.wav").string() << "\n";
        // Read by OpenAL Soft when it first starts in this process.
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
        ::setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    // Plays a tone at `position` to a listener turned `yaw` degrees from +z and returns what
    // the device wrote.
    std::shared_ptr<AudioClip> PlayAt(float yaw, Vector3 position) {
        {
            testkit::TestWorld world;
            auto backend = OpenAlBackend::Open();
            if (!backend) return nullptr;
            auto& audio = world.engine().AddModule<AudioModule>(std::move(backend));
            EXPECT_NE(audio.backend().name().find("OpenAL"), std::string::npos);
            GameObject& camera = GameObject::Create("Main Camera");
            camera.transform().setRotation(math::Euler(0.0f, yaw, 0.0f));
            camera.AddComponent<AudioListener>();
            GameObject& car = GameObject::Create("car");
            car.transform().setPosition(position);
            auto& source = car.AddComponent<AudioSource>();
            source.spatialBlend = 1.0f;
            source.minDistance = 10.0f;
            source.clip = testkit::Tone(0.3);
            source.loop = true;
            source.Play();
            for (int i = 0; i < 15; ++i) {
                world.Frame(0.02);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }  // closing the device finishes the file
        return ReadWav(dir / "out.wav");
    }

    static inline fs::path dir;
};

struct SideCase {
    const char* what;
    float yaw;
    Vector3 position;
    bool right;
};

TEST_F(OpenAlWaveDevice, SoundsComeFromTheSideTheyArePlacedOn) {
    // Facing +z the right is +x; facing +x it is -z. The two together check that both the
    // listener's orientation and the sound's position reach OpenAL in its own handedness.
    for (const SideCase& c :
         {SideCase{"facing +z, sound on +x", 0.0f, {5.0f, 0.0f, 0.0f}, true},
          SideCase{"facing +z, sound on -x", 0.0f, {-5.0f, 0.0f, 0.0f}, false},
          SideCase{"facing +x, sound on -z", 90.0f, {0.0f, 0.0f, -5.0f}, true},
          SideCase{"facing +x, sound on +z", 90.0f, {0.0f, 0.0f, 5.0f}, false}}) {
        auto heard = PlayAt(c.yaw, c.position);
        if (!heard) GTEST_SKIP() << "OpenAL's wave device is not available";
        ASSERT_EQ(heard->channels(), 2) << c.what;
        const Loudness l = Measure(*heard);
        EXPECT_GT(l.left + l.right, 0.0) << c.what;
        if (c.right)
            EXPECT_GT(l.right, 2.0 * l.left) << c.what;
        else
            EXPECT_GT(l.left, 2.0 * l.right) << c.what;
    }
}

}  // namespace
}  // namespace cabbie
