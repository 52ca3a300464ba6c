#pragma once
// How a recorded run began, written at the top of its recording so that `--replay F` alone
// starts the same game: the game's version, the options that choose the first scene, the
// seed, and every stored value as the first scene found it.
#include <cstdint>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/input/InputRecording.h"

namespace cabbie {

class ProgressStore;

std::string GameVersion();

// `screen`: the UI's screen in pixels, for a replay without a window to lay out the same way.
RecordingStart DescribeRunStart(const AppOptions& o, std::uint64_t seed, const ProgressStore& store, Vector2 screen);
// The recorded UI screen, if the start names one.
std::optional<Vector2> RecordedScreen(const RecordingStart& start);
// Takes the recorded seed, mode, level, autopilot and first scene over into `o`. Nothing when
// all went well, else why the start cannot be read.
std::optional<std::string> TakeRecordedStart(const RecordingStart& start, AppOptions& o);
// Sets every recorded stored value, over whatever the start-up wrote before it.
void RestoreRecordedStore(const RecordingStart& start, ProgressStore& store);

}  // namespace cabbie
