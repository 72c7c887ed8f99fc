// The passwords in a real keyring: gnome-keyring-daemon on a private session bus
// (platform/secrets/tests/keyring_session.sh inside dbus-run-session), read back with secret-tool.
#include "UpdateFixtures.h"
#include "secrets/Secrets.h"
#include "settings/Settings.h"
#include "settings/SettingsSecrets.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using vexa::secrets::Outcome;
using vexa::test::readAll;
using vexa::test::writeFile;

namespace {

// What secret-tool finds under KEY of our service; null when nothing.
QString lookedUp(const QString& key)
{
    QProcess p;
    p.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("server"),
                                            QLatin1String(vexa::secrets::kService), QStringLiteral("user"), key});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Keyring : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("VEXA_PRIVATE_KEYRING"))
            << "run inside dbus-run-session under platform/secrets/tests/keyring_session.sh";
    }
};

TEST_F(Keyring, EntryWrittenReadReplacedAndRemoved)
{
    const QString key = QStringLiteral("ftp://someone@entry.example");
    EXPECT_EQ(vexa::secrets::readSecret(key).outcome, Outcome::NotFound);
    ASSERT_EQ(vexa::secrets::writeSecret(key, QStringLiteral("first pässword")).outcome, Outcome::Done);
    EXPECT_EQ(lookedUp(key), QStringLiteral("first pässword"));
    ASSERT_EQ(vexa::secrets::writeSecret(key, QStringLiteral("second")).outcome, Outcome::Done);
    const auto back = vexa::secrets::readSecret(key);
    EXPECT_EQ(back.outcome, Outcome::Done);
    EXPECT_EQ(back.secret, QStringLiteral("second"));
    EXPECT_EQ(lookedUp(key), QStringLiteral("second"));
    EXPECT_EQ(vexa::secrets::removeSecret(key).outcome, Outcome::Done);
    EXPECT_TRUE(lookedUp(key).isNull());
    EXPECT_EQ(vexa::secrets::readSecret(key).outcome, Outcome::NotFound);
    EXPECT_FALSE(vexa::secrets::keyringGaveUp());
}

// The first start moves both passwords out of the file; later starts read them back.
TEST_F(Keyring, PasswordsMoveFromTheFileAtTheFirstStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    writeFile(path, "[Vexa_2751K]\nUpdateServerAddress=ftp.move.example:2121\nUpdateUserName=shop7\n"
                    "UpdatePassword=ftp-Secret-1\n"
                    "HistoryDatabase=postgresql://vexa:pg%40Secret-2@db.example:5433/history?sslmode=verify-full\n");
    vexa::settings::SettingsReport report;
    const auto s = vexa::settings::loadStartupSettings(path, nullptr, false, &report);
    EXPECT_EQ(s.updatePassword, QStringLiteral("ftp-Secret-1"));
    EXPECT_EQ(QUrl(s.historyDatabase).password(), QStringLiteral("pg@Secret-2"));

    const QString file = QString::fromUtf8(readAll(path));
    EXPECT_FALSE(file.contains(QStringLiteral("Secret"))) << file.toStdString();
    EXPECT_TRUE(file.contains(QStringLiteral("HistoryDatabase=postgresql://vexa@db.example:5433/history?sslmode=verify-full")))
        << file.toStdString();
    EXPECT_TRUE(file.contains(QStringLiteral("UpdateServerAddress=ftp.move.example:2121")));
    EXPECT_EQ(lookedUp(QStringLiteral("ftp://shop7@ftp.move.example:2121")), QStringLiteral("ftp-Secret-1"));
    EXPECT_EQ(lookedUp(QStringLiteral("postgresql://vexa@db.example:5433/history")), QStringLiteral("pg@Secret-2"));
    EXPECT_TRUE(report.userMessage.isEmpty()) << report.userMessage.toStdString();
    ASSERT_FALSE(report.logLines.isEmpty());
    for (const QString& line : report.logLines)
        EXPECT_FALSE(line.contains(QStringLiteral("Secret"))) << line.toStdString();

    vexa::settings::SettingsReport again;
    const auto next = vexa::settings::loadStartupSettings(path, nullptr, false, &again);
    EXPECT_EQ(next.updatePassword, s.updatePassword);
    EXPECT_EQ(next.historyDatabase, s.historyDatabase);
    EXPECT_TRUE(again.logLines.isEmpty()) << again.logLines.join(u'\n').toStdString();
    EXPECT_EQ(QString::fromUtf8(readAll(path)), file);
}

