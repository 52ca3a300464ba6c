#pragma once
// Every key the game keeps in the progress store, in one place. Fixed keys are constants;
// families are built by appending decimal numbers (no leading zeros, no separator) to a
// literal prefix. The comment after each key gives its type when it is not an int.
#include <string>
#include <string_view>

namespace cabbie::PrefKeys {

using Key = std::string_view;

// Coins.
inline constexpr Key Cash = "Cash";

// Progress, modes and levels.
inline constexpr Key Mode = "Mode";
inline constexpr Key Level = "Level";
inline constexpr Key LevelStunt = "LevelStunt";
inline constexpr Key LevelDoneCareer = "LevelDoneCareer";
inline constexpr Key LevelDoneJob = "LevelDoneJob";
inline constexpr Key LevelDoneStunt = "LevelDoneStunt";
inline constexpr Key CarSpawnCounter = "CarSpawnCounter";
inline constexpr Key LevelCounterFreeMode = "LevelCounterFreeMode";
inline constexpr Key RankCounter = "RankCounter";
inline constexpr Key RankThreshold = "RankThreshold";
inline constexpr Key Rank = "Rank";
inline constexpr Key HitAchievement = "HitAchievement";
inline constexpr Key TotalDistance = "totalDistance";  // float, miles
inline constexpr Key Unlock2ndCarRun = "Unlock2ndCarRun";
inline constexpr Key SetCamera = "SetCamera";

// Tutorial and hint flags.
inline constexpr Key HandTutorial = "HandTutorial";
inline constexpr Key MapTutorial = "MapTutorial";
inline constexpr Key TimerTutorial = "TimerTutorial";
inline constexpr Key ControlsTutorial = "ControlsTutorial";
inline constexpr Key HandOnNext = "HandOnNext";
inline constexpr Key MysteryBoxHand = "MysteryBoxHand";
inline constexpr Key OpenWrldTut = "OpenWrldTut";
inline constexpr Key ModesPanelOn = "ModesPanelOn";
inline constexpr Key JobModeUnLock = "JobModeUnLock";
inline constexpr Key FreeModeUnLock = "FreeModeUnLock";
inline constexpr Key OpenModeUnLock = "OpenModeUnLock";
inline constexpr Key StuntModeUnLock = "StuntModeUnLock";

// Driving licence.
inline constexpr Key DrivingTest = "DrivingTest";
inline constexpr Key NextLevelLic = "NextLevelLic";
inline constexpr Key Avatar = "Avatar";
inline constexpr Key NameOfPlayer = "NameOfPlayer";  // string
inline constexpr Key CheckTestForAchievement = "CheckTestForAchievement";

// Cars and garage.
inline constexpr Key UnlockCar = "UnlockCar";
inline constexpr Key UnlockAllCars = "UnlockAllCars";
inline constexpr Key Car = "Car";
inline constexpr Key CheckTemporary = "CheckTemporary";
inline constexpr Key ShowUnlockCarMsg = "ShowUnlockCarMsg";
inline constexpr Key VideoWatchedPaint = "VideoWatchedPaint";
inline constexpr Key NPTextDB = "NPTextDB";  // string
inline constexpr Key FirstNmPDB = "FirstNmPDB";
inline constexpr Key FirstSusDB = "FirstSusDB";
inline constexpr Key EnvironmentLighting = "EnvironmentLighting";
inline constexpr Key WeatherLock = "WeatherLock";

// Rewards.
inline constexpr Key RewardBoxes = "RewardBoxes";
// Boxes a daily reward granted that the chest has not opened yet.
inline constexpr Key DailyBoxesWaiting = "DailyBoxesWaiting";
inline constexpr Key DailyReward = "DailyReward";
inline constexpr Key PlayerDate = "PlayerDate";  // string, date and time
inline constexpr Key FTime = "FTime";
inline constexpr Key FreeW1 = "FreeW1";
inline constexpr Key Watchdb = "Watchdb";
inline constexpr Key RewardWacthedFreeCoins = "RewardWacthedFreeCoins";
inline constexpr Key VideoSavedDate = "VideoSavedDate";  // string, date and time
inline constexpr Key SavedDate = "SavedDate";            // string, date and time
inline constexpr Key RewardAvailabe = "RewardAvailabe";

// Achievements: 0 not earned, 1 earned and unclaimed, 2 claimed.
inline constexpr Key Career2Cleared = "Career2Cleared";
inline constexpr Key Career5Cleared = "Career5Cleared";
inline constexpr Key ClearCareerMode = "ClearCareerMode";
inline constexpr Key Job3Cleared = "Job3Cleared";
inline constexpr Key Job8Cleared = "Job8Cleared";
inline constexpr Key ClearJobMode = "ClearJobMode";
inline constexpr Key Stunt5Cleared = "Stunt5Cleared";
inline constexpr Key ClearStuntMode = "ClearStuntMode";
inline constexpr Key ThreeLevelsWithOutHit = "3LevelsWithOutHit";
inline constexpr Key ThreeRidesInFreeMode = "3RidesInFreeMode";
inline constexpr Key DrivenFor50Miles = "DrivenFor50Miles";
inline constexpr Key DrivenFor100Miles = "DrivenFor100Miles";
inline constexpr Key Test2Cleared = "Test2Cleared";
inline constexpr Key Test5Cleared = "Test5Cleared";
inline constexpr Key UnlockAllCarsAchievement = "UnlockAllCarsAchievement";
inline constexpr Key UnlockAtlesCab = "UnlockAtlesCab";
inline constexpr Key UnlockRoadStarCab = "UnlockRoadStarCab";

// Settings, device facts and services.
inline constexpr Key Controls = "Controls";
inline constexpr Key ControlSet = "ControlSet";
inline constexpr Key CntrlDB = "CntrlDB";
inline constexpr Key Sound = "Sound";
inline constexpr Key Vibration = "Vibration";
inline constexpr Key Graphics = "Graphics";
inline constexpr Key SystemMemory = "SystemMemory";
inline constexpr Key LowerDvc = "LowerDvc";
inline constexpr Key TallyhubDB = "TallyhubDB";
inline constexpr Key ExceptionalDevice = "ExceptionalDevice";
inline constexpr Key CheckOnceDB1 = "CheckOnceDB1";
inline constexpr Key PServicesDB = "PServicesDB";
inline constexpr Key Npa = "npa";
inline constexpr Key LanguageSet = "LanguageSet";
inline constexpr Key LanguageSetOnce = "LanguageSetOnce";
inline constexpr Key LanguageCounter = "LanguageCounter";
inline constexpr Key SetCounter = "SetCounter";
inline constexpr Key CountrySet = "CountrySet";
inline constexpr Key SelectedCountry = "SelectedCountry";
inline constexpr Key PlyrCountryDB = "PlyrCountryDB";  // string
inline constexpr Key GameRated = "GameRated";
inline constexpr Key AdScreenShow = "AdScreenShow";

// Families.
std::string Unlock(int car);                         // car owned
std::string Counter(int car);                        // cards collected, 0-5
std::string CarCardsCounter(int car, int card);      // that card collected
std::string Paint(int car, int paint);               // paint owned
std::string PaintApplied(int car);
std::string RimColor(int car, int colour);
std::string RimColorApplied(int car);
std::string WindowColor(int car, int colour);
std::string WindowColorApplied(int car);
std::string NmPCar(int car);                         // plate design on the car
std::string CarNumberP(int car, int design);         // plate design owned: "Car" + car + "NumberP" + design
std::string NpFontC(int design);                     // string, RRGGBB
std::string FSCar(int car);                          // float, front suspension distance
std::string RSCar(int car);                          // float, rear suspension distance
std::string SCCar(int car);                          // float, camber
std::string CrossPromo(int button);

// The four performance upgrades share one key pattern, with the part's name in it twice.
enum class Upgrade { Engine, Brake, Exhaust, AirIntake };
std::string_view UpgradeName(Upgrade part);                   // "Engine", "Brake", ...
std::string UpgradeInstalled(Upgrade part, int car);          // "Crnt" + part + "Car" + car
std::string UpgradeBar(Upgrade part, int car);                // float: part + "DbCar" + car
std::string UpgradeBought(Upgrade part, int car, int level);  // part + "DbCar" + car + part + "No" + level
std::string UpgradeLevelBar(Upgrade part, int car, int level);  // float: ... + part + "Nom" + level

}  // namespace cabbie::PrefKeys
