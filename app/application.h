#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <filesystem>
#include <memory>

#include "core/build_settings.h"
#include "core/settings.h"
#include "platform/native/curl_ftp_client.h"
#include "platform/native/curl_http_client.h"
#include "platform/native/desktop_browser.h"
#include "platform/native/desktop_device.h"
#include "platform/native/font_metrics.h"
#include "platform/native/oauth_twitter_client.h"
#include "platform/native/system_clock.h"
#include "platform/native/xdg_mailer.h"
#include "screens/frame/frame.h"
#include "screens/scene_parameters.h"

namespace tallyvane {

// What a test puts in the place of a real part. Null: the real one.
struct StandIns {
    Clock* clock = nullptr;
    DesktopDevice* device = nullptr;
    Browser* browser = nullptr;
    Mailer* mailer = nullptr;
    std::chrono::milliseconds networkPatience = kNetworkPatience;  // of FTP and HTTP
};

// The whole app: the one place where its parts are wired together.
class Application {
public:
    // To be called before the QGuiApplication is made.
    static void PrepareQt();

    // The cache folder holds what the app may lose, such as the copies that mail programs are given.
    Application(BuildSettings build, const std::filesystem::path& documents,
                const std::filesystem::path& cache, StandIns standIns = {});
    ~Application();  // sends no exit event

    // Reads the settings and opens the window on the title screen.
    [[nodiscard]] bool Start();

    const Services& Parts() const { return services_; }
    QQmlEngine& Engine() { return engine_; }
    QQuickWindow* Window() const { return window_.get(); }

private:
    BuildSettings build_;
    Settings settings_;
    Folder documents_;
    Folder resources_;
    SceneParameters parameters_;
    AlertQueue alerts_;
    SignInPage signIn_;

    SystemClock clock_;
    DesktopDevice realDevice_;
    DesktopDevice& device_;
    DesktopBrowser browser_;
    XdgMailer mailer_;
    CurlFtpClient ftp_;
    CurlHttpClient http_;
    OAuthTwitterClient twitter_{build_, documents_, alerts_, signIn_};
    FontMetrics textMetrics_;

    Services services_;
    SceneManager scenes_{SceneTable(), services_};
    Frame frame_{services_, alerts_, signIn_};
    QQmlEngine engine_;  // a QQmlApplicationEngine would search the disk for variants of every picture
    std::unique_ptr<QQuickWindow> window_;  // last, so that the views go before their controllers
};

}  // namespace tallyvane
