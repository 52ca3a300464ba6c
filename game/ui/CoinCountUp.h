#pragma once
// Shows a count-up in a label: the coins of a payout climbing into a balance or a total. It
// counts in game time, so a paused game holds it, unless `unscaledTime` is set (menus that
// count while the game is paused). Only the label changes: the coins themselves are paid by
// whoever starts the count, once, before or after it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/ui/CountUp.h"

namespace cabbie::ui {

class CoinCountUp : public Component {
public:
    Ref<Text> label;
    bool unscaledTime = false;
    UiEvent<> onFinished;  // once per count, after the label shows the target

    // Starts counting from `from` to `target` at `perSecond` coins a second, showing `from` now.
    void Play(int from, int target, float perSecond);
    // Ends the count at once, showing the target.
    void Finish();
    bool running() const { return running_; }
    int shown() const { return count_.shown(); }

protected:
    void Update() override;

private:
    void Show();
    CountUp count_;
    bool running_ = false;
};

}  // namespace cabbie::ui
