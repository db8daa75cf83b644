#include "platform/native/xdg_mailer.h"

#include <QFileInfo>
#include <QProcess>

#include <string>

#include "core/folder.h"

namespace tallyvane {
namespace {

constexpr const char* kNoMailProgram = "Unable to start an e-mail program.";

QByteArray Encoded(const std::string& text, const QByteArray& keep = {}) {
    return QByteArray::fromStdString(text).toPercentEncoding(keep);
}

// xdg-email takes a "--help" for an option wherever it stands, so all texts travel inside one address.
QStringList ArgumentsFor(const Email& email, const std::filesystem::path& attachment) {
    const QByteArray address = "mailto:" + Encoded(email.recipient, "@,") +
                               "?subject=" + Encoded(email.subject) + "&body=" + Encoded(email.body);
    return {"--utf8", "--attach", QFileInfo{attachment}.absoluteFilePath(), QString::fromLatin1(address)};
}

}  // namespace

XdgMailer::XdgMailer(Alerts& alerts, std::filesystem::path copies)
    : alerts_(alerts), copies_(std::move(copies)) {
    std::error_code ignored;  // a copy that stays takes only room
    std::filesystem::remove_all(copies_, ignored);
}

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
    const Result<std::filesystem::path> attachment = CopyToKeep(email.attachment);
    if (!attachment) return Failure{"Unable to attach the file.  " + attachment.Reason()};

    auto* process = new QProcess{&processes_};
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, &processes_,
                     [this, process](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0) alerts_.Tell(kNoMailProgram);
                     });
    process->start("xdg-email", ArgumentsFor(email, *attachment));
    if (process->waitForStarted()) return {};
    process->deleteLater();
    return Failure{kNoMailProgram};
}

// In a folder for each mail, so that the file keeps its name, which the recipient sees, and a later mail
// of a report of the same name leaves this one's as it was.
Result<std::filesystem::path> XdgMailer::CopyToKeep(const std::filesystem::path& attachment) {
    const std::string name = attachment.filename();
    const Result<std::string> content = Folder(attachment.parent_path()).Read(name);
    if (!content) return Failure{content.Reason()};
    const Folder copy(copies_ / std::to_string(++mails_));
    if (const Result<> written = copy.Write(name, *content); !written) return Failure{written.Reason()};
    return copy.PathOf(name);
}

}  // namespace tallyvane
