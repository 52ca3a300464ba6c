/*
 * One test that passes whenever the test program links and runs.
 */
#include <gtest/gtest.h>
TEST(StoreSmoke, Nothing) { SUCCEED(); }
