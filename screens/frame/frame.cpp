#include "screens/frame/frame.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <utility>

#include "core/build_settings.h"
#include "core/settings.h"
#include "screens/qt_text.h"

namespace tallyvane {
namespace {

// The back key first puts the keyboard away, as a phone's does, so that what was typed is not lost with
// the screen. True when it did.
bool EndEditing() {
    QObject* field = QGuiApplication::focusObject();
    if (field == nullptr || !(field->inherits("QQuickTextInput") || field->inherits("QQuickTextEdit"))) {
        return false;
    }
    field->setProperty("focus", false);
    return true;
}

}  // namespace

bool Frame::android() const { return services_.build.android; }

QUrl Frame::resources() const {
    return FileUrl("images", services_.resources).adjusted(QUrl::RemoveFilename);
}

void Frame::onSystemEvent(SystemEvent event) {
    if (Scene* scene = services_.scenes.Current()) scene->onSystemEvent(event);

    const auto saved = saveConfig(services_.settings, services_.documents);
    if (saved) {
        savingFails_ = false;
    } else if (event == SystemEvent::Exit) {
        // The user has gone, so there is nobody to show an alert to.
        qWarning("The settings were not saved: %s", saved.Reason().c_str());
    } else if (!std::exchange(savingFails_, true)) {
        // He sees it when he comes back. Told once, as the game's own saving is, until a save succeeds.
        alerts_.Tell("Unable to save the settings.  " + saved.Reason());
    }
}

bool Frame::eventFilter(QObject* /*window*/, QEvent* event) {
    if (event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape) return false;
    if (!key->isAutoRepeat()) onBackKey();
    return true;
}

void Frame::onBackKey() {
    if (alerts_.isOpen()) return;
    if (signIn_.isOpen()) return signIn_.cancel();
    if (EndEditing()) return;
    if (Scene* scene = services_.scenes.Current()) scene->ProcessBackKey();
}

}  // namespace tallyvane
