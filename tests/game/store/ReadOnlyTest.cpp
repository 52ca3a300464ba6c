#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/StoreNotice.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WithoutWriteAccess.h"

namespace cabbie {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A save the player can read but not write (a folder or a file made read-only, a save on a
// read-only medium): it is loaded and played from; changes stay in memory and the notice
// says they will not be kept; the file is not touched.
TEST(ReadOnlySave, IsLoadedAndPlayedFromWithoutTouchingTheFile) {
    struct Case {
        const char* name;
        fs::perms folder, file;
    } cases[] = {
        {"read-only folder", fs::perms(0555), fs::perms(0644)},
        {"read-only file", fs::perms(0777), fs::perms(0444)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempDir dir;
        const auto file = dir / "progress.db";
        {
            testkit::TestWorld w;
            auto opened = ProgressFile::Open(file);
            ProgressStore store(std::move(opened.backend));
            store.SetInt("Cash", 1234);
            store.SetInt("LevelDoneCareer", 6);
            store.SetString("NameOfPlayer", "Ana");
        }
        ASSERT_FALSE(fs::exists(file.string() + "-wal")) << "a clean close leaves no WAL";
        const std::string before = Bytes(file);
        fs::permissions(file, c.file);
        fs::permissions(dir.path(), c.folder);

        const std::string answer = testkit::WithoutWriteAccess([&] {
            testkit::TestWorld w;
            auto opened = ProgressFile::Open(file);
            ProgressStore store(std::move(opened.backend), std::move(opened.notice));
            std::string a = store.notice() + "|" + std::to_string(store.GetInt("Cash")) + "|" +
                            std::to_string(store.GetInt("LevelDoneCareer")) + "|" + store.GetString("NameOfPlayer");
            store.SetInt("Cash", 99);
            a += "|" + std::to_string(store.GetInt("Cash")) + "|" + (store.savingFailed() ? "failing" : "quiet");
            return a;
        });
        fs::permissions(dir.path(), fs::perms(0755));
        EXPECT_EQ(answer, std::string(StoreNotice::kReadOnly) + "|1234|6|Ana|99|quiet");
        EXPECT_TRUE(Bytes(file) == before) << "the read-only save was changed";
    }
}

}  // namespace
}  // namespace cabbie
