/*
 * Gives the view the tutorial page from the resources folder, and leads on to the menu or to the
 * videos in a browser.
 */
#include "screens/help/help_scene.h"

#include "core/build_settings.h"
#include "screens/qt_text.h"

namespace tallyvane {

using namespace std::chrono_literals;

QUrl HelpScene::page() const { return FileUrl("tutorial.html", services_.resources); }

void HelpScene::openMenu() { GoTo(SceneName::index, 150ms); }

void HelpScene::openVideos() { services_.browser.Open(services_.build.helpVideosURL); }

}  // namespace tallyvane
