// A real IMAP server (Dovecot) holding confirmations, look-alikes and mails made to hurt; and
// servers that refuse, distrust, drop or flood.
#include "core/mail/RawImapServer.h"
#include "mail/MailCheck.h"
#include "mail/MailboxProblem.h"
#include "support/DovecotServer.h"

#include <chrono>
#include <gmock/gmock.h>
#include <thread>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

std::string Mail(const std::string& subject, const std::string& headers, const std::string& body)
{
    return "From: Robot <robot@sender.example>\r\nTo: kim@home.example\r\nSubject: " + subject +
           "\r\nDate: Tue, 08 Dec 2026 09:00:00 +0000\r\nMIME-Version: 1.0\r\n" + headers + "\r\n" +
           body;
}

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The server keeps arrival times in whole seconds: waits until the next second has begun, so
// that what comes after `moment` arrives after it.
void WaitForTheNextSecond(int64_t moment)
{
    while (NowMs() / 1000 <= moment / 1000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

MailLimits ShortLimits()
{
    MailLimits limits;
    limits.connectTimeout = std::chrono::seconds(3);
    limits.exchangeTimeout = std::chrono::seconds(3);
    limits.lowSpeedTime = std::chrono::seconds(2);
    return limits;
}

class MailboxTest : public ::testing::Test
{
protected:
    MailboxSettings Settings(const std::string& server) const
    {
        return {server, DovecotServer::kUser, "INBOX", DovecotServer::kPassword};
    }

    DovecotServer m_dovecot;
};

TEST_F(MailboxTest, FindsTheConfirmationsAmongEveryKindOfMail)
{
    ASSERT_TRUE(m_dovecot.Start()) << m_dovecot.Log();
    ASSERT_TRUE(m_dovecot.Append(Mail("Please confirm", "", "Old: https://alpha.example/c?1\r\n")));
    const int64_t submitted = NowMs();
    const std::vector<Submission> submissions{
        {"Alpha", "Blog", "https://www.alpha.example/submit", submitted, ""},
        {"Beta", "Blog", "https://beta.example/add", submitted, ""},
        {"Gamma", "Blog", "https://gamma.example/add", submitted, ""},
    };
    WaitForTheNextSecond(submitted);
    const std::string confirmations[] = {
        Mail("Please confirm", "Content-Type: text/plain\r\n",
             "Confirm: https://www.alpha.example/confirm?t=1\r\n"),
        Mail("Confirm",
             "Content-Type: text/html\r\nContent-Transfer-Encoding: quoted-printable\r\n",
             "<a href=3D\"https://beta.example/activate?to=\r\nken=3D2\">Activate</a>\r\n"),
        Mail("=?UTF-8?B?QmVzdMOkdGlndW5n?=",
             "Content-Type: text/plain\r\nContent-Transfer-Encoding: base64\r\n",
             "aHR0cHM6Ly9nYW1tYS5leGFtcGxlL29rP3Q9Mw==\r\n"),
    };
    const std::string others[] = {
        Mail("Confirm your Alpha listing", "", "https://alpha-listing.example/confirm\r\n"),
        Mail("Weekly news", "", "https://news.example/read\r\n"),
        Mail("Confirm", "Content-Type: text/plain; charset=x-unknown\r\n", "\xff\r\n"),
        Mail("Confirm", "Content-Type: text/plain\r\nContent-Transfer-Encoding: base64\r\n",
             "%%%% not base64 ####\r\n"),
        Mail(std::string(1024 * 1024, 'h'), "", "https://www.alpha.example/x\r\n"),
        Mail("Confirm", "", std::string(50 * 1024 * 1024, 'z') + "\r\n"),
    };
    for (const std::string& mail : confirmations)
        ASSERT_TRUE(m_dovecot.Append(mail));
    for (const std::string& mail : others)
        ASSERT_TRUE(m_dovecot.Append(mail));
    ASSERT_TRUE(m_dovecot.MarkAllUnread());

    CImapMailbox mailbox(Settings(m_dovecot.ImapAddress()), ShortLimits());
    const MailCheckReport report = CheckForConfirmations(mailbox, submissions, ShortLimits());
    ASSERT_TRUE(report.outcome.ok()) << report.outcome.detail;
    ASSERT_EQ(report.confirmations.size(), 3u);
    EXPECT_EQ(report.confirmations[0].link, "https://www.alpha.example/confirm?t=1");
    EXPECT_EQ(report.confirmations[1].link, "https://beta.example/activate?token=2");
    EXPECT_EQ(report.confirmations[2].directory, "Gamma");
    EXPECT_EQ(report.confirmations[2].subject, "Bestätigung");
    EXPECT_EQ(report.confirmations[2].from, "Robot <robot@sender.example>");
    EXPECT_GE(report.confirmations[0].receivedUtcMs / 1000, submitted / 1000 + 1);
    EXPECT_THAT(report.notes, Contains(HasSubstr("too large")));
    EXPECT_THAT(report.notes, Contains(HasSubstr("header line too long")));
    EXPECT_THAT(report.notes, Contains(HasSubstr("x-unknown")));

    // Reading them left the mails unread for the user.
    std::vector<ArrivedMail> arrived;
    ASSERT_TRUE(mailbox.ArrivedSince(0, arrived).ok());
    ASSERT_EQ(arrived.size(), 10u);
    for (const ArrivedMail& mail : arrived)
        EXPECT_FALSE(mail.seen) << mail.uid;
}

TEST_F(MailboxTest, DescribesEveryMailOfALargeFolder)
{
    // libcurl refuses an answer of many lines at once; the descriptions come a few at a time.
    constexpr int kMails = 600;
    const int64_t now = NowMs() / 1000;
    for (int number = 0; number < kMails; ++number)
        ASSERT_TRUE(m_dovecot.Deliver(Mail("Mail " + std::to_string(number), "", "x\r\n"),
                                      now - kMails + number, number));
    ASSERT_TRUE(m_dovecot.Start()) << m_dovecot.Log();
    CImapMailbox mailbox(Settings(m_dovecot.ImapAddress()), ShortLimits());
    std::vector<ArrivedMail> arrived;
    const MailboxOutcome outcome = mailbox.ArrivedSince((now - kMails / 2) * 1000, arrived);
    ASSERT_TRUE(outcome.ok()) << outcome.detail;
    ASSERT_EQ(arrived.size(), static_cast<size_t>(kMails / 2));
    EXPECT_EQ(arrived.front().receivedUtcMs, (now - kMails / 2) * 1000);
    EXPECT_EQ(arrived.back().receivedUtcMs, (now - 1) * 1000);
}

TEST_F(MailboxTest, SaysWhyAMailboxCannotBeRead)
{
    ASSERT_TRUE(m_dovecot.Start()) << m_dovecot.Log();
    DovecotServer tls(true);
    ASSERT_TRUE(tls.Start()) << tls.Log();
    RawImapServer drops(RawImapServer::Conduct::Drops);
    RawImapServer silent(RawImapServer::Conduct::FallsSilent);
    RawImapServer floods(RawImapServer::Conduct::Floods);
    MailboxSettings wrongPassword = Settings(m_dovecot.ImapAddress());
    wrongPassword.password = "guess";
    MailboxSettings missingFolder = Settings(m_dovecot.ImapAddress());
    missingFolder.folder = "Confirmations";
    const struct
    {
        const char* name;
        MailboxSettings settings;
        MailboxProblem problem;
    } cases[] = {
        {"missing folder", missingFolder, MailboxProblem::FolderMissing},
        {"self-signed certificate, imaps", Settings(tls.ImapsAddress()),
         MailboxProblem::CertificateNotTrusted},
        {"self-signed certificate, STARTTLS", Settings(tls.ImapAddress()),
         MailboxProblem::CertificateNotTrusted},
        {"a web address", Settings("https://127.0.0.1/"), MailboxProblem::BadAddress},
        {"a password in the address", Settings("imap://kim:secret@127.0.0.1/"),
         MailboxProblem::BadAddress},
        {"nobody listening", Settings("imap://127.0.0.1:1"), MailboxProblem::CannotConnect},
        {"drops the connection", Settings(drops.Address()), MailboxProblem::CannotConnect},
        {"falls silent", Settings(silent.Address()), MailboxProblem::CannotConnect},
        {"a million lines", Settings(floods.Address()), MailboxProblem::CannotConnect},
        // Last: the server makes whoever failed to log in wait a while before the next login.
        {"wrong password", wrongPassword, MailboxProblem::LoginRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImapMailbox mailbox(c.settings, ShortLimits());
        const MailboxOutcome outcome = mailbox.Open();
        EXPECT_EQ(outcome.problem, c.problem) << outcome.detail;
        EXPECT_FALSE(MailboxProblemText(outcome, c.settings.server, c.settings.folder).empty());
    }
    // One refused login, not a storm of retries.
    const std::string log = m_dovecot.Log();
    size_t refusals = 0;
    for (size_t at = log.find("Password mismatch"); at != std::string::npos;
         at = log.find("Password mismatch", at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 1u) << log;
}

} // namespace

namespace {

TEST(MailboxStopTest, AnExchangeUnderWayEndsWhenTheWindowCloses)
{
    RawImapServer silent(RawImapServer::Conduct::FallsSilent);
    std::atomic<bool> closing{false};
    MailLimits limits;
    limits.exchangeTimeout = std::chrono::minutes(10);
    limits.lowSpeedTime = std::chrono::minutes(10);
    limits.stop = &closing;
    std::thread closer([&] {
        while (silent.Accepted() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        closing = true;
    });
    CImapMailbox mailbox({silent.Address(), "kim", "INBOX", "secret"}, limits);
    const MailboxOutcome outcome = mailbox.Open();
    closer.join();
    EXPECT_EQ(outcome.problem, MailboxProblem::CannotConnect);
    EXPECT_THAT(outcome.detail, HasSubstr("abort"));
    // And none starts after.
    EXPECT_EQ(mailbox.Open().detail, "");
    EXPECT_EQ(silent.Accepted(), 1);
}

} // namespace
