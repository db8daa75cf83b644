#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "platform/alerts.h"

namespace tallyvane {

struct AlertLog final : Alerts {
    void Show(Alert alert) override { messages.push_back(alert.message); }

    std::vector<std::string> messages;
};

// For parts that answer later, or in an alert.
class EventLoopTest : public testing::Test {
protected:
    [[nodiscard]] static bool Eventually(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 20'000);
    }

    // Waits for one, and takes it away.
    std::string NextAlert() {
        if (!Eventually([this] { return !alerts_.messages.empty(); })) return "(no alert)";
        std::string message = alerts_.messages.front();
        alerts_.messages.erase(alerts_.messages.begin());
        return message;
    }

    void TearDown() override { EXPECT_EQ(alerts_.messages, std::vector<std::string>{}); }

    AlertLog alerts_;

private:
    int argumentCount_ = 0;
    QCoreApplication application_{argumentCount_, nullptr};
};

}  // namespace tallyvane
