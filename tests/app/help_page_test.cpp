/*
 * Compares the tutorial page with the resources it refers to and with the lists offered while
 * scoring, so that neither can change without the help following. The page is read as text and the
 * help screen is not opened.
 */
#include <QRegularExpression>

#include "core/notation.h"
#include "scoring/input/pick_lists.h"
#include "screens/qt_text.h"
#include "tests/app/app_test.h"

namespace tallyvane {
namespace {

using HelpPageTest = AppTest;

TEST_F(HelpPageTest, EveryPictureAndLinkLeadsSomewhere) {
    const Folder& resources = App().Parts().resources;
    const QString page = ToQt(*resources.Read("tutorial.html"));
    auto references = QRegularExpression(R"re((?:src|href)="(.*?)")re").globalMatch(page);
    // Without a single match the loop below would pass having checked nothing.
    ASSERT_TRUE(references.hasNext());
    while (references.hasNext()) {
        const QString target = references.next().captured(1);
        // A target such as #top needs id="top" in the page itself; anything else must be the name
        // of a resource.
        EXPECT_TRUE(target.startsWith('#') ? page.contains("id=\"" + target.mid(1) + '"')
                                           : resources.Holds(target.toStdString()))
            << target.toStdString();
    }
}

TEST_F(HelpPageTest, ExplainsTheCodeOfEveryWayOnBaseThatTheListsOffer) {
    const std::string page = *App().Parts().resources.Read("tutorial.html");
    for (const GAME_MODE list : {GAME_MODE::SmallListSingle, GAME_MODE::SmallListDouble,
                                 GAME_MODE::SmallListTriple, GAME_MODE::SmallListHR}) {
        for (const std::string_view row : SmallListStrings(list)) {
            AtBatRecord atBat;
            // A row that names no way on base is looked up as NotOnBase.
            atBat.OnBaseType = MemberNamed<BATTER_ON_BASE>(row).value_or(BATTER_ON_BASE::NotOnBase);
            // The code of an error is shown with the fielder's position after it.
            EXPECT_NE(page.find("<dt>" + OnBaseID(atBat)), std::string::npos) << row;
        }
    }
}

}  // namespace
}  // namespace tallyvane
