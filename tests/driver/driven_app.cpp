/*
 * Runs the app inside a test and works it from a script. Play hands each step to TakeStep, lets
 * the scene settle, then looks at the optional check and at the QML warnings gathered so far.
 * Reading texts or taking a picture first waits for web views, whose answers need the real event
 * loop. Update requests are held back by eventFilter unless drawing_ is set.
 */
#include "tests/driver/driven_app.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>

#include "screens/qt_text.h"
#include "tests/driver/finder.h"
#include "tests/driver/offscreen.h"
#include "tests/driver/sight.h"
#include "tests/driver/steps.h"

namespace tallyvane {
namespace {

using namespace std::chrono_literals;

void RunEventLoop(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

// Each text is tried whole first and then line by line, so a pattern for one line finds it inside
// a longer text.
bool AnyMatches(const QString& pattern, const QStringList& texts) {
    const auto matches = [&](const QString& text) { return Matches(pattern, text); };
    return std::ranges::any_of(texts, [&](const QString& text) {
        return matches(text) || std::ranges::any_of(text.split('\n'), matches);
    });
}

}  // namespace

DrivenApp::DrivenApp(const std::filesystem::path& documents, BuildSettings build,
                     std::chrono::milliseconds networkPatience)
    : app_(std::move(build), documents, cache_.Path(),
           {&clock, &device, &browser, &mailer, networkPatience}) {
    // Connected before Start, so warnings raised while starting are kept too and fail the first
    // line played.
    connect(&app_.Engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) warnings_.append(warning.toString());
    });
    if (!app_.Start()) {
        qCritical("The app's window could not be made.");
        std::exit(EXIT_FAILURE);
    }
    Window().installEventFilter(this);
    Window().requestActivate();
    Settle();
}

// Drawing would take most of a step's time, so frames are drawn only when they are asked for.
bool DrivenApp::eventFilter(QObject* /*window*/, QEvent* event) {
    // Returning true swallows the event, so the window gets no update request while drawing_ is
    // false.
    return event->type() == QEvent::UpdateRequest && !drawing_;
}

Result<> DrivenApp::Play(std::string_view script) {
    int number = 0;
    for (const QString& rawLine : ToQt(script).split('\n')) {
        ++number;
        const QString line = rawLine.trimmed();
        Result<> outcome;
        // Skipped lines keep a successful outcome but still count, so reported numbers match the
        // script.
        if (!line.isEmpty() && !line.startsWith('#') && !HasEnded()) {
            outcome = TakeStep(*this, line);
            Settle();
            if (outcome && check_) outcome = check_();
        }
        // A warning outranks the step's own result, and the exchange empties the list so that it
        // is reported once.
        if (!warnings_.isEmpty()) outcome = Failure{std::exchange(warnings_, {}).join('\n').toStdString()};
        if (outcome) continue;
        const QString report = QString("line %1: %2: %3\non show: %4")
                                   .arg(QString::number(number), line, ToQt(outcome.Reason()),
                                        Texts().join(" | ").replace('\n', ' '));
        return Failure{report.toStdString()};
    }
    return {};
}

// The end of one animation may start another.
void DrivenApp::Settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions alone, so they are sent by hand before the
        // layout.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (round > 0) LayOut(*Window().contentItem());
        QCoreApplication::sendPostedEvents();
        Offscreen::SkipAhead();
    }
}

bool DrivenApp::WaitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kPatience);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        RunEventLoop(10ms);
        Settle();
    }
    return true;
}

std::vector<QQuickItem*> DrivenApp::LoadedWebViews() {
    std::vector<QQuickItem*> views;
    // The list is rebuilt on every poll, since views can come and go meanwhile. With none on show
    // the condition holds at once.
    WaitUntil([&] {
        views = VisibleItems(*Window().contentItem());
        std::erase_if(views, [](const QQuickItem* item) { return !item->inherits("QQuickWebView"); });
        return std::ranges::all_of(views,
                                   [](const QQuickItem* view) { return view->property("ready").toBool(); });
    });
    return views;
}

QStringList DrivenApp::PageLines(QQuickItem& webView) {
    // The root of an SVG document has no innerText.
    const QJSValue ask = Engine().evaluate(R"js((view, answer) => view.runJavaScript(
        "document.documentElement.innerText ?? " +
        "Array.from(document.querySelectorAll('text'), text => text.textContent).join('\\n')",
        text => answer.text = text ?? ""))js");
    const QJSValue answer = Engine().newObject();
    // The view may be destroyed while events run; the pointer then turns null and ends the wait.
    const QPointer<QQuickItem> alive(&webView);
    ask.call({Engine().toScriptValue(&webView), answer});
    WaitUntil([&] { return !alive || answer.hasProperty("text"); });
    return answer.property("text").toString().replace('\t', '\n').split('\n', Qt::SkipEmptyParts);
}

QStringList DrivenApp::Texts() {
    const auto webViews = LoadedWebViews();
    const QStringList page = webViews.empty() ? QStringList() : PageLines(*webViews.back());
    return TextsOnShow(*Window().contentItem()) + page;
}

bool DrivenApp::Shows(const QString& pattern) {
    return AnyMatches(pattern, TextsOnShow(*Window().contentItem())) || AnyMatches(pattern, Texts());
}

QImage DrivenApp::Shot() {
    if (LoadedWebViews().empty()) return Window().grabWindow();

    // The web engine draws in a process of its own, and does not say when it has finished.
    const QScopedValueRollback drawing(drawing_, true);
    QImage shot;
    // Five grabs in a row must equal the one before. The first is compared with a null image, so a
    // still page takes six tries, and one that keeps changing stops at 50.
    for (int unchanged = 0, tries = 0; unchanged < 5 && tries < 50; ++tries) {
        RunEventLoop(100ms);
        const QImage before = std::exchange(shot, Window().grabWindow());
        unchanged = shot == before ? unchanged + 1 : 0;
    }
    return shot;
}

void DrivenApp::DrawFrame() {
    // Must be set before sending, or eventFilter would swallow this request too.
    const QScopedValueRollback drawing(drawing_, true);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Window(), &request);
}

QQuickItem* DrivenApp::Find(const QString& name) {
    const auto isControl = [](QQuickItem& item) { return IsButtonOrRow(item) || IsTextField(item); };
    return BringIntoReach(*Window().contentItem(), isControl, name);
}

}  // namespace tallyvane
