/*
 * Plays scripts of presses, fills and expected texts against the dialog that ends a game and the
 * panel that renames players and teams. A typical test arranges the game record or the documents
 * folder, opens the game, plays its script and reads the files back, so that what was written is
 * judged as well as what is on show. Both suites are one fixture under two names.
 */
#include <QQuickItem>
#include <QTest>

#include "tests/app/saved_game_test.h"

namespace tallyvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using EndGameTest = SavedGameTest;
using NamePanelTest = SavedGameTest;

TEST_F(EndGameTest, SavesTheDetailsAndReturnsToScoring) {
    ASSERT_TRUE(OpenGame());
    // The tap at 440 90 lands beside the open list and closes it without a choice, hence the
    // missing V1. Winning Pitcher: is absent later because the dialog moves up while a field is
    // edited.
    ASSERT_TRUE(Play(kSave + R"(
        see A b&c
        see 5
        back
        press Losing Pitcher:
        see H1
        absent V1
        press Relief
        press Credit Save To:
        press None
        press Winning Pitcher:
        tap 440 90
        absent V1
        press Winning Pitcher:
        press V1
        wait 600
        press Calculate
        fill Duration: = 3
        absent Winning Pitcher:
        fill Attendance: = 1x20
        submit
        see Relief
        # The pitch pad lies under the dialog.
        tap 441 12
        press Save
        absent Save Game Details
    )"));
    const GameRecord saved = Saved();
    EXPECT_EQ(saved.WinningPitcher.value().Name, "V1");
    EXPECT_EQ(saved.SavingPitcher.value().Name, "None");
    EXPECT_EQ(saved.LosingPitcher.value().Name, "Relief");
    // Only the 3 was typed, so the 15 shows that filling the hour leaves the minutes alone.
    EXPECT_EQ(saved.GameInfo->Duration, (GameDuration{"3", "15"}));
    EXPECT_EQ(saved.GameInfo->Attendance, "120");
    EXPECT_EQ(saved.VisitorScore, 1);
    // The tap at 441 12 falls on the pitch pad's place, so a strike here would mean that the
    // dialog let it through.
    EXPECT_EQ(saved.Innings[0].Bottom.AtBats.back().Strikes, 0);
}

TEST_F(EndGameTest, ANewDurationKeepsWhatTheFileHoldsBeyondItsNumbers) {
    std::string file = EncodeGame(game);
    const std::string info = R"("GameInfo":{)";
    // A failed search gives npos, and npos plus the 12 characters of info wraps round to 11, so
    // the text would quietly land in the wrong place.
    ASSERT_NE(file.find(info), std::string::npos);
    file.insert(file.find(info) + info.size(), R"("Duration":{"hour":2,"min":5,"sec":30},)");
    ASSERT_TRUE(documents.Write(kGameFile, file));
    ASSERT_TRUE(Play(kOpen + kSave + "fill Duration: = 3\npress Save"));
    // Both edited parts come back as strings, while the sec that nobody typed over keeps its plain
    // 30.
    EXPECT_THAT(*documents.Read(kGameFile), HasSubstr(R"("Duration":{"hour":"3","min":"5","sec":30})"));
}

TEST_F(EndGameTest, FieldsMakeRoomForTheKeyboardOnlyWhenTheFingerHasLifted) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play(kSave));
    const QQuickItem* field = App().Find("Game File Name:");
    ASSERT_TRUE(field);
    const auto middle = [field] { return field->mapToScene(field->boundingRect().center()).toPoint(); };
    const QPoint finger = middle();

    // Press and release are sent apart, because a field that slid away in between would no longer
    // lie under the lifting finger.
    QTest::mousePress(&App().Window(), Qt::LeftButton, {}, finger);
    App().Settle();
    EXPECT_EQ(middle(), finger);
    QTest::mouseRelease(&App().Window(), Qt::LeftButton, {}, finger);
    App().Settle();
    EXPECT_LT(middle().y(), App().Window().height() / 2);

    ASSERT_TRUE(Play("tap 460 200\nsee Winning Pitcher:"));
    EXPECT_EQ(middle(), finger);
}

TEST_F(EndGameTest, ATappedNumberIsTypedAnew) {
    game.GameInfo->Attendance = "40";
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play(kSave + "tap 190 195"));
    // The key replaces the whole 40; appending it would give 407.
    QTest::keyClick(&App().Window(), '7');
    ASSERT_TRUE(Play("press Save"));
    EXPECT_EQ(Saved().GameInfo->Attendance, "7");
}

