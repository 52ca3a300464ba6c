#pragma once
// The open world's process-wide state, cleared as each visit starts: the input controller's
// values, the spawner's registration, the punch-tutorial flag and the on-screen stick's axes,
// so nothing held or pointed at in a previous visit reaches the new one.
namespace cabbie::openworld {

void ClearOpenWorldShared();

}  // namespace cabbie::openworld
