#pragma once
// The game's colours in one place. The shared accents are sRGB hex as an artist picks them and
// are taken by the generated art (content/art/Palette.h) as well as by the screens; the screen
// colours below are built from them. Taxi yellow against cool greys; magenta, which stays
// distinct for red-green colour blindness, marks stops, the route and the second action of a
// panel; gold is money.
#include "engine/core/Math.h"

namespace cabbie::palette {

inline constexpr unsigned kTaxiYellow = 0xF5C518;
inline constexpr unsigned kAccentMagenta = 0xD81B9A;
inline constexpr unsigned kCoinGold = 0xF2B632;        // the coins lying in the city
inline constexpr unsigned kCoinGoldBright = 0xFFCC33;  // coins and amounts on screen: brighter, to read on dark panels
inline constexpr unsigned kTeal = 0x1A99A6;            // glass, and the third colour of mode bars and avatars
inline constexpr unsigned kWindowLit = 0xFFE3A0;
inline constexpr unsigned kRivalViolet = 0x8A4FD0;     // the rival taxi of Job levels, in the street and on the map

}  // namespace cabbie::palette

namespace cabbie::ui {

// An sRGB hex colour as a widget colour.
constexpr Vector4 Colour(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}
constexpr Vector4 WithAlpha(Vector4 c, float alpha) { return {c.x, c.y, c.z, alpha}; }

// Accents.
inline constexpr Vector4 kYellow = Colour(palette::kTaxiYellow);
inline constexpr Vector4 kMagenta = Colour(palette::kAccentMagenta);
inline constexpr Vector4 kRivalTaxi = Colour(palette::kRivalViolet);
inline constexpr Vector4 kGold = Colour(palette::kCoinGoldBright);
inline constexpr Vector4 kTeal = Colour(palette::kTeal);
inline constexpr Vector4 kAqua{0.20f, 0.72f, 0.75f, 1.0f};  // lighter than teal, for a bar on a dark card

// Surfaces.
inline constexpr Vector4 kPanel{0.07f, 0.08f, 0.10f, 0.78f};         // dark translucent panels over the game
inline constexpr Vector4 kCard{0.09f, 0.10f, 0.13f, 1.0f};           // a dialog card: opaque, nothing behind reads through
inline constexpr Vector4 kButton{0.16f, 0.18f, 0.22f, 0.92f};        // a plain button's face
inline constexpr Vector4 kYellowButton = WithAlpha(kYellow, 0.96f);  // the one thing to press on a panel
inline constexpr Vector4 kShade{0.03f, 0.04f, 0.08f, 0.45f};         // night-blue veil over bright pictures and locks
inline constexpr Vector4 kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};         // behind a modal panel
inline constexpr Vector4 kTrack{1.0f, 1.0f, 1.0f, 0.12f};            // the empty part of a bar
inline constexpr Vector4 kGlow = WithAlpha(kGold, 0.25f);            // the halo of a prize
inline constexpr Vector4 kOwned{0.16f, 0.45f, 0.30f, 0.9f};          // a badge saying "yours"
inline constexpr Vector4 kRival{0.45f, 0.05f, 0.30f, 0.88f};         // messages of the rival taxi
inline constexpr Vector4 kWarning{0.80f, 0.35f, 0.05f, 0.95f};
inline constexpr Vector4 kGreenButton{0.20f, 0.62f, 0.45f, 0.96f};  // healing, and the open world's card
inline constexpr Vector4 kWrongButton{0.78f, 0.18f, 0.20f, 0.96f};  // a wrong answer
inline constexpr Vector4 kLoadingScreen{0.05f, 0.06f, 0.08f, 1.0f};  // opaque: nothing of the scene shows through
inline constexpr Vector4 kStickBase = WithAlpha(kPanel, 0.6f);        // the touch stick's base, the road seen through it
inline constexpr Vector4 kClear{0.0f, 0.0f, 0.0f, 0.0f};              // a surface that only catches touches
inline constexpr Vector4 kMiniMapGround{0.13f, 0.14f, 0.16f, 1.0f};   // the minimap where no road is drawn

// The hit-points bar: a dark red track and a bright red fill.
inline constexpr Vector4 kHealthTrack{0.2f, 0.05f, 0.05f, 0.9f};
inline constexpr Vector4 kHealthFill{0.86f, 0.16f, 0.18f, 1.0f};

// Text.
inline constexpr Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 kGreen{0.35f, 0.85f, 0.40f, 1.0f};  // today's caption, a right answer
inline constexpr Vector4 kGrey{0.55f, 0.58f, 0.63f, 1.0f};  // captions and quiet lines
inline constexpr Vector4 kDark{0.05f, 0.05f, 0.07f, 1.0f};  // ink on yellow and light faces

// The five modes' cards, in mode order (Career, Job, Open World, Free Ride, Stunt).
inline constexpr Vector4 kModeColours[5] = {kYellowButton,
                                            WithAlpha(kMagenta, 0.96f),
                                            kGreenButton,
                                            {0.23f, 0.43f, 0.80f, 0.96f},
                                            {0.90f, 0.42f, 0.12f, 0.96f}};
// The paint of each car's card, by car number (0..9).
inline constexpr Vector4 kCarCardPaints[10] = {kYellow,
                                               {0.95f, 0.55f, 0.10f, 1},
                                               {0.20f, 0.45f, 0.85f, 1},
                                               {0.35f, 0.55f, 0.30f, 1},
                                               {0.85f, 0.20f, 0.20f, 1},
                                               {0.25f, 0.25f, 0.32f, 1},
                                               {0.55f, 0.30f, 0.75f, 1},
                                               kTeal,
                                               kMagenta,
                                               {0.10f, 0.10f, 0.12f, 1}};
// The disc behind each licence avatar.
inline constexpr Vector4 kAvatarBackgrounds[5] = {
    kYellow, kMagenta, kTeal, {0.35f, 0.55f, 0.30f, 1}, {0.55f, 0.30f, 0.75f, 1}};

}  // namespace cabbie::ui
