/*
 * Turns string keys into the wording shown on the level screens, all from one table fixed at
 * compile time. Words takes a complete key, while StartMessage and CompletionMessage build theirs
 * from a number; all three end in the same search, Lookup, which returns the entry's english
 * field. They differ in what a miss gives: Words hands back the key, the two numbered lookups an
 * empty view. Nothing here changes at run time, so the calls need no set-up and no order.
 */
#include "content/levelui/LevelUiTexts.h"

#include <array>
#include <string>

namespace cabbie::levelui {
namespace {

// The array takes its size from the list, so a row can be added without changing a count. Some
// keys are put together at run time, "start." and "message.complete." followed by a plain decimal
// number, so searching the code for "start.7" finds no caller. Keep those numbers unbroken and
// without leading zeros: renaming a row still compiles, and the miss shows only when the text is
// asked for.
constexpr std::array kWords = std::to_array<UiWords>({
    // The call
    {"call.title", "Incoming call"},
    {"call.accept", "Accept"},
    {"call.decline", "Decline"},
    {"start.0", "Pick up Maya at the market"},
    {"start.1", "Tom needs a ride to the park"},
    {"start.2", "Take Mrs. Lee home to Greenwood"},
    {"start.3", "Drive Sam to the school gates"},
    {"start.4", "Pick up the chef by the harbour"},
    {"start.5", "Beat the clock: Leo is late for work"},
    {"start.6", "Two fares today. First stop: Old Town"},
    {"start.7", "Catch the train! Run Ana to the station"},
    {"start.8", "Over the bridge to Riverside, quick"},
    {"start.9", "A flight to catch. Head for the airport"},
    {"start.10", "Rush hour at the station. Three fares"},
    {"start.11", "Mind the cones on the way to the station"},
    {"start.12", "From the station to the market, fast"},
    {"start.13", "Harbour workers need a lift downtown"},
    {"start.14", "Park tight at the station this time"},
    {"start.15", "The late train: three riders are waiting"},
    {"start.16", "Across the whole city before dark"},
    {"start.17", "The airport run. Every second counts"},
    {"start.18", "A long night shift starts downtown"},
    {"start.19", "Last ride of the night: the station"},
    {"start.job", "A job is up. Beat the rival taxi to it"},
    // Mission messages
    {"message.nextPassenger", "Well done! Your next passenger is waiting"},
    {"message.complete.0", "Great driving! Here is your fare."},
    {"message.complete.1", "Right on time. Your rider is happy!"},
    {"message.complete.2", "Smooth ride! You earned every coin."},
    {"message.rival.first", "The rival taxi took that fare!"},
    {"message.rival.second", "The rival got another one. Hurry!"},
    {"message.wrongParking", "Park inside the stop"},
    {"message.warning", "Road closed ahead. Follow the map"},
    // HUD
    {"hud.camera", "View"},
    {"hud.reset", "Reset"},
    {"hud.seatBelt", "Buckle up"},
    {"hud.coins", "0"},
    {"hud.timer", "0"},
    {"hud.fps", "FPS: 0"},
    {"controls.gas", "GAS"},
    {"controls.brake", "BRAKE"},
    // Pause
    {"pause.title", "Paused"},
    {"pause.resume", "Resume"},
    {"pause.restart", "Restart"},
    {"pause.menu", "Menu"},
    {"pause.controls", "Your controls"},
    // Controls choice
    {"controls.title", "How do you want to drive?"},
    {"controls.0", "Buttons"},
    {"controls.1", "Tilt"},
    {"controls.2", "Wheel"},
    {"controls.3", "Stick"},
    {"controls.4", "Keys"},
    {"controls.done", "Let's go"},
    // Tutorials
    {"tutorial.map", "Follow the pink line on your map to find the stop"},
    {"tutorial.timer", "This ride is timed. Reach the stop before the clock runs out"},
    {"tutorial.ok", "Got it"},
    // Revive
    {"revive.title", "Your taxi is wrecked!"},
    {"revive.body", "Fix it up and keep your fare?"},
    {"revive.coins", "Fix for 200 coins"},
    {"revive.video", "Watch a video"},
    {"revive.decline", "No thanks"},
    {"revive.notEnough", "You need more coins for that"},
    {"video.none", "No video right now. Check your connection"},
    {"video.ok", "OK"},
    // Results
    {"complete.title", "Level complete!"},
    {"complete.reward", "Fare"},
    {"complete.time", "Time bonus"},
    {"complete.mood", "Happy rider"},
    {"complete.penalty", "Hits"},
    {"complete.total", "Total"},
    {"complete.next", "Next"},
    {"complete.restart", "Again"},
    {"complete.menu", "Menu"},
    {"complete.double", "Double your coins"},
    {"failed.title", "Out of luck this time"},
    {"failed.body", "Shake it off and try again"},
    {"failed.restart", "Try again"},
    {"failed.menu", "Menu"},
    // Offers
    {"secondCar.title", "A new taxi for you!"},
    {"secondCar.body", "Get the Sprinter for 3000 coins?"},
    {"secondCar.yes", "Buy it"},
    {"secondCar.no", "Not now"},
    {"licence.title", "You passed your driving test!"},
    {"licence.body", "Get your taxi licence card in the menu"},
    {"licence.yes", "Get my licence"},
    {"licence.no", "Later"},
    // Rewards
    {"rankUp.title", "Rank up!"},
    {"rankUp.collect", "Collect 500 coins"},
    {"rankUp.rank", "Your rank"},
    {"boxes.title", "Mystery boxes"},
    {"boxes.tap", "Tap to open"},
    {"boxes.carUnlocked", "New car unlocked!"},
    {"newMode.title", "A new mode is open!"},
    {"newMode.play", "Play it"},
    {"newMode.stay", "Keep going"},
    // Loading and adverts
    {"loading.title", "Loading"},
    {"loading.tip", "Tip: the pink line on the map leads to your stop"},
    {"loading.counter", "0"},
    {"loading.percent", "%"},
    // Car names, in garage order
    {"car.0", "Metro Classic"},
    {"car.1", "Sprinter"},
    {"car.2", "Boulevard"},
    {"car.3", "Harbour Hauler"},
    {"car.4", "Atlas Cab"},
    {"car.5", "Nightline"},
    {"car.6", "Comet"},
    {"car.7", "Grand Tourer"},
    {"car.8", "Road Star Cab"},
    {"car.9", "Royal Limousine"},
    {"ad.loading", "Your ad is on its way"},
    {"hand", "Tap"},
    // What the progress store tells the player (engine/store/StoreNotice.h)
    {"notice.saveDamaged", "Your save could not be read, so a new game was started."},
    {"notice.saveUnavailable", "Progress cannot be saved on this device; it ends with this session."},
    {"notice.saveReadOnly", "Your save was loaded, but changes you make now will not be kept."},
    {"notice.saveFailed", "Your progress could not be saved just now. The game will try again."},
});

// Empty when the table has no such entry.
std::string_view Lookup(std::string_view key) {
    // Keys must match exactly, including case. The first match wins, so a second row with the same
    // key would have no effect on lookups. The search walks the table from the top, and a miss
    // compares every row.
    for (const UiWords& w : kWords)
        if (w.key == key) return w.english;
    return {};
}

}  // namespace

// The span looks straight at the static table, so it stays valid for the whole run and lists the
// rows in the order written above.
std::span<const UiWords> AllWords() { return kWords; }

// "hud.camera" gives "View", while an unknown key such as "hud.horn" comes back as "hud.horn". In
// that second case the result views the caller's own characters rather than the table, so it must
// not outlive the key passed in; copy it if the key is a temporary. A row with empty wording also
// falls back to its key.
std::string_view Words(std::string_view key) {
    const std::string_view found = Lookup(key);
    return found.empty() ? key : found;
}

// With kStartMessages at 21, indexes 0 to 19 read their own row, so 7 reads "start.7". Index 20
// reads "start.job", and so does anything outside the range, negative numbers included. The joined
// key is a temporary, which is fine with Lookup because its result views the table; the fallback
// in Words would leave a view of a destroyed string.
std::string_view StartMessage(int index) {
    if (index >= 0 && index < kStartMessages - 1) return Lookup("start." + std::to_string(index));
    return Lookup("start.job");
}

// The index is not checked here: 0 to 2 find a row, and any other number gives an empty view.
std::string_view CompletionMessage(int index) { return Lookup("message.complete." + std::to_string(index)); }

}  // namespace cabbie::levelui
