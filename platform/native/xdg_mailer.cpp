#include "platform/native/xdg_mailer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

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

// A run holds a lock on its folder for as long as it lasts, so a folder whose lock can be taken is one that
// no running copy of the app needs any more.
void RemoveWhatEndedRunsLeft(const std::filesystem::path& copies) {
    std::error_code ignored;  // a copy that stays takes only room
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator entry(copies, ignored), end; entry != end;
         entry.increment(ignored))
        entries.push_back(entry->path());
    for (const std::filesystem::path& entry : entries) {
        const int folder = open(entry.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool ended = folder < 0 || flock(folder, LOCK_EX | LOCK_NB) == 0;
        if (folder >= 0) close(folder);
        if (ended) std::filesystem::remove_all(entry, ignored);
    }
}

Failure SystemFailure() { return Failure{std::strerror(errno)}; }

}  // namespace

XdgMailer::XdgMailer(Alerts& alerts, std::filesystem::path copies)
    : alerts_(alerts), copies_(std::move(copies)) {
    RemoveWhatEndedRunsLeft(copies_);
}

// This ends only the waiting xdg-email. The mail program, and the draft in it, outlive the app.
XdgMailer::~XdgMailer() {
    for (QProcess* process : processes_.findChildren<QProcess*>()) {
        process->disconnect(&processes_);
        process->kill();
        process->waitForFinished();
    }
    if (runLock_ >= 0) close(runLock_);  // the copies stay for the mail program until the next start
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
    if (const Result<> made = MakeRunFolder(); !made) return Failure{made.Reason()};
    const Folder copy(run_ / std::to_string(++mails_));
    if (const Result<> written = copy.Write(name, *content); !written) return Failure{written.Reason()};
    return copy.PathOf(name);
}

// At the first mail, under a name that no other running copy of the app can have.
Result<> XdgMailer::MakeRunFolder() {
    if (runLock_ >= 0) return {};
    std::error_code error;
    std::filesystem::create_directories(copies_, error);
    if (error) return Failure{error.message()};
    std::string name = (copies_ / "run-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) return SystemFailure();
    const int folder = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return SystemFailure();
    if (flock(folder, LOCK_EX) != 0) {
        const Failure failed = SystemFailure();
        close(folder);
        return failed;
    }
    run_ = name;
    runLock_ = folder;
    return {};
}

}  // namespace tallyvane
