#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>

#include "platform/device.h"
#include "screens/services.h"

namespace tallyvane {

enum class SceneName : std::uint8_t {
    index,
    games,
    newgame,
    gameinfo,
    startgame,
    teams,
    editteam,
    import,
    options,
    tutorial,
};

// For an answer that may arrive when its receiver has been removed, and is then dropped.
template <class Callback>
auto WhileAlive(QObject* receiver, Callback callback) {
    return [alive = QPointer<QObject>(receiver), callback](const auto&... arguments) {
        if (alive) callback(arguments...);
    };
}

// The controller of one screen: constructing it creates the scene and destructing it destroys the scene.
// Its view is built anew for every visit, after Show, and is gone before Hide.
class Scene : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Scene(const Services& services) : services_(services) {}

    virtual void Show() {}
    virtual void Hide() {}
    virtual void ProcessBackKey() {}

    // Only the scene on show hears of an event.
    virtual void onSystemEvent(SystemEvent /*event*/) {}

protected:
    // Returns at once; the scene changes when the running handler has ended.
    void GoTo(SceneName name, std::chrono::milliseconds fade = {}) const;

    template <class Callback>
    auto WhileAlive(Callback callback) {
        return tallyvane::WhileAlive(this, callback);
    }

    const Services& services_;
};

}  // namespace tallyvane
