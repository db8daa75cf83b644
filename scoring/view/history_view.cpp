/*
 * Collects small cards of at-bats, at most five, for the half on show or for the batter of the
 * at-bat on show. Both ways pick at-bats by inning and index and pass them to one function that
 * makes the card. Innings are read on the side given by TopHalf, so a batter is looked for in the
 * halves in which his own team bats.
 */
#include "scoring/view/history_view.h"

#include <fmt/core.h>

#include "core/notation.h"
#include "scoring/book/cursor.h"

namespace tallyvane {
namespace {

const HalfInningRecord& HalfInningOf(const GameRecord& game, int inning) {
    return HalfOf(Nth(game.Innings, inning), game.TopHalf);
}

const std::vector<AtBatRecord>& AtBatsOf(const GameRecord& game, int inning) {
    return HalfInningOf(game, inning).AtBats;
}

HistoryCard DrawSmallAtBat(const GameRecord& game, int inning, int index, const LeagueOptions& rules) {
    const AtBatRecord& atBat = Nth(AtBatsOf(game, inning), index);
    const AtBatMarks marks = MarksOf(HalfInningOf(game, inning), index, rules);
    // The marks need no batter, so the card is still made, with both texts empty.
    if (!atBat.Batter) return {marks};
    return {
        marks, NumberAndName(*atBat.Batter),
        fmt::format("{} of {}, {} At Bat", game.TopHalf ? "Top" : "Bottom", Ordinal(inning), Ordinal(index))};
}

HistoryView HalfInningHistory(const GameRecord& game, const LeagueOptions& rules) {
    // At at-bat 8 the cards are 3 to 7, the five before it. At at-bat 2 the start is held at 1, so
    // they run from 1 to 5, or to the end of the half if that comes sooner.
    const int first = std::max(game.DisplayAtBatIndex - kHistoryCards, 1);
    const int last = std::min(first + kHistoryCards - 1, Count(getCurrentHalfInning(game).AtBats));
    HistoryView view;
    for (int index = first; index <= last; ++index)
        view.cards.push_back(DrawSmallAtBat(game, game.DisplayInningIndex, index, rules));
    return view;
}

HistoryView BatterHistory(const GameRecord& game, const LeagueOptions& rules) {
    const std::optional<LineupEntry>& batter = getCurrentAtBat(game).Batter;
    HistoryView view;
    // Testing batter in the loop condition guards the dereference below; with no batter the view
    // stays empty.
    for (int inning = 1; batter && inning <= game.DisplayInningIndex; ++inning) {
        const std::vector<AtBatRecord>& atBats = AtBatsOf(game, inning);
        // The at-bat on show is left out: at at-bat 4 the search of its inning ends at 3. Earlier
        // innings have no such limit.
        const int last = inning == game.DisplayInningIndex ? game.DisplayAtBatIndex - 1 : Count(atBats);
        for (int index = 1; index <= last && Count(view.cards) < kHistoryCards; ++index) {
            if (PlayersEqual(Nth(atBats, index).Batter, *batter))
                view.cards.push_back(DrawSmallAtBat(game, inning, index, rules));
        }
    }
    return view;
}

}  // namespace

HistoryView DrawSmallAtBats(const GameRecord& game, HistoryOf subject, const LeagueOptions& rules) {
    return subject == HistoryOf::HalfInning ? HalfInningHistory(game, rules) : BatterHistory(game, rules);
}

}  // namespace tallyvane
