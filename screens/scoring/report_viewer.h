#pragma once

#include <QUrl>

#include <string>
#include <string_view>
#include <vector>

#include "screens/scoring/overlay.h"
#include "screens/services.h"

namespace tallyvane {

// What the statistics viewer and the score-sheet viewer have in common. Their files exist only while they
// are open; the choice of what to show lasts for the visit of the scoring screen.
class ReportViewer : public tallyvane::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QUrl page READ page NOTIFY changed)

public:
    // In the words of its e-mails and alerts.
    struct Kind {
        std::string_view subject;
        std::string_view noun;
        std::string_view mimeType;
    };

    ReportViewer(ScoringState& state, const Services& services, Kind kind)
        : Overlay(state), services_(services), kind_(kind) {}

    // Stays closed, after an alert, when a file cannot be written.
    virtual void Open();
    bool isOpen() const override { return open_; }
    virtual QUrl page() const;

    Q_INVOKABLE void upload();
    Q_INVOKABLE void email();
    Q_INVOKABLE void close();

protected:
    virtual Result<> WriteFiles() = 0;
    virtual std::string ShownFile() const = 0;
    virtual std::vector<std::string> AllFiles() const = 0;

    // Tells the scorer when it fails.
    [[nodiscard]] bool Write();

    const Services& services_;

private:
    Kind kind_;
    bool open_ = false;
};

}  // namespace tallyvane
