// Every screen field the level and its companions read is filled, and each sits on the layer
// the level switches it with.
#include <set>

#include "content/levelui/LevelUiTexts.h"
#include "engine/ui/Text.h"
#include "game/level/ControlsManager.h"
#include "game/level/HUDFPS.h"
#include "game/level/TutorialManager.h"
#include "game/rewards/MysteryBoxManager.h"
#include "tests/levelui/LevelUiFixture.h"

namespace cabbie::levelui::test {
namespace {

// Two tables pair a field name with a pointer to a GameManager member and the canvas that member
// must sit under; the first test reads each row through the freshly built level and climbs the
// transform parents to find that canvas. The later tests check what the tables can't express:
// array sizes, links between the level and its companions, and the minimap's chain from camera to
// texture to sprite. The word tests need no level and use no fixture. A new screen field gets its
// null and layer check by adding a row to the table of its type.
enum class Layer { Panels, Driving };

struct ObjectField {
    const char* name;
    // A pointer to member holds no object, so the table can be constexpr and is applied to the
    // built level later with gm->*field.
    Ref<GameObject> GameManager::*field;
    Layer layer;
};

// The layer is the expected answer, not a setting: moving an element to the other canvas in the
// builder means changing its row here too. Related fields can differ, as handAnimator is on
// Driving while handAnimatorOnNext is on Panels.
constexpr ObjectField kObjectFields[] = {
    {"controls", &GameManager::controls, Layer::Driving},
    {"startMessageAndCallPanel", &GameManager::startMessageAndCallPanel, Layer::Driving},
    {"MidAndCompleteMessagePanel", &GameManager::MidAndCompleteMessagePanel, Layer::Driving},
    {"AiMessagePanel", &GameManager::AiMessagePanel, Layer::Driving},
    {"revivalPanel", &GameManager::revivalPanel, Layer::Panels},
    {"notEnoughCash", &GameManager::notEnoughCash, Layer::Panels},
    {"levelCompletePanel", &GameManager::levelCompletePanel, Layer::Panels},
    {"levelFailedPanel", &GameManager::levelFailedPanel, Layer::Panels},
    {"miniMap", &GameManager::miniMap, Layer::Driving},
    {"miniMapPlane", &GameManager::miniMapPlane, Layer::Driving},
    {"pauseBtn", &GameManager::pauseBtn, Layer::Driving},
    {"cameraBtn", &GameManager::cameraBtn, Layer::Driving},
    {"ResetButton", &GameManager::ResetButton, Layer::Driving},
    {"seatBeltBtn", &GameManager::seatBeltBtn, Layer::Driving},
    {"timerObject", &GameManager::timerObject, Layer::Driving},
    {"loadingPanel", &GameManager::loadingPanel, Layer::Panels},
    {"drivingTestPassedPanel", &GameManager::drivingTestPassedPanel, Layer::Panels},
    {"handAnimator", &GameManager::handAnimator, Layer::Driving},
    {"handAnimatorOnNext", &GameManager::handAnimatorOnNext, Layer::Panels},
    {"videoNotAvailablePanel", &GameManager::videoNotAvailablePanel, Layer::Panels},
    {"newCarUnlockPanel", &GameManager::newCarUnlockPanel, Layer::Panels},
    {"mobileDrageButton", &GameManager::mobileDrageButton, Layer::Driving},
    {"gamePlayAllUi", &GameManager::gamePlayAllUi, Layer::Driving},
    {"rankUpPanel", &GameManager::rankUpPanel, Layer::Panels},
    {"adLoadingPanel", &GameManager::adLoadingPanel, Layer::Panels},
    {"warningMessageObject", &GameManager::warningMessageObject, Layer::Driving},
    {"crackEffect", &GameManager::crackEffect, Layer::Driving},
    {"wrongParkingSign", &GameManager::wrongParkingSign, Layer::Driving},
    {"wrongParkingSign2", &GameManager::wrongParkingSign2, Layer::Driving},
    {"nextPickPointMessage", &GameManager::nextPickPointMessage, Layer::Driving},
    {"aiFirstMessage", &GameManager::aiFirstMessage, Layer::Driving},
    {"aiSecondMessage", &GameManager::aiSecondMessage, Layer::Driving},
};

// Labels need their own struct because the member pointer's type includes Ref<Text>, which can't
// share an array with pointers to Ref<GameObject> members.
struct TextField {
    const char* name;
    Ref<Text> GameManager::*field;
    Layer layer;
};

// The payout labels belong to Panels, while the countdown, the coin count and the warning text
// stay on Driving.
constexpr TextField kTextFields[] = {
    {"timerText", &GameManager::timerText, Layer::Driving},
    {"coinsText", &GameManager::coinsText, Layer::Driving},
    {"loadingText", &GameManager::loadingText, Layer::Panels},
    {"rewardCashText", &GameManager::rewardCashText, Layer::Panels},
    {"timebonusText", &GameManager::timebonusText, Layer::Panels},
    {"moodBonusText", &GameManager::moodBonusText, Layer::Panels},
    {"penalityText", &GameManager::penalityText, Layer::Panels},
    {"totalCashText", &GameManager::totalCashText, Layer::Panels},
    {"totalCoinsEffect", &GameManager::totalCoinsEffect, Layer::Panels},
    {"warningMessage", &GameManager::warningMessage, Layer::Driving},
};

class Fields : public LevelUiTest {
protected:
    // Passing false skips the 3.5 s run past the loading screen, so the tests see the level as it
    // is right after waking, before play changes any icon or message.
    void SetUp() override { BuildLevel(false); }
    // Walks from the object up to the root, whose null parent ends the loop. The object itself is
    // compared first, so a canvas counts as being on its own layer.
    bool Under(const GameObject& g, Layer layer) const {
        // Every value other than Panels falls to Canvas_controls, so a third Layer value would
        // need its own case here.
        const GameObject* canvas = layer == Layer::Panels ? gm->CanvasUI.get() : gm->Canvas_controls.get();
        for (const Transform* t = &g.transform(); t; t = t->parent())
            if (&t->gameObject() == canvas) return true;
        return false;
    }
};

TEST_F(Fields, EveryPanelButtonAndLabelOfTheLevelIsFilledOnItsLayer) {
    // Both canvases are asserted first; with a null canvas Under finds no match and every row
    // would be reported as misplaced.
    ASSERT_TRUE(gm->CanvasUI);
    ASSERT_TRUE(gm->Canvas_controls);
    EXPECT_EQ(gm->CanvasUI->name(), "CanvasUI");
    EXPECT_EQ(gm->Canvas_controls->name(), "Canvas_controls");
    for (const ObjectField& f : kObjectFields) {
        // The brackets are needed because a call binds tighter than ->*; without them get() would
        // be applied to the member pointer.
        const GameObject* g = (gm->*f.field).get();
        // A null field ends the test at once, since the next line dereferences it. A wrong layer
        // is only an EXPECT, so one run lists all misplaced fields up to the first null.
        ASSERT_NE(g, nullptr) << f.name;
        EXPECT_TRUE(Under(*g, f.layer)) << f.name << " is on the wrong layer";
    }
    for (const TextField& f : kTextFields) {
        const Text* t = (gm->*f.field).get();
        ASSERT_NE(t, nullptr) << f.name;
        // A Text is a component, so the climb starts from the object that carries it.
        EXPECT_TRUE(Under(t->gameObject(), f.layer)) << f.name << " is on the wrong layer";
    }
}

TEST_F(Fields, ArraysHoldOneEntryPerHitMessageAndLevel) {
    ASSERT_EQ(gm->lives.size(), static_cast<std::size_t>(GameManager::kHitsAllowed));
    ASSERT_EQ(gm->levelStartMessage.size(), 21u);
    ASSERT_EQ(gm->levelCompleteMessage.size(), 3u);
    // The set drops repeats, so two levels with the same wording leave it with fewer than 21
    // entries.
    std::set<std::string> starts;
    for (std::size_t i = 0; i < gm->levelStartMessage.size(); ++i) {
        const GameObject* g = gm->levelStartMessage[i].get();
        ASSERT_NE(g, nullptr) << "start message " << i;
        const Text* t = g->GetComponent<Text>();
        ASSERT_NE(t, nullptr);
        // activeSelf reads the message's own switch, so a hidden parent can't make a message that
        // was left on pass as off.
        EXPECT_FALSE(g->activeSelf()) << "the level shows its own message";
        starts.insert(t->text);
    }
    EXPECT_EQ(starts.size(), 21u) << "every level has its own start message";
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
    // Both arrays are indexed by the same scheme number, one for the pause screen and one for the
    // choice panel.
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
    // The link is checked in both directions: the level must reach the box manager and the box
    // manager must reach this same level.
    EXPECT_EQ(gm->mysteryBoxInstance.get(), boxes);
    EXPECT_EQ(boxes->gameManagerInstance.get(), gm);
    // The list holds addresses of the Refs, so the loop reads the fields themselves and no Ref is
    // copied.
    for (const Ref<GameObject>* g : {&boxes->rewardBoxPanel, &boxes->rewardBoxBg, &boxes->tapToOpen,
                                     &boxes->tapToOpenHand, &boxes->animatedCoinRank, &boxes->carUnlockedTextObject,
                                     &boxes->newCarUnlockedEffect, &boxes->animatedCoinsFinalSet,
                                     &boxes->NewModeUnlockedPanel})
        EXPECT_TRUE(*g);
    EXPECT_TRUE(boxes->avatarImage && boxes->playerNameText && boxes->rankText);
    EXPECT_EQ(boxes->avatarSprites.size(), 5u) << "one picture per licence avatar";
    // Addresses are compared, not wording: the box manager must hold the very labels the level
    // holds, or the two would update different ones.
    EXPECT_EQ(boxes->coinsTextGamePlay.get(), gm->coinsText.get());
    EXPECT_EQ(boxes->totalCoinsTextGamePlay.get(), gm->totalCashText.get());
    // Read by box number, 1..10.
    ASSERT_EQ(boxes->prizes.size(), static_cast<std::size_t>(MysteryBoxManager::kMaxBoxes) + 1);
    // Slot 0 is left out because box numbers start at 1; that is why the vector has kMaxBoxes + 1
    // entries, 11 for ten boxes.
    for (int k = 1; k <= MysteryBoxManager::kMaxBoxes; ++k) EXPECT_TRUE(boxes->prizes[static_cast<std::size_t>(k)]) << k;
    // Both are read by car number, 1..9.
    ASSERT_EQ(boxes->allCarImages.size(), static_cast<std::size_t>(GameManager::kCars));
    ASSERT_EQ(boxes->carCard.size(), static_cast<std::size_t>(GameManager::kCars));
    // Car numbers index the arrays directly, so slot 0 only pads them and isn't checked.
    for (int car = 1; car < GameManager::kCars; ++car) {
        const GameObject* picture = boxes->allCarImages[static_cast<std::size_t>(car)].get();
        ASSERT_NE(picture, nullptr);
        // The name ties each picture to its index, so two pictures in swapped slots fail even
        // though both are filled.
        EXPECT_EQ(picture->name(), "Car" + std::to_string(car));
        EXPECT_TRUE(boxes->carCard[static_cast<std::size_t>(car)]);
    }
}

TEST_F(Fields, TheMiniMapCameraIsTaggedAndDrawsIntoTheShownTexture) {
    GameObject* tagged = GameObject::FindWithTag("MiniMapCamera");
    ASSERT_NE(tagged, nullptr);
    ASSERT_TRUE(built.miniMapCamera);
    // The tag lookup and the built reference must lead to the same object, otherwise code using
    // one would miss the camera held by the other.
    EXPECT_EQ(&built.miniMapCamera->gameObject(), tagged);
    EXPECT_TRUE(built.miniMapCamera->orthographic);
    ASSERT_TRUE(built.miniMapTexture);
    EXPECT_EQ(built.miniMapCamera->targetTexture, built.miniMapTexture);
    const auto* plane = gm->miniMapPlane->GetComponent<Image>();
    ASSERT_NE(plane, nullptr);
    ASSERT_TRUE(plane->sprite);
    // Closes the chain: the camera renders into miniMapTexture, and the sprite on the plane must
    // show that texture's image.
    EXPECT_EQ(plane->sprite->texture, built.miniMapTexture->uiImage());
}

TEST(Words, EveryEntryHasAUniqueKeyAndEnglishText) {
    std::set<std::string_view> keys;
    for (const UiWords& w : AllWords()) {
        // insert returns false in second when the key is already in the set, which exposes a
        // duplicate.
        EXPECT_TRUE(keys.insert(w.key).second) << "duplicate key " << w.key;
        EXPECT_FALSE(w.english.empty()) << w.key;
        EXPECT_LE(w.english.size(), 70u) << w.key << " is too long for a phone screen";
    }
    for (int i = 0; i < kStartMessages; ++i) EXPECT_FALSE(StartMessage(i).empty()) << i;
    EXPECT_EQ(StartMessage(20), StartMessage(35)) << "every Job level shares one message";
    for (int i = 0; i < kCompletionMessages; ++i) EXPECT_FALSE(CompletionMessage(i).empty()) << i;
    // An unknown key comes back unchanged, so a missing entry shows as its key instead of blank
    // text.
    EXPECT_EQ(Words("no.such.key"), "no.such.key");
}

}  // namespace
}  // namespace cabbie::levelui::test
