/*
 * Connects a Qt window to the Device interface: it reports suspend and exit to one listener,
 * closes the window and captures its picture. Attach must come first; without a window RequestExit
 * does nothing and CaptureScreen fails.
 */
#include "platform/native/desktop_device.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QQuickWindow>

namespace tallyvane {

void DesktopDevice::Attach(QQuickWindow& window, std::function<void(SystemEvent)> listener) {
    window_ = &window;
    listener_ = std::move(listener);
    window.installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, [this] { Report(SystemEvent::Exit); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) Report(SystemEvent::Suspend);
    });
}

void DesktopDevice::Detach() {
    window_ = nullptr;
    listener_ = {};
}

void DesktopDevice::RequestExit() {
    // Queued, so the window closes from the event loop, after the caller has returned.
    if (window_) QMetaObject::invokeMethod(window_, &QWindow::close, Qt::QueuedConnection);
}

Result<std::string> DesktopDevice::CaptureScreen() {
    QBuffer png;
    if (!window_ || !window_->grabWindow().save(&png, "PNG"))
        return Failure{"The screen could not be captured"};
    return png.data().toStdString();
}

bool DesktopDevice::eventFilter(QObject* /*window*/, QEvent* event) {
    if (event->type() == QEvent::Close) Report(SystemEvent::Exit);
    // The event is only watched; returning true would keep it from the window.
    return false;
}

void DesktopDevice::Report(SystemEvent event) {
    if (listener_) listener_(event);
    // Closing the window and quitting the application can both report the exit. Detaching after
    // the first keeps the second from the listener.
    if (event == SystemEvent::Exit) Detach();
}

}  // namespace tallyvane
