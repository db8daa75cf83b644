/*
 * Copies the league's numbers and the pitching switch out of the options, lets the view edit the
 * copies and writes them back in Store. A row is a position in kLeagueNumbers, whose order ties
 * steppers, numbers_ and Store together.
 */
#include "screens/options/league_tab.h"

#include "core/settings.h"
#include "screens/qt_text.h"

namespace tallyvane {

LeagueTab::LeagueTab(LeagueOptions& options)
    : options_(options), littleLeaguePitching_(options.UseLLPitchingRules) {
    // The table holds pointers to members of LeagueOptions, so a new entry needs no change here.
    for (const LeagueNumber& number : kLeagueNumbers) numbers_.append(options.*number.value);
}

QVariantList LeagueTab::steppers() {
    QVariantList rows;
    for (const LeagueNumber& number : kLeagueNumbers) {
        rows.append(
            QVariantMap{{"label", ToQt(number.label)}, {"least", number.least}, {"most", number.most}});
    }
    return rows;
}

void LeagueTab::setNumber(int row, int value) {
    numbers_[row] = value;
    emit changed();
}

void LeagueTab::Store() {
    for (int row = 0; const LeagueNumber& number : kLeagueNumbers) options_.*number.value = numbers_[row++];
    options_.UseLLPitchingRules = littleLeaguePitching_;
}

}  // namespace tallyvane
