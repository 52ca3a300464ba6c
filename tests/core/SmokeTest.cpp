/*
 * One frame on a fresh world brings the frame count to 1.
 */
#include <gtest/gtest.h>
#include "tests/support/TestWorld.h"
using namespace cabbie;
TEST(Smoke, Frame) { testkit::TestWorld w; w.Frame(); EXPECT_EQ(Time::frameCount(), 1); }
