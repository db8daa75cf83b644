#pragma once

#include <cstdint>

#include "core/baseball.h"

namespace tallyvane {

// What the next touch or choice on the scoring screen means.
enum class GAME_MODE : std::uint8_t {
    SetFielders = 0,
    SetBatter = 2,
    GetHitTo,
    PlayBall,
    GetOnBaseErrorFielder,
    GetOutFielders,
    UpdateRunner,
    UpdateHitTo,
    GetRunnerOutFielders,
    GetAssistFielder,
    GetRunnerErrorFielder,
    UpdateRunnerPreviousError,
    GetRunnerErrorAssistFielder,

    // Between these two bounds a pick list is open. The first four are those of the bases, in their order.
    SMALL_LIST_START = 20,
    SmallListSingle,
    SmallListDouble,
    SmallListTriple,
    SmallListHR,
    SmallListTypeOfOnBaseError,
    SmallListBatterOut,
    SmallListRunnerOut,
    SmallListSubFielder,
    SmallListUpdateRunner,
    SmallListRunnerAdvance = 31,
    SmallListSubBatter,
    SmallListSetFielder,
    SmallListSetDH,
    SmallListShowUndoOptions,
    SmallListTypeOfRunnerError,
    SmallListOtherErrorType,
    SmallListTweetOptions,
    SMALL_LIST_END = 40,

    AddNewPlayerToRoster = 50,
    GetSwapFielder,
    GetSwapFielderWithBO,
    GetSubFielder,
    GetSubBatter,
    GetPinchHitter,
    GetCourtesyRunner,
    SelectMultiOutRunner,
    GetPinchRunner,
    RenameFielder = 60,
    RenameBatter,
    RenameHome,
    RenameVisitor,
    SaveHomeAs,
    SaveVisitorAs,
    SetDHBatter,
    ShowRestorePoints,
};

constexpr bool IsPickList(GAME_MODE mode) {
    return mode > GAME_MODE::SMALL_LIST_START && mode < GAME_MODE::SMALL_LIST_END;
}

// The lists that a touch outside them closes.
constexpr bool IsDismissibleList(GAME_MODE mode) {
    return IsPickList(mode) || mode == GAME_MODE::ShowRestorePoints;
}

// The half cannot go on until the fielders or the batter have been named.
constexpr bool IsSettingUp(GAME_MODE mode) {
    return IsOneOf(mode, GAME_MODE::SetFielders, GAME_MODE::SetBatter);
}

constexpr bool IsRunnerPrompt(GAME_MODE mode) {
    return IsOneOf(mode, GAME_MODE::UpdateRunner, GAME_MODE::UpdateRunnerPreviousError);
}

constexpr bool IsOutFieldersPrompt(GAME_MODE mode) {
    return IsOneOf(mode, GAME_MODE::GetOutFielders, GAME_MODE::GetRunnerOutFielders);
}

constexpr bool IsErrorFielderPrompt(GAME_MODE mode) {
    return IsOneOf(mode, GAME_MODE::GetOnBaseErrorFielder, GAME_MODE::GetRunnerErrorFielder);
}

constexpr bool IsAssistPrompt(GAME_MODE mode) {
    return IsOneOf(mode, GAME_MODE::GetAssistFielder, GAME_MODE::GetRunnerErrorAssistFielder);
}

constexpr bool AsksForFielder(GAME_MODE mode) {
    return IsOutFieldersPrompt(mode) || IsErrorFielderPrompt(mode) || IsAssistPrompt(mode);
}

constexpr bool IsSwapPrompt(GAME_MODE mode) {
    return IsOneOf(mode, GAME_MODE::GetSwapFielder, GAME_MODE::GetSwapFielderWithBO);
}

constexpr bool IsPlacingHit(GAME_MODE mode) {
    return IsOneOf(mode, GAME_MODE::GetHitTo, GAME_MODE::UpdateHitTo);
}

constexpr bool IsNamePanel(GAME_MODE mode) {
    return mode >= GAME_MODE::RenameFielder && mode <= GAME_MODE::SaveVisitorAs;
}

// The lists and panels that can open over another mode, and give it back when they go: the menus of the
// batter button, the Undo button and the tweet switch, the roster of the batter button, the restoration
// points, and the name panel.
constexpr bool IsInterlude(GAME_MODE mode) {
    using enum GAME_MODE;
    return IsNamePanel(mode) || IsOneOf(mode, SmallListSubBatter, GetSubBatter, GetPinchHitter,
                                        SmallListShowUndoOptions, SmallListTweetOptions, ShowRestorePoints);
}

// The rest of a play is being asked for: its first part is in the book, and the game is not whole without
// the answer. The kinds of error are asked in pick lists, which a tap beside them ends.
constexpr bool IsAskingAboutPlay(GAME_MODE mode) {
    using enum GAME_MODE;
    return AsksForFielder(mode) || IsRunnerPrompt(mode) ||
           IsOneOf(mode, GetHitTo, SelectMultiOutRunner, SmallListTypeOfOnBaseError,
                   SmallListTypeOfRunnerError, SmallListOtherErrorType);
}

}  // namespace tallyvane
