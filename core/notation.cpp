/*
 * Puts plays, bases, positions and players into the words and short codes of a scorebook. Three
 * tables hold a code and a phrase for each kind of play, in the order of the enums, so that a
 * kind's number finds its row. The ID functions return codes, while AtBat2String strings the
 * phrases together into one sentence. String2Position goes the other way, from text to a position.
 */
#include "core/notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "core/baseball.h"
#include "core/record_json.h"

namespace tallyvane {
namespace {

// How one kind of play is written. "{}" in a phrase stands for a base.
template <class Kind>
struct Wording {
    // Not needed for the lookup, which goes by place; it lets the compiler check that the row
    // stands where it belongs.
    Kind kind;
    std::string_view code;
    // Begins with its own space or comma, because the sentence is joined without separators.
    std::string_view phrase;
};

// The two home runs have no phrase here, since OnBasePhrase words them by the runs batted in.
constexpr auto kOnBaseWordings = [] {
    using enum BATTER_ON_BASE;
    return std::to_array<Wording<BATTER_ON_BASE>>({
        {NotOnBase, "??", " reached first base"},
        {Single, "1B", " singled"},
        {Double, "2B", " doubled"},
        {Triple, "3B", " tripled"},
        {HomeRun, "HR", ""},
        {BaseOnBalls, "BB", " walked"},
        {IntentionalWalk, "IW", " intentionally walked"},
        {HitByPitch, "HBP", " hit by pitch"},
        {AwardedBase, "AB", " awarded first base"},
        {Interference, "IF", " reached on interference"},
        {FieldersChoice, "FC", " reached on fielder's choice"},
        {Error, "E", " reached on error"},
        {AssistWithError, "AWE", " reached on error"},
        {SacrificeWithError, "SAC-E", " reached on error"},
        {DroppedThirdStrikeWildPitch, "DTS-WP", " reached on dropped 3rd strike WP"},
        {DroppedThirdStrikePassedBall, "DTS-PB", " reached on dropped 3rd strike PB"},
        {Bunt, "B", " bunted"},
        {InsideParkHomeRun, "IHR", ""},
        {GroundRuleDouble, "G2B", " ground rule doubled"},
        {TieBreakerRule, "TBR", " tie breaker rule, awarded second base"},
        {SacrificeFieldersChoice, "SAC-FC", " reached on sacrifice fielder's choice"},
        {SacHitError, "SH-E", " reached on sac hit with error"},
        {SacFlyError, "SF-E", " reached on sac fly with error"},
        {DroppedThirdStrikeError, "DTS-E", " reached on dropped 3rd strike w/error"},
        {FieldersChoiceDoublePlay, "FC-DP", " reached on fielder's choice, DP"},
    });
}();

// A base in these phrases is the one after the highest that the runner reached safely. Some kinds,
// the strikeouts among them, have a phrase but no code, so OutID is empty for them.
constexpr auto kOutWordings = [] {
    using enum PLAYER_OUT;
    return std::to_array<Wording<PLAYER_OUT>>({
        {NotOut, "", ""},
        {StrikeOut, "", " struck out swinging"},
        {StrikeOutLooking, "", " struck out looking"},
        {GroundOut, "GO", " grounded out"},
        {FlyOut, "F", " flied out"},
        {FoulFlyOut, "Fo", " flied foul out"},
        {DoublePlay, "DP", " hit into double play"},
        {TriplePlay, "TP", " hit into triple play"},
        {SacrificeFly, "SF", " sacrifice flied"},
        {SacrificeBunt, "BS", " sacrifice bunted"},
        {InterferenceOut, "I", " called out by interference"},
        {DroppedThird, "DTS", " struck out"},
        {BuntFoul, "BF", " bunted foul on 2nd strike"},
        {ForcedOut, "", ", forced out at {}"},
        {TaggedOut, "", ", tagged out going to {}"},
        {CaughtStealing, "CS", ", caught trying to steal {}"},
        {LeftBaseEarly, "LBE", ", left base early, called out"},
        {DidNotTagUp, "DNT", ", did not tag, called out"},
        {PickedOff, "PO", ", picked off"},
        {LeftBasePath, "LBP", ", left base path, called out"},
        {MissedBase, "MB", " missed base, called out"},
        {IllegallyBattedBall, "IBB", " called out by illegally batted ball"},
        {BattedOutOfTurn, "BOT", " batted out of turn, called out"},
        {HitByFairBall, "HBB", ", hit by fair ball, called out"},
        {TouchedByOwnBattedBall, "TBB", ", touched by own batted ball, called out"},
        {LineDrive, "LD", " lined out"},
        {CalledOut, "CO", " called out"},
        {CircleViolation, "CV", ", called out for circle violation"},
        {LeadingOffViolation, "LOV", ", called out for leading off violation"},
        {HeadFirstSlide, "HFS", ", called out for head first slide"},
        {Sacrifice, "SAC", " sacrificed"},
        {GroundedIntoDoublePlay, "GDP", " grounded into double play"},
        {InfieldFly, "IF", " out by infield fly rule"},
        {ThrownBat, "TB", " called out for thrown bat"},
        {BuntOut, "BO", " bunted out"},
        {OverRanBase, "OR", ", tagged out after over running base"},
        {NonForceGDP, "NDP", " non-forced grounded into dp"},
        {CaughtStealingDoublePlay, "CSD", ", caught trying to steal {} dp"},
        {SacFlyDoublePlay, "SFD", " sac flied into dp"},
        {BaseLineViolation, "BLV", " base line violation to {}"},
        {PopOut, "P", " popped out"},
    });
}();

// The None row is empty, so a leg without a kind adds nothing to a sentence or a code.
constexpr auto kAdvanceWordings = [] {
    using enum RUNNER_ADVANCE;
    return std::to_array<Wording<RUNNER_ADVANCE>>({
        {None, "", ""},
        {StolenBase, "SB", ", stole {}"},
        {BattedForward, "", ", batted forward to {}"},
        {RunnerAwardedBase, "AB", ", awarded {}"},
        {WildPitch, "WP", ", advanced to {} on wild pitch"},
        {PassedBall, "PB", ", advanced to {} on passed ball"},
        {BalkRunner, "BK", ", advanced to {} on balk"},
        {ErrorRunner, "E", ", advance to {} on error"},
        {PreviousError, "~E", ", advance to {} on error"},
        {PreviousWildPitch, "~WP", ", advance to {} on wild pitch"},
        {PreviousPassedBall, "~PB", ", advance to {} on passed ball"},
        {PreviousBalk, "~BK", ", advance to {} on balk"},
        {WalkedForward, "", ", walked forward to {}"},
        {AdditionalBase, "", ", additional base to {}"},
        {FieldersChoiceAdvance, "FC", ", advanced on FC to {}"},
        {AssistWithErrorRunner, "AWE", ", advance to {} on error"},
        {CaughtStealingWithError, "CSE", ", advance to {} on error"},
        {DefensiveIndifference, "DI", ", advanced to {} on defensive indifference"},
        {AdvanceOnThrow, "AT", ", advanced to {} on throw"},
        {DoubleSteal, "2S", ", stole {} (double steal)"},
        {TripleSteal, "3S", ", stole {} (triple steal)"},
        {AdvanceOnInterference, "IF", ", advanced to {} on interference"},
    });
}();

// Compares each row's kind with a running count from 0. A missing, extra or misplaced row thus
// stops the build instead of giving a play the wording of its neighbour. A new enum member needs
// its row at the same place.
template <class Kind, std::size_t Size>
constexpr bool ListsEveryKindInOrder(const std::array<Wording<Kind>, Size>& table) {
    int expected = 0;
    return Size == kMemberNames<Kind>.size() &&
           std::ranges::all_of(table, [&](const auto& row) { return NumberOf(row.kind) == expected++; });
}
static_assert(ListsEveryKindInOrder(kOnBaseWordings) && ListsEveryKindInOrder(kOutWordings) &&
              ListsEveryKindInOrder(kAdvanceWordings));

// A number beyond the table makes at() throw rather than read past its end.
const auto& WordingOf(BATTER_ON_BASE kind) { return kOnBaseWordings.at(NumberOf(kind)); }
const auto& WordingOf(PLAYER_OUT kind) { return kOutWordings.at(NumberOf(kind)); }
const auto& WordingOf(RUNNER_ADVANCE kind) { return kAdvanceWordings.at(NumberOf(kind)); }

// The number is the position's value in the enum. Without a position the text is empty, so a code
// such as "E" then stands alone.
std::string PositionNumber(const FielderRef& fielder) {
    return fielder.Position ? std::to_string(NumberOf(*fielder.Position)) : "";
}

// ", stole {}" becomes ", stole 2nd" for base 2, and names home from kHomePlate on. A phrase
// without a placeholder comes out unchanged, because fmt ignores arguments that are left over. Any
// other brace in a phrase would make the formatting fail at run time.
std::string PhraseWithBase(std::string_view phrase, int base) {
    return fmt::format(fmt::runtime(phrase), base >= kHomePlate ? "home" : Ordinal(base));
}

std::string OnBasePhrase(const AtBatRecord& atBat) {
    // Only a hit that is worth all the bases goes on to the wording by runs batted in.
    if (BasesOfHit(atBat.OnBaseType) != kHomePlate) return std::string(WordingOf(atBat.OnBaseType).phrase);

    // Picked by the runs batted in, counted from 1: an inside-the-park home run with 2 gives " hit
    // 2-run inside park home run". The placeholder stays empty for other home runs.
    constexpr std::array<std::string_view, 4> kByRBIs{" hit solo {}home run", " hit 2-run {}home run",
                                                      " hit 3-run {}home run", " hit {}grand slam"};
    return fmt::format(fmt::runtime(NthOrEmpty(kByRBIs, RunsBattedIn(atBat))),
                       atBat.OnBaseType == BATTER_ON_BASE::InsideParkHomeRun ? "inside park " : "");
}

// Whether the next leg is marked as part of the same play as this one.
bool IsContinuedBy(RUNNER_ADVANCE kind, std::optional<RUNNER_ADVANCE> next) {
    using enum RUNNER_ADVANCE;
    // An empty next leg equals none of these kinds, so the answer is then false.
    if (next == PreviousWildPitch) return IsOneOf(kind, WildPitch, PreviousWildPitch);
    if (next == PreviousPassedBall) return IsOneOf(kind, PassedBall, PreviousPassedBall);
    if (next == PreviousBalk) return kind == PreviousBalk;
    return next == PreviousError &&
           IsOneOf(kind, CaughtStealingWithError, AssistWithErrorRunner, ErrorRunner, PreviousError);
}

// Only the runner's last leg is told.
std::string LastAdvancePhrase(const AtBatRecord& atBat) {
    using enum RUNNER_ADVANCE;
    const int base = atBat.HighestSafeBase;
    // Nothing to tell if the runner got no further than the hit itself took him. Without a hit he
    // counts as starting from first, hence the 1. A double with a highest base of 2 ends here;
    // with 3 it goes on.
    if (base <= std::max(BasesOfHit(atBat.OnBaseType), 1)) return {};

    // Leg n ends at base n + 1, so the leg into base 3 is number 2, and the one beyond it number
    // 3. A leg that was not recorded counts as None.
    const RUNNER_ADVANCE kind = NthOrEmpty(atBat.BasePathsAdvance, base - 1).value_or(None);
    const std::optional<RUNNER_ADVANCE> next = NthOrEmpty(atBat.BasePathsAdvance, base);
    if (kind == BattedForward && next == BattedForward) return {};
    if (base == 2 && IsContinuedBy(kind, next)) return {};
    // Home has wordings of its own for these two kinds, in place of ", batted forward to home" and
    // ", walked forward to home".
    if (base == kHomePlate && kind == BattedForward) return ", batted home";
    if (base == kHomePlate && kind == WalkedForward) return ", walked home";
    return PhraseWithBase(WordingOf(kind).phrase, base);
}

}  // namespace

std::string OutID(const AtBatRecord& atBat) { return std::string(WordingOf(atBat.OutType).code); }

std::string OnBaseID(const AtBatRecord& atBat) {
    using enum BATTER_ON_BASE;
    std::string code(WordingOf(atBat.OnBaseType).code);
    // These three codes carry the position number of the fielder in the first base path error.
    if (IsOneOf(atBat.OnBaseType, Error, AssistWithError, SacrificeWithError)) {
        code += PositionNumber(NthOrEmpty(atBat.BasePathErrors, 1));
    }
    return code;
}

// Without a kind the code is empty. For the three error kinds the caller must pass the fielder at
// fault, whose position number is added; for others the fielder is ignored.
std::string BasePathID(std::optional<RUNNER_ADVANCE> kind, const FielderRef& errorFielder) {
    using enum RUNNER_ADVANCE;
    std::string code(WordingOf(kind.value_or(None)).code);
    if (IsOneOf(kind, ErrorRunner, AssistWithErrorRunner, CaughtStealingWithError)) {
        code += PositionNumber(errorFielder);
    }
    return code;
}

// Positions 6, 4 and 3 give "6-4-3". A fielder without a position still keeps his dash, as in
// "6--3".
std::string FielderSequence(const AtBatRecord& atBat) {
    std::string sequence;
    // NumberOfFielders may exceed the list, so the smaller of the two keeps Nth within it.
    for (int n = 1; n <= std::min(atBat.NumberOfFielders, Count(atBat.Fielders)); ++n) {
        sequence += (n > 1 ? "-" : "") + PositionNumber(Nth(atBat.Fielders, n));
    }
    return sequence;
}

// Builds the sentence in the order of play: reaching base, a change of runner, the last advance,
// the out, the runs batted in. A batter named Ace who singles and then steals second gives "Ace
// singled, stole 2nd." An at-bat without a result gives a single blank, not an empty text.
std::string AtBat2String(const AtBatRecord& atBat) {
    if (!HasResult(atBat)) return " ";

    const std::string batter = atBat.Batter ? atBat.Batter->Name.Text() : "";
    std::string sentence = batter;
    if (atBat.OnBase) sentence += OnBasePhrase(atBat);
    // Batter and runner are told apart by name alone, so a runner of the same name isn't
    // mentioned.
    if (atBat.Runner && atBat.Runner->Name.Text() != batter) {
        sentence += fmt::format(", {} ran for batter", atBat.Runner->Name.Text());
    }
    sentence += LastAdvancePhrase(atBat);
    // The out happens on the way to the next base: safe at 1 and then caught stealing gives ",
    // caught trying to steal 2nd".
    if (atBat.Out) sentence += PhraseWithBase(WordingOf(atBat.OutType).phrase, atBat.HighestSafeBase + 1);
    if (RunsBattedIn(atBat) > 0) sentence += fmt::format(", {} RBI", RunsBattedIn(atBat));
    return sentence + ".";
}

std::string_view NumberEnding(int number) {
    // Catches a tens digit of 1, before the last digit is looked at: 11 and 112 take "th", but 21
    // takes "st".
    if (number % 100 / 10 == 1) return "th";
    switch (number % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

std::string Ordinal(int number) { return fmt::format("{}{}", number, NumberEnding(number)); }

std::string HalfInningName(int inning, bool topHalf) {
    return fmt::format("{} of the {}", topHalf ? "Top" : "Bottom", Ordinal(inning));
}

std::string_view Position2String(std::optional<POSITION> position) {
    return position && MemberNumbered<POSITION>(NumberOf(*position)) ? NameOf(*position) : "??";
}

// Tries the everyday names, then the enum's member names, then the abbreviations. The spelling
// must match exactly, capitals included, and text that fits none of them gives Bench, so a caller
// can't tell unknown text from a real Bench.
POSITION String2Position(std::string_view text) {
    using enum POSITION;
    constexpr std::pair<std::string_view, POSITION> kEverydayNames[] = {
        {"First", FirstBase},  {"Second", SecondBase},   {"Third", ThirdBase},
        {"Short", ShortStop},  {"Left", LeftField},      {"Center", CenterField},
        {"Right", RightField}, {"Dh", DesignatedHitter}, {"Designated Hitter", DesignatedHitter},
    };
    for (const auto& [name, position] : kEverydayNames) {
        if (name == text) return position;
    }
    if (const auto named = MemberNamed<POSITION>(text)) return *named;
    // Text that isn't found gives the size of the table as its code. That ends as Bench only while
    // the table has at least as many entries as the enum has members.
    const auto code = std::ranges::find(POSITION_TO_ABBREV, text) - POSITION_TO_ABBREV.begin();
    return MemberNumbered<POSITION>(code).value_or(Bench);
}

std::string NumberAndName(const PlayerId& player) {
    return fmt::format("#{}, {}", player.UniformNumber.Text(), player.Name.Text());
}

std::string AlreadyOnTeam(const PlayerId& teammate) {
    return fmt::format(
        "Sorry, #{} {} is already on this team.  Please give the player another name or number.",
        teammate.UniformNumber.Text(), teammate.Name.Text());
}

std::string RosterLine(const PlayerRecord& player) {
    // Without a position its place stays blank but both commas remain, so the line keeps the same
    // parts.
    const std::string_view position = HasPosition(player) ? Position2String(player.Position) : "";
    return fmt::format("{}, {}, {}", NumberAndName(player), position, player.Bats);
}

}  // namespace tallyvane
