/*
 * Runs the app and the replay tool as separate processes and checks how they end, what they write
 * and what they report. StartProgram waits for the app's sample game, the test ends the app from
 * outside, and ExpectCleanExit looks at the exit code, the error output and the settings files.
 * The last test stays in this process and breaks a running game to see the watch report it.
 */
#include <QProcess>

#include <csignal>

#include "core/record_json.h"
#include "scoring/book/cursor.h"
#include "screens/qt_text.h"
#include "tests/app/app_test.h"
#include "tests/driver/game_watch.h"

namespace tallyvane {
namespace {

using testing::HasSubstr;

// The programs themselves, each in a process of its own.
class ProgramTest : public AppTest {
protected:
    // In a home folder without Documents or any settings.
    void StartProgram(const QString& platform, const QString& display = {}) {
        // The environment starts out empty, so the program sees only what is put in here and finds
        // its documents under the temporary home.
        QProcessEnvironment environment;
        environment.insert("HOME", ToQt(home.Path().string()));
        environment.insert("XDG_RUNTIME_DIR", ToQt(home.Path().string()));
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("DISPLAY", display);
        environment.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS"));
        program.setProcessEnvironment(environment);
        program.start(TALLYVANE_PROGRAM, QStringList());
        // The sample game is the sign that the app is up. The settings must not be there yet, or
        // finding them after the exit would prove nothing.
        ASSERT_TRUE(App().WaitUntil([&] { return FileExists("Sample.gam", saved); }));
        EXPECT_FALSE(FileExists(kSettingsFile, saved));
    }

    void ExpectCleanExit() {
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(program.readAllStandardError().toStdString(), "");
        EXPECT_TRUE(FileExists(kSettingsFile, saved));
        EXPECT_TRUE(FileExists(kServerListFile, saved));
    }

    // Gives the tool's own exit code, or -1 if it crashed or did not finish in time.
    int Replay(std::string_view script) {
        EXPECT_TRUE(documents.Write("script.taps", script));
        program.start(TALLYVANE_REPLAY,
                      {ToQt(documents.PathOf("script.taps")->string()), ToQt(folder.Path().string())});
        return program.waitForFinished() && program.exitStatus() == QProcess::NormalExit ? program.exitCode()
                                                                                         : -1;
    }

    TemporaryFolder home;
    Folder saved{home.Path() / "Documents/Tallyvane"};
    QProcess program;
};

class SignalTest : public ProgramTest, public testing::WithParamInterface<int> {};

TEST_P(SignalTest, EndsTheAppAndWritesTheSettings) {
    // A fatal failure in the helper leaves only the helper, so it is caught here. Without a
    // running program processId() is 0, and kill with 0 would signal the test's own process group.
    ASSERT_NO_FATAL_FAILURE(StartProgram("offscreen"));
    kill(static_cast<pid_t>(program.processId()), GetParam());
    ExpectCleanExit();
}

INSTANTIATE_TEST_SUITE_P(Program, SignalTest, testing::Values(SIGINT, SIGTERM));

TEST_F(ProgramTest, ClosingTheWindowEndsTheAppAndWritesTheSettings) {
    QProcess server;
    // Xvfb picks a free display and writes its number to standard output, which the next lines
    // wait for and read. With -terminate it ends when its last client has gone.
    server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-terminate"});
    ASSERT_TRUE(server.waitForReadyRead());
    const QString display = ":" + server.readLine().trimmed();
    ASSERT_NO_FATAL_FAILURE(StartProgram("xcb", display));

    // As a window manager does when the close button is pressed.
    EXPECT_EQ(
        QProcess::execute("/usr/bin/python3", {TALLYVANE_SOURCE_DIR "/tests/app/close_window.py", display}),
        0);
    ExpectCleanExit();
    server.waitForFinished();
}

TEST_F(ProgramTest, ReplayNamesTheLineThatFailedAndSendsNoExitEvent) {
    EXPECT_EQ(Replay("# nothing is there\n\ntap 1 1\npress Help\nsee Main Menu"), 0);
    EXPECT_EQ(Replay("\npress Nothing"), 1);
    EXPECT_THAT(program.readAllStandardError().toStdString(), AllOf(HasSubstr("line 2"), HasSubstr("Games")));
    EXPECT_EQ(Replay("tap 1"), 1);
    EXPECT_FALSE(FileExists(kSettingsFile, documents));

    // The script stops being played at EXIT: the press on Nothing, which would fail, no longer
    // matters.
    EXPECT_EQ(Replay("back\npress EXIT\npress Nothing"), 0);
    EXPECT_TRUE(FileExists(kSettingsFile, documents));
}

// A damaged file is mended or refused on opening, so only a fault of the app itself can break an
// invariant. Here one is broken behind the app's back, under the watch that a replay keeps.
TEST_F(ProgramTest, TheWatchOfAReplayNamesABrokenInvariant) {
    ASSERT_TRUE(Play("press Games\nwait 1\npress Sample...\npress Start"));
    GameWatch watch(App());
    // The watch has to pass first, so that its complaint below can come only from the pitcher
    // removed in between.
    ASSERT_TRUE(watch());
    auto& state = const_cast<ScoringState&>(ScoringSceneOf(App())->State());
    getCurrentAtBat(state.currentGame).Pitchers.front().Pitcher.reset();
    EXPECT_THAT(watch().Reason(), HasSubstr("there is no pitcher"));
}

}  // namespace
}  // namespace tallyvane
