/*
 * Plays a script on a Scorer and turns the game it leaves behind into one short string, so that a
 * row of a table can state a whole outcome as text. ExpectCases does the playing and hands the
 * Scorer to a Look, such as those below. Half and Shown share Describe, which writes a word only
 * for what applies, so an unexpected extra shows as a mismatch. The looks read the game as the
 * script left it, so the place where a script stops decides what they see.
 */
#include "tests/scoring/cases.h"

#include <fmt/format.h>

#include "core/statistics/charges.h"
#include "scoring/book/cursor.h"

namespace tallyvane {
namespace {

using Words = std::vector<std::string>;

std::string Join(const Words& words, std::string_view between = " ") {
    return fmt::format("{}", fmt::join(words, between));
}

std::string NameOrNobody(const std::optional<LineupEntry>& player) {
    return player ? player->Name.Text() : "nobody";
}

// Pairs each fielder with the kind at the same place in the other list, counting from 1. A fielder
// without a position gives no word but still uses up his place, so the kinds after him stay with
// the right fielders. The kinds may run short or be empty; the word then ends at the number, E6
// rather than E6:Bobble.
void AddErrors(Words& words, char letter, const std::vector<FielderRef>& fielders,
               const std::vector<std::optional<ERROR_TYPE>>& kinds) {
    for (int n = 1; n <= Count(fielders); ++n) {
        const std::optional<POSITION> position = Nth(fielders, n).Position;
        const std::optional<ERROR_TYPE> kind = NthOrEmpty(kinds, n);
        if (position)
            words.push_back(fmt::format("{}{}{}{}", letter, NumberOf(*position), kind ? ":" : "",
                                        kind ? NameOf(*kind) : ""));
    }
}

std::string Credits(const AtBatRecord& atBat) {
    // Indexed by the number of the put-out or assist value, so the letters must stay in the order
    // of those numbers. A number past the last letter makes at() throw, which ExpectCases reports
    // as a failed row.
    constexpr std::array kLetters{"n", "p", "a", "pa", "pp", "ppp"};
    Words words;
    for (const FielderRef& fielder : atBat.Fielders) {
        words.push_back(
            fmt::format("{}{}", NumberOf(*fielder.Position),
                        fielder.PutOutAssist ? kLetters.at(NumberOf(*fielder.PutOutAssist)) : ""));
    }
    return Join(words, "-");
}

// The ER or UE mark and the runs batted in are those that the app shows and counts.
std::string Describe(const HalfInningRecord& half, int n, const LeagueOptions& rules) {
    const AtBatRecord& atBat = Nth(half.AtBats, n);
    Words words{NameOrNobody(atBat.Batter)};
    // Names are compared, not entries: a batter who runs for himself gives one name, and V10
    // running for V1 gives V1/V10.
    if (NameOrNobody(atBat.Runner) != words.front()) words.front() += "/" + NameOrNobody(atBat.Runner);
    if (atBat.Balls + atBat.Strikes > 0) words.push_back(fmt::format("{}-{}", atBat.Balls, atBat.Strikes));
    if (atBat.OnBase) words.push_back(fmt::format("{}@{}", NameOf(atBat.OnBaseType), atBat.HighestSafeBase));
    for (const auto leg : atBat.BasePathsAdvance) {
        if (leg && leg != RUNNER_ADVANCE::None) words.push_back(fmt::format(">{}", NameOf(*leg)));
    }
    AddErrors(words, 'E', atBat.BasePathErrors, atBat.ErrorType);
    // Without a list of kinds no X word is written, even if fielders are recorded. The D words
    // never carry a kind.
    if (atBat.OtherErrorType) AddErrors(words, 'X', atBat.OtherErrors, *atBat.OtherErrorType);
    AddErrors(words, 'D', atBat.OnBaseFielders, {});
    if (atBat.Out) words.push_back(fmt::format("{}#{}", NameOf(atBat.OutType), atBat.OutNumber));
    if (!atBat.Fielders.empty()) words.push_back(Credits(atBat));
    if (atBat.Score) words.emplace_back(CountsAsEarned(half, n, rules) ? "ER" : "UE");
    if (RunsBattedIn(atBat) > 0) words.push_back(fmt::format("RBI{}", RunsBattedIn(atBat)));
    if (atBat.HitTo) words.emplace_back("hit");
    return Join(words);
}

}  // namespace

// Each row gets a Scorer of its own, so rows don't depend on one another and can be reordered. A
// wrong result, or an exception from the script or the look, fails its row and the loop goes on.
// AutoSave is turned off whatever the caller passes.
void ExpectCases(const Look& look, const std::vector<Case>& cases, LeagueOptions rules) {
    rules.AutoSave = false;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.script);
        Scorer scorer(rules);
        EXPECT_NO_THROW(EXPECT_EQ(look(scorer.Play("start").Play(row.script)), row.expected));
    }
}

