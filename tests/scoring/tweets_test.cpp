#include "tests/scoring/cases.h"

namespace tallyvane {
namespace {

std::string Posted(Scorer& scorer) {
    std::string texts;
    for (const std::string& text : scorer.twitter.posted) texts += text;
    return texts;
}

TEST(Tweets, TellTheScoreAfterTheHalfsLatestAtBat) {
    ExpectCases(Posted,
                {
                    {"homer; up", ""},
                    {"tweet; homer; up", "13:5.0 Visitors: 1, Hosts: 0, #TallyvaneApp"},
                    {"tweet; homer; hold next", "13:5.2 Visitors: 1, Hosts: 0, #TallyvaneApp"},
                    {"tweet; tweet; Tweet Current Screen Now", "13:5.0 Visitors: 0, Hosts: 0, #TallyvaneApp"},
                    {"K; up; prev; tweet; next; hold next", ""},
                    {"tweet; tweet; Turn Tweets Off; K; up", ""},
                });
}

TEST(Tweets, AreNotSentWithAnOldPicture) {
    Scorer scorer;
    scorer.Play("start; tweet; K; up");
    EXPECT_EQ(*scorer.documents.Read("currentatbat.png"), *scorer.device.capture);
    // The first strikeout has already posted once. With the capture failing, the second must post
    // nothing, so the count stays at 1 although a picture was stored earlier.
    scorer.device.capture = Failure{"No screen."};
    EXPECT_EQ(Count(scorer.Play("K; up").twitter.posted), 1);
}

}  // namespace
}  // namespace tallyvane
