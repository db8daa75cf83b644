#include "platform/native/termination_signals.h"

#include <sys/eventfd.h>

#include <csignal>

namespace tallyvane {
namespace {

// A signal handler takes no argument of ours, so this is the one thing it can reach.
int SignalCounter() {
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) {
    if (SignalCounter() < 0) return;
    notifier_.setSocket(SignalCounter());
    notifier_.setEnabled(true);
    QObject::connect(&notifier_, &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
        eventfd_t count = 0;
        if (eventfd_read(SignalCounter(), &count) == 0) onSignal();
    });
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { eventfd_write(SignalCounter(), 1); });
}

}  // namespace tallyvane
