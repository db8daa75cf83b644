/*
 * Exercises the viewers for statistics and score sheet: which report files they write, show,
 * upload, mail and remove again. Most tests open a saved game through OpenGame, play scripts and
 * then list the folder or look at what the server or the mailer received. Settings and build flags
 * are set before OpenGame. One test without the app compares computed text widths with those of
 * Qt.
 */
#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>

#include "reports/svg_document.h"
#include "tests/app/saved_game_test.h"
#include "tests/driver/sight.h"
#include "tests/support/servers.h"

namespace tallyvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class ViewersTest : public SavedGameTest {
protected:
    // Replaces the whole list, so the server given is the only one and the default.
    void SetDefaultServer(const FtpLogin& login, const std::string& subdir) {
        settings.gServers = {ServerFor(login, build, {.subdir = subdir, .isDefault = true})};
    }

    // The game is "A b&c.gam", and its reports carry "+" for the space and "_" for the "&". The
    // game file itself therefore never matches this prefix.
    std::vector<std::string> Reports() const { return FilesBeginning("A+b_c"); }
};

// The score sheet is laid out by the advances of the face that it names, which the web view has to set it in.
TEST(ScoreSheetFace, IsMeasuredAsThePlatformSetsIt) {
    constexpr int kSize = 1000;  // px, so that a unit of difference is a thousandth of the type size
    for (const Slant slant : {Slant::Upright, Slant::Italic}) {
        QFont face("Liberation Sans");
        face.setPixelSize(kSize);
        face.setItalic(slant == Slant::Italic);
        // Kerning and hinting would alter the advances, and the comparison would no longer be of
        // the plain widths in the font.
        face.setKerning(false);
        face.setHintingPreference(QFont::PreferNoHinting);
        // Qt quietly substitutes another family when the one asked for is missing, and its widths
        // would say nothing about this face.
        ASSERT_EQ(QFontInfo(face).family(), "Liberation Sans");
        const QFontMetricsF metrics(face);
        for (const std::string text :
             {"Maximiliano Montgomery-Wexler", "Notes: ", "Final Score:", "#12345", "Ærø Ståhlberg-Øvergård",
              "Александр Петров", "Σωκράτης Παπαδόπουλος"}) {
            EXPECT_NEAR(WidthOf(text, kSize, slant), metrics.horizontalAdvance(QString::fromStdString(text)),
                        1)
                << text;
        }
    }
}

TEST_F(ViewersTest, StatisticsShowEveryFormatAndKeepTheChoice) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play(kStats + "see Stats for Owls...\nabsent Visitor"));
    // Opening the statistics writes all four files at once, whichever is shown; leaving by back or
    // Close removes them.
    EXPECT_THAT(Reports(), ElementsAre("A+b_c.html", "A+b_c_SF.csv", "A+b_c_mpH.txt", "A+b_c_mpV.txt"));
    ASSERT_TRUE(Play(R"(
        press MaxPreps
        see 21|...
        press Visitor
        see 1|...
        absent 21|...
        press StatFame
        see Relief,Bears,...
        press Velloran
        see Boxscore
        press MaxPreps
        back
        absent StatFame
    )"));
    EXPECT_THAT(Reports(), IsEmpty());

    // Nothing is chosen after reopening, so the visitor's lines show that both MaxPreps and its
    // side were remembered.
    ASSERT_TRUE(Play(kStats + "see 1|...\nabsent 21|...\npress Close"));
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(ViewersTest, ScoreSheetKeepsItsSideAndFollowsTheGamesNewName) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play(kScoreSheet + "press Home\npress Visitor"));
    EXPECT_THAT(Reports(), ElementsAre("A+b_c.svg", "A+b_c_H.svg", "A+b_c_V.svg"));

    ASSERT_TRUE(Play("back\n" + kSave + "fill Game File Name: = Final\npress Save\n" + kScoreSheet));
    EXPECT_THAT(Reports(), IsEmpty());
    // Only the visitor's sheet is written, since that side was shown last, and under the name the
    // game was just saved as.
    EXPECT_THAT(FilesBeginning("Final"), ElementsAre("Final.gam", "Final_V.svg"));
}

TEST_F(ViewersTest, ADragMovesAWideExportAndTheSheet) {
    ASSERT_TRUE(OpenGame());
    const QRect page(0, 60, 900, 500);  // in window pixels, without the scroll bars
    for (const std::string& opening : {kStats + "press StatFame", "back\n" + kScoreSheet}) {
        ASSERT_TRUE(Play(opening));
        const QImage before = App().Shot().copy(page);
        ASSERT_TRUE(Play("drag 400 200 100 200"));
        // If the drag did not scroll, the two crops would be identical.
        EXPECT_NE(App().Shot().copy(page), before) << opening;
    }
}

