/*
 * Checks how records are put into words and codes: the sentence for an at-bat, the short codes for
 * ways on base and for advances, ordinals, position names and roster lines. Results are compared
 * as whole strings, so punctuation and spacing are part of what is fixed here. Positions are also
 * read back from their names and codes.
 */
#include "core/notation.h"

#include <gtest/gtest.h>

#include "tests/support/at_bat_builder.h"

namespace tallyvane {
namespace {

using enum BATTER_ON_BASE;
using enum PLAYER_OUT;
using enum RUNNER_ADVANCE;

TEST(Notation, TellsAnAtBatInOneSentence) {
    using Legs = std::vector<std::optional<RUNNER_ADVANCE>>;
    const auto rbis = &AtBatRecord::RBIs;
    const auto legs = &AtBatRecord::BasePathsAdvance;
    // A home run takes its size from the RBIs: 2 make it a "2-run home run", 4 a "grand slam", and
    // with none the sentence stops at the name. Of the steal, the balk and the wild pitch after
    // one single, just the last is told. A double play leaves out its RBI. The braces in "Bo {}"
    // must come through as text and not as a format placeholder.
    const std::pair<AtBatRecord, std::string_view> cases[] = {
        {Batter().Pitches("bs"), " "},
        {Batter().IsOut(FlyOut).With(rbis, 1), "Ann flied out, 1 RBI."},
        {Batter().IsOut(GroundedIntoDoublePlay).With(rbis, 1), "Ann grounded into double play."},
        {Batter().Reaches(Double, 2), "Ann doubled."},
        {Batter().Reaches(Double, 2).Advances(StolenBase), "Ann doubled, stole 3rd."},
        {Batter().Reaches(HomeRun, 4).With(rbis, 2), "Ann hit 2-run home run, 2 RBI."},
        {Batter().Reaches(InsideParkHomeRun, 4).With(rbis, 4), "Ann hit inside park grand slam, 4 RBI."},
        {Batter().Reaches(HomeRun, 4), "Ann."},
        {Batter().Reaches(Single).Advances(StolenBase).Advances(BalkRunner).Advances(WildPitch),
         "Ann singled, advanced to home on wild pitch."},
        {Batter().Reaches(Single).Advances(BattedForward), "Ann singled, batted forward to 2nd."},
        {Batter().Reaches(Triple, 3).Advances(BattedForward), "Ann tripled, batted home."},
        {Batter().Reaches(Triple, 3).Advances(WalkedForward), "Ann tripled, walked home."},
        {Batter().Reaches(Single, 2).With(legs, Legs{WildPitch, PreviousWildPitch}), "Ann singled."},
        {Batter().Reaches(Single, 2).With(legs, Legs{BattedForward, BattedForward}), "Ann singled."},
        {Batter().Reaches(Single, 3), "Ann singled."},
        {Batter().Reaches(BaseOnBalls).IsOut(CaughtStealing), "Ann walked, caught trying to steal 2nd."},
        {Batter().Reaches(Triple, 3).IsOut(TaggedOut), "Ann tripled, tagged out going to home."},
        {Batter().Reaches(Bunt).With(&AtBatRecord::Runner, LineupEntry{{"Bo {}", 2}}).Advances(DoubleSteal),
         "Ann bunted, Bo {} ran for batter, stole 2nd (double steal)."},
        {AtBatRecord{.Out = true, .OutType = ForcedOut}, ", forced out at 1st."},
    };
    for (const auto& [atBat, sentence] : cases) EXPECT_EQ(AtBat2String(atBat), sentence);
}

TEST(Notation, NamesTheFielderOnlyInTheCodesOfHisOwnError) {
    // The digit is the fielder's position number, 6 for the shortstop. It is left out when no
    // fielder is known, and a sacrifice fly code has none even when he is.
    EXPECT_EQ(OnBaseID(Batter().Reaches(Error).OnErrorBy(6)), "E6");
    EXPECT_EQ(OnBaseID(Batter().Reaches(Error)), "E");
    EXPECT_EQ(OnBaseID(Batter().Reaches(SacFlyError).OnErrorBy(8)), "SF-E");

    const FielderRef shortField{{}, POSITION::ShortField};
    EXPECT_EQ(BasePathID(CaughtStealingWithError, shortField), "CSE10");
    // PreviousError carries on an error already noted, so its code does not repeat the number 10.
    EXPECT_EQ(BasePathID(PreviousError, shortField), "~E");
    EXPECT_EQ(BasePathID(std::nullopt, shortField), "");
}

TEST(Notation, WritesOrdinals) {
    // The teens depend on the last two digits: 112 ends in 12 and takes "th", though 22 takes
    // "nd".
    for (const char* text :
         {"0th", "1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "22nd", "23rd", "112th"}) {
        // std::stoi stops at the first letter, so each text serves as both the input and the
        // expected result.
        EXPECT_EQ(Ordinal(std::stoi(text)), text);
    }
}

TEST(Notation, ReadsPositionsByNameAndCode) {
    // The table's size sets the range of the loop. Reading back both spellings would fail if two
    // positions shared one.
    for (int number = 0; number < Count(POSITION_TO_ABBREV); ++number) {
        const auto position = static_cast<POSITION>(number);
        EXPECT_EQ(String2Position(Position2String(position)), position);
        EXPECT_EQ(String2Position(Abbreviation(position)), position);
    }
    EXPECT_EQ(String2Position("Short"), POSITION::ShortStop);
    // Codes are matched by case, and an unknown text reads as Bench instead of failing.
    EXPECT_EQ(String2Position("ss"), POSITION::Bench);
    EXPECT_EQ(Position2String(POSITION{32}), "??");
    EXPECT_EQ(Position2String(std::nullopt), "??");
    EXPECT_EQ(RosterLine({{"Smith", "00"}, POSITION::ShortStop, "LH", "RH"}), "#00, Smith, ShortStop, LH");
}

}  // namespace
}  // namespace tallyvane
