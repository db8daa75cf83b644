#include "app/application.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Tallyvane_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Tallyvane_UiPlugin)

namespace tallyvane {
namespace {

using namespace std::chrono_literals;

// Beside the program in the build folder, and one level up from it once it is installed.
std::filesystem::path ResourceFolder() {
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
    const auto beside = program / "share/tallyvane";
    std::error_code ignored;
    return std::filesystem::exists(beside, ignored) ? beside : program.parent_path() / "share/tallyvane";
}

// A folder that cannot be made shows later, in the failure of whatever is saved to it.
std::filesystem::path Made(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return std::filesystem::absolute(folder, ignored);
}

}  // namespace

void Application::PrepareQt() {
    QCoreApplication::setApplicationName("Tallyvane");
    QGuiApplication::setDesktopFileName("tallyvane");

    // All that the web engine needs in advance. QtWebView::initialize would also load it, at every start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // Its sandbox does not work for root: the first page would end the app, perhaps in the middle of a game.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

Application::Application(BuildSettings build, const std::filesystem::path& documents,
                         const std::filesystem::path& cache, StandIns standIns)
    : build_(std::move(build)),
      documents_(Made(documents)),
      resources_(ResourceFolder()),
      device_(standIns.device ? *standIns.device : realDevice_),
      mailer_(alerts_, Made(cache) / "attachments"),
      ftp_(standIns.networkPatience),
      http_(standIns.networkPatience),
      services_{
          .build = build_,
          .settings = settings_,
          .documents = documents_,
          .resources = resources_,
          .clock = standIns.clock ? *standIns.clock : clock_,
          .alerts = alerts_,
          .device = device_,
          .browser = standIns.browser ? *standIns.browser : browser_,
          .mailer = standIns.mailer ? *standIns.mailer : mailer_,
          .ftp = ftp_,
          .http = http_,
          .twitter = twitter_,
          .textMetrics = textMetrics_,
          .parameters = parameters_,
          .scenes = scenes_,
      } {}

Application::~Application() { device_.Detach(); }

bool Application::Start() {
    QGuiApplication::setFont(AppFont());
    engine_.addImportPath("qrc:/qml");
    QQmlComponent view(&engine_, QUrl("qrc:/qml/Tallyvane/Ui/Main.qml"));
    window_.reset(qobject_cast<QQuickWindow*>(
        view.createWithInitialProperties({{"frame", QVariant::fromValue(&frame_)}})));
    if (!window_) {
        qCritical("%s", qPrintable(view.errorString()));
        return false;
    }

    device_.HideStatusBar();
    device_.RequestImmersiveMode();
    settings_ = readConfig(documents_, resources_);
    for (std::string notice : UnreadableSettings(documents_)) alerts_.Tell(std::move(notice));
    device_.Attach(*window_, [this](SystemEvent event) { frame_.onSystemEvent(event); });
    window_->installEventFilter(&frame_);
    window_->setIcon(QIcon(frame_.resources().toLocalFile() + "images/icon.png"));
    window_->show();
    scenes_.GoTo(SceneName::index, 200ms);
    return true;
}

}  // namespace tallyvane
