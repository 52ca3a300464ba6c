#pragma once
// The screens' pictures drawn in code, shared by the menu and the level: the coin, steering
// arrows, flat faces, the licence avatars, car cards and the cracked windscreen.
#include <memory>

#include "engine/core/Bitmap.h"
#include "engine/core/Math.h"

namespace cabbie::ui {

std::shared_ptr<const Bitmap> CoinIcon();
// A white arrow pointing left or right, on transparent.
std::shared_ptr<const Bitmap> ArrowPicture(bool right);
// A white telephone handset on transparent: the incoming call.
std::shared_ptr<const Bitmap> PhonePicture();
// One colour all over: a face sprite for buttons that swap faces.
std::shared_ptr<const Bitmap> FlatPicture(Vector4 colour);
// Licence avatar `index` (0..kAvatars-1): a face on a coloured disc.
inline constexpr int kAvatars = 5;
std::shared_ptr<const Bitmap> AvatarPicture(int index);
// A car in side view on a light card, in its paint colour.
std::shared_ptr<const Bitmap> CarCardPicture(Vector4 paint);
// The pictures of the achievements screen, each on a dark disc: a chequered flag (levels), a
// cup (a whole mode), a briefcase (jobs), a ramp (stunts), a taxi sign (fares), a shield (no
// hits), a ticked sheet (theory tests), a road (miles) and a key (every car).
enum class AchievementIcon { Flag, Cup, Briefcase, Ramp, TaxiSign, Shield, TestSheet, Road, Key };
std::shared_ptr<const Bitmap> AchievementPicture(AchievementIcon icon);
// White cracks spreading from one impact, on transparent, laid over the whole screen.
std::shared_ptr<const Bitmap> CrackPicture();

}  // namespace cabbie::ui
