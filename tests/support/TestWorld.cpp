#include "tests/support/TestWorld.h"

#include <cmath>

namespace cabbie::testkit {

namespace {
EngineOptions QuietOptions(std::uint64_t seed, double logicFrameLimit) {
    EngineOptions o;
    o.seed = seed;
    o.logicFrameLimit = logicFrameLimit;
    o.logToStderr = false;  // the log is captured; failing tests print what they need
    o.strictChecks = true;  // a fault the game would only log fails the test
    return o;
}
}  // namespace

TestWorld::TestWorld(std::uint64_t seed, double logicFrameLimit) : engine_(QuietOptions(seed, logicFrameLimit)) {}

void TestWorld::Frames(int n, double seconds) {
    for (int i = 0; i < n; ++i) Frame(seconds);
}

void TestWorld::Run(double seconds, double frame) {
    const int n = static_cast<int>(std::ceil(seconds / frame - 1e-9));
    Frames(n, frame);
}

}  // namespace cabbie::testkit
