/*
 * Tests what becomes of games, teams and settings when the app is killed, the disk is full, the
 * folder is locked or a file is torn. The kill test runs the app in a second process on the same
 * folder, times the kill by inotify events, and then opens what is left with the app in its own
 * process. The full disk and the locked folder share ScoreThrough(), which breaks writing, plays
 * on, mends it and saves. Damaged settings, teams and games are planted before the app is first
 * used, since it reads its settings at the start.
 */
#include <fmt/core.h>
#include <linux/capability.h>
#include <poll.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QProcess>

#include <fstream>
#include <random>

#include "screens/qt_text.h"
#include "tests/app/saved_game_test.h"

namespace tallyvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;
using testing::IsEmpty;

const std::string kWalkAndNext = "tap 367 195\npress BaseOnBalls\npress Next\n";  // which saves the game

// The game has gone on to the 9th inning, so that its file takes a while to write.
class BadLuckTest : public SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        // The fill value is a copy of its own, so it does not hang on an element that the growing
        // vector may move.
        game.Innings.resize(9, InningRecord(game.Innings.front()));
        game.DisplayInningIndex = 9;
    }

    // A missing file gives an empty text, so a comparison with a saved version fails instead of
    // the test crashing.
    std::string OnDisk() const { return jsonFile(kGameFile, documents).value_or(""); }
};

// Follows what another process writes to a folder.
class WriteWatcher {
public:
    explicit WriteWatcher(const fs::path& folder) {
        inotify_add_watch(events_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE);
    }
    // A copy would close the same descriptor a second time.
    WriteWatcher(const WriteWatcher&) = delete;
    WriteWatcher& operator=(const WriteWatcher&) = delete;
    ~WriteWatcher() { close(events_); }

    bool AwaitStart() const { return Await(IN_CREATE | IN_MODIFY); }
    bool AwaitEnd() const { return Await(IN_CLOSE_WRITE); }

private:
    // Reads events one by one until one is of the given kinds, and drops the others. The patience
    // is for each event, not for the whole wait. False means that no event came in time or that
    // the read failed.
    bool Await(std::uint32_t kinds) const {
        // Room for one event with a short name, so that none is read in advance.
        alignas(inotify_event) std::array<char, sizeof(inotify_event) + 32> event{};
        pollfd waiting{events_, POLLIN, 0};
        while (poll(&waiting, 1, DrivenApp::kPatience / 1ms) == 1 &&
               read(events_, event.data(), event.size()) > 0) {
            if ((reinterpret_cast<const inotify_event*>(event.data())->mask & kinds) != 0) return true;
        }
        return false;
    }

    int events_ = inotify_init1(IN_CLOEXEC);
};

class KillTest : public BadLuckTest {
protected:
    // Starts the app in a process of its own, and kills it during the last of so many saves, or just after.
    void KillInSave(int saves, std::chrono::microseconds delay) {
        std::string script = kOpen;
        for (int n = 1; n <= saves; ++n) script += kWalkAndNext;
        // The stream is a temporary, so the script is closed and complete before the app starts.
        // Its last step waits, which keeps the app running until the kill.
        std::ofstream(scripts_.Path() / "taps") << script << "await the end";

        // Made before the app starts, so that no write is missed.
        const WriteWatcher watcher(folder.Path());
        QProcess app;
        app.start(TALLYVANE_REPLAY,
                  {ToQt((scripts_.Path() / "taps").string()), ToQt(folder.Path().string())});
        // Counts one close after writing for each save: with 4 saves, three ends are passed, and
        // the start that follows belongs to the fourth.
        for (int n = 1; n < saves; ++n) ASSERT_TRUE(watcher.AwaitEnd());
        ASSERT_TRUE(watcher.AwaitStart());
        // A sleep would be far too long.
        for (const auto end = Stopwatch::now() + delay; Stopwatch::now() < end;) continue;
        app.kill();
        ASSERT_TRUE(app.waitForFinished());
        // Shows that the kill ended the app, and not a script that had finished or failed before
        // it.
        ASSERT_EQ(app.exitStatus(), QProcess::CrashExit);
    }

private:
    TemporaryFolder scripts_;
};

