#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <map>
#include <random>

#include "engine/store/ProgressFile.h"
#include "engine/store/ProgressStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace cabbie {
namespace {

constexpr int kKeys = 37;

std::string KeyOf(int i) { return "Key" + std::to_string(i % kKeys); }

// The child writes forever: write i goes to key i % kKeys, as an int for even keys and a
// string for odd ones, and each finished write is reported on the pipe.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    auto opened = ProgressFile::Open(file);
    ProgressStore store(std::move(opened.backend));
    for (std::int32_t i = 0;; ++i) {
        if ((i % kKeys) % 2 == 0)
            store.SetInt(KeyOf(i), i);
        else
            store.SetString(KeyOf(i), "value " + std::to_string(i));
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(3);
    }
}

std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    std::string result = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "no answer";
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

// A process killed at a random moment loses nothing it had reported as written, and leaves a
// file that opens cleanly.
TEST(ProgressCrash, EveryReportedWriteSurvivesSigkill) {
    std::mt19937 rng(20261223);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        testkit::TempDir dir;
        const auto file = dir / "progress.db";
        std::array<int, 2> pipeFds{};
        ASSERT_EQ(::pipe(pipeFds.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            WriteUntilKilled(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);

        const int killAfter = std::uniform_int_distribution<int>(50, 3000)(rng);
        std::map<int, std::int32_t> lastReported;  // key index -> last write reported done
        std::int32_t i = -1;
        int reports = 0;
        while (::read(pipeFds[0], &i, sizeof i) == sizeof i) {
            lastReported[i % kKeys] = i;
            if (++reports == killAfter) ::kill(child, SIGKILL);
        }
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself: " << status;
        ASSERT_GE(reports, killAfter);

        EXPECT_EQ(IntegrityOf(file), "ok");
        testkit::TestWorld w;
        auto opened = ProgressFile::Open(file);
        EXPECT_EQ(opened.notice, "");
        ProgressStore store(std::move(opened.backend));
        for (const auto& [key, reported] : lastReported) {
            // The stored value is the reported one or the one write after it that the child
            // finished but could not report before it died.
            const std::int32_t next = reported + kKeys;
            if (key % 2 == 0) {
                const auto v = store.GetInt(KeyOf(key), -1);
                EXPECT_TRUE(v == reported || v == next) << KeyOf(key) << " holds " << v << ", reported " << reported;
            } else {
                const auto v = store.GetString(KeyOf(key));
                EXPECT_TRUE(v == "value " + std::to_string(reported) || v == "value " + std::to_string(next))
                    << KeyOf(key) << " holds " << v << ", reported " << reported;
            }
        }
    }
}

constexpr int kBatchKeys = 25;

// The child writes batches forever: batch i gives every one of kBatchKeys keys the value i
// (a payout and the progress it pays for, say, plus a long note that spans pages), and
// reports each finished batch.
[[noreturn]] void WriteBatchesUntilKilled(const std::filesystem::path& file, int reportFd) {
    auto opened = ProgressFile::Open(file);
    ProgressStore store(std::move(opened.backend));
    for (std::int32_t i = 0;; ++i) {
        std::vector<KeyedValue> batch;
        for (int k = 0; k < kBatchKeys; ++k) batch.push_back({"Batch" + std::to_string(k), i});
        batch.push_back({"Note", std::string(6000, static_cast<char>('a' + i % 26))});
        store.SetTogether(batch);
        if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(3);
    }
}

// Killed at a random moment, the file holds one whole batch: every key of it, never some
// keys of one batch and some of the next.
TEST(ProgressCrash, BatchesSurviveSigkillWholeOrNotAtAll) {
    std::mt19937 rng(20270101);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        testkit::TempDir dir;
        const auto file = dir / "progress.db";
        std::array<int, 2> pipeFds{};
        ASSERT_EQ(::pipe(pipeFds.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            WriteBatchesUntilKilled(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        const int killAfter = std::uniform_int_distribution<int>(20, 600)(rng);
        std::int32_t i = -1, reported = -1;
        int reports = 0;
        while (::read(pipeFds[0], &i, sizeof i) == sizeof i) {
            reported = i;
            if (++reports == killAfter) ::kill(child, SIGKILL);
        }
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself: " << status;

        EXPECT_EQ(IntegrityOf(file), "ok");
        testkit::TestWorld w;
        auto opened = ProgressFile::Open(file);
        ProgressStore store(std::move(opened.backend));
        const std::int32_t kept = store.GetInt("Batch0", -1);
        EXPECT_TRUE(kept == reported || kept == reported + 1) << "kept batch " << kept << ", reported " << reported;
        for (int k = 1; k < kBatchKeys; ++k) EXPECT_EQ(store.GetInt("Batch" + std::to_string(k), -1), kept) << k;
        EXPECT_EQ(store.GetString("Note"), std::string(6000, static_cast<char>('a' + kept % 26)));
    }
}

}  // namespace
}  // namespace cabbie
