#pragma once

#include <QVariantMap>

#include "scoring/view/field_view.h"
#include "scoring/view/history_view.h"
#include "scoring/view/prompt_view.h"
#include "scoring/view/roster_view.h"
#include "scoring/view/score_board_view.h"

// The structs of scoring/view as QML reads them: objects with the same members, and null for an absent one.
namespace tallyvane {

QVariantMap ToQml(const FieldView& view);
QVariantMap ToQml(const HistoryCard& card);
QVariantMap ToQml(const HistoryView& view);
QVariantMap ToQml(const PromptView& view);
QVariantMap ToQml(const RosterView& view);
QVariantMap ToQml(const ScoreBoardView& view);

}  // namespace tallyvane
