#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <functional>

#include "app/application.h"
#include "app/configured_settings.h"
#include "tests/driver/stand_ins.h"
#include "tests/support/simulated_clock.h"
#include "tests/support/temporary_folder.h"

namespace tallyvane {

// The real app, started on its title screen, with a simulated clock and a hand that works it.
// It needs an Offscreen.
class DrivenApp : private QObject {
public:
    static constexpr std::chrono::seconds kPatience{30};

    explicit DrivenApp(const std::filesystem::path& documents, BuildSettings build = ConfiguredSettings(),
                       std::chrono::milliseconds networkPatience = kNetworkPatience);

    // Plays a tap script; see tests/README.md. A failure names the line and lists the texts on show.
    Result<> Play(std::string_view script);

    // From now on, a step also fails when this does after it.
    void CheckAfterEachStep(std::function<Result<>()> check) { check_ = std::move(check); }

    // Runs the real event loop, for what a server or the web engine has to answer.
    bool WaitUntil(const std::function<bool()>& condition);

    // Lets fades, scrolls and changes of scene finish.
    void Settle();

    // The lines of a web page included.
    QStringList Texts();
    bool Shows(const QString& pattern);
    QImage Shot();

    // Draws what has changed since the last frame, as the window would by itself.
    void DrawFrame();

    // The control that "press" or "fill" would take, or null.
    QQuickItem* Find(const QString& name);

    bool HasEnded() const { return !Window().isVisible(); }
    QQuickWindow& Window() const { return *app_.Window(); }
    QQuickItem& Content() const { return *Window().findChild<QQuickItem*>("content"); }
    QQmlEngine& Engine() { return app_.Engine(); }
    const Services& Parts() const { return app_.Parts(); }

    SimulatedClock clock;
    NotingDevice device;
    NotingBrowser browser;
    NotingMailer mailer;

private:
    bool eventFilter(QObject* window, QEvent* event) override;
    std::vector<QQuickItem*> LoadedWebViews();
    QStringList PageLines(QQuickItem& webView);

    std::function<Result<>()> check_;
    QStringList warnings_;
    bool drawing_ = false;
    TemporaryFolder cache_;
    Application app_;
};

}  // namespace tallyvane
