#pragma once
// What someone playing a level from outside it (the autopilot) reads and presses: what a player
// sees on the screen and the buttons a player taps, and nothing of the level's inner state.
namespace cabbie {

class GameObject;
class MysteryBoxManager;

class PlayableLevel {
public:
    // The level being played, or null outside a level.
    static PlayableLevel* Current();

    virtual GameObject* Taxi() const = 0;
    // Completed, failed, or failing this very frame.
    virtual bool Over() const = 0;
    // The controls are held (cut-scene, boarding, result) or play has not started.
    virtual bool ControlsHeld() const = 0;
    // The incoming-call panel is up and the call not yet taken.
    virtual bool CallRinging() const = 0;
    // The accept button of the call panel.
    virtual void AcceptCall() = 0;
    virtual MysteryBoxManager* BoxScreen() const = 0;
    virtual bool RankUpShown() const = 0;
    // The level-complete or level-failed panel is up.
    virtual bool ResultShown() const = 0;

protected:
    ~PlayableLevel() = default;
};

}  // namespace cabbie
