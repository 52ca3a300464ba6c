#pragma once
// The text sizes of the screens, in canvas units of the 1080-unit-tall reference screen. All
// screen text is the bold face; a few long descriptions use the regular one.
namespace cabbie::ui::text {

inline constexpr int kGameTitle = 170;
inline constexpr int kLoadingTitle = 100;
inline constexpr int kPanelTitle = 80;   // the title of a full panel (results, pause, boxes)
inline constexpr int kPageTitle = 76;    // the title of a menu page
inline constexpr int kDialogTitle = 62;  // the title of a small dialog card
inline constexpr int kBody = 42;         // a dialog's line of explanation
inline constexpr int kLine = 44;         // one-line banners and result rows
inline constexpr int kCaption = 38;
inline constexpr int kSmall = 32;
inline constexpr int kButtonMax = 54;  // a button label's largest size; smaller on short buttons
inline constexpr int kFitMin = 22;     // a long label in another language shrinks down to this

}  // namespace cabbie::ui::text
