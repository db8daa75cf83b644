/*
 * Tests the team editor from the list of teams to the stored file. A test mostly writes a team
 * with Open(), which also brings the editor up, then plays edits and compares Stored() with the
 * expected record. What is checked is which actions reach the disk, under which file name, and
 * that untouched values come through unchanged. The app must be at the main menu when Open() is
 * called, so tests that call it again go back there first.
 */
#include "core/record_json.h"
#include "tests/app/app_test.h"

namespace tallyvane {
namespace {

using testing::ElementsAre;

PlayerRecord Player(NumberOrText number, const char* name, POSITION position, const char* bats,
                    const char* throws) {
    return {{name, std::move(number)}, position, bats, throws};
}

class EditTeamTest : public AppTest {
protected:
    // The file is written before the list is shown, so that the list has it. The waits let the
    // clock reach another second, as SwipeRows::ReleaseOpens() is false in the one in which a list
    // was built.
    void Open(const std::string& fileName, const TeamRecord& team) {
        ASSERT_TRUE(documents.Write(fileName, EncodeTeam(team)));
        ASSERT_TRUE(Play("press Teams\nwait 1\npress " + fileName + "...\nwait 1"));
    }

    // A missing or unreadable file gives an empty record, so the comparison fails and shows what
    // was expected.
    TeamRecord Stored(const std::string& fileName) {
        return DecodeTeam(jsonFile(fileName, documents).value_or("")).value_or(TeamRecord{});
    }

