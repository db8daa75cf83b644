#include "platform/native/xdg_mailer.h"

#include <QFileInfo>
#include <QProcess>

namespace tallyvane {
namespace {

constexpr const char* kNoMailProgram = "Unable to start an e-mail program.";

QByteArray Encoded(const std::string& text, const QByteArray& keep = {}) {
    return QByteArray::fromStdString(text).toPercentEncoding(keep);
}

// xdg-email takes a "--help" for an option wherever it stands, so all texts travel inside one address.
QStringList ArgumentsFor(const Email& email) {
    const QByteArray address = "mailto:" + Encoded(email.recipient, "@,") +
                               "?subject=" + Encoded(email.subject) + "&body=" + Encoded(email.body);
    return {"--utf8", "--attach", QFileInfo{email.attachment}.absoluteFilePath(),
            QString::fromLatin1(address)};
}

}  // namespace

// This ends only the waiting xdg-email. The mail program, and the draft in it, outlive the app.
XdgMailer::~XdgMailer() {
    for (QProcess* process : processes_.findChildren<QProcess*>()) {
        process->disconnect(&processes_);
        process->kill();
        process->waitForFinished();
    }
}

Result<> XdgMailer::Compose(const Email& email) {
    if (!QFileInfo{email.attachment}.isFile()) return Failure{"The file to attach is missing."};

    auto* process = new QProcess{&processes_};
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, &processes_,
                     [this, process](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0) alerts_.Tell(kNoMailProgram);
                     });
    process->start("xdg-email", ArgumentsFor(email));
    if (process->waitForStarted()) return {};
    process->deleteLater();
    return Failure{kNoMailProgram};
}

}  // namespace tallyvane
