#pragma once
// The menu's pictures, drawn in code in the game's palette: the city skyline behind the menu
// pages, the faces of level buttons, the padlock, the video badge, the empty card slot, the
// weather icons and the flags of the country picker (simple stripes, crosses and discs).
#include <memory>

#include "engine/core/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace cabbie::menu {

std::shared_ptr<const Bitmap> SkylinePicture();
// An open level (light grey) or the next level to play (taxi yellow), top-lit.
std::shared_ptr<const Bitmap> LevelFacePicture(bool highlighted);
std::shared_ptr<const Bitmap> PadlockPicture();
// A wooden chest with brass bands: a mystery box.
std::shared_ptr<const Bitmap> ChestPicture();
// A magenta disc with a white play triangle.
std::shared_ptr<const Bitmap> VideoBadgePicture();
// A card not yet found: a grey card with a question mark.
std::shared_ptr<const Bitmap> EmptyCardPicture();
std::shared_ptr<const Bitmap> SunPicture();
std::shared_ptr<const Bitmap> RainPicture();
// Flag of country `index` (0..kCountries-1), 3:2.
std::shared_ptr<const Bitmap> FlagPicture(int index);
// Flag of game language `language` ("LanguageSet", 0..12), 3:2.
std::shared_ptr<const Bitmap> LanguageFlagPicture(int language);

std::shared_ptr<const Sprite> MakeSprite(const char* name, std::shared_ptr<const Bitmap> picture);

}  // namespace cabbie::menu
