// Every screen field the level and its companions read is filled, and each sits on the layer
// the level switches it with.
#include <set>

#include "content/levelui/LevelUiTexts.h"
#include "engine/ui/Text.h"
#include "game/level/ControlsManager.h"
#include "game/level/HUDFPS.h"
#include "game/level/TutorialManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "tests/content/levelui/LevelUiFixture.h"

namespace cabbie::levelui::test {
namespace {

// Panels stands for CanvasUI and Driving for Canvas_controls; Fields::Under makes the translation.
enum class Layer { Panels, Driving };

// A field of the level controller, or of one of the parts on its object.
template <auto Field>
auto OnLevel(GameManager& g) { return g.*Field; }
// Calls the part's accessor first and then reads the member from what it returns. Turning the
// members into template arguments gives each field a plain function of one signature, so fields of
// different classes fit into one table of function pointers.
template <auto Part, auto Field>
auto OnPart(GameManager& g) { return (g.*Part)().*Field; }

struct ObjectField {
    // Printed when a check fails, as the pointer itself says nothing about which field it reads.
    const char* name;
    // Reads the field when it is called, from the manager passed in, so the table can be constant
    // although the level is rebuilt for each test.
    Ref<GameObject> (*field)(GameManager&);
    Layer layer;
};

// A field is checked only if it has a row here, so a new screen field needs one, with the layer
// that is switched on when the field is used.
constexpr ObjectField kObjectFields[] = {
    {"controls", &OnLevel<&GameManager::controls>, Layer::Driving},
    {"startMessageAndCallPanel", &OnLevel<&GameManager::startMessageAndCallPanel>, Layer::Driving},
    {"MidAndCompleteMessagePanel", &OnLevel<&GameManager::MidAndCompleteMessagePanel>, Layer::Driving},
    {"AiMessagePanel", &OnLevel<&GameManager::AiMessagePanel>, Layer::Driving},
    {"revivalPanel", &OnPart<&GameManager::resultPanels, &LevelResultPanels::revivalPanel>, Layer::Panels},
    {"notEnoughCash", &OnPart<&GameManager::resultPanels, &LevelResultPanels::notEnoughCash>, Layer::Panels},
    {"levelCompletePanel", &OnPart<&GameManager::resultPanels, &LevelResultPanels::levelCompletePanel>, Layer::Panels},
    {"levelFailedPanel", &OnPart<&GameManager::resultPanels, &LevelResultPanels::levelFailedPanel>, Layer::Panels},
    {"miniMap", &OnLevel<&GameManager::miniMap>, Layer::Driving},
    {"miniMapPlane", &OnLevel<&GameManager::miniMapPlane>, Layer::Driving},
    {"pauseBtn", &OnLevel<&GameManager::pauseBtn>, Layer::Driving},
    {"cameraBtn", &OnLevel<&GameManager::cameraBtn>, Layer::Driving},
    {"ResetButton", &OnLevel<&GameManager::ResetButton>, Layer::Driving},
    {"seatBeltBtn", &OnLevel<&GameManager::seatBeltBtn>, Layer::Driving},
    {"timerObject", &OnPart<&GameManager::levelTimer, &LevelTimer::timerObject>, Layer::Driving},
    {"loadingPanel", &OnLevel<&GameManager::loadingPanel>, Layer::Panels},
    {"drivingTestPassedPanel", &OnPart<&GameManager::resultPanels, &LevelResultPanels::drivingTestPassedPanel>, Layer::Panels},
    {"handAnimator", &OnLevel<&GameManager::handAnimator>, Layer::Driving},
    {"handAnimatorOnNext", &OnPart<&GameManager::resultPanels, &LevelResultPanels::handAnimatorOnNext>, Layer::Panels},
    {"videoNotAvailablePanel", &OnPart<&GameManager::resultPanels, &LevelResultPanels::videoNotAvailablePanel>, Layer::Panels},
    {"newCarUnlockPanel", &OnPart<&GameManager::resultPanels, &LevelResultPanels::newCarUnlockPanel>, Layer::Panels},
    {"mobileDrageButton", &OnLevel<&GameManager::mobileDrageButton>, Layer::Driving},
    {"gamePlayAllUi", &OnLevel<&GameManager::gamePlayAllUi>, Layer::Driving},
    {"rankUpPanel", &OnPart<&GameManager::resultPanels, &LevelResultPanels::rankUpPanel>, Layer::Panels},
    {"adLoadingPanel", &OnLevel<&GameManager::adLoadingPanel>, Layer::Panels},
    {"warningMessageObject", &OnLevel<&GameManager::warningMessageObject>, Layer::Driving},
    {"crackEffect", &OnLevel<&GameManager::crackEffect>, Layer::Driving},
    {"wrongParkingSign", &OnLevel<&GameManager::wrongParkingSign>, Layer::Driving},
    {"wrongParkingSign2", &OnLevel<&GameManager::wrongParkingSign2>, Layer::Driving},
    {"nextPickPointMessage", &OnLevel<&GameManager::nextPickPointMessage>, Layer::Driving},
    {"aiFirstMessage", &OnLevel<&GameManager::aiFirstMessage>, Layer::Driving},
    {"aiSecondMessage", &OnLevel<&GameManager::aiSecondMessage>, Layer::Driving},
};

// Like ObjectField, but for labels. The field refers to a Text component, so the test goes through
// its gameObject() to find the layer.
struct TextField {
    const char* name;
    Ref<Text> (*field)(GameManager&);
    Layer layer;
};

// coinsText is the one payout label on the driving layer, since the coins are counted during the
// drive; the other payout labels belong to the result screen.
constexpr TextField kTextFields[] = {
    {"timerText", &OnPart<&GameManager::levelTimer, &LevelTimer::timerText>, Layer::Driving},
    {"coinsText", &OnPart<&GameManager::payout, &LevelPayout::coinsText>, Layer::Driving},
    {"loadingText", &OnLevel<&GameManager::loadingText>, Layer::Panels},
    {"rewardCashText", &OnPart<&GameManager::payout, &LevelPayout::rewardCashText>, Layer::Panels},
    {"timebonusText", &OnPart<&GameManager::payout, &LevelPayout::timebonusText>, Layer::Panels},
    {"moodBonusText", &OnPart<&GameManager::payout, &LevelPayout::moodBonusText>, Layer::Panels},
    {"penalityText", &OnPart<&GameManager::payout, &LevelPayout::penalityText>, Layer::Panels},
    {"totalCashText", &OnPart<&GameManager::payout, &LevelPayout::totalCashText>, Layer::Panels},
    {"totalCoinsEffect", &OnPart<&GameManager::payout, &LevelPayout::totalCoinsEffect>, Layer::Panels},
    {"warningMessage", &OnLevel<&GameManager::warningMessage>, Layer::Driving},
};

class Fields : public LevelUiTest {
protected:
    // Passes false, unlike the other fixtures, and does not call Driving(), so the tests below see
    // the fields as the build leaves them.
    void SetUp() override { BuildLevel(false); }
    // Climbs from the object through its parents until it meets the canvas or runs out of parents.
    // The object itself is included, so a canvas counts as being under itself. Canvases are
    // compared by address, not by name.
    bool Under(const GameObject& g, Layer layer) const {
        const GameObject* canvas = layer == Layer::Panels ? gm->CanvasUI.get() : gm->Canvas_controls.get();
        for (const Transform* t = &g.transform(); t; t = t->parent())
            if (&t->gameObject() == canvas) return true;
        return false;
    }
};

TEST_F(Fields, EveryPanelButtonAndLabelOfTheLevelIsFilledOnItsLayer) {
    // Both canvases must exist first: Under compares against them, and with an empty one each
    // lookup on that layer would fail for the wrong reason.
    ASSERT_TRUE(gm->CanvasUI);
    ASSERT_TRUE(gm->Canvas_controls);
    // The names matter because the button tests click by paths that begin with them.
    EXPECT_EQ(gm->CanvasUI->name(), "CanvasUI");
    EXPECT_EQ(gm->Canvas_controls->name(), "Canvas_controls");
    for (const ObjectField& f : kObjectFields) {
        const GameObject* g = f.field(*gm).get();
        // An empty field stops the test, as it would be dereferenced next. A wrong layer is
        // recorded and the loop goes on, so one run lists them all.
        ASSERT_NE(g, nullptr) << f.name;
        EXPECT_TRUE(Under(*g, f.layer)) << f.name << " is on the wrong layer";
    }
    for (const TextField& f : kTextFields) {
        const Text* t = f.field(*gm).get();
        ASSERT_NE(t, nullptr) << f.name;
        EXPECT_TRUE(Under(t->gameObject(), f.layer)) << f.name << " is on the wrong layer";
    }
}

TEST_F(Fields, ArraysHoldOneEntryPerHitMessageAndLevel) {
    ASSERT_EQ(gm->lives.size(), static_cast<std::size_t>(GameManager::kHitsAllowed));
    // Entries 0 to 19 belong to single levels and entry 20 is shared by the Job levels, which
    // start at 20; that makes 21.
    ASSERT_EQ(gm->levelStartMessage.size(), 21u);
    ASSERT_EQ(gm->levelCompleteMessage.size(), 3u);
    // A set drops repeated texts, so a size of 21 at the end proves that no two messages are the
    // same.
    std::set<std::string> starts;
    for (std::size_t i = 0; i < gm->levelStartMessage.size(); ++i) {
        const GameObject* g = gm->levelStartMessage[i].get();
        ASSERT_NE(g, nullptr) << "start message " << i;
        const Text* t = g->GetComponent<Text>();
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(g->activeSelf()) << "the level shows its own message";
        starts.insert(t->text);
    }
    EXPECT_EQ(starts.size(), 21u) << "every level has its own start message";
    // hit is tested before it is used, so an empty entry fails the check instead of being
    // dereferenced.
    for (const auto& hit : gm->lives) EXPECT_TRUE(hit && hit->activeSelf()) << "every hit icon shows at the start";
    for (const auto& m : gm->levelCompleteMessage) ASSERT_TRUE(m);
}

TEST_F(Fields, CompanionsAreFilledToo) {
    TutorialManager* tutorials = built.tutorials.get();
    ASSERT_NE(tutorials, nullptr);
    EXPECT_TRUE(tutorials->tutorialPanelForMap);
    EXPECT_TRUE(tutorials->tutorialPanelForTimer);
    ControlsManager* controls = built.controls.get();
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->controlsPanel);
    // Five schemes, 0 to 4, appear in two places: the pause screen and the choice panel at the
    // start. Both arrays use the scheme number as index.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(controls->controlButtons[i]) << "pause screen scheme " << i;
        EXPECT_TRUE(controls->buttonsInStart[i]) << "choice panel scheme " << i;
    }
    EXPECT_TRUE(controls->Keyboard);
    EXPECT_TRUE(controls->keyBoardInStart);
    EXPECT_TRUE(controls->highlighter && controls->normal);
    ASSERT_TRUE(built.fps);
    EXPECT_TRUE(built.fps->_fpsText);
    MysteryBoxManager* boxes = built.boxes.get();
    ASSERT_NE(boxes, nullptr);
    // The level and the box manager refer to each other, and both directions have to be filled
    // with this very pair.
    EXPECT_EQ(gm->mysteryBoxInstance.get(), boxes);
    EXPECT_EQ(boxes->gameManagerInstance.get(), gm);
    for (const Ref<GameObject>* g : {&boxes->rewardBoxPanel, &boxes->rewardBoxBg, &boxes->tapToOpen,
                                     &boxes->tapToOpenHand, &boxes->animatedCoinRank, &boxes->carUnlockedTextObject,
                                     &boxes->newCarUnlockedEffect, &boxes->animatedCoinsFinalSet,
                                     &boxes->NewModeUnlockedPanel})
        EXPECT_TRUE(*g);
    EXPECT_TRUE(boxes->avatarImage && boxes->playerNameText && boxes->rankText);
    EXPECT_EQ(boxes->avatarSprites.size(), 5u) << "one picture per licence avatar";
    // Compared by address: the box screen must write into the payout's own labels. A second label
    // that merely looked the same would leave the shown totals unchanged.
    EXPECT_EQ(boxes->coinsTextGamePlay.get(), gm->payout().coinsText.get());
    EXPECT_EQ(boxes->totalCoinsTextGamePlay.get(), gm->payout().totalCashText.get());
    // Read by box number, 1..10.
    ASSERT_EQ(boxes->prizes.size(), static_cast<std::size_t>(MysteryBoxManager::kMaxBoxes) + 1);
    for (int k = 1; k <= MysteryBoxManager::kMaxBoxes; ++k) EXPECT_TRUE(boxes->prizes[static_cast<std::size_t>(k)]) << k;
    // Both are read by car number, 1..9.
    ASSERT_EQ(boxes->allCarImages.size(), static_cast<std::size_t>(GameManager::kCars));
    ASSERT_EQ(boxes->carCard.size(), static_cast<std::size_t>(GameManager::kCars));
    // Starts at 1, as entry 0 belongs to no car that is looked up here. The size is kCars, so the
    // last index is kCars - 1.
    for (int car = 1; car < GameManager::kCars; ++car) {
        const GameObject* picture = boxes->allCarImages[static_cast<std::size_t>(car)].get();
        ASSERT_NE(picture, nullptr);
        // The name ties the picture to its index, so a list shifted by one fails here although
        // none of its entries is empty.
        EXPECT_EQ(picture->name(), "Car" + std::to_string(car));
        EXPECT_TRUE(boxes->carCard[static_cast<std::size_t>(car)]);
    }
}

