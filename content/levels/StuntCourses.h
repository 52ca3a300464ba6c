#pragma once
// The stunt courses, each its own scene loaded on top of "Main": course n at build index
// kFirstStuntScene + n, built from its plan in StuntCoursePieces. Every course runs along +z
// from the stunt spawn at the origin: the pick point, the barrier that lifts after boarding,
// the pieces with their checkpoints and coins, and the finish.
#include "engine/core/Scene.h"

namespace cabbie::levels {

inline constexpr int kFirstStuntScene = 5;

// How many courses there are: twenty.
int BuiltStuntCourses();
// The distance from the spawn to the finish line of course `n`, in m.
float StuntFinishZ(int n);

void RegisterStuntCourses(SceneSystem& scenes);

}  // namespace cabbie::levels
