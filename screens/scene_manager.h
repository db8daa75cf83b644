#pragma once

#include <QObject>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "screens/scene.h"
#include "screens/scene_table.h"

namespace tallyvane {

class SceneManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    SceneManager(std::span<const SceneEntry> table, const Services& services)
        : table_(table), services_(services) {}

    // The change is made from the event loop, so any handler may ask for it, and so may a scene that is
    // just being created or shown. Of several requests the last one counts.
    void GoTo(SceneName name, std::chrono::milliseconds fade = {});

    // Null before the first scene.
    Scene* Current() const;
    std::optional<SceneName> CurrentName() const;

signals:
    void leaving();
    void entered(const QString& view, tallyvane::Scene* scene, int fadeMilliseconds);

private:
    struct Request {
        const SceneEntry* entry;
        std::chrono::milliseconds fade;
    };

    void Change();
    void Leave();
    void Enter(const Request& request);
    void RemoveUnlessKept(const SceneEntry& entry);

    std::span<const SceneEntry> table_;
    const Services& services_;
    std::map<SceneName, std::unique_ptr<Scene>> built_;
    const SceneEntry* current_ = nullptr;
    std::optional<Request> request_;
};

}  // namespace tallyvane
