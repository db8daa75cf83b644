/*
 * Sends mails through the real xdg-email to small shell scripts that stand in for the mail
 * program. A script and its test talk through files in a temporary folder: one side creates or
 * removes a file and the other waits for it. What is checked is the address handed over, the life
 * of the attached copies, and how failures are told.
 */
#include <gmock/gmock.h>

#include <QScopeGuard>
#include <QUrl>
#include <QUrlQuery>

#include <optional>
#include <vector>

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
    // The plus, the space and the "$( )" in the name would come out changed if a shell or an
    // address decoder got at them.
    void SetUp() override { ASSERT_TRUE(folder_.Write("A+b $(c).html", "<p>")); }
    // The variable belongs to the whole process and would otherwise reach later tests.
    ~MailerTest() override { qunsetenv("MAILER"); }

    void UseMailProgram(const std::string& script) {
        // The script first changes to its own folder, so the bare file names in it are the ones
        // that folder_ sees.
        ASSERT_TRUE(folder_.Write("mail", "cd \"$(dirname \"$0\")\"\n" + script));
        qputenv("MAILER", QByteArray::fromStdString("sh " + (home_.Path() / "mail").string()));
    }

    // What the mail program was handed, once it has written it down.
    QUrl Address() {
        if (!Eventually([this] { return FileExists("address", folder_); })) return {};
        QUrl address{QString::fromStdString(*folder_.Read("address"))};
        // Taken away so that the next call waits for the next mail and does not read this one
        // again.
        EXPECT_TRUE(folder_.Remove("address"));
        return address;
    }
    static std::filesystem::path Attached(const QUrl& address) {
        return QUrlQuery{address}.queryItemValue("attach", QUrl::FullyDecoded).toStdString();
    }
    static std::string ContentOf(const std::filesystem::path& file) {
        const auto content = Folder(file.parent_path()).Read(file.filename().string());
        // A failed read gives its reason as the text, so a failed comparison shows why.
        return content ? *content : content.Reason();
    }

    // The order matters: folder_, email_ and copies_ are built from the temporary folders above
    // them, and mailer_ from copies_.
    TemporaryFolder home_;
    Folder folder_{home_.Path()};
    Email email_{.attachment = home_.Path() / "A+b $(c).html"};
    TemporaryFolder cache_;
    const std::filesystem::path copies_ = cache_.Path() / "attachments";
    XdgMailer mailer_{alerts_, copies_};
};

TEST_F(MailerTest, TheMailProgramGetsEveryTextAsItIs) {
    // The address is written under another name and then renamed, so it is never read half
    // written.
    UseMailProgram("printf %s \"$1\" > part && mv part address");
    // The texts look like options, shell commands or further fields of the address, and each has
    // to arrive as plain text.
    const std::array<std::string, 3> cases[] = {
        {"coach@example.org", "Tallyvane Stats", "I scored,  Peñas at A&B.gam"},
        {"", "--help", "--version"},
        {"--attach", "`false` $(false) \\n 100%", "&attach=/etc/passwd"},
        {"a@example.org?bcc=b@example.org", "'\"", "one\ntwo"},
    };
    for (const auto& [recipient, subject, body] : cases) {
        ASSERT_TRUE(mailer_.Compose({recipient, subject, body, email_.attachment}));
        const QUrl address = Address();
        std::vector<std::string> fields;
        for (const auto& [name, value] : QUrlQuery{address}.queryItems(QUrl::FullyDecoded)) {
            fields.push_back(name.toStdString() + "=" + value.toStdString());
        }
        EXPECT_EQ(address.path().toStdString(), recipient);
        // The whole list is compared, so a smuggled field would show. The path of the copy is the
        // mailer's choice and is taken from the address; only its file name is known beforehand,
        // and is checked below.
        EXPECT_EQ(fields, (std::vector{"subject=" + subject, "body=" + body,
                                       "attach=" + Attached(address).string()}));
        EXPECT_EQ(Attached(address).filename(), email_.attachment.filename());
    }
}

