/*
 * Holds the menu's English words and finds them by key. MenuWords searches the table here first
 * and turns to the level screens' words when it finds nothing; CarName builds a key from a number
 * and takes the same path. An empty result from Lookup is the only sign of a missing word, so a
 * row with empty text would count as missing too.
 */
#include "content/menu/MenuTexts.h"

#include <array>
#include <string>

namespace cabbie::menu {
namespace {

// The array takes its size from the rows, so a new row needs no count changed. Keys must be
// unique, because the first match wins. Some are put together from a number at run time, such as
// "mode.2" or "country.7", so they won't turn up in a search for the full key, and their numbers
// must follow the order of the modes and flags. The prices in the weather texts are plain words
// and don't follow a price changed elsewhere.
constexpr std::array kWords = std::to_array<UiWords>({
    // Main page
    {"main.play", "Play"},
    {"main.garage", "Garage"},
    {"main.settings", "Settings"},
    {"main.exit", "Quit"},
    {"main.rank", "Rank"},
    {"main.progress", "Progress"},
    {"main.career", "Career"},
    {"main.job", "Job"},
    {"main.stunt", "Stunt"},
    {"main.licence", "Licensed"},
    {"main.country", "Country"},
    {"main.title", "Cabbie"},
    {"main.subtitle", "City taxi driver"},
    // Garage
    {"garage.title", "Garage"},
    {"garage.select", "Drive this taxi"},
    {"garage.back", "Back"},
    {"garage.buy", "Buy"},
    {"garage.cards", "Cards found in mystery boxes"},
    {"garage.locked", "Locked"},
    {"garage.notEnough", "Finish levels to earn more, then come back."},
    {"garage.newCar", "You have enough coins for a new taxi!"},
    {"garage.ok", "OK"},
    {"garage.owned", "In your garage"},
    {"garage.notEnoughTitle", "Not enough coins"},
    {"garage.newCarTitle", "A new taxi is in reach"},
    // Mode page
    {"mode.title", "Choose a mode"},
    {"mode.0", "Career"},
    {"mode.1", "Job"},
    {"mode.2", "Open World"},
    {"mode.3", "Free Ride"},
    {"mode.4", "Stunt"},
    {"mode.0.about", "20 levels of city fares"},
    {"mode.1.about", "Beat a rival taxi to the fares"},
    {"mode.2.about", "Walk, drive and explore"},
    {"mode.3.about", "Endless rides, no clock"},
    {"mode.4.about", "Ramps, jumps and loops"},
    {"mode.back", "Back"},
    {"comingSoon.title", "Coming soon"},
    {"comingSoon.body", "This one is still on its way. Try Career for now!"},
    {"comingSoon.ok", "OK"},
    // Level pages
    {"levels.0", "Career levels"},
    {"levels.1", "Job levels"},
    {"levels.4", "Stunt courses"},
    {"levels.back", "Back"},
    {"levels.video", "Free"},
    // The next level by video
    {"video.title", "Open the next level"},
    {"video.body", "Watch a short video to open it now?"},
    {"video.watch", "Watch"},
    {"video.cancel", "Not now"},
    {"video.notAvailable", "No video right now. Try again later"},
    {"video.noInternet", "No internet connection"},
    {"video.granted", "Level opened! Enjoy the ride"},
    {"dialog.ok", "OK"},
    // Weather
    {"weather.title", "Pick the weather"},
    {"weather.clear", "Sunny"},
    {"weather.rain", "Rainy"},
    {"weather.unlock", "Open for 1000"},
    {"weather.notEnough", "You need 1000 coins for rainy weather"},
    {"weather.back", "Back"},
    // Country picker
    {"country.title", "Where do you drive?"},
    {"country.ok", "OK"},
    {"country.0", "France"},
    {"country.1", "Germany"},
    {"country.2", "Italy"},
    {"country.3", "Ireland"},
    {"country.4", "Belgium"},
    {"country.5", "Netherlands"},
    {"country.6", "Austria"},
    {"country.7", "Poland"},
    {"country.8", "Japan"},
    {"country.9", "Indonesia"},
    {"country.10", "Sweden"},
    {"country.11", "Ukraine"},
    // Settings
    {"settings.title", "Settings"},
    {"settings.controls", "How do you want to drive?"},
    {"settings.done", "Done"},
    // Exit dialog
    {"exit.title", "Leaving already?"},
    {"exit.body", "Your progress is saved."},
    {"exit.yes", "Quit"},
    {"exit.no", "Stay"},
    // Loading
    {"loading.menuTip", "Tip: finish levels to open new modes and cars"},
    // Driving test
    {"drivingTest.title", "Your driving test is ready"},
    {"drivingTest.body", "Pass the theory test to get your taxi licence"},
    {"drivingTest.start", "Take the test"},
    {"drivingTest.later", "Later"},
    // Adverts
    {"ad.menuLoading", "Your ad is on its way"},
});

// Goes through the rows in order and compares whole keys, case included. The view it returns
// points at static text, so it stays valid.
std::string_view Lookup(std::string_view key) {
    for (const UiWords& w : kWords)
        if (w.key == key) return w.english;
    return {};
}

}  // namespace

// The span looks straight into the static table and can be kept. Words that come from the level
// screens are not in it.
std::span<const UiWords> AllMenuWords() { return kWords; }

std::string MenuWords(std::string_view key) {
    const std::string_view own = Lookup(key);
    // "garage.back" is found here and gives "Back"; "car.3" has no row in this table, so the level
    // screens' lookup answers.
    return std::string(own.empty() ? levelui::Words(key) : own);
}

// Car 4 becomes the key "car.4". The number isn't checked against the range of cars.
std::string CarName(int car) { return MenuWords("car." + std::to_string(car)); }

}  // namespace cabbie::menu