// Saving the settings (the settings dialog does) puts a changed password into the keyring.
TEST_F(Keyring, SavedPasswordGoesToTheKeyringNotTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    vexa::settings::Settings s;
    s.updateServerAddress = QStringLiteral("ftp.save.example");
    s.updatePassword = QStringLiteral("saved-Secret-A");
    ASSERT_TRUE(vexa::settings::saveSettings(path, s));
    s.updatePassword = QStringLiteral("changed-Secret-B");
    ASSERT_TRUE(vexa::settings::saveSettings(path, s));
    EXPECT_FALSE(QString::fromUtf8(readAll(path)).contains(QStringLiteral("Secret")));
    EXPECT_EQ(lookedUp(QStringLiteral("ftp://updates2751k@ftp.save.example")), QStringLiteral("changed-Secret-B"));
    EXPECT_EQ(vexa::settings::loadStartupSettings(path, nullptr, false).updatePassword,
              QStringLiteral("changed-Secret-B"));
}

// The command line moves the password too, logs in with it from the keyring afterwards, and
// neither its output nor its log file shows it.
TEST_F(Keyring, CommandLineUsesTheKeyringAndNeverShowsThePassword)
{
    vexa::test::MinisignKey key;
    ASSERT_TRUE(key.valid());
    vexa::test::FtpServer server;
    ASSERT_TRUE(server.running());
    server.putVersion(101, 1, &key);
    auto setup = vexa::test::makeSetup(&server, key);
    // The password in the file, as an older program left it.
    const QString password = QString::fromLatin1(vexa::test::FtpServer::kPassword);
    setup->settings.updatePassword.clear();
    setup->write();
    writeFile(setup->settingsPath,
              readAll(setup->settingsPath).replace("UpdatePassword=\n", "UpdatePassword=" + password.toUtf8() + '\n'));
    ASSERT_TRUE(QString::fromUtf8(readAll(setup->settingsPath)).contains(password));
    QTemporaryDir logDir;
    const QString log = logDir.filePath(QStringLiteral("cli.log"));
    for (const QStringList& args :
         {QStringList{QStringLiteral("update"), QStringLiteral("--check"), QStringLiteral("--settings"), setup->settingsPath},
          QStringList{QStringLiteral("update"), QStringLiteral("--check"), QStringLiteral("--settings"), setup->settingsPath},
          QStringList{QStringLiteral("update"), QStringLiteral("--from"), logDir.path(), QStringLiteral("--check"),
                      QStringLiteral("--settings"), setup->settingsPath, QStringLiteral("--log-file"), log}}) {
        QProcess p;
        p.start(QStringLiteral(VEXA_CLI_PROGRAM), args);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        EXPECT_FALSE(out.contains(password)) << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("530"))) << "login refused: " << out.toStdString();
        EXPECT_FALSE(QString::fromUtf8(readAll(setup->settingsPath)).contains(password));
    }
    EXPECT_EQ(lookedUp(vexa::settings::ftpSecretKey(setup->settings)), password);
    // Both checks logged in and read the descriptor: the second with the password from the keyring alone.
    EXPECT_EQ(server.commands().count(QStringLiteral("RETR version.ini")), 2) << server.commands().join(u'\n').toStdString();
    EXPECT_FALSE(QString::fromUtf8(readAll(log)).contains(password));
}

} // namespace
