/*
 * Checks that the values of a Record, kept in an SQLite file, survive restarts, kills, full disks,
 * read-only folders and damaged files. A set() changes memory; commit(), sync() or the end of a
 * stage event brings it to the file. The Saving fixture opens a new Record on the same file
 * whenever it wants to know what really arrived there, and tamper() changes the file behind the
 * Record's back. FullDisk and ReadOnly cause a failure for as long as they live, and machine.log
 * collects what was reported.
 */
#include "engine/record.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <thread>

#include "engine/stage.h"
#include "tests/support/test_device.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Values = Record::Values;

/// While this lives, nothing can be written to any file.
class FullDisk {
public:
    // A write beyond the size limit raises SIGXFSZ, which would end the process. With the signal
    // ignored, the write fails with an error instead.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to zero. A process without privileges could not raise the hard
        // limit again.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first, so that no write can meet it once the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

/// While this lives, a folder cannot be written. Root ignores permissions, so root becomes nobody for that time.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : folder_(std::move(folder)) {
        constexpr uid_t nobody = 65534;
        // The other user must be able to pass through the parent to reach the folder at all.
        fs::permissions(folder_.parent_path(), fs::perms{0755});
        fs::permissions(folder_, fs::perms{0555});
        // Comes after the permissions, which nobody could not change. For an ordinary user this
        // sets the id it already has.
        EXPECT_EQ(seteuid(user_ == 0 ? nobody : user_), 0);
    }
    ~ReadOnly() {
        // Becomes the owner again before the permissions are put back, since only the owner or
        // root may change them.
        EXPECT_EQ(seteuid(user_), 0);
        fs::permissions(folder_, fs::perms{0755});
    }

private:
    fs::path folder_;
    uid_t user_ = geteuid();
};

class Saving : public testing::Test {
protected:
    Record open() { return {file, "abcd", machine.log}; }
    // Adds to what the file already holds; keys that are not in values stay as they are.
    void save(const Values& values) {
        Record record = open();
        for (const auto& [key, value] : values) record.set(key, value);
        record.sync();
    }
    void tamper(const std::string& sql) const {
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(sql);
    }

    support::TestDevice machine;
    fs::path file = machine.dataDir / "level.sqlite";
};

TEST_F(Saving, EveryKindOfValueComesBackAsItWas) {
    // Picked to trip an encoding: text that looks like a number or like an encoded list item, an
    // empty key, and bytes with a zero, a quote and invalid UTF-8. The s suffix keeps the bytes
    // after the zero.
    const Values values{{"flag", false},
                        {"least", std::numeric_limits<std::int64_t>::min()},
                        {"looks like a number", "12"s},
                        {"", ""s},
                        {"bytes", "a\0'\xff"s},
                        {"no items", List{}},
                        {"items", List{true, std::int64_t{-3}, "2:b1"s, ""s}}};
    save(values);
    EXPECT_EQ(open().values(), values);
    // A value is given only as the type it was stored with; a number is not turned into a flag.
    EXPECT_EQ(open().get<bool>("least"), std::nullopt);
}

TEST_F(Saving, AnEventIsSavedWhenItEndsAndNotBefore) {
    save({{"old", true}});
    Stage stage(machine.device(), {});
    // This is the same file and record name that open() reads, so each open() below shows what is
    // on disk at that moment.
    Record& record = stage.records().open("level", "abcd");
    stage.run([&] {
        record.clear();
        // The inner run ends inside the outer one and must not save. Otherwise a kill could leave
        // the cleared record with only part of what the event sets.
        stage.run([&] { record.set("new", true); });
        EXPECT_EQ(open().values(), (Values{{"old", true}}));
    });
    EXPECT_EQ(open().values(), (Values{{"new", true}}));
}

TEST_F(Saving, AnUnchangedValueCostsNoWrite) {
    Record record = open();
    record.set("flag", true);
    record.commit();
    const FullDisk full;
    // With no room on the disk, any attempt to write would show up in the log.
    record.set("flag", true);
    record.commit();
    EXPECT_THAT(machine.log.problems, IsEmpty());
}

TEST_F(Saving, AKillNeverLeavesHalfAStep) {
    constexpr int keys = 40;
    for (int round = 0; round < 20; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Record record = open();
            for (std::int64_t step = 1;; ++step) {
                // Forty keys of more than 200 characters make each step over 8000 bytes, which
                // gives a kill many places to strike.
                for (int key = 0; key < keys; ++key) record.set(std::string(200, 'k') + std::to_string(key), step);
                record.set("round", std::int64_t{round});
                record.commit();
                // Closing the pipe tells the parent that the first step is committed. The child
                // then goes on until it is killed.
                if (step == 1) close(started[1]);
            }
        }
        // The parent must close its own copy, or the read below would wait for ever: it returns 0
        // only when no writer is left.
        close(started[1]);
        char none = 0;
        EXPECT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);
        // The waits run from 0 to 7030 microseconds, so that the kills strike at different points
        // of a step.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(child, SIGKILL);
        // Waits until the child is really gone, and its hold on the file with it, before the file
        // is opened here.
        waitpid(child, nullptr, 0);

        Values values = open().values();
        ASSERT_EQ(values.size(), keys + 1U);
        // The file is kept between rounds, so this proves that the values come from this round's
        // child. With round taken out, the rest must all carry one step number.
        EXPECT_EQ(values.extract("round").mapped(), Value{std::int64_t{round}});
        EXPECT_THAT(values, testing::Each(testing::Pair(testing::_, values.begin()->second)));
    }
    EXPECT_THAT(machine.log.problems, IsEmpty());
}

