#include "tests/driver/offscreen.h"

#include "app/application.h"

namespace tallyvane {

int& Offscreen::PrepareEnvironment(int& argc) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --log-level=3");
    qputenv("QT_LOGGING_RULES", "qt.webenginecontext=false");
    Application::PrepareQt();
    return argc;
}

Offscreen::Offscreen(int& argc, char** argv) : qt_(PrepareEnvironment(argc), argv) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    driver_.setParent(&qt_);
    driver_.install();

    // While nothing but a pause is running, Qt would leave the driver and wait in real time.
    endless_.setStartValue(0);
    endless_.setEndValue(1);
    endless_.setLoopCount(-1);
    endless_.start();
}

Offscreen::~Offscreen() { endless_.stop(); }

void Offscreen::SkipAhead() {
    auto* driver = static_cast<Driver*>(qApp->findChild<QAnimationDriver*>({}, Qt::FindDirectChildrenOnly));
    driver->milliseconds += 1000;
    driver->advance();
}

}  // namespace tallyvane

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look for these names

// The web engine deletes some of its objects with the wrong size.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0:print_suppressions=0"; }

// Nor does it ever free a web view's component, or the textures that it makes for the software renderer.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore\nleak:libqtwebview_webengine\nleak:QSGTexture::QSGTexture\nleak:"
           "libfontconfig";
}

// NOLINTEND(bugprone-reserved-identifier)