    // Numbers come both as text and as figures: "00" has to keep its two digits, which the figure
    // 0 could not.
    TeamRecord owls{.TeamInfo = {"Owls", "Ann", "Bob"},
                    .Players = {Player("00", "Cy", POSITION::Pitcher, "LH", "LH"),
                                Player(8, "Di", POSITION::Catcher, "RH", "RH"),
                                Player(9, "Ed", POSITION::ShortStop, "SH", "RH")}};
};

TEST_F(EditTeamTest, ANewTeamIsEnteredAndSaved) {
    ASSERT_TRUE(Play(R"(
        press Teams
        press New
        press Add New Player ...
        see This team has no players yet.
        fill Manager: = Ann
        fill Coach: = Bob
        press Save
        see You must give the team a name before saving.
        press Ok)"));
    // Nor will blanks do, which no typed step keeps: the team's row in the list of teams would look empty.
    App().Find("Team Name:")->setProperty("text", "   ");
    ASSERT_TRUE(Play(R"(
        press Save
        see You must give the team a name before saving.
        press Ok
        fill Team Name: = Owls
        wait 1
        press Add New Player ...
        fill Player's Name = Zoë
        pick Number = 4
        pick Bats = SH
        pick Throws = LH
        pick Position = Catcher
        press Save
        see #4, Zoë, Catcher, SH
        wait 1
        press Add New Player ...
        fill Player's Name = Nobody
        pick Number = 2
        press Cancel
        press Add New Player ...
        see Player's Name
        press Save
        see #1, , Bench, RH
        press Save
        absent Ok
        see Owls.tem)"));
    // Nobody was cancelled and leaves no trace, not even his number 2. The last player was saved
    // untouched and so has what a new one starts with: number 1, no name, Bench and RH.
    const TeamRecord expected{.TeamInfo = {"Owls", "Ann", "Bob"},
                              .Players = {Player(4, "Zoë", POSITION::Catcher, "SH", "LH"),
                                          Player(1, "", POSITION::Bench, "RH", "RH")}};
    EXPECT_EQ(Stored("Owls.tem"), expected);
}

TEST_F(EditTeamTest, OnlySaveChangesTheFile) {
    Open("Owls.tem", owls);
    // Ends with the old #8 deleted and #9 renumbered. The 11 is cancelled; the 8 is saved and is
    // free by then.
    const std::string edits = R"(
        see Ann
        fill Manager: = Al
        swipe left Add New...
        swipe left #9...
        swipe right #9...
        absent Delete
        swipe left #8...
        press Delete
        absent #8...
        wait 1
        press #9...
        pick Number = 11
        press Cancel
        press #9...
        pick Number = 8
        press Save
        wait 1
    )";
    const std::string reopen = "\nwait 1\npress Owls...\n";
    // The same edits are thrown away twice, once by Cancel and once by going back with a player
    // open. Opening the team again each time shows that the edits start from the stored players.
    ASSERT_TRUE(Play(edits + "press Cancel" + reopen + edits + "press #00...\nback" + reopen));
    EXPECT_EQ(Stored("Owls.tem"), owls);

    ASSERT_TRUE(Play(edits + "press Save\nabsent Ok"));
    EXPECT_EQ(Stored("Owls.tem").TeamInfo.ManagerName, "Al");
    EXPECT_THAT(Stored("Owls.tem").Players,
                ElementsAre(owls.Players[0], Player(8, "Ed", POSITION::ShortStop, "SH", "RH")));
}

TEST_F(EditTeamTest, AColumnThatWasNotMovedKeepsTheStoredValue) {
    // Values such as "right", "L" and the empty text are not in the form the columns offer, so a
    // column that wrote back its row without being moved would change them.
    owls.Players = {Player("107", "Cy", POSITION::Pitcher, "", "right"),
                    Player("07", "Di", POSITION::Catcher, "L", "")};
    owls.Players[0].Key = "k1";
    Open("Owls.tem", owls);
    ASSERT_TRUE(Play(R"(
        press #107...
        fill Player's Name = Cyrus
        press Save
        wait 1
        press #07...
        # The column opens on LH, so that is chosen by turning away and back.
        pick Throws = RH
        pick Throws = LH
        drag 310 220 310 183
        press Save
        press Save)"));
    // Only what was touched differs: the name of the first, and for the second the throwing hand
    // and the position, which the drag moved one row on from Catcher. The key, the odd texts and
    // the leading zero of "07" stay.
    owls.Players[0].Name = "Cyrus";
    owls.Players[1].Throws = "LH";
    owls.Players[1].Position = POSITION::FirstBase;
    EXPECT_EQ(Stored("Owls.tem"), owls);
}

TEST_F(EditTeamTest, WhatAPlayerLacksIsListedAsEmpty) {
    // A missing position is listed as blank, but a stored 0 as Bench. Choosing a position fills
    // that one in and leaves the other gaps empty.
    ASSERT_TRUE(
        documents.Write("Owls.tem", R"({"Players": [{"Name": "Cy"}, {"Name": "Di", "Position": 0}]})"));
    EXPECT_TRUE(Play(R"(
        press Teams
        wait 1
        press Owls.tem
        see #, Di, Bench,
        wait 1
        press #, Cy, ,
        pick Position = Catcher
        press Save
        see #, Cy, Catcher,)"));
}

TEST_F(EditTeamTest, AFileThatDoesNotBearTheTeamsNameIsCopiedAndNoOtherIsReplaced) {
    const std::string kLongName(300, 'n');
    // The order matters, as files stay from case to case. Owls_1.tem is copied to Owls_2.tem
    // because the first case left Owls.tem, and the third goes to roster_1.tem because roster.tem
    // exists. Slash, backslash and tab become underscores. The long name is cut to 251 letters,
    // which with ".tem" makes 255, the usual limit for a file name.
    const struct {
        std::string opened;
        const char* teamName;
        std::string written;
    } cases[]{
        {"roster.tem", "Owls", "Owls.tem"},
        {"Owls_1.tem", "Owls", "Owls_2.tem"},
        {"Owls.tem", "roster", "roster_1.tem"},
        {"odd.tem", "../A\\B\tC", ".._A_B_C.tem"},
        {"A_B.tem", "A/B", "A_B.tem"},
        // A name too long for a file gives a file name cut short, which it then bears.
        {"roster.tem", kLongName.c_str(), std::string(251, 'n') + ".tem"},
        {std::string(251, 'n') + ".tem", kLongName.c_str(), std::string(251, 'n') + ".tem"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.opened);
        owls.TeamInfo.TeamName = one.teamName;
        Open(one.opened, owls);
        ASSERT_TRUE(Play("fill Coach: = Flo\npress Save"));
        if (one.written != one.opened) {
            ASSERT_TRUE(Play("see The team file named " + one.opened + " was just copied to " + one.written +
                             "\npress Ok"));
            // The file that was opened still has Bob as coach; only the copy has Flo.
            EXPECT_EQ(Stored(one.opened), owls);
        }
        EXPECT_EQ(Stored(one.written).TeamInfo, (TeamInfoRecord{one.teamName, "Ann", "Flo"}));
        ASSERT_TRUE(Play("press Menu"));
    }

    ASSERT_TRUE(Play("press Teams\nwait 1\npress Owls.tem...\nback\npress New"));
    EXPECT_TRUE(Play("fill Team Name: = Owls\npress Save\nabsent Ok\nsee Teams On Device"));
    // Owls.tem, Owls_1.tem and Owls_2.tem are taken by now, so a new team of that name gets _3,
    // and without an alert.
    EXPECT_EQ(Stored("Owls_3.tem").TeamInfo.TeamName, "Owls");
}

// Every report would make the two one man. Numbers compare as the statistics compare them.
TEST_F(EditTeamTest, ASecondPlayerOfTheSameNameAndNumberIsRefusedNamingTheFirst) {
    Open("Owls.tem", owls);
    // Saving #8 unchanged comes first, since a player must not clash with himself. Dee may share
    // the number 8, as only name and number together count. For Cy, 0 equals the stored "00".
    ASSERT_TRUE(Play(R"(
        press #8...
        press Save
        wait 1
        press Add New Player ...
        fill Player's Name = Di
        pick Number = 8
        press Save
        see Sorry, #8 Di is already on this team.  Please give the player another name or number.
        press Ok
        fill Player's Name = Dee
        press Save
        see #8, Dee, Bench, RH
        wait 1
        press #9...
        fill Player's Name = Cy
        pick Number = 0
        press Save
        see Sorry, #00 Cy is already on this team...
        press Ok
        press Cancel
        see #9, Ed, ShortStop, SH
        press Save)"));
    EXPECT_THAT(Stored("Owls.tem").Players, ElementsAre(owls.Players[0], owls.Players[1], owls.Players[2],
                                                        Player(8, "Dee", POSITION::Bench, "RH", "RH")));
}

TEST_F(EditTeamTest, AFailedSaveKeepsTheEditorOpenWithEverythingTyped) {
    Open("Owls.tem", owls);
    // Something else has taken the file's place, so that it cannot be written over.
    ASSERT_TRUE(documents.Remove("Owls.tem"));
    // A directory of that name makes the write fail, even for root, whom file permissions might
    // not stop.
    std::filesystem::create_directory(folder.Path() / "Owls.tem");
    ASSERT_TRUE(Play(R"(
        swipe left #8...
        press Delete
        fill Coach: = Flo
        press Save
        see Unable to save the team file.  Owls.tem: Is a directory
        press Ok
        absent Ok
        fill Team Name: = Hawks
        press Save
        see The team file named Owls.tem was just copied to Hawks.tem)"));
    // The coach typed before the failure and the deletion, three players less one, both reach the
    // file saved under the new name.
    EXPECT_EQ(Stored("Hawks.tem").TeamInfo.CoachName, "Flo");
    EXPECT_EQ(Stored("Hawks.tem").Players.size(), 2U);
}

TEST_F(EditTeamTest, AFileThatCannotBeDecodedGivesANewTeam) {
    // A sound team is opened first, so that its players would show if the unreadable file left
    // them in the editor.
    Open("Owls.tem", owls);
    ASSERT_TRUE(documents.Write("Broken.tem", "{"));
    EXPECT_TRUE(Play(InDocuments(R"(
        back
        wait 1
        press Broken...
        see The file Broken.tem in <documents> could not be read, so this is a new team...
        press Ok
        see This team has no players yet.
        fill Team Name: = Hawks
        press Save
        absent Ok
        see Hawks.tem)")));
}

}  // namespace
}  // namespace tallyvane
