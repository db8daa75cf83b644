/*
 * Changes scenes in two steps: GoTo only records a request and queues Change, which then leaves
 * the current scene and enters the requested one. A scene may ask for another while it is being
 * built or shown, so Change loops until no request is left. Scenes that are not removed when
 * hidden stay in built_ and are used again.
 */
#include "screens/scene_manager.h"

#include <algorithm>
#include <utility>

namespace tallyvane {

void SceneManager::GoTo(SceneName name, std::chrono::milliseconds fade) {
    const auto entry = std::ranges::find(table_, name, &SceneEntry::name);
    // An unknown name leaves an earlier request standing.
    if (entry == table_.end()) return;
    request_ = Request{&*entry, fade};
    QMetaObject::invokeMethod(this, &SceneManager::Change, Qt::QueuedConnection);
}

Scene* SceneManager::Current() const { return current_ ? built_.at(current_->name).get() : nullptr; }

std::optional<SceneName> SceneManager::CurrentName() const {
    return current_ ? std::optional(current_->name) : std::nullopt;
}

void SceneManager::Change() {
    // After two requests in a row, the first queued call serves the later one and the second finds
    // nothing to do.
    while (request_) {
        Leave();
        // Emptied before Enter runs, so that a request found there was made by the new scene.
        Enter(*std::exchange(request_, std::nullopt));
    }
}

void SceneManager::Leave() {
    if (!current_) return;
    emit leaving();
    Current()->Hide();
    RemoveUnlessKept(*std::exchange(current_, nullptr));
}

// A scene that sends the user on, as one does whose file is corrupt, gets no further and no view.
void SceneManager::Enter(const Request& request) {
    const SceneEntry& entry = *request.entry;
    if (!built_.contains(entry.name)) built_.emplace(entry.name, entry.create(services_));
    if (request_) return RemoveUnlessKept(entry);

    current_ = &entry;
    Current()->Show();
    if (!request_) emit entered(entry.view, Current(), static_cast<int>(request.fade.count()));
}

void SceneManager::RemoveUnlessKept(const SceneEntry& entry) {
    if (entry.whenHidden == WhenHidden::Removed) built_.erase(entry.name);
}

}  // namespace tallyvane
