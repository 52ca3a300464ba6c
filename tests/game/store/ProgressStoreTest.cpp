/*
 * Checks how a progress store keeps typed values in memory and passes changes on to its backend.
 * The tests build the store either without a backend argument or around a backend that counts
 * write attempts and refuses them while a flag is set. The store takes ownership of that backend,
 * so the tests steer and watch it through references to their own locals. Each test creates a
 * TestWorld before its store, and the tests about warnings count lines in that world's engine log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/store/MemoryBackend.h"
#include "engine/store/ProgressStore.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

// A backend whose writes fail while `failing` is set, recording what reached it.
class FlakyBackend final : public StoreBackend {
public:
    // The flag and the counter are references, so a test can still flip and read its own locals
    // after the backend has moved into the store. Both must outlive the store.
    explicit FlakyBackend(bool& failing, int& writes) : failing_(failing), writes_(writes) {}
    std::vector<std::pair<std::string, StoredValue>> LoadAll() override { return inner.LoadAll(); }
    bool Write(std::string_view key, const StoredValue& value, std::string& error) override {
        // Counted before the failure check, so refused attempts count as well.
        ++writes_;
        if (failing_) {
            error = "disk full";
            return false;
        }
        return inner.Write(key, value, error);
    }
    std::string Describe() const override { return "flaky"; }
    // Public so that a test can copy what was really written and open a second store on it;
    // refused writes never get here.
    MemoryBackend inner;

private:
    bool& failing_;
    int& writes_;
};

TEST(ProgressStore, EachTypeReadsBackAndOtherTypesReadAsAbsent) {
    testkit::TestWorld w;
    ProgressStore store;
    store.SetInt("i", -7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "BRONTEL");
    EXPECT_EQ(store.GetInt("i"), -7);
    EXPECT_EQ(store.GetFloat("f"), 2.5f);
    EXPECT_EQ(store.GetString("s"), "BRONTEL");
    // Read with another type: the absent default of that type, whatever the key holds.
    EXPECT_EQ(store.GetFloat("i"), 0.0f);
    EXPECT_EQ(store.GetString("i"), "");
    // Nothing is converted: the 2.5 under "f" reads as 0, not as a truncated 2.
    EXPECT_EQ(store.GetInt("f"), 0);
    EXPECT_EQ(store.GetInt("s"), 0);
    EXPECT_EQ(store.GetInt("never", 42), 42);
    EXPECT_TRUE(store.HasKey("s"));
    EXPECT_FALSE(store.HasKey("S"));  // case-sensitive
    // A key can change type; the last write decides.
    store.SetString("i", "x");
    EXPECT_EQ(store.GetInt("i"), 0);
    EXPECT_EQ(store.GetString("i"), "x");
}

TEST(ProgressStore, UnchangedValuesAreNotWrittenAgain) {
    testkit::TestWorld w;
    bool failing = false;
    int writes = 0;
    ProgressStore store(std::make_unique<FlakyBackend>(failing, writes));
    store.SetInt("Cash", 5);
    store.SetInt("Cash", 5);
    // Equal in number to the stored 5, but the type differs, so the count goes 1, 1, 2 over these
    // three calls.
    store.SetFloat("Cash", 5.0f);  // another type is a change
    EXPECT_EQ(writes, 2);
}

TEST(ProgressStore, FailedWriteIsLoggedOnceKeptInMemoryAndCaughtUpLater) {
    testkit::TestWorld w;
    bool failing = true;
    int writes = 0;
    auto backend = std::make_unique<FlakyBackend>(failing, writes);
    // Taken before the move below: moving the unique_ptr leaves the object where it is, so the
    // reference stays valid as long as the store lives.
    FlakyBackend& file = *backend;
    ProgressStore store(std::move(backend));

    store.SetInt("Cash", 100);
    store.SetInt("Level", 3);
    store.SetInt("Cash", 150);
    EXPECT_TRUE(store.savingFailed());
    EXPECT_EQ(store.GetInt("Cash"), 150);  // play goes on with memory
    EXPECT_EQ(w.engine().Log().CountContaining("Cannot save progress to flaky (disk full)"), 1);

    failing = false;
    // Only "Mode" is set here. "Cash" and "Level" are not set again, so finding them in the
    // reopened store shows that this write carried the missed ones along.
    store.SetInt("Mode", 1);
    EXPECT_FALSE(store.savingFailed());
    EXPECT_EQ(w.engine().Log().CountContaining("works again"), 1);
    // Everything that failed before reached the file with its latest value.
    ProgressStore reopened(std::make_unique<MemoryBackend>(file.inner));
    EXPECT_EQ(reopened.GetInt("Cash"), 150);
    EXPECT_EQ(reopened.GetInt("Level"), 3);
    EXPECT_EQ(reopened.GetInt("Mode"), 1);
}

TEST(ProgressStore, IndexReadsAreClampedWithOneWarningPerKey) {
    testkit::TestWorld w;
    ProgressStore store;
    // The range is 0 to size - 1: of 10, a stored 9 stays, 10 becomes 9 and -1 becomes 0. A size
    // of 0 has no valid index and still gives 0.
    struct Case {
        int stored, size, expected;
    } cases[] = {{0, 10, 0}, {9, 10, 9}, {10, 10, 9}, {-1, 10, 0}, {1000000, 5, 4}, {3, 0, 0}};
    for (const auto& c : cases) {
        // The cases share one key, so several reads outside the range must still add up to a
        // single warning, although the stored value changes in between.
        store.SetInt("Car", c.stored);
        EXPECT_EQ(store.GetIndex("Car", c.size), c.expected) << c.stored << " of " << c.size;
    }
    store.SetInt("Avatar", 7);
    EXPECT_EQ(store.GetIndex("Avatar", 5), 4);
    // The same read again: 7 of 5 gives 4 both times, but only the first may warn.
    EXPECT_EQ(store.GetIndex("Avatar", 5), 4);
    EXPECT_EQ(w.engine().Log().CountContaining("of \"Car\" is outside"), 1);
    EXPECT_EQ(w.engine().Log().CountContaining("of \"Avatar\" is outside"), 1);
}

}  // namespace
}  // namespace cabbie
