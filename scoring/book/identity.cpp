#include "scoring/book/identity.h"

#include <algorithm>
#include <vector>

#include "core/decisions.h"
#include "scoring/book/cursor.h"

namespace tallyvane {
namespace {

// A place in the game. Places compare in the order of play.
struct Moment {
    int inning = 1;
    bool bottom = false;
    int atBat = 1;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang 14 takes the 0 in its own comparison for a pointer
    auto operator<=>(const Moment&) const = default;
};

Moment MomentOnShow(const GameRecord& game) {
    return {game.DisplayInningIndex, !game.TopHalf, game.DisplayAtBatIndex};
}

// Visits the at-bats of one side's batters, from a moment up to the end of an inning.
void ForEachAtBat(MaybeConst<GameRecord> auto& game, Side atBat, Moment from, int lastInning, auto visit) {
    for (int inning = from.inning; inning <= lastInning; ++inning) {
        auto& atBats = BattingHalf(Nth(game.Innings, inning), atBat).AtBats;
        for (int index = 1; index <= Count(atBats); ++index) {
            if (Moment{inning, atBat == Side::HOME, index} >= from) visit(Nth(atBats, index));
        }
    }
}

void ForEachPitcher(MaybeConst<AtBatRecord> auto& atBat, auto visit) {
    for (auto& slot : atBat.Pitchers) {
        if (slot.Pitcher) visit(*slot.Pitcher);
    }
    visit(atBat.ResponsiblePitcher);
}

void ForEachFielder(MaybeConst<AtBatRecord> auto& atBat, auto visit) {
    for (auto* list : {&atBat.Fielders, &atBat.OnBaseFielders, &atBat.BasePathErrors, &atBat.OtherErrors}) {
        std::ranges::for_each(*list, visit);
    }
}

// Also the batter who left with two strikes, whose turn it was too.
void ForBatterAndRunner(MaybeConst<AtBatRecord> auto& atBat, auto visit) {
    for (auto* player : {&atBat.Batter, &atBat.Runner, &atBat.ReplacedBatter}) {
        if (*player) visit(**player);
    }
}

auto Renaming(const PlayerId& old, const PlayerId& renamed) {
    return [old, renamed](PlayerId& player) {
        if (PlayersEqual(player, old)) player = renamed;
    };
}

// The at-bats' records of one side's players: as pitchers and fielders, and as batters and runners.
void ForEachRecordInAtBats(MaybeConst<GameRecord> auto& game, Side side, Moment from, const auto& visit) {
    ForEachAtBat(game, Opponent(side), from, Count(game.Innings), [&](auto& atBat) {
        ForEachPitcher(atBat, visit);
        ForEachFielder(atBat, visit);
    });
    ForEachAtBat(game, side, from, Count(game.Innings),
                 [&](auto& atBat) { ForBatterAndRunner(atBat, visit); });
}

// The roster, the designated hitter and the lineups of one side.
void ForEachTeamEntry(MaybeConst<GameRecord> auto& game, Side side, auto visit) {
    auto& team = TeamOf(game, side);
    std::ranges::for_each(team.Players, visit);
    if (team.DH) visit(*team.DH);
    for (auto& inning : game.Innings) {
        std::ranges::for_each(FieldingHalf(inning, side).Fielders, visit);
        std::ranges::for_each(BattingHalf(inning, side).Batters, visit);
    }
}

std::vector<std::optional<FielderRef>*> PitchersOfRecord(GameRecord& game, Side side) {
    std::vector<std::optional<FielderRef>*> ours;
    for (const Decision decision : {Decision::Win, Decision::Save, Decision::Loss}) {
        std::optional<FielderRef>& pitcher = PitcherOfRecord(game, decision);
        if (pitcher && SideOfPitcherOfRecord(game, decision) == side) ours.push_back(&pitcher);
    }
    return ours;
}

// The turn at bat keeps its slot and its position.
void GiveTurnTo(LineupEntry& turn, const LineupEntry& player) {
    static_cast<PlayerId&>(turn) = player;
    turn.Bats = player.Bats;
    turn.Throws = player.Throws;
    turn.InningStarted = player.InningStarted;
    turn.AtBatIndexStarted = player.AtBatIndexStarted;
}

}  // namespace

void ReplaceFielder(GameRecord& game, PlayerId old, LineupEntry substitute, int fromAtBat) {
    const Side side = SideInField(game.TopHalf);
    const Moment from{game.DisplayInningIndex, !game.TopHalf, fromAtBat};
    ForEachAtBat(game, Opponent(side), from, Count(game.Innings), [&](AtBatRecord& atBat) {
        // What the one who leaves did in the at-bat on show stays his; a new pitcher has a slot of his own.
        // Only a position that nobody held hands its plays on.
        if (&atBat == &getCurrentAtBat(game) && FielderPresent(old)) return;
        // One who also pitches keeps his pitches when another of his positions is taken over.
        if (substitute.Position == POSITION::Pitcher) {
            ForEachPitcher(atBat, [&](FielderRef& pitcher) {
                if (PlayersEqual(pitcher, old)) pitcher = {{substitute.Name, substitute.UniformNumber}};
            });
        }
        ForEachFielder(atBat, Renaming(old, substitute));
    });
    ForEachAtBat(game, side, from, Count(game.Innings), [&](AtBatRecord& atBat) {
        ForBatterAndRunner(atBat, [&](LineupEntry& turn) {
            if (PlayersEqual(turn, old)) GiveTurnTo(turn, substitute);
        });
    });
}

void ReplaceBatter(GameRecord& game, const PlayerId& old, const PlayerId& substitute, int fromAtBat) {
    const Moment from{game.DisplayInningIndex, !game.TopHalf, fromAtBat};
    ForEachRecordInAtBats(game, SideAtBat(game.TopHalf), from, Renaming(old, substitute));
}

void ReplaceSwapFielders(GameRecord& game, LineupEntry a, LineupEntry b, bool withBattingOrder,
                         int lastInning) {
    const auto partnerOf = [&](const PlayerId& player) -> const LineupEntry* {
        if (PlayersEqual(player, a)) return &b;
        return PlayersEqual(player, b) ? &a : nullptr;
    };
    const auto swap = [&](PlayerId& player) {
        if (const LineupEntry* partner = partnerOf(player)) player = *partner;
    };
    const Side side = SideInField(game.TopHalf);
    // The at-bat on show keeps who pitched and who fielded in it; the two hold their new places from the
    // next.
    ForEachAtBat(game, Opponent(side), MomentOnShow(game), lastInning, [&](AtBatRecord& atBat) {
        if (&atBat == &getCurrentAtBat(game)) return;
        ForEachPitcher(atBat, swap);
        ForEachFielder(atBat, swap);
    });
    if (!withBattingOrder) return;
    // The turns change hands; one who had already left a turn with two strikes stays the one who left it.
    ForEachAtBat(game, side, MomentOnShow(game), lastInning, [&](AtBatRecord& atBat) {
        for (std::optional<LineupEntry>* turn : {&atBat.Batter, &atBat.Runner}) {
            if (!*turn) continue;
            if (const LineupEntry* partner = partnerOf(**turn)) GiveTurnTo(**turn, *partner);
        }
    });
}

std::optional<PlayerId> TeammateKnownAs(const GameRecord& game, Side side, const PlayerId& old,
                                        const PlayerId& renamed) {
    std::optional<PlayerId> teammate;
    const auto look = [&](const PlayerId& player) {
        if (PlayersEqual(player, renamed) && !PlayersEqual(player, old)) teammate = player;
    };
    // Every record that a rename goes through, so that one who is left only in the at-bats counts too.
    ForEachTeamEntry(game, side, look);
    ForEachRecordInAtBats(game, side, Moment{}, look);
    return teammate;
}

void RenamePlayer(GameRecord& game, Side side, const PlayerId& old, const PlayerId& renamed) {
    const auto rename = Renaming(old, renamed);
    // Found before the entries that tell whose they are change.
    const std::vector<std::optional<FielderRef>*> pitchersOfRecord = PitchersOfRecord(game, side);
    ForEachTeamEntry(game, side, rename);
    ForEachRecordInAtBats(game, side, Moment{}, rename);
    for (std::optional<FielderRef>* pitcher : pitchersOfRecord) rename(**pitcher);
}

}  // namespace tallyvane
