#include <QScopeGuard>
#include <QUrl>
#include <QUrlQuery>

#include "core/folder.h"
#include "platform/native/xdg_mailer.h"
#include "tests/native/event_loop_test.h"
#include "tests/support/temporary_folder.h"

namespace tallyvane {
namespace {

constexpr const char* kNoMailProgram = "Unable to start an e-mail program.";

// Runs the real xdg-email, which hands a "mailto:" address to the command in the variable MAILER.
class MailerTest : public EventLoopTest {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Write("A+b $(c).html", "<p>")); }
    ~MailerTest() override { qunsetenv("MAILER"); }

    void UseMailProgram(const std::string& script) {
        ASSERT_TRUE(folder_.Write("mail", "cd \"$(dirname \"$0\")\"\n" + script));
        qputenv("MAILER", QByteArray::fromStdString("sh " + (home_.Path() / "mail").string()));
    }

    TemporaryFolder home_;
    Folder folder_{home_.Path()};
    Email email_{.attachment = home_.Path() / "A+b $(c).html"};
    XdgMailer mailer_{alerts_};
};

TEST_F(MailerTest, TheMailProgramGetsEveryTextAsItIs) {
    UseMailProgram("printf %s \"$1\" > part && mv part address");
    const std::array<std::string, 3> cases[] = {
        {"coach@example.org", "Tallyvane Stats", "I scored,  Peñas at A&B.gam"},
        {"", "--help", "--version"},
        {"--attach", "`false` $(false) \\n 100%", "&attach=/etc/passwd"},
        {"a@example.org?bcc=b@example.org", "'\"", "one\ntwo"},
    };
    for (const auto& [recipient, subject, body] : cases) {
        ASSERT_TRUE(folder_.Remove("address"));
        ASSERT_TRUE(mailer_.Compose({recipient, subject, body, email_.attachment}));
        ASSERT_TRUE(Eventually([this] { return FileExists("address", folder_); }));

        const QUrl address{QString::fromStdString(*folder_.Read("address"))};
        std::vector<std::string> fields;
        for (const auto& [name, value] : QUrlQuery{address}.queryItems(QUrl::FullyDecoded)) {
            fields.push_back(name.toStdString() + "=" + value.toStdString());
        }
        EXPECT_EQ(address.path().toStdString(), recipient);
        EXPECT_EQ(fields, (std::vector{"subject=" + subject, "body=" + body,
                                       "attach=" + email_.attachment.string()}));
    }
}

TEST_F(MailerTest, DoesNotWaitForTheMailProgramYetTellsOfItsFailure) {
    UseMailProgram("while [ -e mail ]; do sleep 0.02; done; exit 1");
    ASSERT_TRUE(mailer_.Compose(email_));
    QTest::qWait(300);
    EXPECT_TRUE(alerts_.shown.empty());

    ASSERT_TRUE(folder_.Remove("mail"));
    EXPECT_EQ(NextAlert(), kNoMailProgram);
}

TEST_F(MailerTest, TheMailProgramOutlivesTheApp) {
    UseMailProgram("touch open; while [ -e open ]; do sleep 0.02; done; echo bye && touch sent");
    {
        XdgMailer mailer{alerts_};
        ASSERT_TRUE(mailer.Compose(email_));
        ASSERT_TRUE(Eventually([this] { return FileExists("open", folder_); }));
    }
    ASSERT_TRUE(folder_.Remove("open"));
    EXPECT_TRUE(Eventually([this] { return FileExists("sent", folder_); }));
}

TEST_F(MailerTest, FailsAtOnceWithoutTheAttachmentOrWithoutXdgEmail) {
    EXPECT_FALSE(mailer_.Compose({.attachment = home_.Path() / "gone.html"}));

    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", home_.Path().c_str());
    EXPECT_EQ(mailer_.Compose(email_).Reason(), kNoMailProgram);
}

}  // namespace
}  // namespace tallyvane
