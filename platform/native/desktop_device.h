#pragma once

#include <QObject>

#include <functional>

#include "platform/device.h"

class QQuickWindow;

namespace tallyvane {

// Leaving the foreground is "suspend", and closing the window is "exit".
class DesktopDevice : public QObject, public Device {
public:
    // No event follows the exit event, or Detach.
    void Attach(QQuickWindow& window, std::function<void(SystemEvent)> listener);
    void Detach();

    // A window on a desktop has no status bar and stays a window.
    void HideStatusBar() override {}
    void RequestImmersiveMode() override {}

    void RequestExit() override;
    Result<std::string> CaptureScreen() override;

private:
    bool eventFilter(QObject* window, QEvent* event) override;
    void Report(SystemEvent event);

    QQuickWindow* window_ = nullptr;
    std::function<void(SystemEvent)> listener_;
};

}  // namespace tallyvane