TEST_F(ViewersTest, AnOverlayKeepsTouchesFromTheGameAndOnlyTheSprayChartClosesAList) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play("press Out"));
    // The list of outs is open underneath. The tap falls where Foul lies, and finding StrikeOut
    // after going back shows that it did not reach the game.
    for (const std::string& opening : {kStats, kScoreSheet})
        EXPECT_TRUE(Play(opening + "tap 442 62\nback\nsee StrikeOut"));
    EXPECT_TRUE(Play(kSprayChart + "tap 442 62\nback\nabsent StrikeOut"));
    ASSERT_TRUE(Play(kSave + "press Save"));
    // No action in the saved at-bat means that none of the three taps counted as a pitch.
    EXPECT_THAT(Saved().Innings[0].Bottom.AtBats.back().Actions, IsEmpty());
}

TEST_F(ViewersTest, AReportThatCannotBeWrittenGivesAnAlertAndLeavesNothing) {
    Block("A+b_c_mpH.txt");
    Block("A+b_c_H.svg");
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play(kStats + "see Unable to write the stats...\npress Ok\nabsent StatFame"));
    // One blocked file out of four is enough to fail: the reports that could be written are
    // removed as well.
    EXPECT_THAT(Reports(), IsEmpty());

    ASSERT_TRUE(
        Play(kScoreSheet + "press Home\nsee Unable to write the scoresheet...\npress Ok\npress E-mail"));
    // The home sheet failed, so the viewer still holds the sheet shown before it, and that is what
    // gets attached.
    EXPECT_EQ(App().mailer.composed.at(0).attachment.filename(), "A+b_c.svg");
}

TEST_F(ViewersTest, UploadsTheShownFileByteForByte) {
    const FtpServer server;
    const Folder remote = server.Files("season");
    SetDefaultServer(server.Login(), "season");
    ASSERT_TRUE(OpenGame());

    const std::pair<std::string, const char*> uploads[]{
        {kStats, "A+b_c.html"},
        {"press MaxPreps\npress Visitor\n", "A+b_c_mpV.txt"},
        {"press StatFame\n", "A+b_c_SF.csv"},
        {"back\n" + kScoreSheet + "press Home\n", "A+b_c_H.svg"},
    };
    for (const auto& [choice, name] : uploads) {
        ASSERT_TRUE(Play(choice + "press Upload\nsee Upload was successful to " + server.Login().host +
                         "\npress Ok"));
        // Calling value() on the local side keeps two missing files from comparing as equal.
        EXPECT_EQ(jsonFile(name, remote), jsonFile(name, documents).value()) << name;
    }
}

TEST_F(ViewersTest, TellsWhyAnUploadFailedAndStaysOpen) {
    const FtpServer server;
    SetDefaultServer({server.Login().host, server.Login().user, "wrong"}, "");
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play(kStats + "press Upload\nsee Error occured talking to server " + server.Login().host +
                     " ...\npress Ok"));

    // Changes the settings of the running app, so the second upload is refused for lack of a
    // default server. Boxscore still showing means the viewer stayed open through both failures.
    App().Parts().settings.gDefaultServer = 0;
    EXPECT_TRUE(Play(R"(
        press Upload
        see Default server is not set.   Please see server settings in the 'Options' screen.
        press Ok
        see Boxscore
    )"));
}

TEST_F(ViewersTest, MailsTheShownFile) {
    settings.gLeagueOptions.DefaultRecipient = "coach@example.org";
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play(kStats + "press StatFame\npress E-mail\nback\n" + kScoreSheet));
    App().mailer.outcome = Failure{"No mail program."};
    ASSERT_TRUE(Play("press E-mail\nsee No mail program."));

    // The failed attempt is recorded too, so there are two mails. The CSV file goes out as
    // text/html like the other statistics would be expected to by this check.
    EXPECT_THAT(
        App().mailer.composed,
        ElementsAre(
            FieldsAre("coach@example.org", "Tallyvane Stats",
                      "See attached stats for the game I scored,  A b&c.gam, with Velloran Tallyvane.",
                      folder.Path() / "A+b_c_SF.csv", "text/html"),
            FieldsAre("coach@example.org", "Tallyvane ScoreSheet",
                      "See attached scoresheet for the game I scored,  A b&c.gam, with Velloran Tallyvane.",
                      folder.Path() / "A+b_c.svg", "image/svg+xml")));
}

TEST_F(ViewersTest, OnAndroidASpinnerTurnsUntilTheReportHasLoaded) {
    build.android = true;
    ASSERT_TRUE(OpenGame());
    const auto spins = [this] {
        return std::ranges::any_of(VisibleItems(*App().Window().contentItem()),
                                   [](QQuickItem* item) { return NameOf(*item) == "Busy"; });
    };
    // The spinner is looked for right after opening, before anything waits for the report; once
    // Boxscore is seen it must be gone, and switching to StatFame must not leave it turning.
    ASSERT_TRUE(Play(kStats));
    EXPECT_TRUE(spins());
    ASSERT_TRUE(Play("see Boxscore\npress StatFame"));
    EXPECT_FALSE(spins());
}

}  // namespace
}  // namespace tallyvane
