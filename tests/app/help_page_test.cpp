#include <QRegularExpression>

#include "screens/qt_text.h"
#include "tests/app/app_test.h"

namespace tallyvane {
namespace {

using HelpPageTest = AppTest;

TEST_F(HelpPageTest, EveryPictureAndLinkLeadsSomewhere) {
    const Folder& resources = App().Parts().resources;
    const QString page = ToQt(*resources.Read("tutorial.html"));
    auto references = QRegularExpression(R"re((?:src|href)="(.*?)")re").globalMatch(page);
    ASSERT_TRUE(references.hasNext());
    while (references.hasNext()) {
        const QString target = references.next().captured(1);
        EXPECT_TRUE(target.startsWith('#') ? page.contains("id=\"" + target.mid(1) + '"')
                                           : resources.Holds(target.toStdString()))
            << target.toStdString();
    }
}

}  // namespace
}  // namespace tallyvane
