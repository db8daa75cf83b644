#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/interface.h"

namespace tallyvane {

// The web view in which the user signs in. It lies over whichever screen is current.
class SignInWindow : public Interface {
public:
    struct Listener {
        std::function<void(const std::string& url)> onNavigation;
        std::function<void()> onCancel;
    };

    virtual void Open(const std::string& url, Listener listener) = 0;
    virtual void Close() = 0;
};

// No call waits for the service. The client reports its failures in alerts of its own, and then does not
// call back.
class TwitterClient : public Interface {
public:
    // Of the user who is signed in. The sign-in is kept across restarts.
    virtual std::optional<std::string> ScreenName() const = 0;

    virtual void SignIn(std::function<void()> onSignedIn) = 0;
    virtual void SignOut() = 0;
    virtual void FetchUser(std::function<void(const std::string& screenName)> onUser) = 0;
    virtual void FetchProfilePicture(std::function<void(const std::string& imageBytes)> onPicture) = 0;

    // Signs in first when nobody is signed in. The picture is a PNG file of the documents folder.
    virtual void Post(const std::string& text, const std::string& pictureFileName) = 0;
};

}  // namespace tallyvane
