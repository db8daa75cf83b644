#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/baseball.h"
#include "tests/support/at_bat_builder.h"

namespace tallyvane {

// Writes a game's record by hand, event by event. The Owls visit the Bears; V1 to V9 and H1 to H9 each wear,
// bat at and play their number. A runner is named by the index of his at-bat, and a fielder by his position.
class GameBuilder {
public:
    GameBuilder() {
        game.Visitor.TeamInfo.TeamName = "Owls";
        game.Home.TeamInfo.TeamName = "Bears";
        InningRecord& inning = game.Innings.emplace_back();
        for (const Side side : {Side::VISITOR, Side::HOME}) {
            for (int n = 1; n <= 9; ++n) {
                const PlayerId player{(side == Side::HOME ? "H" : "V") + std::to_string(n), n};
                Enter(FieldingHalf(inning, side).Fielders, Entry(player, n));
                Enter(BattingHalf(inning, side).Batters, Entry(player, n, n));
            }
        }
    }

    HalfInningRecord& Half() { return HalfOf(game.Innings.back(), game.TopHalf); }
    AtBatRecord& AtBat(int n = 0) { return n == 0 ? Half().AtBats.back() : Nth(Half().AtBats, n); }

    // The next batter comes up and takes a pitch for each letter: ball, strike or foul with two strikes.
    GameBuilder& Up(std::string_view pitches = "") {
        int& slot = game.TopHalf ? visitorSlot_ : homeSlot_;
        slot = slot % 9 + 1;
        AtBatRecord& atBat = Half().AtBats.emplace_back();
        for (const LineupEntry& entry : Half().Batters) {
            if (entry.Active && entry.BattingOrder == slot) atBat.Batter = atBat.Runner = entry;
        }
        atBat.Pitchers[0].Pitcher = atBat.ResponsiblePitcher = Holder(1);
        return Pitches(pitches);
    }

    GameBuilder& Pitches(std::string_view pitches) {
        for (const char letter : pitches) Log(by_hand::PitchFor(letter));
        return *this;
    }

    GameBuilder& Reaches(BATTER_ON_BASE kind, int base = 1) {
        by_hand::Reach(AtBat(), kind, base);
        return Log(ACTIONS::anOnBase);
    }

    GameBuilder& Advances(int runner, RUNNER_ADVANCE kind) {
        by_hand::Advance(AtBat(runner), kind);
        return Log(ACTIONS::anAdvance, runner);
    }

    // The last fielder has the put-out and the others an assist; a strikeout goes to the catcher.
    GameBuilder& Out(PLAYER_OUT kind, const std::vector<int>& fielders = {}, int runner = 0) {
        AtBatRecord& atBat = AtBat(runner);
        atBat.Out = true;
        atBat.OutType = kind;
        for (const int position : fielders) {
            atBat.Fielders.emplace_back(Holder(position)).PutOutAssist = PUT_OUT_ASSIST::Assist;
        }
        if (!fielders.empty()) atBat.Fielders.back().PutOutAssist = PUT_OUT_ASSIST::PutOut;
        if (IsStrikeOut(kind)) atBat.Fielders = {Holder(2)};
        atBat.NumberOfFielders = Count(atBat.Fielders);
        return Log(ACTIONS::anOut, runner);
    }

    GameBuilder& StrikesOut() { return Up("sss").Out(PLAYER_OUT::StrikeOut); }

    GameBuilder& ErrorBy(int position, ERROR_TYPE kind, int runner = 0) {
        by_hand::Charge(AtBat(runner), Holder(position), kind);
        return *this;
    }

    // A runner's event also names the pitcher slot that is current in the latest at-bat.
    GameBuilder& Log(ACTIONS action, int runner = 0) {
        ActionRecord logged{action, {}, Count(Half().AtBats)};
        if (runner != 0 && runner != Count(Half().AtBats)) logged.PitchingSlot = FilledSlots(AtBat());
        AtBat(runner).Actions.push_back(logged);
        ++AtBat(runner).ActionCount;
        return *this;
    }

    // The player takes the position, and the batting slot of the same number, during the latest at-bat.
    GameBuilder& Substitute(Side side, int position, const PlayerId& player) {
        Enter(FieldingHalf(game.Innings.back(), side).Fielders, Entry(player, position));
        Enter(BattingHalf(game.Innings.back(), side).Batters, Entry(player, position, position));
        if (position != 1 || side != SideInField(game.TopHalf)) return *this;

        // The one who leaves keeps his slot for what he threw, or for what the runners did while he pitched.
        std::size_t slot = 0;
        const bool keeps =
            AtBat().ActionCount > 0 || RunnersEventsName(Half(), Count(Half().AtBats), FilledSlots(AtBat()));
        while (keeps && AtBat().Pitchers.at(slot).Pitcher) ++slot;
        if (slot > 0) AtBat().Pitchers.at(slot - 1).HighestEvent = AtBat().ActionCount;
        AtBat().Pitchers.at(slot).Pitcher = AtBat().ResponsiblePitcher = Holder(1);
        return *this;
    }

    GameBuilder& PinchRunner(int runner, const PlayerId& player) {
        AtBat(runner).Runner =
            Entry(player, NumberOf(POSITION::PinchRunner), AtBat(runner).Runner->BattingOrder);
        Enter(Half().Batters, *AtBat(runner).Runner);
        return *this;
    }

    GameBuilder& NextHalf() {
        game.TopHalf = !game.TopHalf;
        if (!game.TopHalf) return *this;
        InningRecord next = game.Innings.back();
        next.Top.AtBats = next.Bottom.AtBats = {};
        game.Innings.push_back(next);
        return *this;
    }

    FielderRef Holder(int position) {
        for (const LineupEntry& entry : Half().Fielders) {
            if (entry.Active && NumberOf(entry.Position) == position) return RefTo(entry);
        }
        return RefTo(PositionPlaceholder(static_cast<POSITION>(position)));
    }

    GameRecord game;

private:
    LineupEntry Entry(const PlayerId& player, int position, std::optional<int> slot = {}) {
        LineupEntry entry{player};
        entry.Position = static_cast<POSITION>(position);
        entry.BattingOrder = slot;
        entry.Active = true;
        entry.InningStarted = Count(game.Innings);
        entry.AtBatIndexStarted = std::max(Count(Half().AtBats), 1);
        entry.TopHalf = game.TopHalf;
        return entry;
    }

    static void Enter(std::vector<LineupEntry>& history, const LineupEntry& entry) {
        for (LineupEntry& old : history) {
            if (entry.BattingOrder ? old.BattingOrder == entry.BattingOrder
                                   : old.Position == entry.Position) {
                old.Active = false;
            }
        }
        history.push_back(entry);
    }

    int visitorSlot_ = 0;
    int homeSlot_ = 0;
};

}  // namespace tallyvane
