/*
 * Declares the controller of the tutorial screen, which offers a page address and two ways onward.
 */
#pragma once

#include <QUrl>

#include "screens/scene.h"

namespace tallyvane {

class HelpScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QUrl page READ page CONSTANT)

public:
    using Scene::Scene;

    QUrl page() const;

    Q_INVOKABLE void openMenu();
    Q_INVOKABLE void openVideos();
};

}  // namespace tallyvane
