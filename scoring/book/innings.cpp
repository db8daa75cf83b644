/*
 * Moves the display position (inning, half, at-bat) through a game and adds an inning when play
 * runs past the last one. Moves between halves go through ShowHalfInning to ShowAtBat, which works
 * out the batting slot that is due and opens the at-bat. The position lives in the GameRecord
 * itself, so inning and half must be set before the slot is derived from them.
 */
#include "scoring/book/innings.h"

#include "core/line_score.h"
#include "scoring/book/action_log.h"
#include "scoring/book/counted_lists.h"
#include "scoring/book/cursor.h"

namespace tallyvane {
namespace {

int WrapSlot(const GameRecord& game, int slot) {
    const std::optional<int>& batters = getCurrentOffensiveTeam(game).NumberOfBatters;
    // With a closed lineup of 9, slot 10 becomes 1; an open lineup lets the number run on.
    return LineupIsClosed(game) && batters && slot > *batters ? 1 : slot;
}

// The slot that follows the batting team's latest batter before the at-bat on show.
int SlotDueUp(const GameRecord& game) {
    for (int inning = game.DisplayInningIndex; inning >= 1; --inning) {
        const std::vector<AtBatRecord>& atBats = HalfOf(Nth(game.Innings, inning), game.TopHalf).AtBats;
        const bool sameHalf = inning == game.DisplayInningIndex;
        // For the first at-bat of a half this starts at 0, so the search goes straight to the
        // inning before.
        for (int index = sameHalf ? game.DisplayAtBatIndex - 1 : Count(atBats); index >= 1; --index) {
            const AtBatRecord& atBat = Nth(atBats, index);
            if (!atBat.Batter || !atBat.Batter->BattingOrder) continue;
            // A batter who was left at the plate by the last out leads off again.
            return WrapSlot(game, *atBat.Batter->BattingOrder + (sameHalf || HasResult(atBat) ? 1 : 0));
        }
    }
    return 1;
}

// Only the lineups are carried over; the at-bats start empty.
HalfInningRecord WithLineupsOf(const HalfInningRecord& previous) {
    HalfInningRecord half{.Batters = previous.Batters, .Fielders = previous.Fielders};
    Recount(half);
    return half;
}

// From an at-bat that waits for its batter it steps back to one that has him.
void ShowHalfInning(GameRecord& game, int inning, bool topHalf, int atBatIndex) {
    game.DisplayInningIndex = inning;
    game.TopHalf = topHalf;
    ShowAtBat(game, atBatIndex);
    while (game.DisplayAtBatIndex > 1 && !getCurrentAtBat(game).Batter)
        ShowAtBat(game, game.DisplayAtBatIndex - 1);
}

}  // namespace

GameRecord NewGame(TeamRecord home, TeamRecord visitor) {
    GameRecord game{.Home = std::move(home), .Visitor = std::move(visitor), .Innings = {InningRecord{}}};
    ShowAtBat(game, 1);
    return game;
}

TeamRecord DefaultTeam(Side side) {
    return {.TeamInfo = {.TeamName = side == Side::HOME ? "Home" : "Visitor"}};
}

void ShowAtBat(GameRecord& game, int index) {
    game.DisplayAtBatIndex = index;
    // Needs the new index, since the search starts just before it. A batter already in the at-bat
    // overrides this below.
    game.SelectedBattingSlot = SlotDueUp(game);
    const AtBatRecord& atBat = OpenCurrentAtBat(game);
    if (atBat.Batter && atBat.Batter->BattingOrder) game.SelectedBattingSlot = *atBat.Batter->BattingOrder;
}

void ShowEndOfHalfInning(GameRecord& game, int inning, bool topHalf) {
    // An empty half counts 0 at-bats, but indexes start at 1.
    ShowHalfInning(game, inning, topHalf,
                   std::max(Count(HalfOf(Nth(game.Innings, inning), topHalf).AtBats), 1));
}

void ResumeGame(GameRecord& game) {
    ShowHalfInning(game, game.DisplayInningIndex, game.TopHalf, game.DisplayAtBatIndex);
}

void DropEmptyAtBats(GameRecord& game) {
    // Stops at the first at-bat from the end that has a logged action, so empty ones before it
    // stay.
    const std::vector<AtBatRecord>& atBats = getCurrentHalfInning(game).AtBats;
    while (atBats.size() > 1 && atBats.back().Actions.empty()) RemoveLastAtBat(game);
}

void ShowNextHalfInning(GameRecord& game) {
    const int inning = game.DisplayInningIndex + (game.TopHalf ? 0 : 1);
    if (inning > Count(game.Innings)) {
        const InningRecord& previous = game.Innings.back();
        // The new inning is built in full before the vector grows, which may invalidate the
        // reference to the previous one.
        game.Innings.push_back({WithLineupsOf(previous.Top), WithLineupsOf(previous.Bottom)});
    }
    ShowHalfInning(game, inning, !game.TopHalf, 1);
}

LineScoreTotals lineScoreTotals(const GameRecord& game) {
    const auto both = [&](auto sumOf) {
        return SideTotals{sumOf(game, Side::HOME), sumOf(game, Side::VISITOR)};
    };
    return {.runs = both(RunsOf), .hits = both(HitsOf), .errors = both(ErrorsOf)};
}

}  // namespace tallyvane
