#include "scoring/view/history_view.h"

#include <fmt/core.h>

#include "core/notation.h"
#include "scoring/book/cursor.h"

namespace tallyvane {
namespace {

const std::vector<AtBatRecord>& AtBatsOf(const GameRecord& game, int inning) {
    return HalfOf(Nth(game.Innings, inning), game.TopHalf).AtBats;
}

HistoryCard DrawSmallAtBat(const GameRecord& game, int inning, int index) {
    const AtBatRecord& atBat = Nth(AtBatsOf(game, inning), index);
    if (!atBat.Batter) return {MarksOf(atBat)};
    return {
        MarksOf(atBat), NumberAndName(*atBat.Batter),
        fmt::format("{} of {}, {} At Bat", game.TopHalf ? "Top" : "Bottom", Ordinal(inning), Ordinal(index))};
}

HistoryView HalfInningHistory(const GameRecord& game) {
    const int first = std::max(game.DisplayAtBatIndex - kHistoryCards, 1);
    const int last = std::min(first + kHistoryCards - 1, Count(getCurrentHalfInning(game).AtBats));
    HistoryView view;
    for (int index = first; index <= last; ++index)
        view.cards.push_back(DrawSmallAtBat(game, game.DisplayInningIndex, index));
    return view;
}

HistoryView BatterHistory(const GameRecord& game) {
    const std::optional<LineupEntry>& batter = getCurrentAtBat(game).Batter;
    HistoryView view;
    for (int inning = 1; batter && inning <= game.DisplayInningIndex; ++inning) {
        const std::vector<AtBatRecord>& atBats = AtBatsOf(game, inning);
        const int last = inning == game.DisplayInningIndex ? game.DisplayAtBatIndex - 1 : Count(atBats);
        for (int index = 1; index <= last && Count(view.cards) < kHistoryCards; ++index) {
            if (PlayersEqual(Nth(atBats, index).Batter, *batter))
                view.cards.push_back(DrawSmallAtBat(game, inning, index));
        }
    }
    return view;
}

}  // namespace

HistoryView DrawSmallAtBats(const GameRecord& game, HistoryOf subject) {
    return subject == HistoryOf::HalfInning ? HalfInningHistory(game) : BatterHistory(game);
}

}  // namespace tallyvane