std::string Half(Scorer& scorer) {
    Words atBats;
    const HalfInningRecord& half = getCurrentHalfInning(scorer.Game());
    for (int n = 1; n <= Count(half.AtBats); ++n) atBats.push_back(Describe(half, n, scorer.rules));
    return Join(atBats, " | ");
}

std::string Shown(Scorer& scorer) {
    return Describe(getCurrentHalfInning(scorer.Game()), scorer.Game().DisplayAtBatIndex, scorer.rules);
}

std::string Log(Scorer& scorer) {
    Words words;
    for (const ActionRecord& action : getCurrentAtBat(scorer.Game()).Actions) {
        words.push_back(
            fmt::format("{} {}-{}", NameOf(action.Action), action.Count.Balls, action.Count.Strikes));
    }
    return Join(words, ", ");
}

std::string Pitchers(Scorer& scorer) {
    Words atBats;
    for (const AtBatRecord& atBat : getCurrentHalfInning(scorer.Game()).AtBats) {
        Words words;
        for (const PitcherSlot& slot : atBat.Pitchers) {
            if (slot.Pitcher) words.push_back(slot.Pitcher->Name.Text());
            // An empty HighestEvent compares as less than 0, so a slot without a last event gets
            // no mark.
            if (slot.HighestEvent > 0) words.back() += fmt::format("..{}", *slot.HighestEvent);
        }
        if (!PlayersEqual(atBat.ResponsiblePitcher, getAtBatCurrentPitcher(atBat))) {
            words.push_back("faced " + atBat.ResponsiblePitcher.Name.Text());
        }
        atBats.push_back(Join(words));
    }
    return Join(atBats, " | ");
}

std::string RunnersEvents(Scorer& scorer) {
    Words words;
    const std::vector<AtBatRecord>& atBats = getCurrentHalfInning(scorer.Game()).AtBats;
    for (int index = 1; index <= Count(atBats); ++index) {
        for (const ActionRecord& action : Nth(atBats, index).Actions) {
            // Both numbers count from 1. If either started at 0, the at-bat's own actions would be
            // listed too.
            if (action.AtBatIndex == index) continue;
            words.push_back(fmt::format("{}:{}@{}", index, NameOf(action.Action), action.AtBatIndex));
            if (action.PitchingSlot) words.back() += fmt::format(".{}", *action.PitchingSlot);
        }
    }
    return Join(words);
}

std::string Asking(GAME_MODE mode) { return fmt::format(" ?{}", static_cast<int>(mode)); }

std::string Display(Scorer& scorer) {
    const GameRecord& game = scorer.Game();
    return fmt::format("{}{}.{} slot {} {}{}{}", game.TopHalf ? 'T' : 'B', game.DisplayInningIndex,
                       game.DisplayAtBatIndex, game.SelectedBattingSlot,
                       NameOrNobody(getCurrentAtBat(game).Batter),
                       scorer.Mode() == GAME_MODE::PlayBall ? "" : Asking(scorer.Mode()),
                       scorer.State().roster ? " roster" : "");
}

// The look keeps its own copy of side, because it runs after Changes has returned. It writes both
// headings in every case, so a side without changes reads "bats fields".
Look Changes(Side side) {
    return [side](Scorer& scorer) {
        const InningRecord& inning = scorer.Game().Innings.back();
        Words words;
        const auto add = [&](std::string_view place, int n, const LineupEntry* holder) {
            const std::string name = holder != nullptr ? holder->Name.Text() : "nobody";
            // The number alone gives the expected holder. H10 in slot 3 of the hosts gives 3:H10,
            // H3 there gives nothing, and an empty slot gives 3:nobody, so a missing player counts
            // as a change.
            if (name != fmt::format("{}{}", side == Side::HOME ? 'H' : 'V', n))
                words.push_back(fmt::format("{}:{}", place, name));
        };
        words.emplace_back("bats");
        for (int n = 1; n <= 9; ++n) add(std::to_string(n), n, ActiveBatter(BattingHalf(inning, side), n));
        words.emplace_back("fields");
        for (int n = 1; n <= 9; ++n) {
            const POSITION position = Nth(kFieldPositions, n);
            add(Abbreviation(position), n, ActiveFielder(FieldingHalf(inning, side), position));
        }
        return Join(words);
    };
}

std::string LastAlert(Scorer& scorer) { return scorer.LastAlert(); }

std::string RestorationNames(Scorer& scorer) {
    Words names;
    for (const RestorationPoint& point : scorer.State().restorePoints.List()) names.push_back(point.Name);
    return Join(names, " | ");
}

}  // namespace tallyvane
