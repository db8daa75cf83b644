/*
 * Drives the app's QML controls by scripted touches and typing, on a gallery page laid over the
 * running app. SetUp() starts the app and shows the gallery, whose texts report what a control
 * did, so a script acts and then looks for the report. Coordinates in the scripts belong to the
 * gallery's layout and have to move with it. The later tests check the driver itself as well:
 * covered items, QML warnings and reloaded pages.
 */
#include <QQmlComponent>
#include <QQuickItem>

#include "screens/qt_text.h"
#include "tests/app/app_test.h"

namespace tallyvane {
namespace {

class ControlsTest : public AppTest {
protected:
    void ShowGallery() {
        auto* content = App().Window().findChild<QQuickItem*>("content");
        QQmlComponent gallery(&App().Engine(), TALLYVANE_SOURCE_DIR "/tests/app/Gallery.qml");
        QObject* item = gallery.createWithInitialProperties({{"parent", QVariant::fromValue(content)}});
        ASSERT_TRUE(item) << gallery.errorString().toStdString();
        // The parent property above only places the item on the screen. This makes content its
        // owner too, so that it is deleted along with it.
        item->setParent(content);
        App().Settle();
    }

    void SetUp() override { ShowGallery(); }
};

TEST_F(ControlsTest, ARowIsOpenedSwipedOrScrolledButNeverTwoOfThem) {
    EXPECT_TRUE(Play(R"(
        absent Row 5
        drag 100 180 100 50
        see Row 5
        see nothing yet
        swipe left Row 47...
        see Delete
        swipe right Row 47...
        absent Delete
        see nothing yet
        press Row 4...
        see opened 4
        press Row 59
        see opened 59
        swipe left Row 0
        press Delete
        see No rows)"));
}

// The second number is the row of the other wheel: dragging down by 80 turns it back from row 1 to
// row 0, and pressing SH brings it to row 2.
TEST_F(ControlsTest, AWheelOpensOnItsRowsAndTurnsByTapAndDrag) {
    EXPECT_TRUE(Play(R"(
        press Read
        see rows 42,1
        pick Number = 99
        drag 297 100 297 180
        press Read
        see rows 99,0
        press 7
        press SH
        press Read
        see rows 7,2)"));
}

TEST_F(ControlsTest, ButtonsSwitchesAndSteppersAnswer) {
    EXPECT_TRUE(Play(R"(
        press Outs: +
        press Outs: +
        see outs 3
        press -
        see outs 2
        press DH ?
        see DH true
        press Visitor
        see side 1
        press Scoring
        see tab 1
        tap 100 210
        see count 1
        see touch ended at 100 210)"));
}

TEST_F(ControlsTest, FieldsTakeTypingInThePlatformsSize) {
    EXPECT_TRUE(Play(R"(
        fill Name: = first
        fill Name: = Peña = 1
        submit
        see Peña = 1
        see 28 high, type 16
        fill Crowd: = 1x2
        see 12
        fill Password: = secret
        absent secret
        fill Note: = Rain
        see Rain
        fill Name: =
        tap 300 255
        see Player's Name)"));
    // The build settings are taken in when the app starts, so the change needs a new start and a
    // new gallery.
    Kill();
    build.android = true;
    ShowGallery();
    EXPECT_TRUE(Play("fill Name: = Ann\nsubmit\nsee 32 high, type 14"));
}

TEST_F(ControlsTest, WhatIsCoveredIsNeitherSeenNorPressed) {
    ASSERT_TRUE(Play("press Cover\nabsent Read"));
    // Each of these must fail while the cover is up, although the gallery beneath has what they
    // name.
    for (const char* step :
         {"press Read", "press Row 30...", "press 7", "fill Name: = x", "see Games", "absent Count"}) {
        EXPECT_FALSE(Play(step)) << step;
    }
    EXPECT_TRUE(Play("tap 5 5\nsee Row 0\nsee nothing yet"));
}

TEST_F(ControlsTest, AQmlWarningFailsTheScript) {
    QQmlComponent faulty(&App().Engine());
    faulty.setData("import QtQuick\nItem { width: nowhere.width }", {});
    // Creating the item evaluates a width that names nothing, which warns. The tap that follows is
    // harmless and fails only because of that warning.
    delete faulty.create();
    EXPECT_FALSE(Play("tap 1 1"));
}

TEST_F(ControlsTest, AWidePageIsDraggedSideways) {
    ASSERT_TRUE(Play("press Cover\npress Count\nsee a wide page"));
    App().Shot();  // a page takes touches once it has been drawn
    EXPECT_TRUE(Play("drag 400 100 100 100\nawait scrolled"));
}

TEST_F(ControlsTest, APageThatIsWrittenAnewIsShownAnew) {
    ASSERT_TRUE(Play("press Cover\npress Count"));
    QObject* pane = App().Window().findChild<QObject*>("pane");
    // The space and the plus sign show whether a file name survives being made a URL.
    for (const std::string name : {"a b+c.html", "a.txt", "a.svg"}) {
        QUrl url = FileUrl(name, documents);
        url.setFragment("top");
        for (const std::string text : {"first", "second"}) {
            const std::string svg =
                "<svg xmlns='http://www.w3.org/2000/svg'><text y='20'>" + text + "</text></svg>";
            ASSERT_TRUE(documents.Write(name, name.ends_with("svg") ? svg : text));
            pane->setProperty("url", url);
            // On the second round the URL is the one already set, which is no change for the
            // property, so the new text needs this call to appear.
            QMetaObject::invokeMethod(pane, "reload");
            App().Settle();
            ASSERT_TRUE(Play("see " + text)) << name;
        }
    }
}

}  // namespace
}  // namespace tallyvane
