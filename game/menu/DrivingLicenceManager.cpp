/*
 * Turns a typed name and a chosen avatar into stored preferences and paints the main menu's badge
 * from them. Opening the panel loads the stored name into the field; choosing an avatar stores its
 * index at once and fills the card's text slots, while the name is stored only by Ok. Ok then
 * either starts the waiting level through the menu manager or just closes the panel.
 */
#include "game/menu/DrivingLicenceManager.h"

#include <algorithm>

#include "engine/store/Prefs.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/common/GameMode.h"
#include "game/common/SceneRefs.h"
#include "game/menu/MainMenuManager.h"
#include "game/startup/LocalizedText.h"
#include "game/store/PlayerPrefManager.h"
#include "game/store/PrefKeys.h"

namespace cabbie {

const std::array<DrivingLicenceManager::CardDetails, DrivingLicenceManager::kAvatars> DrivingLicenceManager::kCards = {{
    {"40718293", 27, "Lantern Row", "Millbrook", "BL", "5.9", "B"},
    {"63150824", 114, "Copperfield Lane", "Eastharbour", "BR", "5.5", "A"},
    {"28904617", 8, "Orchard Terrace", "Westvale", "BL", "6.1", "A"},
    {"91536402", 302, "Kestrel Avenue", "Northgate", "GR", "5.6", "B"},
    {"570284139", 56, "Beacon Hill Road", "Saltmarsh", "BL", "5.10", "A"},
}};

namespace {

// Besides the C0 and C1 control ranges this drops the Unicode line and paragraph separators, which
// could break a one-line name.
bool Removed(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// U+200B and U+FEFF have no width: without them here, a name made only of such characters would
// look blank and still not become the guest name.
bool Space(char32_t c) {
    return c == U' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

std::u32string Trimmed(std::u32string s) {
    const auto first = std::find_if_not(s.begin(), s.end(), Space);
    // base() of the reverse search is the position just past the last character to keep. In a text
    // of spaces alone, first is the end and last the beginning, so the comparison below fails and
    // the result is empty.
    const auto last = std::find_if_not(s.rbegin(), s.rend(), Space).base();
    return first < last ? std::u32string(first, last) : std::u32string();
}

// Where a licence starts play: the stored level, and the mode it belongs to when it is a
// Career or Job level.
bool StartsLevel(int level) { return level >= 0 && level < 2 * kLevelsPerMode; }

}  // namespace

std::string DrivingLicenceManager::CleanName(std::string_view typed) {
    std::u32string kept;
    for (char32_t c : text::DecodeUtf8(typed))
        if (!Removed(c)) kept.push_back(c);
    kept = Trimmed(std::move(kept));
    // The cut can fall just after a space, so the shortened text is trimmed again: if the
    // sixteenth character is a space, fifteen at most remain. Cutting decoded code points never
    // splits a UTF-8 sequence.
    if (kept.size() > static_cast<std::size_t>(kMaxNameLength)) kept = Trimmed(kept.substr(0, kMaxNameLength));
    return kept.empty() ? std::string(kGuest) : text::EncodeUtf8(kept);
}

// The index is not checked here or in AddressArgs; SelectAvatar rejects values out of range before
// it calls them.
startup::TextArgs DrivingLicenceManager::IdArgs(int index) {
    return {startup::WordArg("id", std::string(kCards[static_cast<std::size_t>(index)].id))};
}

startup::TextArgs DrivingLicenceManager::AddressArgs(int index) {
    const CardDetails& card = kCards[static_cast<std::size_t>(index)];
    return {startup::NumberArg("house", card.house),
            startup::WordArg("street", std::string(card.street)),
            startup::WordArg("town", std::string(card.town)),
            startup::WordArg("eyes", std::string(card.eyes)),
            startup::WordArg("height", std::string(card.height)),
            startup::WordArg("class", std::string(card.licenceClass))};
}

void DrivingLicenceManager::Start() {
    if (Prefs::GetInt(PrefKeys::DrivingTest) == kIssued) {
        Show(avatarMainMenu, true);
        FillBadge();
    }
}

std::string DrivingLicenceManager::Typed() const {
    const InputField* field = inputField.get();
    return field ? field->text() : std::string();
}

void DrivingLicenceManager::ActivateLicensePanel() {
    Show(licensePanel, true);
    const std::string name = Prefs::GetString(PrefKeys::NameOfPlayer);
    if (InputField* field = inputField.get()) field->SetTextWithoutNotify(name);
    SetText(mainNameText, name);
}

void DrivingLicenceManager::SelectAvatar(int index) {
    if (index < 0 || index >= kAvatars) return;
    for (const auto& [label, args] : {std::pair{idText, IdArgs(index)}, std::pair{addressText, AddressArgs(index)}})
        if (Text* t = label.get())
            if (auto* words = t->GetComponent<startup::LocalizedText>()) words->SetArgs(args);
    Prefs::SetInt(PrefKeys::Avatar, index);
    // The card shows the name as typed; cleaning waits until Ok.
    SetText(mainNameText, Typed());
}

void DrivingLicenceManager::SelectAvatarImage(Button& btn) {
    Show(avatarMainMenu, true);
    const Image* picture = nullptr;
    for (const Image* image : btn.gameObject().GetComponentsInChildren<Image>(true))
        if (image->sprite) picture = image;  // the avatar picture, drawn over the button's face
    if (Image* card = avatarSprite.get(); card && picture) card->sprite = picture->sprite;
}

void DrivingLicenceManager::Ok() {
    const std::string name = CleanName(Typed());
    // Read before the state becomes issued below, since afterwards a first card could not be told
    // from an edit.
    const bool firstCard = Prefs::GetInt(PrefKeys::DrivingTest) == kOffered;
    if (firstCard || name != Prefs::GetString(PrefKeys::NameOfPlayer)) Prefs::SetString(PrefKeys::NameOfPlayer, name);
    Prefs::SetInt(PrefKeys::DrivingTest, kIssued);
    Show(avatarMainMenu, true);
    FillBadge();
    const int level = Prefs::GetInt(PrefKeys::NextLevelLic);
    MainMenuManager* menu = menuScript.get();
    // Without a menu manager, or with a stored level outside Career and Job, a first card is still
    // issued but only the panel closes.
    if (firstCard && menu && StartsLevel(level)) {
        // The level that was waiting when the licence was offered, in its own mode.
        PlayerPrefManager::SetLevel(level);
        PlayerPrefManager::SetMode(LevelInMode(level).mode);
        menu->LoadFirstTime();
        return;
    }
    Show(licensePanel, false);
}

void DrivingLicenceManager::FillBadge() {
    if (Image* badge = avatarAtMainMenuPanel.get()) {
        badge->gameObject().SetActive(true);
        if (!avatarSprites.empty())
            badge->sprite = avatarSprites[static_cast<std::size_t>(
                Prefs::GetIndex(PrefKeys::Avatar, static_cast<int>(avatarSprites.size())))];
    }
    SetText(nameAtMainMenu, Prefs::GetString(PrefKeys::NameOfPlayer));
}

}  // namespace cabbie
