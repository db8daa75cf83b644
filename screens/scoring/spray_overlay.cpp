/*
 * Reads the open spray chart out for QML, and gives empty values while there is none, so bindings
 * can be evaluated at any time. Closing drops the chart together with its filters.
 */
#include "screens/scoring/spray_overlay.h"

#include <QVariantMap>

#include "screens/qt_text.h"

namespace tallyvane {

void SprayOverlay::Open() {
    HideSmallList(state_);
    // Replaces a chart that is still there, so each opening starts from the current game.
    chart_.emplace(state_.currentGame);
    Redraw(state_);
}

QString SprayOverlay::teamName() const { return chart_ ? ToQt(chart_->TeamName()) : ""; }

QString SprayOverlay::pitcher() const {
    return chart_ ? ToQt(chart_->FilterLabel(SprayChart::Role::Pitcher)) : "";
}

QString SprayOverlay::batter() const {
    return chart_ ? ToQt(chart_->FilterLabel(SprayChart::Role::Batter)) : "";
}

QStringList SprayOverlay::rows() const { return chart_ ? ToQtList(chart_->Rows()) : QStringList(); }

QVariantList SprayOverlay::dots() const {
    if (!chart_) return {};
    QVariantList list;
    // QML sees a map as an object, so it can read a dot's values by name.
    for (const SprayDot& dot : chart_->Dots())
        list.append(QVariantMap{{"x", dot.x}, {"y", dot.y}, {"reachedBase", dot.reachedBase}});
    return list;
}

void SprayOverlay::close() {
    chart_.reset();
    emit changed();
}

}  // namespace tallyvane
