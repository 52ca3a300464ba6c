#include "content/sound/GameSounds.h"

#include "content/sound/SoundRecipes.h"
#include "content/sound/Synth.h"

namespace cabbie {

namespace {

struct Finish {
    std::string_view name;
    recipes::Samples (*recipe)(double rate);
    float peak;        // loudest sample: the mix between sounds is set here
    double loopBlend;  // s blended across a loop's seam; 0 for one-shots
    synth::Blend blend = synth::Blend::Linear;
    bool periodic = false;  // a loop made exactly periodic by its recipe: nothing to blend
};

// In the order of GameSound.
constexpr std::array<Finish, kAllGameSounds.size()> kFinish = {{
    {"CallRing", recipes::CallRing, 0.70f, 0.0},
    {"PassengerCall", recipes::PassengerCall, 0.60f, 0.0},
    {"Horn", recipes::Horn, 0.75f, 0.0},
    {"EngineLoop", recipes::EngineLoop, 0.70f, 0.12},
    {"Skid", recipes::Skid, 0.55f, 0.15},
    {"Coin", recipes::Coin, 0.65f, 0.0},
    {"Chest", recipes::Chest, 0.70f, 0.0},
    {"Crash", recipes::Crash, 0.85f, 0.0},
    {"Rain", recipes::Rain, 0.50f, 0.5, synth::Blend::EqualPower},
    {"TrafficHum", recipes::TrafficHum, 0.50f, 0.6, synth::Blend::EqualPower},
    {"ButtonClick", recipes::ButtonClick, 0.50f, 0.0},
    {"Cheers", recipes::Cheers, 0.70f, 0.0},
    {"Fireworks", recipes::Fireworks, 0.85f, 0.0},
    {"MenuMusic", recipes::MenuMusic, 0.60f, 0.0, synth::Blend::Linear, true},
    {"CoinsCounting", recipes::CoinsCounting, 0.50f, 0.0, synth::Blend::Linear, true},
    {"NitroLoop", recipes::NitroLoop, 0.60f, 0.2, synth::Blend::EqualPower},
    {"TyreRoll", recipes::TyreRoll, 0.50f, 0.3, synth::Blend::EqualPower},
    {"Punch", recipes::Punch, 0.80f, 0.0},
}};

const Finish& Of(GameSound sound) { return kFinish[static_cast<std::size_t>(sound)]; }

}  // namespace

std::string_view GameSoundName(GameSound sound) { return Of(sound).name; }

bool GameSoundLoops(GameSound sound) { return Of(sound).loopBlend > 0.0 || Of(sound).periodic; }

std::shared_ptr<AudioClip> SynthesiseSound(GameSound sound, int rate) {
    const Finish& f = Of(sound);
    recipes::Samples s = f.recipe(rate);
    if (f.loopBlend > 0.0)
        s.data = synth::MakeSeamless(std::move(s.data), s.channels, rate, f.loopBlend, f.blend);
    synth::RemoveOffset(s.data, s.channels);
    if (!GameSoundLoops(sound)) synth::FadeEnds(s.data, s.channels, rate, 0.002);
    synth::Normalize(s.data, f.peak);
    return AudioClip::Create(std::string(f.name), s.channels, rate, std::move(s.data));
}

}  // namespace cabbie
