#pragma once
// One prepared animation of an object: it scales, moves, turns or fades it from a start value
// to an end value over a duration, with a delay, an easing curve and loops. It plays when
// asked (or on start when `autoPlay`), in game time or, for menus that must move while the
// game is paused, in real time. A widget moves by its anchored position; other objects by
// their local position. A fade changes the object's canvas group, else its graphic's alpha.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiEvent.h"
#include "packages/tween/Ease.h"

namespace cabbie::tween {

enum class TweenType : std::uint8_t { Scale, Move, Rotate, Fade };
enum class LoopType : std::uint8_t { Restart, Yoyo };

class TweenAnimation : public Component {
public:
    TweenType type = TweenType::Scale;
    // Start and end. Scale and Move use x, y, z; Rotate z degrees (in `to.z`); Fade `to.x`.
    // Without `from` the animation starts from the object's value when first played.
    std::optional<Vector3> from;
    Vector3 to{1.0f};
    bool relative = false;  // `to` is added to the start value
    float duration = 1.0f;  // s
    float delay = 0.0f;     // s before each play starts moving
    Ease ease = Ease::OutQuad;
    int loops = 1;          // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool autoPlay = false;
    bool useUnscaledTime = false;
    cabbie::UiEvent<> onComplete;

    void Play();      // from where it is (or the start, the first time)
    void Restart();   // from the start, delay included
    void Pause();
    void Rewind();    // back to the start value, stopped
    void Complete();  // straight to the end value
    bool isPlaying() const { return playing_; }
    bool isComplete() const { return complete_; }
    float elapsed() const { return elapsed_; }  // s since play, delay included

    void Start() override;
    void Update() override;

private:
    void Prepare();
    void Apply(float progress);  // 0 start .. 1 end, already eased
    Vector3 Read() const;
    void Write(Vector3 value);
    float TotalTime() const;
    void Finish();

    bool prepared_ = false;
    bool playing_ = false;
    bool complete_ = false;
    float elapsed_ = 0.0f;
    Vector3 start_{0.0f};
    Vector3 end_{0.0f};
};

}  // namespace cabbie::tween
