#pragma once

#include <QObject>
#include <QUrl>

#include "screens/frame/alert_queue.h"
#include "screens/frame/sign_in_page.h"
#include "screens/scene_manager.h"

namespace tallyvane {

// What lasts as long as the app, whichever screen is current. It is the controller of the window, and as
// the window's event filter it hands the back key on.
class Frame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(tallyvane::SceneManager* scenes READ scenes CONSTANT)
    Q_PROPERTY(tallyvane::AlertQueue* alerts READ alerts CONSTANT)
    Q_PROPERTY(tallyvane::SignInPage* signIn READ signIn CONSTANT)
    Q_PROPERTY(bool android READ android CONSTANT)
    Q_PROPERTY(QUrl resources READ resources CONSTANT)

public:
    Frame(const Services& services, AlertQueue& alerts, SignInPage& signIn)
        : services_(services), alerts_(alerts), signIn_(signIn) {}

    SceneManager* scenes() const { return &services_.scenes; }
    AlertQueue* alerts() const { return &alerts_; }
    SignInPage* signIn() const { return &signIn_; }
    bool android() const;
    QUrl resources() const;  // ends in "/"

    void onSystemEvent(SystemEvent event);

private:
    bool eventFilter(QObject* window, QEvent* event) override;
    void onBackKey();

    const Services& services_;
    AlertQueue& alerts_;
    SignInPage& signIn_;
    bool savingFails_ = false;  // and the user has been told
};

}  // namespace tallyvane
