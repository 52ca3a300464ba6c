#pragma once
// The game's UI kit in one include: palette, text sizes, widgets and panels, buttons, hold
// buttons, dialogs, coin chips and count-ups, prize rows and the shared pictures. Every screen
// (menu, level, garage and what comes later) is built from these; see docs/ui.md.
#include "game/ui/Buttons.h"
#include "game/ui/CentredRow.h"
#include "game/ui/CoinChip.h"
#include "game/ui/CoinCountUp.h"
#include "game/ui/CountUp.h"
#include "game/ui/Dialog.h"
#include "game/ui/HoldButton.h"
#include "game/ui/Palette.h"
#include "game/ui/PrizeRow.h"
#include "game/ui/TextSizes.h"
#include "game/ui/TouchStick.h"
#include "game/ui/UiPictures.h"
#include "game/ui/Widgets.h"