TEST_F(Saving, PackagesAndNamesNeverShareARecordOrLeaveTheFolder) {
    // Names that would meet if a slash were replaced carelessly, that climb out of the folder, or
    // that SQLite could read as a URI with options.
    const std::vector packages{
        "a/b"s, "a%2Fb"s, "a_b"s, "../b"s, "/b"s, ".."s, "file:b?mode=memory"s, "Level - 01.cmpk"s};
    Records first(machine.dataDir, machine.log);
    for (const auto& package : packages) {
        for (const char* name : {"one", "two"}) first.open(package, name).set("owner", package + name);
    }
    first.open("a/b", "two").clear();
    first.commit();

    Records second(machine.dataDir, machine.log);
    for (const auto& package : packages)
        EXPECT_EQ(second.open(package, "one").get<std::string>("owner"), package + "one");
    EXPECT_THAT(second.open("a/b", "two").values(), IsEmpty());
    // A name that climbed out, such as "../b", would leave a second entry beside the data folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(machine.folder.path()), {}), 1);
}

TEST_F(Saving, MalformedRowsCountAsAbsent) {
    save({{"good", true}});
    // Each value stands in the SQL as written, so NULL and 7 arrive without being text. Among the
    // rest are a number too large for 64 bits, a list item longer than the text left, and a length
    // of 2^64 - 1 that would wrap round if added to a position.
    for (const char* value : {"NULL", "''", "7", "'b2'", "'i'", "'i1x'", "'i99999999999999999999'", "'l2'", "'l9:b1'",
                              "'l1:l'", "'l-1:s'", "'l2:b1x'", "'l18446744073709551615:s'"}) {
        tamper("REPLACE INTO entries VALUES ('abcd', 'bad', "s + value + ")");
        EXPECT_EQ(open().values(), (Values{{"good", true}})) << value;
    }
}

TEST_F(Saving, AFileThatCannotBeReadIsSetAsideAndReplaced) {
    const std::vector<std::function<void()>> damages{
        [&] { support::writeFile(file, std::string(5000, 'x')); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
        [&] { support::writeFile(file, support::readFile(file).replace(4096, 8, 8, '\x7f')); },
        [&] {
            // The view has the name and columns of the table, but yields rows without end. Opening
            // must therefore give up on its own, or this test would never finish.
            tamper(
                "DROP TABLE entries; CREATE VIEW entries AS WITH RECURSIVE endless(record, key, value) AS "
                "(SELECT 1, 2, 3 UNION ALL SELECT * FROM endless) SELECT * FROM endless");
        },
    };
    save({{"flag", true}});
    for (std::size_t n = 0; n < damages.size(); ++n) {
        SCOPED_TRACE(n);
        machine.log.problems.clear();
        damages[n]();
        // Read before the next open, which moves the file away, so that the set-aside copy can be
        // compared byte for byte.
        const std::string damaged = support::readFile(file);
        EXPECT_THAT(open().values(), IsEmpty());
        save({{"flag", true}});
        EXPECT_EQ(open().values(), (Values{{"flag", true}}));

        // The first file set aside ends in ".damaged"; the next get ".damaged2" and ".damaged3",
        // so an earlier one is never overwritten.
        const std::string aside = file.string() + ".damaged" + (n == 0 ? "" : std::to_string(n + 1));
        EXPECT_TRUE(support::readFile(aside) == damaged);
        EXPECT_THAT(machine.log.problems, ElementsAre(HasSubstr(aside)));
    }
}

TEST_F(Saving, AFullDiskIsReportedOnceAndNothingIsLostIfItRecovers) {
    save({{"a", true}});
    Record record = open();
    {
        const FullDisk full;
        for (const char* key : {"b", "c"}) {
            // Both commits fail, but the values stay in memory and the second failure is not
            // reported again. The sync after the disk has recovered writes both.
            record.set(key, true);
            record.commit();
        }
    }
    EXPECT_EQ(open().values(), (Values{{"a", true}}));
    record.sync();
    EXPECT_EQ(open().values(), (Values{{"a", true}, {"b", true}, {"c", true}}));
    EXPECT_THAT(machine.log.problems, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(Saving, AGameSavedEarlierIsContinuedFromAFullDisk) {
    save({{"a", true}});
    // Opening a file that is already there must not depend on being able to write to it.
    const FullDisk full;
    EXPECT_EQ(open().values(), (Values{{"a", true}}));
}

TEST_F(Saving, AReadOnlyFolderIsStillReadAndIsReportedOnceForAllPackages) {
    save({{"a", true}});
    Records records(machine.dataDir, machine.log);
    {
        const ReadOnly readOnly(machine.dataDir);
        // Three packages mean three files that cannot be written, yet the player should hear of it
        // once.
        for (const char* package : {"level", "other", "third"}) records.open(package, "abcd").set("b", true);
        records.sync();
    }
    EXPECT_THAT(machine.log.problems, ElementsAre(HasSubstr("cannot be saved")));
    // The commit for "c" also brings "b", which has waited in memory since the folder was
    // read-only.
    records.open("level", "abcd").set("c", true);
    records.commit();
    EXPECT_EQ(open().values(), (Values{{"a", true}, {"b", true}, {"c", true}}));
}

}  // namespace
}  // namespace engine
