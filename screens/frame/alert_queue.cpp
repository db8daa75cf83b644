/*
 * Keeps alerts in the order they arrive and shows the front one until it is answered.
 */
#include "screens/frame/alert_queue.h"

#include "screens/qt_text.h"

namespace tallyvane {

void AlertQueue::Show(Alert alert) {
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    waiting_.push_back(std::move(alert));
    // A later alert changes nothing on show, so only the first one signals.
    if (waiting_.size() == 1) emit changed();
}

QString AlertQueue::title() const { return isOpen() ? ToQt(waiting_.front().title) : QString(); }

QString AlertQueue::message() const { return isOpen() ? ToQt(waiting_.front().message) : QString(); }

QStringList AlertQueue::buttons() const {
    return isOpen() ? ToQtList(waiting_.front().buttons) : QStringList();
}

void AlertQueue::answer(int button) {
    if (!isOpen()) return;
    // The alert leaves the queue before its callback runs, so a callback may show another alert.
    const Alert answered = std::move(waiting_.front());
    waiting_.pop_front();
    emit changed();
    if (answered.onAnswer) answered.onAnswer(button);
}

}  // namespace tallyvane
