/*
 * Answers the platform's calls from memory, with fixed values or by noting what was passed in, so
 * that a test can read it afterwards. Alerts with two buttons also wait in a queue until the test
 * answers them.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/alerts.h"
#include "platform/device.h"
#include "platform/text_metrics.h"
#include "platform/twitter.h"

// Stand-ins for the parts of the platform that need a window.
namespace tallyvane {

struct QueuedAlerts : Alerts {
    void Show(Alert alert) override {
        shown.push_back(alert.message);
        if (alert.buttons.size() == 2) questions.push_back(std::move(alert));
    }

    // Answers the oldest question first, and needs one to be waiting. It leaves the queue before
    // its callback runs, since the callback may show another. Yes is button 0, no is button 1.
    void Answer(bool yes) {
        const Alert question = std::move(questions.front());
        questions.pop_front();
        question.onAnswer(yes ? 0 : 1);
    }

    std::vector<std::string> shown;
    std::deque<Alert> questions;  // those that wait for their answer; a notice needs none
};

struct FixedPitchMetrics : TextMetrics {
    // Counts bytes, not characters: four bytes at size 10 measure 20 wide and 12.5 high.
    TextSize Measure(std::string_view text, double typeSize) const override {
        return {0.5 * typeSize * static_cast<double>(text.size()), 1.25 * typeSize};
    }
};

struct WindowlessDevice : Device {
    void HideStatusBar() override {}
    void RequestImmersiveMode() override {}
    void RequestExit() override {}
    Result<std::string> CaptureScreen() override { return capture; }

    // A test can put a Failure here to make the capture fail.
    Result<std::string> capture = std::string("a picture");
};

struct NotingTwitter : TwitterClient {
    std::optional<std::string> ScreenName() const override { return std::nullopt; }
    void SignIn(std::function<void()> /*onSignedIn*/) override {}
    void SignOut() override {}
    void FetchUser(std::function<void(const std::string&)> /*onUser*/) override {}
    void FetchProfilePicture(std::function<void(const std::string&)> /*onPicture*/) override {}
    // Keeps the text alone; the picture is dropped.
    void Post(const std::string& text, const std::string& /*picture*/) override { posted.push_back(text); }

    std::vector<std::string> posted;
};

}  // namespace tallyvane