// As when a viewer closes before the mail is sent, and then a later opening mails the same report anew; and
// as when a second copy of the app is started meanwhile.
TEST_F(MailerTest, EachMailAttachesACopyOfTheFileAsItWasThatOutlivesTheFileAndTheRun) {
    UseMailProgram("printf %s \"$1\" > part && mv part address");
    const auto mail = [this](XdgMailer& mailer, const char* content) {
        EXPECT_TRUE(folder_.Write(email_.attachment.filename().string(), content));
        EXPECT_TRUE(mailer.Compose(email_));
        // The original is gone before the address is read, so the content can only come from a
        // copy.
        EXPECT_TRUE(folder_.Remove(email_.attachment.filename().string()));
        return Attached(Address());
    };
    std::optional<XdgMailer> run(std::in_place, alerts_, copies_);
    const std::vector<std::filesystem::path> attached{mail(*run, "<p>1"), mail(*run, "<p>2")};
    for (const std::filesystem::path& copy : attached) {
        EXPECT_EQ(copy.filename(), email_.attachment.filename());
        // A copy lies two folders below copies_, which keeps equal file names apart.
        EXPECT_TRUE(std::filesystem::equivalent(copy.parent_path().parent_path().parent_path(), copies_));
    }
    EXPECT_EQ(ContentOf(attached[0]), "<p>1");
    EXPECT_EQ(ContentOf(attached[1]), "<p>2");

    // Starting while the first run is still alive must not clear away that run's copies.
    std::optional<XdgMailer> secondCopy(std::in_place, alerts_, copies_);
    const std::filesystem::path itsOwn = mail(*secondCopy, "<p>3");
    EXPECT_EQ(ContentOf(attached[0]) + ContentOf(attached[1]) + ContentOf(itsOwn), "<p>1<p>2<p>3");

    // The next start, once the first run has ended.
    run.reset();
    const XdgMailer next{alerts_, copies_};
    EXPECT_FALSE(std::filesystem::exists(attached[0]) || std::filesystem::exists(attached[1]));
    // The second mailer is still alive, so its copy has to stay while those of the ended run go.
    EXPECT_EQ(ContentOf(itsOwn), "<p>3");
}

TEST_F(MailerTest, DoesNotWaitForTheMailProgramYetTellsOfItsFailure) {
    // The script runs until its own file is removed. If Compose waited for it, the test would
    // hang, for the removal comes later.
    UseMailProgram("while [ -e mail ]; do sleep 0.02; done; exit 1");
    ASSERT_TRUE(mailer_.Compose(email_));
    QTest::qWait(300);
    EXPECT_TRUE(alerts_.shown.empty());

    ASSERT_TRUE(folder_.Remove("mail"));
    EXPECT_EQ(NextAlert(), kNoMailProgram);
}

TEST_F(MailerTest, TheMailProgramOutlivesTheApp) {
    // The file "sent" appears only if the echo before it succeeds, so the output must still be
    // writable once the mailer is gone.
    UseMailProgram("touch open; while [ -e open ]; do sleep 0.02; done; echo bye && touch sent");
    {
        XdgMailer mailer{alerts_, copies_};
        ASSERT_TRUE(mailer.Compose(email_));
        // The mailer may go only when the script is known to be running.
        ASSERT_TRUE(Eventually([this] { return FileExists("open", folder_); }));
    }
    ASSERT_TRUE(folder_.Remove("open"));
    EXPECT_TRUE(Eventually([this] { return FileExists("sent", folder_); }));
}

TEST_F(MailerTest, FailsAtOnceWithoutTheAttachmentOrItsCopyOrWithoutXdgEmail) {
    EXPECT_FALSE(mailer_.Compose({.attachment = home_.Path() / "gone.html"}));

    // Nobody, not even root, can make a folder where a file is.
    ASSERT_TRUE(Folder(cache_.Path()).Write("attachments", ""));
    EXPECT_THAT(mailer_.Compose(email_).Reason(), testing::StartsWith("Unable to attach the file.  "));
    ASSERT_TRUE(Folder(cache_.Path()).Remove("attachments"));

    // Restores the search path when the test ends, however it ends.
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    // This folder holds no xdg-email, so the program cannot be found.
    qputenv("PATH", home_.Path().c_str());
    EXPECT_EQ(mailer_.Compose(email_).Reason(), kNoMailProgram);
}

}  // namespace
}  // namespace tallyvane
