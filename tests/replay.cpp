// Plays a tap script against the real app in an offscreen window. See README.md beside this file.
#include <QFile>

#include <iostream>

#include "tests/driver/driven_app.h"
#include "tests/driver/game_watch.h"
#include "tests/driver/offscreen.h"

int main(int argc, char** argv) {
    using namespace tallyvane;

    if (argc != 3) {
        std::cerr << "usage: replay SCRIPT DOCUMENTS\n";
        return 2;
    }
    QFile script(argv[1]);
    if (!script.open(QFile::ReadOnly)) {
        std::cerr << argv[1] << ": " << script.errorString().toStdString() << '\n';
        return 2;
    }

    const Offscreen offscreen(argc, argv);
    DrivenApp app(argv[2]);
    app.CheckAfterEachStep(GameWatch(app));
    const auto played = app.Play(script.readAll().toStdString());
    if (!played) std::cerr << argv[1] << ": " << played.Reason() << '\n';
    return played ? 0 : 1;
}