TEST_F(KillTest, TheGameIsTheOldOneOrTheNewOneAndOpens) {
    constexpr int kSaves = 4;
    ASSERT_TRUE(OpenGame());
    // versions[0] is the game as opened and versions[n] the game after n saves, so save n turns
    // versions[n - 1] into versions[n].
    std::vector<std::string> versions{OnDisk()};
    for (int n = 1; n <= kSaves; ++n) {
        ASSERT_TRUE(Play(kWalkAndNext));
        // Two equal neighbours would leave the old game and the new one indistinguishable below.
        ASSERT_NE(OnDisk(), versions.back());
        versions.push_back(OnDisk());
    }

    // An unset variable counts as 0, so there are at least 4 kills and each save is struck at
    // least once.
    const int kills = std::max(qEnvironmentVariableIntValue("TALLYVANE_KILLS"), kSaves);
    // Left at its default seed, so each run draws the same delays.
    std::mt19937 dice;
    int inside = 0;
    int cutShort = 0;
    for (int n = 0; n < kills; ++n) {
        // Ends the app in this process, so that only the one to be killed uses the folder.
        Kill();
        std::ofstream(folder.Path() / kGameFile) << versions.front();  // the last kill's leftover stays
        const int save = n % kSaves + 1;
        // The bound on the delay doubles from 4 to 4096 microseconds over 11 kills and then starts
        // again: kill 0 waits 0 to 3, kill 10 up to 4095. As 4 and 11 share no factor, 44 kills
        // bring each save together with each bound.
        ASSERT_NO_FATAL_FAILURE(KillInSave(save, 1us * (dice() % (4 << n % 11))));

        ASSERT_TRUE(OnDisk() == versions[save - 1] || OnDisk() == versions[save]) << "kill " << n;
        // A draft still on the disk counts as a kill inside a write, and one that differs from the
        // new game as a write cut short. The counts are only printed, since chance decides them.
        if (const auto draft = documents.Read(kDraftName)) {
            ++inside;
            if (*draft != versions[save]) ++cutShort;
        }
        ASSERT_TRUE(Play("press Teams\nsee There are no teams on this device.\nback\npress Games"));
        // The two lists are equal only if no other game file is on show.
        ASSERT_EQ(App().Texts().filter(kGameFile), App().Texts().filter(".gam"));
        ASSERT_THAT(App().Texts().filter(kDraftName), IsEmpty());
        ASSERT_TRUE(Play("back\n" + kOpen + "see Foul"));
    }
    fmt::print("{} kills, {} inside a write, {} of those before its last byte\n", kills, inside, cutShort);
}

class NoRoomTest : public BadLuckTest {
protected:
    // setTrouble(true) makes writing fail for that reason, setTrouble(false) mends it. The small settings
    // file may still fit.
    void ScoreThrough(const std::function<void(bool)>& setTrouble, const std::string& reason,
                      bool settingsFail) {
        const std::string told = "see Unable to save the game file.  A b&c.gam: " + reason;
        const std::string settingsTold =
            settingsFail ? "see Unable to save the settings.  qorv.cfg: " + reason + "\npress Ok\n" : "";
        ASSERT_TRUE(OpenGame());
        ASSERT_TRUE(Play(kWalkAndNext));
        // Holds the first walk, which was saved while writing still worked.
        const std::string before = OnDisk();

        setTrouble(true);
        // The next walk's save fails and is told of; the one after it fails without a word, as
        // does a second suspend. Pressing Save tells of it again and stays on the details. EXPECT
        // and not ASSERT, so that a failure here does not keep setTrouble(false) from running.
        EXPECT_TRUE(Play(kWalkAndNext + told + "\npress Ok\n" + kWalkAndNext + "suspend\n" + settingsTold +
                         "absent Ok\nsuspend\nabsent Ok\n" + kExit + "press Save\n" + told +
                         "\npress Ok\nsee Save Game Details"));
        EXPECT_TRUE(OnDisk() == before);
        EXPECT_TRUE(readConfig(documents, documents).gLeagueOptions == settings.gLeagueOptions);
        EXPECT_FALSE(documents.Holds(kDraftName));

        setTrouble(false);
        ASSERT_TRUE(Play("press Save\nsee Games"));
        // One walk before the trouble and two during it make three, so the plays that could not be
        // written were kept in memory.
        const HalfInningRecord half = Saved().Innings.back().Bottom;
        EXPECT_EQ(std::ranges::count(half.AtBats, BATTER_ON_BASE::BaseOnBalls, &AtBatRecord::OnBaseType), 3);
        EXPECT_EQ(half.Runs, 1);
    }

    void SetUp() override {
        BadLuckTest::SetUp();
        settings.gLeagueOptions.InningsPerGame = 7;
    }
};

TEST_F(NoRoomTest, AFullDiskIsToldOfAndCostsNoPlay) {
    // The mount namespace is the test's own and is made private from the root down, so the small
    // disk is not seen outside. This takes rights that a test run may lack, hence the skip.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("small", folder.Path().c_str(), "tmpfs", 0, "size=2m") != 0) {
        GTEST_SKIP() << "may not mount a disk of its own";
    }
    const fs::path filler = folder.Path() / "filler";
    // Filling leaves 8192 bytes free. Mending opens the same file anew, which empties it and gives
    // the room back.
    const auto fill = [&](bool full) {
        // A save gets under way before the room runs out.
        std::ofstream(filler) << std::string(full ? fs::space(folder.Path()).available - 8192 : 0, 'x');
    };
    ScoreThrough(fill, "No space left on device", false);
    // Detached, so that it goes even if something in the folder is still open.
    umount2(folder.Path().c_str(), MNT_DETACH);
}

// Root writes anywhere until he lays down the right to.
void HeedPermissions(bool heed) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> rights{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights.data()), 0);
    // Only the effective set loses the right. It stays in the permitted set, from which the next
    // call can take it back.
    rights[0].effective = rights[0].permitted & ~(heed ? 1U << CAP_DAC_OVERRIDE : 0U);
    ASSERT_EQ(syscall(SYS_capset, &header, rights.data()), 0);
}

