#pragma once
// The stunt courses, each its own scene loaded on top of "Main": course n at build index
// kFirstStuntScene + n. Every course runs along +z from the stunt spawn at the origin: the pick
// point, the barrier that lifts after boarding, the jumps with their checkpoints and coins,
// and the finish.
#include "engine/core/Scene.h"

namespace cabbie::levels {

inline constexpr int kFirstStuntScene = 5;

// How many courses this build has (the first ones of the twenty).
int BuiltStuntCourses();
// The distance from the spawn to the finish line of course `n`, in m.
float StuntFinishZ(int n);

void RegisterStuntCourses(SceneSystem& scenes);

}  // namespace cabbie::levels
