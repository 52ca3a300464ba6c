#pragma once
// The driving-licence card of the main menu: the player types a name and picks one of five
// avatars, each with its own printed details (an identifier line and an address block).
// Confirming the first card (the licence was offered, "DrivingTest" 1) issues the licence and
// starts the level that was waiting ("NextLevelLic") in the mode it belongs to; later the
// card can be edited. Once issued, the main menu's badge shows the avatar and the name.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/startup/TextArgs.h"

namespace cabbie {

class Button;
class Image;
class InputField;
class MainMenuManager;
class Sprite;
class Text;

class DrivingLicenceManager : public Component {
public:
    // What a card prints for an avatar. Names are the card's own (streets and towns of the
    // game's world) and stay as they are in every language.
    struct CardDetails {
        std::string_view id;  // the identifier's digits
        int house;
        std::string_view street, town;
        std::string_view eyes;    // two-letter eye colour
        std::string_view height;  // feet.inches as printed: 5.10 is five foot ten
        std::string_view licenceClass;
    };
    static constexpr int kAvatars = 5;
    static const std::array<CardDetails, kAvatars> kCards;
    static constexpr int kMaxNameLength = 16;  // characters (code points)
    static constexpr std::string_view kGuest = "Guest";
    static constexpr int kOffered = 1, kIssued = 2;

    Ref<GameObject> licensePanel;
    std::vector<std::shared_ptr<const Sprite>> avatarSprites;  // by "Avatar"
    Ref<GameObject> avatarMainMenu;
    Ref<InputField> inputField;
    Ref<Text> nameAtMainMenu, mainNameText;
    // Carry the card's texts in the game language: their slots are filled from kCards.
    Ref<Text> idText, addressText;
    Ref<Image> avatarSprite, avatarAtMainMenuPanel;
    Ref<MainMenuManager> menuScript;

    void ActivateLicensePanel();
    void SelectAvatar(int index);
    void SelectAvatarImage(Button& btn);
    void Ok();

    // The name as it is kept: control characters removed, spaces trimmed from both ends, at
    // most kMaxNameLength characters; nothing left reads as "Guest".
    static std::string CleanName(std::string_view typed);
    // The slots of the card's identifier line ({id}) and address block ({house}, {street},
    // {town}, {eyes}, {height}, {class}) for avatar `index` (0..kAvatars-1).
    static startup::TextArgs IdArgs(int index);
    static startup::TextArgs AddressArgs(int index);

    void Start() override;

private:
    void FillBadge();
    std::string Typed() const;
};

}  // namespace cabbie