TEST_F(Fields, TheMiniMapCameraIsTaggedAndDrawsIntoTheShownTexture) {
    GameObject* tagged = GameObject::FindWithTag("MiniMapCamera");
    ASSERT_NE(tagged, nullptr);
    ASSERT_TRUE(built.miniMapCamera);
    // The camera found by its tag must be the one the build reports, not another object carrying
    // the same tag.
    EXPECT_EQ(&built.miniMapCamera->gameObject(), tagged);
    EXPECT_TRUE(built.miniMapCamera->orthographic);
    ASSERT_TRUE(built.miniMapTexture);
    // Together with the last check this closes the chain: the camera draws into the texture, and
    // the plane's sprite shows that same texture's image. A break at either end would leave a map
    // that does not follow the drive.
    EXPECT_EQ(built.miniMapCamera->targetTexture, built.miniMapTexture);
    const auto* plane = gm->miniMapPlane->GetComponent<Image>();
    ASSERT_NE(plane, nullptr);
    ASSERT_TRUE(plane->sprite);
    EXPECT_EQ(plane->sprite->texture, built.miniMapTexture->uiImage());
}

// Needs no level: the word table is read directly, so this is a plain TEST without the fixture.
TEST(Words, EveryEntryHasAUniqueKeyAndEnglishText) {
    std::set<std::string_view> keys;
    for (const UiWords& w : AllWords()) {
        // insert reports false in second when the key is already in the set, which is how a
        // duplicate is found.
        EXPECT_TRUE(keys.insert(w.key).second) << "duplicate key " << w.key;
        EXPECT_FALSE(w.english.empty()) << w.key;
        EXPECT_LE(w.english.size(), 70u) << w.key << " is too long for a phone screen";
    }
    for (int i = 0; i < kStartMessages; ++i) EXPECT_FALSE(StartMessage(i).empty()) << i;
    // Two indices from the Job range, 20 and 35, must give the same text. This is why the level's
    // message array can stop at 21 entries.
    EXPECT_EQ(StartMessage(20), StartMessage(35)) << "every Job level shares one message";
    for (int i = 0; i < kCompletionMessages; ++i) EXPECT_FALSE(CompletionMessage(i).empty()) << i;
    // An unknown key comes back as its own text, so a missing entry shows up on screen as the key
    // instead of as an empty label.
    EXPECT_EQ(Words("no.such.key"), "no.such.key");
}

}  // namespace
}  // namespace cabbie::levelui::test
