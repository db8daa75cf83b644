#include "core/record_json.h"
#include "tests/app/app_test.h"

namespace tallyvane {
namespace {

using SampleGameTest = AppTest;

TEST_F(SampleGameTest, IsTheGameThatItsScriptScores) {
    // The script would otherwise pass by saving nothing over the copy of the first start.
    App();
    ASSERT_TRUE(documents.Write("Sample.gam", "not yet scored"));
    ASSERT_TRUE(Play(*Folder(TALLYVANE_SOURCE_DIR "/tests/app").Read("sample_game.taps")));

    const auto scored = DecodeGame(*documents.Read("Sample.gam"));
    const auto shipped = DecodeGame(*App().Parts().resources.Read("Sample.gam"));
    ASSERT_TRUE(scored && shipped);
    EXPECT_EQ(scored->VisitorScore, 5);
    EXPECT_EQ(scored->HomeScore, 4);
    EXPECT_TRUE(*scored == *shipped) << "tests/README.md says how to make assets/Sample.gam anew";
}

}  // namespace
}  // namespace tallyvane
