/*
 * Runs the life of a report: Open writes its files, upload and email send the one on show, and
 * close removes them all. The derived viewer decides which files there are and how they are
 * written, and kind_ supplies the wording. Failures reach the scorer as alerts.
 */
#include "screens/scoring/report_viewer.h"

#include <fmt/core.h>

#include <tuple>

#include "core/build_settings.h"
#include "screens/qt_text.h"
#include "transfer/upload.h"

namespace tallyvane {

void ReportViewer::Open() {
    open_ = Write();
    // Also removes any files that were written before the failure.
    if (!open_) close();
    emit changed();
}

QUrl ReportViewer::page() const { return FileUrl(ShownFile(), services_.documents); }

void ReportViewer::upload() {
    // The message is shown whatever the outcome, so a successful upload is reported too.
    services_.alerts.Tell(UploadToDefaultServer(ShownFile(), services_.documents, services_.settings,
                                                services_.build.scramblerShift, services_.ftp)
                              .message);
}

void ReportViewer::email() {
    const auto path = services_.documents.PathOf(ShownFile());
    // The attachment needs a path, so without one the reason is shown and no mail is composed.
    if (!path) return services_.alerts.Tell(path.Reason());
    const Result<> composed = services_.mailer.Compose({
        .recipient = services_.settings.gLeagueOptions.DefaultRecipient,
        .subject = std::string(kind_.subject),
        .body = fmt::format("See attached {} for the game I scored,  {}, with Velloran Tallyvane.",
                            kind_.noun, state_.gameFileName),
        .attachment = *path,
        .mimeType = std::string(kind_.mimeType),
    });
    if (!composed) services_.alerts.Tell(composed.Reason());
}

void ReportViewer::close() {
    open_ = false;
    // Sent before the files go, so that a view bound to open can let go of the page first.
    emit changed();
    // A file that cannot be removed does no harm: the next opening writes over it.
    for (const std::string& name : AllFiles()) std::ignore = services_.documents.Remove(name);
}

bool ReportViewer::Write() {
    const Result<> written = WriteFiles();
    if (!written)
        services_.alerts.Tell(fmt::format("Unable to write the {}.  {}", kind_.noun, written.Reason()));
    return static_cast<bool>(written);
}

}  // namespace tallyvane
