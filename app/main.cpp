/*
 * Runs the app: Qt is prepared before its application object is made, and the event loop starts
 * only once the window has opened.
 */
#include <QGuiApplication>
#include <QStandardPaths>

#include "app/application.h"
#include "app/configured_settings.h"
#include "platform/native/termination_signals.h"

int main(int argc, char** argv) {
    using namespace tallyvane;

    Application::PrepareQt();
    const QGuiApplication qt(argc, argv);

    const QString documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Tallyvane";
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Destroyed before the QGuiApplication, and after the signal handler that refers to it.
    Application app(ConfiguredSettings(), documents.toStdString(), cache.toStdString());
    const TerminationSignals termination([&app] { app.Parts().device.RequestExit(); });
    return app.Start() ? QGuiApplication::exec() : EXIT_FAILURE;
}
