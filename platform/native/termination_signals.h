#pragma once

#include <QSocketNotifier>

#include <functional>

namespace tallyvane {

// Turns SIGINT and SIGTERM into a call from the event loop, where it is safe to write files.
// A process has one of these at most.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> onSignal);

private:
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

}  // namespace tallyvane
