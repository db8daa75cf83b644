/*
 * Collects the fielders who handle a play, turns them into put-outs and assists, and charges
 * errors. Fielders are appended in playing order without a credit, and the latest can be dropped
 * until CreditFielders hands the credits out by the at-bat's OutType, which must therefore be set
 * first. An assist from AddAssist is credited at once, which sets it apart from fielders still
 * being entered. Base-path errors are filed under HighestSafeBase, while other errors go to their
 * own list and into the action log.
 */
#include "scoring/book/fielding.h"

#include "scoring/book/action_log.h"
#include "scoring/book/counted_lists.h"
#include "scoring/book/cursor.h"

namespace tallyvane {
namespace {

int OutsOnPlay(PLAYER_OUT kind) {
    if (kind == PLAYER_OUT::TriplePlay) return 3;
    return IsDoublePlay(kind) ? 2 : 1;
}

// The last fielder makes every out that the fielders before him are too few for.
PUT_OUT_ASSIST CreditOfLastFielder(int outs, int fielders) {
    using enum PUT_OUT_ASSIST;
    constexpr std::array kCredits{PutOut, TwoPutOuts, ThreePutOuts};
    // One fielder on a double play gives 2 - 1 + 1 = 2, hence TwoPutOuts; three fielders give 0,
    // raised to 1 for a plain PutOut.
    return Nth(kCredits, std::max(outs - fielders + 1, 1));
}

}  // namespace

void AddOutFielder(GameRecord& game, int atBatIndex, POSITION position) {
    AtBatRecord& atBat = getAtBat(game, atBatIndex);
    atBat.Fielders.push_back(RefTo(getCurrentFielder(game, position)));
    Recount(atBat);
}

void RemoveLastOutFielder(AtBatRecord& atBat) {
    // One who already has his credit belongs to an earlier play on this runner.
    if (atBat.Fielders.empty() || atBat.Fielders.back().PutOutAssist) return;
    atBat.Fielders.pop_back();
    Recount(atBat);
}

std::vector<POSITION> UncreditedFielders(const AtBatRecord& atBat) {
    std::vector<POSITION> positions;
    for (const FielderRef& fielder : atBat.Fielders) {
        if (fielder.Position && !fielder.PutOutAssist) positions.push_back(*fielder.Position);
    }
    return positions;
}

void CreditFielders(AtBatRecord& atBat) {
    // Without a new fielder the put-out would go to one who had an assist on an earlier error.
    if (UncreditedFielders(atBat).empty()) return;
    const int outs = OutsOnPlay(atBat.OutType);
    const int repeatsWithoutAssist = outs == 3 ? 2 : 1;
    auto& fielders = atBat.Fielders;
    for (auto fielder = fielders.rbegin(); fielder != fielders.rend(); ++fielder) {
        const auto fromLast = fielder - fielders.rbegin();
        // Counts his later touches in the play. In a rundown first-short-first with one out, the
        // earlier entry of the first baseman has one repeat and gets no assist beside his put-out.
        const auto repeats =
            std::ranges::count(fielders.rbegin(), fielder, fielder->Position, &FielderRef::Position);
        if (fromLast == 0) {
            fielder->PutOutAssist = CreditOfLastFielder(outs, Count(fielders));
        } else if (fromLast < outs) {
            // On a double play from short to second to first, the second baseman is one from the
            // last, and 1 < 2 gives him both credits; the shortstop gets an assist.
            fielder->PutOutAssist = PUT_OUT_ASSIST::PutOutAndAssist;
        } else if (repeats < repeatsWithoutAssist) {
            fielder->PutOutAssist = PUT_OUT_ASSIST::Assist;
        }
    }
}

void AddAssist(GameRecord& game, int atBatIndex, POSITION position) {
    AddOutFielder(game, atBatIndex, position);
    getAtBat(game, atBatIndex).Fielders.back().PutOutAssist = PUT_OUT_ASSIST::Assist;
}

void ChargeError(GameRecord& game, int atBatIndex, POSITION position) {
    AtBatRecord& atBat = getAtBat(game, atBatIndex);
    // A second error at the same base replaces the first.
    GrowToNth(atBat.BasePathErrors, atBat.HighestSafeBase) = RefTo(getCurrentFielder(game, position));
}

void SetErrorType(AtBatRecord& atBat, ERROR_TYPE kind) {
    GrowToNth(atBat.ErrorType, kHomePlate);
    Nth(atBat.ErrorType, atBat.HighestSafeBase) = kind;
}

void ChargeOtherError(GameRecord& game, POSITION position) {
    AtBatRecord& atBat = getCurrentAtBat(game);
    atBat.OtherErrors.push_back(RefTo(getCurrentFielder(game, position)));
    // Keeps the types level with the errors until a kind is chosen; a later SetOtherErrorType call
    // overwrites this entry.
    SetOtherErrorType(atBat, ERROR_TYPE::NoError);
    saveAction(game, atBat, ACTIONS::anOtherError);
}

void SetOtherErrorType(AtBatRecord& atBat, ERROR_TYPE kind) {
    if (!atBat.OtherErrorType) atBat.OtherErrorType.emplace();
    GrowToNth(*atBat.OtherErrorType, Count(atBat.OtherErrors)) = kind;
}

}  // namespace tallyvane
