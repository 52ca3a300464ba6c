/*
 * Finds display text by key in a constant table and fills in its named slots. OpenWorldText does
 * the lookup, FillText copies what it finds and substitutes the values, and HumansStatus is a
 * ready-made call of the two. Nothing here changes at run time, so the calls may come in any
 * order.
 */
#include "game/openworld/OpenWorldTexts.h"

#include <algorithm>
#include <array>

namespace cabbie::openworld {
namespace {

constexpr std::array kWords = {
    OpenWorldWords{"status.humans", "Max Humans: {current}/{max}"},
    OpenWorldWords{"hud.pause", "Pause"},
    OpenWorldWords{"hud.teleport", "Teleport"},
    OpenWorldWords{"hud.heal", "Heal"},
    OpenWorldWords{"hud.health", "Health"},
    OpenWorldWords{"hud.money", "{coins} coins"},
    OpenWorldWords{"pause.title", "Paused"},
    OpenWorldWords{"pause.resume", "Resume"},
    OpenWorldWords{"pause.restart", "Restart"},
    OpenWorldWords{"pause.menu", "Menu"},
    OpenWorldWords{"teleport.title", "Where to?"},
    OpenWorldWords{"teleport.0", "Old Town"},
    OpenWorldWords{"teleport.1", "Downtown"},
    OpenWorldWords{"teleport.2", "Harbour"},
    OpenWorldWords{"teleport.cancel", "Cancel"},
    OpenWorldWords{"teleport.restart", "Back to the start"},
    OpenWorldWords{"loading", "Loading..."},
    OpenWorldWords{"tutorial.joystick", "Drag the stick to walk. Push it all the way to run."},
    OpenWorldWords{"tutorial.keys", "WASD or arrows to walk, Space to jump, Shift to walk slowly, right mouse button to look around."},
    OpenWorldWords{"tutorial.ok", "Got it"},
    OpenWorldWords{"tutorial.punch", "Tap to punch!"},
    OpenWorldWords{"touch.jump", "Jump"},
    OpenWorldWords{"touch.punch", "Punch"},
    OpenWorldWords{"touch.getIn", "Get in"},
    OpenWorldWords{"touch.getOut", "Get out"},
    OpenWorldWords{"touch.camera", "View"},
};

}  // namespace

std::span<const OpenWorldWords> AllOpenWorldWords() { return kWords; }

std::string_view OpenWorldText(std::string_view key) {
    // A linear search: if a key were entered twice, the first entry would win.
    const auto it = std::find_if(kWords.begin(), kWords.end(), [key](const OpenWorldWords& w) { return w.key == key; });
    // A found text views static storage, but a missing key hands back the caller's own view, valid
    // only as long as the caller's string.
    return it == kWords.end() ? key : it->english;
}

std::string FillText(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string text(OpenWorldText(key));
    for (const auto& [name, value] : values) {
        const std::string slot = "{" + std::string(name) + "}";
        // Each pair fills the first match in the text as it stands by then: "{current}/{max}" with
        // 3 and 8 becomes "3/{max}", then "3/8". A name with no slot changes nothing.
        if (const auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), value);
    }
    return text;
}

std::string HumansStatus(int current, int most) {
    return FillText("status.humans", {{"current", std::to_string(current)}, {"max", std::to_string(most)}});
}

}  // namespace cabbie::openworld
