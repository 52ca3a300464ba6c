/*
 * Turns raw recipe output into finished clips. One table row per sound holds the recipe and its
 * finishing settings, and the queries for name, length, channels and looping read that row without
 * synthesising anything. SynthesiseSamples runs the recipe and the finishing steps;
 * SynthesiseSound calls it at once, while DeferSound hands it over as a callback together with a
 * length computed ahead.
 */
#include "content/sound/GameSounds.h"

#include <algorithm>

#include "content/sound/SoundRecipes.h"
#include "content/sound/Synth.h"

namespace cabbie {

namespace {

struct Finish {
    std::string_view name;
    recipes::Samples (*recipe)(double rate);
    int channels;      // what the recipe makes
    // Must equal the length the recipe itself uses, since GameSoundFrames predicts the clip's size
    // from it.
    double seconds;    // the recipe's length, a loop's blend included
    float peak;        // loudest sample: the mix between sounds is set here
    double loopBlend;  // s blended across a loop's seam; 0 for one-shots
    synth::Blend blend = synth::Blend::Linear;
    bool periodic = false;  // a loop made exactly periodic by its recipe: nothing to blend
};

// In the order of GameSound.
constexpr std::array<Finish, kAllGameSounds.size()> kFinish = {{
    {"CallRing", recipes::CallRing, 1, 1.6, 0.70f, 0.0},
    {"PassengerCall", recipes::PassengerCall, 1, 1.0, 0.60f, 0.0},
    {"Horn", recipes::Horn, 1, 0.7, 0.75f, 0.0},
    {"EngineLoop", recipes::EngineLoop, 1, 1.0 + 0.12, 0.70f, 0.12},
    {"Skid", recipes::Skid, 1, 1.5 + 0.15, 0.55f, 0.15},
    {"Coin", recipes::Coin, 1, 0.6, 0.65f, 0.0},
    {"Chest", recipes::Chest, 1, 2.3, 0.70f, 0.0},
    {"Crash", recipes::Crash, 1, 1.2, 0.85f, 0.0},
    {"Rain", recipes::Rain, 2, 4.0 + 0.5, 0.50f, 0.5, synth::Blend::EqualPower},
    {"TrafficHum", recipes::TrafficHum, 2, 6.0 + 0.6, 0.50f, 0.6, synth::Blend::EqualPower},
    {"ButtonClick", recipes::ButtonClick, 1, 0.06, 0.50f, 0.0},
    {"Cheers", recipes::Cheers, 2, 3.0, 0.70f, 0.0},
    {"Fireworks", recipes::Fireworks, 1, 3.2, 0.85f, 0.0},
    {"MenuMusic", recipes::MenuMusic, 2, 16.0, 0.60f, 0.0, synth::Blend::Linear, true},
    {"CoinsCounting", recipes::CoinsCounting, 1, 0.6, 0.50f, 0.0, synth::Blend::Linear, true},
    {"NitroLoop", recipes::NitroLoop, 1, 1.0 + 0.2, 0.60f, 0.2, synth::Blend::EqualPower},
    {"TyreRoll", recipes::TyreRoll, 1, 1.5 + 0.3, 0.50f, 0.3, synth::Blend::EqualPower},
    {"Punch", recipes::Punch, 1, 0.3, 0.80f, 0.0},
}};

// The enum value is the row index, unchecked, so a new sound needs its row at the same position as
// in GameSound.
const Finish& Of(GameSound sound) { return kFinish[static_cast<std::size_t>(sound)]; }

}  // namespace

std::string_view GameSoundName(GameSound sound) { return Of(sound).name; }

bool GameSoundLoops(GameSound sound) { return Of(sound).loopBlend > 0.0 || Of(sound).periodic; }

std::size_t GameSoundFrames(GameSound sound, int rate) {
    const Finish& f = Of(sound);
    // As the recipe sizes its samples and MakeSeamless folds the blend away.
    const auto made = static_cast<std::size_t>(f.seconds * static_cast<double>(rate));
    if (f.loopBlend <= 0.0) return made;
    // Rain at 44100 Hz: 198450 frames made, less a 22050 blend, leaves 176400, exactly 4 s.
    return made - std::min(made / 2, static_cast<std::size_t>(f.loopBlend * static_cast<double>(rate)));
}

int GameSoundChannels(GameSound sound) { return Of(sound).channels; }

std::vector<float> SynthesiseSamples(GameSound sound, int rate) {
    const Finish& f = Of(sound);
    recipes::Samples s = f.recipe(rate);
    if (f.loopBlend > 0.0)
        s.data = synth::MakeSeamless(std::move(s.data), s.channels, rate, f.loopBlend, f.blend);
    synth::RemoveOffset(s.data, s.channels);
    // Loops skip the fade, which would put a dip at the seam on each pass.
    if (!GameSoundLoops(sound)) synth::FadeEnds(s.data, s.channels, rate, 0.002);
    // Last, because the earlier steps change the peak.
    synth::Normalize(s.data, f.peak);
    // A member is not moved implicitly on return, so without std::move the samples would be
    // copied.
    return std::move(s.data);
}

std::shared_ptr<AudioClip> SynthesiseSound(GameSound sound, int rate) {
    return AudioClip::Create(std::string(GameSoundName(sound)), GameSoundChannels(sound), rate,
                             SynthesiseSamples(sound, rate));
}

std::shared_ptr<AudioClip> DeferSound(GameSound sound, int rate) {
    // Captures by value, so the callback can run after this function has returned.
    return AudioClip::Deferred(std::string(GameSoundName(sound)), GameSoundChannels(sound), rate,
                               GameSoundFrames(sound, rate), [sound, rate] { return SynthesiseSamples(sound, rate); });
}

}  // namespace cabbie