TEST_F(NoRoomTest, AFolderThatCannotBeWrittenIsToldOfAndCostsNoPlay) {
    // Root needs both steps, as with that right it would write despite the missing permission. For
    // another user the permission alone decides.
    const auto lock = [&](bool locked) {
        HeedPermissions(locked);
        fs::permissions(folder.Path(), fs::perms::owner_write,
                        locked ? fs::perm_options::remove : fs::perm_options::add);
    };
    ScoreThrough(lock, "Permission denied", true);
}

class DamagedFileTest : public AppTest {
protected:
    void Damage(std::string_view name) { ASSERT_TRUE(documents.Write(name, kTorn)); }
    // False for a missing file too, so it also shows that the file is still there.
    bool IsAsItWas(std::string_view name) const { return jsonFile(name, documents) == kTorn; }

    static constexpr const char* kTorn = R"([{"name": "League", "host": "ftp.lea)";
};

TEST_F(DamagedFileTest, AGameIsRefusedAndATeamReplacedByTheDefaultAndBothStayAsTheyAre) {
    for (const char* name : {"qorv.cfg", "Visitor at Owls.gam", "Owls.tem"}) Damage(name);
    ASSERT_TRUE(Play(InDocuments(R"(
        see The file qorv.cfg in <documents> could not be read, so the options are the defaults...
        press Ok
        press Games
        wait 1
        press Visitor at Owls...
        see Unable to open this game file.  It may be corrupt ?
        press Ok
        press Teams
        wait 1
        press Owls...
        see The file Owls.tem in <documents> could not be read, so this is a new team...
        press Ok
        see This team has no players yet.
        back
        back
        press Games
        press New
        wait 1
        press Owls...
        press Start
        press Start
        see The file Owls.tem in <documents> could not be read, so the team Home plays instead.  It stays as it is.
        press Ok
        see Tap Screen to Set Fielders
        suspend)")));
    EXPECT_TRUE(IsAsItWas("Visitor at Owls.gam"));
    EXPECT_TRUE(IsAsItWas("Owls.tem"));
    // The new game gave way to the damaged file that has its name and was saved with _1 added,
    // with the team Home in place of the unreadable one.
    EXPECT_EQ(DecodeGame(*documents.Read("Visitor at Owls_1.gam")).value().Home.TeamInfo.TeamName, "Home");
}

TEST_F(DamagedFileTest, OneWhosePlaceIsNeededIsSetAside) {
    const std::array<std::string, 3> names{"qorv.cfg", "server.cfg", "Owls.tem"};
    for (const std::string& name : names) Damage(name);
    EXPECT_EQ(App().Parts().settings.gLeagueOptions, LeagueOptions{});
    EXPECT_THAT(App().Parts().settings.gServers, IsEmpty());
    // Starting has only read the files; they are set aside when something is saved in their place.
    for (const std::string& name : names) EXPECT_TRUE(IsAsItWas(name)) << name;

    // Each is told of where it is first found, with the folder that holds it and the name that it is kept
    // under.
    ASSERT_TRUE(Play(InDocuments(R"(
        see The file qorv.cfg in <documents> could not be read, so the options are the defaults.  It is kept as qorv.cfg.damaged when the settings are next saved.
        press Ok
        see The file server.cfg in <documents> could not be read, so there are no FTP servers.  It is kept as server.cfg.damaged when the settings are next saved.
        press Ok
        press Teams
        wait 1
        press Owls...
        see The file Owls.tem in <documents> could not be read, so this is a new team.  Saved under its name, it is kept as Owls.tem.damaged.
        press Ok
        fill Team Name: = Owls
        press Save
        suspend
        suspend)")));

    for (const std::string& name : names) {
        EXPECT_TRUE(IsAsItWas(name + ".damaged")) << name;
        EXPECT_TRUE(documents.Holds(name) && !IsAsItWas(name)) << name;
    }
    // Three names with two files each make 6, so no draft or other file is left over.
    EXPECT_EQ(documents.List("").size(), 2 * names.size());
}

// A restoration point's file torn behind the app's back is refused as a damaged game file is, and the game
// and the points stay as they were.
TEST_F(BadLuckTest, ATornRestorationPointIsRefused) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play("hold 261 266 3\npress Create Restoration Point\ntap 441 12"));
    // This half is all that the app finds when it restores; the counts seen afterwards are those
    // of the game still in play.
    const std::string file = *documents.Read("_restore_1.dat");
    ASSERT_TRUE(documents.Write("_restore_1.dat", file.substr(0, file.size() / 2)));
    EXPECT_TRUE(Play(R"(
        hold 261 266 3
        press Restore Game to Before ...
        press Bottom of the 9th Inning, 3rd AtBat
        see Unable to open this game file.  It may be corrupt ?
        press Ok
        see PC: 46, Ks: 9, BBs: 0, TS: 46, TB: 0
        hold 261 266 3
        press Restore Game to Before ...
        see Bottom of the 9th Inning, 3rd AtBat
    )"));
}

}  // namespace
}  // namespace tallyvane
