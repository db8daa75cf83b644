/*
 * Puts an EndGameDialog before QML as an overlay. The dialog knows whether it is open and which
 * pitchers it lists, while the typed text lives here, in members that QML writes directly. Open
 * has to run first to fill those fields; most buttons then go straight to the dialog, and save
 * gathers the text for it.
 */
#pragma once

#include <QStringList>

#include "scoring/input/end_game_dialog.h"
#include "screens/scoring/overlay.h"

namespace tallyvane {

// "Save Game Details", with what has been typed into it so far.
class EndGameOverlay : public tallyvane::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList pitchersOfRecord READ pitchersOfRecord NOTIFY changed)
    Q_PROPERTY(QStringList pitcherRows READ pitcherRows NOTIFY changed)
    Q_PROPERTY(QString hours MEMBER hours_ NOTIFY fieldsChanged)
    Q_PROPERTY(QString minutes MEMBER minutes_ NOTIFY fieldsChanged)
    Q_PROPERTY(QString attendance MEMBER attendance_ NOTIFY fieldsChanged)
    Q_PROPERTY(QString fileName MEMBER fileName_ NOTIFY fieldsChanged)

public:
    // The dialog works on the same state as the base class, and takes over the callback that
    // leaves the screen.
    EndGameOverlay(ScoringState& state, std::function<void()> leaveScreen)
        : Overlay(state), dialog_(state, std::move(leaveScreen)) {}

    void Open(EndGameDialog::Purpose purpose);
    bool isOpen() const override { return dialog_.IsOpen(); }

    // The decisions are numbered from 0: the win, the save, the loss.
    QStringList pitchersOfRecord() const;
    QStringList pitcherRows() const;
    Q_INVOKABLE void togglePitcherList(int decision);
    Q_INVOKABLE void choosePitcher(int row) { dialog_.onPitcherChosen(row); }
    Q_INVOKABLE void closePitcherList() { dialog_.ClosePitcherList(); }

    Q_INVOKABLE void calculate();
    Q_INVOKABLE void saveHomeTeamAs() { dialog_.onSaveTeamAs(Side::HOME); }
    Q_INVOKABLE void saveVisitorTeamAs() { dialog_.onSaveTeamAs(Side::VISITOR); }
    Q_INVOKABLE void save();
    Q_INVOKABLE void dontSave() { dialog_.onDontSave(); }

signals:
    // Kept apart from changed, which Overlays::Refresh emits on every call: a refresh therefore
    // does not make QML read the text fields again. A write from QML that alters a field emits
    // this too.
    void fieldsChanged();

private:
    void ShowDuration(const EndGameDialog::Duration& duration);

    EndGameDialog dialog_;
    // Held as text like the other fields; save passes it on without parsing it.
    QString hours_;
    QString minutes_;
    QString attendance_;
    QString fileName_;
};

}  // namespace tallyvane
