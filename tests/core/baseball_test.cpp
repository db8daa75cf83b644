/*
 * Pins down when two players count as the same and which numbers and names the enum members have.
 * Lookups of unknown numbers or names must give nullopt.
 */
#include "core/baseball.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

TEST(PlayerIdentity, ComparesNamesExactlyAndUniformNumbersAsNumbers) {
    // Numbers match by value, so "00" equals 0 and " 7 " equals 7. Texts that are no number match
    // each other, as "x" and "nan" do, but "7a" is not 7 and an empty text is not 0.
    const struct {
        PlayerId a, b;
        bool same;
    } cases[] = {
        {{"Ann", "00"}, {"Ann", 0}, true},    {{"Ann", " 7 "}, {"Ann", 7}, true},
        {{"Ann", "x"}, {"Ann", "nan"}, true}, {{"Ann", "7a"}, {"Ann", 7}, false},
        {{"Ann", ""}, {"Ann", 0}, false},     {{"Ann", 7}, {"ann", 7}, false},
        {{"6", -2}, {6, -2}, false},
    };
    for (const auto& [a, b, same] : cases) EXPECT_EQ(PlayersEqual(a, b), same) << a.UniformNumber.Text();
    EXPECT_FALSE(PlayersEqual(std::optional<LineupEntry>{}, PlayerId{}));
}

// Game files depend on these numbers.
TEST(Enums, KeepTheirStoredNumbersAndNames) {
    EXPECT_EQ(MemberNumbered<ACTIONS>(18), ACTIONS::anOtherError);
    EXPECT_EQ(MemberNumbered<BATTER_ON_BASE>(24), MemberNamed<BATTER_ON_BASE>("FieldersChoiceDoublePlay"));
    EXPECT_EQ(NameOf(PLAYER_OUT{40}), "PopOut");
    EXPECT_EQ(NameOf(RUNNER_ADVANCE{21}), "AdvanceOnInterference");
    EXPECT_EQ(NameOf(POSITION{31}), "ExtraHitter9");
    EXPECT_EQ(MemberNumbered<POSITION>(32), std::nullopt);
    EXPECT_EQ(MemberNamed<POSITION>("Umpire"), std::nullopt);
}

}  // namespace
}  // namespace tallyvane