TEST_F(EndGameTest, LeavesAndDropsTheRestorationPointsOnlyOnceTheGameIsWritten) {
    ASSERT_TRUE(documents.Write("Other.gam", "old"));
    Block("Blocked.gam");
    ASSERT_TRUE(OpenGame());
    // Four saves fail in turn: a name that is a path, an empty one, a file that cannot be written
    // and an overwrite that is declined. The dialog has to survive each of them, and so does the
    // restoration point made at the start.
    ASSERT_TRUE(Play("hold 261 266 3\npress Create Restoration Point\n" + kExit + R"(
        fill Game File Name: = ../Outside
        press Save
        see "../Outside" cannot be a file name...
        press Ok
        fill Game File Name: =
        press Save
        see Please enter a file name.
        press Ok
        fill Game File Name: = Blocked
        press Save
        see Unable to save the game file.  Blocked.gam: ...
        press Ok
        fill Game File Name: = Other
        press Save
        see Okay to overwrite existing game file name : Other ?
        press No
        see Save Game Details
    )"));
    EXPECT_EQ(jsonFile("Other.gam", documents), "old");
    EXPECT_THAT(FilesBeginning("_restore_"), ElementsAre("_restore_1.dat"));

    // The field still holds Other, so Save repeats the question and Yes is the first answer that
    // writes.
    ASSERT_TRUE(Play("press Save\npress Yes\nsee Games"));
    EXPECT_EQ(Saved("Other.gam").Home.TeamInfo.TeamName, "Bears");
    EXPECT_THAT(FilesBeginning("_restore_"), IsEmpty());
}

TEST_F(EndGameTest, DontSaveLeavesWithoutWriting) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play("tap 441 12\n" + kExit + "fill Attendance: = 9\npress Don't Save\nsee Games"));
    // The pad tap and the typed 9 are two changes to lose, so the file must equal the encoding of
    // the untouched record.
    EXPECT_EQ(jsonFile(kGameFile, documents), EncodeGame(game));
}

TEST_F(EndGameTest, SavesEitherTeamAndKeepsWhatHasBeenTyped) {
    ASSERT_TRUE(documents.Write("Owls.tem", "old"));
    Block("Blocked.tem");
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play(kSave + R"(
        fill Attendance: = 77
        press Save Home Team As...
        press Cancel
        press Save Home Team As...
        fill Name = a/b
        press Confirm
        see "a/b" cannot be a file name...
        press Ok
        press Save Home Team As...
        fill Name =
        press Confirm
        see Please enter a file name.
        press Ok
        press Save Home Team As...
        fill Name = Blocked
        press Confirm
        see Unable to save the team file.  Blocked.tem: ...
        press Ok
        press Save Visitor Team As...
        press Confirm
        see Okay to overwrite existing team file name : Owls ?
        press No
    )"));
    EXPECT_EQ(jsonFile("Owls.tem", documents), "old");
    EXPECT_FALSE(documents.Holds("Bears.tem"));

    // The last name typed for the home team was Blocked, yet confirming at once writes Bears.tem:
    // the panel offers the team's own name each time it opens. The 77 shows that the dialog
    // beneath kept its input.
    ASSERT_TRUE(Play(R"(
        press Save Visitor Team As...
        press Confirm
        press Yes
        press Save Home Team As...
        press Confirm
        see 77
    )"));
    EXPECT_EQ(jsonFile("Owls.tem", documents), EncodeTeam(game.Visitor));
    EXPECT_EQ(jsonFile("Bears.tem", documents), EncodeTeam(game.Home));
}

TEST_F(NamePanelTest, RenamesAFielderAndATeam) {
    ASSERT_TRUE(OpenGame());
    ASSERT_TRUE(Play(R"(
        tap 325 57
        press Rename Player
        see V8
        fill Name = Nobody
        press Cancel
        tap 325 57
        press Rename Player
        absent Nobody
        fill V8 = Núñez
        fill Number = 00
        press Confirm
        see #00 Núñez
        hold 12 258 3
        fill Name = Night Owls
        press Confirm
    )" + kSave + "press Save"));
    const GameRecord saved = Saved();
    EXPECT_EQ(saved.Visitor.TeamInfo.TeamName, "Night Owls");
    // The number must reach the batter already entered in the inning, and as text, since 00 read
    // as a number would become 0.
    EXPECT_EQ(Nth(saved.Innings[0].Top.Batters, 8).UniformNumber, "00");
}

}  // namespace
}  // namespace tallyvane
