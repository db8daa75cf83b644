/*
 * Fills in the main menu's texts from the build settings, opens the maker's site and asks before
 * the app exits.
 */
#include "screens/title/title_scene.h"

#include "core/build_settings.h"
#include "platform/alerts.h"
#include "platform/clock.h"
#include "screens/qt_text.h"

namespace tallyvane {

using namespace std::chrono_literals;

void TitleScene::ProcessBackKey() {
    // Captures the device and the clock but not the scene: the services outlive it, and the answer
    // and the delayed call may come when it is gone.
    const auto onAnswer = [&device = services_.device, &clock = services_.clock](int button) {
        // Buttons count from 0 in the order given below, so 1 is EXIT.
        if (button == 1) return device.RequestExit();
        // The alert may have ended the full-screen mode.
        clock.After(1000ms, [&device] { device.RequestImmersiveMode(); });
    };
    services_.alerts.Show({"EXIT?", "Do you want to exit Tallyvane?", {"CANCEL", "EXIT"}, onAnswer});
}

QString TitleScene::versionLine() const {
    const std::string VERSION_NUMBER = services_.build.android ? "1.12" : "1.8";
    return ToQt("Version " + VERSION_NUMBER + ", " + services_.build.creditsText);
}

QString TitleScene::webAddress() const { return ToQt(services_.build.makerWebAddress); }

void TitleScene::openWebSite() { services_.browser.Open(services_.build.makerSiteURL); }

}  // namespace tallyvane
