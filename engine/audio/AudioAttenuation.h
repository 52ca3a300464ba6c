#pragma once
// The 3D maths of a sound: how loud it is at a distance and how its pitch shifts when it
// and the listener move. Computed here rather than in the device so the null device and
// OpenAL agree to the sample on gains and playback rates.
#include <vector>

#include "engine/core/Math.h"

namespace cabbie {

enum class AudioRolloffMode {
    Logarithmic,  // minDistance / distance: natural, never quite silent
    Linear,       // full at minDistance, silent at maxDistance
    Custom,       // a curve of gain over distance / maxDistance
};

// Gain over distance as a fraction of maxDistance: points (fraction 0..1, gain 0..1) in
// rising order, joined by straight lines; flat beyond the first and last points.
using RolloffCurve = std::vector<Vector2>;

// A steep start and a long quiet tail reaching silence at maxDistance: the usual shape for
// tyre and crash sounds that should only be heard near the car.
const RolloffCurve& DefaultCustomRolloff();

float CurveAttenuation(const RolloffCurve& curve, float distance, float maxDistance);

inline constexpr float kSpeedOfSound = 343.3f;  // m/s

// Gain 0..1 at `distance` m. Nearer than minDistance is full; beyond maxDistance the sound
// gets no quieter (logarithmic) or is silent (linear).
float DistanceAttenuation(AudioRolloffMode mode, float distance, float minDistance,
                          float maxDistance);

// Pitch factor of the Doppler effect: above 1 while source and listener close in.
// `dopplerLevel` 0 turns it off; speeds are capped below the speed of sound.
float DopplerFactor(Vector3 sourcePosition, Vector3 sourceVelocity, Vector3 listenerPosition,
                    Vector3 listenerVelocity, float dopplerLevel);

}  // namespace cabbie
