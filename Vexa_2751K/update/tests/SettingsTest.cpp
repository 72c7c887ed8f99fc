// The INI reading rules, the server address, and the settings file.
#include "UpdateFixtures.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using vexa::settings::IniFile;
using vexa::settings::parseIniInteger;

namespace {

struct IntCase {
    const char* text;
    std::optional<qint32> value;
};

class IniIntegerTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IniIntegerTest, FollowsTheIntegerRule)
{
    EXPECT_EQ(parseIniInteger(QString::fromLatin1(GetParam().text)), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Values, IniIntegerTest,
                         ::testing::Values(IntCase{"103", 103}, IntCase{" 42 ", 42}, IntCase{"-7", -7},
                                           IntCase{"0x67", 0x67}, IntCase{"0X1f", 0x1f}, IntCase{"$FF", 255},
                                           IntCase{"$FFFFFFFF", -1}, IntCase{"2147483647", 2147483647},
                                           IntCase{"2147483648", std::nullopt}, IntCase{"-2147483648", INT32_MIN},
                                           IntCase{"0x100000000", std::nullopt}, IntCase{"12abc", std::nullopt},
                                           IntCase{"1.5", std::nullopt}, IntCase{"", std::nullopt},
                                           IntCase{"0x", std::nullopt}, IntCase{"$", std::nullopt},
                                           IntCase{"abc", std::nullopt}, IntCase{"0xG1", std::nullopt},
                                           IntCase{"１２", std::nullopt}));

TEST(IniFileTest, SectionsAndKeysMatchWithoutCaseAndTheFirstWins)
{
    const auto ini = IniFile::fromText("\xEF\xBB\xBF; comment\r\n"
                                       "[pc_version]\r\n"
                                       "VERSION = 103\r\n"
                                       "version=999\r\n"
                                       "[2751K_VERSION]\r\n"
                                       "Version=\"0x0D\"\r\n"
                                       "[Other]\n"
                                       "Name = spaced value  \n"
                                       "[PC_Version]\n"
                                       "Extra=1\n");
    EXPECT_EQ(ini.readInteger(QStringLiteral("PC_Version"), QStringLiteral("Version")), 103);
    EXPECT_EQ(ini.readInteger(QStringLiteral("2751k_version"), QStringLiteral("version")), 13);
    EXPECT_EQ(ini.readString(QStringLiteral("other"), QStringLiteral("NAME")), QStringLiteral("spaced value"));
    // A repeated section header continues the first one.
    EXPECT_EQ(ini.readInteger(QStringLiteral("PC_Version"), QStringLiteral("Extra")), 1);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Missing"), QStringLiteral("Version")), 0);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Other"), QStringLiteral("Name"), 5), 5);
}

TEST(IniFileTest, KeysOutsideASectionAndMissingFilesReadAsNothing)
{
    const auto ini = IniFile::fromText("Version=5\n[PC_Version]\n=3\nnoequals\n");
    EXPECT_FALSE(ini.value(QStringLiteral("PC_Version"), QStringLiteral("Version")).has_value());
    EXPECT_EQ(IniFile::fromFile(QStringLiteral("/nonexistent/version.ini")).readInteger(QStringLiteral("PC_Version"),
                                                                                          QStringLiteral("Version")),
              0);
}

TEST(ServerAddressTest, ParsesHostAndOptionalPort)
{
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        quint16 port;
    };
    const Case cases[] = {{"ftp.example.com", true, "ftp.example.com", 21},
                          {"ftp.example.com:2121", true, "ftp.example.com", 2121},
                          {" 10.0.0.1:21 ", true, "10.0.0.1", 21},
                          {"[::1]", true, "::1", 21},
                          {"[::1]:2121", true, "::1", 2121},
                          {"::1", false, "", 0},
                          {"host:0", false, "", 0},
                          {"host:65536", false, "", 0},
                          {"host:abc", false, "", 0},
                          {"", false, "", 0},
                          {"user@host", false, "", 0},
                          {"host/dir", false, "", 0}};
    for (const Case& c : cases) {
        const auto a = vexa::settings::parseServerAddress(QString::fromLatin1(c.text));
        ASSERT_EQ(a.has_value(), c.ok) << c.text;
        if (a) {
            EXPECT_EQ(a->host, QString::fromLatin1(c.host)) << c.text;
            EXPECT_EQ(a->port, c.port) << c.text;
        }
    }
}

TEST(SettingsTest, DefaultsAndRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    const auto defaults = vexa::settings::loadSettings(path);
    EXPECT_EQ(defaults.updateUserName, QStringLiteral("updates2751k"));
    EXPECT_TRUE(defaults.updatePassword.isEmpty());
    EXPECT_TRUE(defaults.updateServerAddress.isEmpty());
    EXPECT_EQ(defaults.transferTimeoutMs, 60060);
    ASSERT_EQ(defaults.makerAddressText.size(), 4);

    vexa::settings::Settings s;
    s.updateServerAddress = QStringLiteral("ftp.example.com:2121");
    s.updateSiteDirectory = QStringLiteral("ftp.example.com");
    s.updatePassword = QStringLiteral("abcdefghijklmno");
    s.updatePublicKey = QStringLiteral("RWQf6LRCGA9i53mlYecO4IzT51TGPpvWucNSCh1CBM0QTaLn73Y7GFO3");
    s.makerAddressText = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    s.transferTimeoutMs = 1500;
    ASSERT_TRUE(vexa::settings::saveSettings(path, s));
    // The file holds the password: its owner alone may read it.
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto back = vexa::settings::loadSettings(path);
    EXPECT_EQ(back.updateServerAddress, s.updateServerAddress);
    EXPECT_EQ(back.updatePassword, s.updatePassword);
    EXPECT_EQ(back.updatePublicKey, s.updatePublicKey);
    EXPECT_EQ(back.makerAddressText, s.makerAddressText);
    EXPECT_EQ(back.transferTimeoutMs, 1500);
}

TEST(SettingsTest, FirstStartWritesTheUsersFileWithoutPasswordForItsOwnerOnly)
{
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QString used;
    const auto s = vexa::settings::loadStartupSettings(QString(), &used);
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_TRUE(used.startsWith(home.path())) << used.toStdString();
    ASSERT_TRUE(QFile::exists(used));
    EXPECT_EQ(QFile::permissions(used) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                          QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(s.updateServerAddress.isEmpty());
    const auto back = vexa::settings::loadSettings(used);
    EXPECT_TRUE(back.updatePassword.isEmpty());
    EXPECT_EQ(back.updateUserName, QStringLiteral("updates2751k"));
}

TEST(SettingsTest, MakerAddressIsAlwaysFourLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    vexa::test::writeFile(path, "[vexa_2751k]\nmakeraddresstext=Only one\\nTwo\n");
    EXPECT_EQ(vexa::settings::loadSettings(path).makerAddressText,
              (QStringList{QStringLiteral("Only one"), QStringLiteral("Two"), QString(), QString()}));
}

// Many sections read in one pass: every section keeps its own keys and the first occurrence
// of a repeated one still wins (the reader once compared each header with all before it).
TEST(IniFileTest, ManySectionsKeepTheirOwnKeys)
{
    QByteArray text;
    for (int i = 0; i < 100000; ++i)
        text += "[S" + QByteArray::number(i) + "]\nKey=" + QByteArray::number(i) + "\n";
    text += "[s0]\nKey=late\n[PC_Version]\nVersion=103\n";
    const auto ini = IniFile::fromText(text);
    EXPECT_EQ(ini.readInteger(QStringLiteral("S0"), QStringLiteral("key")), 0);
    EXPECT_EQ(ini.readInteger(QStringLiteral("s99999"), QStringLiteral("KEY")), 99999);
    EXPECT_EQ(ini.readInteger(QStringLiteral("PC_Version"), QStringLiteral("Version")), 103);
}

TEST(IniFileTest, OnlyRegularFilesWithinTheLimitAreRead)
{
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.ini"));
    vexa::test::writeFile(small, "[A]\nb=1\n");
    const QString big = dir.filePath(QStringLiteral("big.ini"));
    vexa::test::writeFile(big, QByteArray(5000, ';'));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    using vexa::settings::FileError;
    EXPECT_EQ(vexa::settings::readRegularFile(small, 4096).data, QByteArray("[A]\nb=1\n"));
    EXPECT_EQ(vexa::settings::readRegularFile(big, 4096).error, FileError::TooLarge);
    EXPECT_EQ(vexa::settings::readRegularFile(big, 5000).error, FileError::None);
    // A FIFO without a writer would block a plain open() for ever.
    EXPECT_EQ(vexa::settings::readRegularFile(fifo, 4096).error, FileError::NotRegular);
    EXPECT_EQ(vexa::settings::readRegularFile(dir.path(), 4096).error, FileError::NotRegular);
    EXPECT_EQ(vexa::settings::readRegularFile(dir.filePath(QStringLiteral("none")), 4096).error, FileError::Missing);
    EXPECT_EQ(IniFile::fromFile(big, 4096).readInteger(QStringLiteral("A"), QStringLiteral("b"), 7), 7);
}

struct ClampCase {
    const char* text;
    int expected;
};

class TimeoutClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(TimeoutClampTest, TransferTimeoutIsClamped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    vexa::test::writeFile(path, QByteArray("[Vexa_2751K]\nTransferTimeoutMs=") + GetParam().text + "\n");
    EXPECT_EQ(vexa::settings::loadSettings(path).transferTimeoutMs, GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Values, TimeoutClampTest,
                         ::testing::Values(ClampCase{"2147483647", vexa::settings::kMaxTransferTimeoutMs},
                                           ClampCase{"600001", vexa::settings::kMaxTransferTimeoutMs},
                                           ClampCase{"0", vexa::settings::kMinTransferTimeoutMs},
                                           ClampCase{"-5", vexa::settings::kMinTransferTimeoutMs},
                                           ClampCase{"$FFFFFFFF", vexa::settings::kMinTransferTimeoutMs},
                                           ClampCase{"1500", 1500}, ClampCase{"junk", 60060}));

TEST(SettingsTest, UnreadableFileIsReportedAndTurnsTheCheckOff)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("settings.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, dir.path()}) {
        vexa::settings::SettingsReport report;
        const auto s = vexa::settings::loadStartupSettings(path, nullptr, true, &report);
        EXPECT_TRUE(s.updateServerAddress.isEmpty());
        ASSERT_EQ(report.logLines.size(), 1);
        EXPECT_TRUE(report.logLines[0].contains(path)) << report.logLines[0].toStdString();
        EXPECT_TRUE(report.userMessage.contains(QStringLiteral("cannot be read"))) << report.userMessage.toStdString();
        EXPECT_FALSE(vexa::settings::refuseSettingsFile(path).isEmpty());
    }
    // A missing file is no fault: the defaults, quietly.
    vexa::settings::SettingsReport report;
    vexa::settings::loadSettings(dir.filePath(QStringLiteral("none.ini")), &report);
    EXPECT_TRUE(report.logLines.isEmpty());
    EXPECT_TRUE(report.userMessage.isEmpty());
    EXPECT_TRUE(vexa::settings::refuseSettingsFile(dir.filePath(QStringLiteral("none.ini"))).isEmpty());
}

TEST(SettingsTest, FileReadableByOthersIsMadeOwnerOnlyAndLogged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    vexa::test::writeFile(path, "[Vexa_2751K]\nUpdatePassword=abcdefghijklmno\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    vexa::settings::SettingsReport report;
    EXPECT_EQ(vexa::settings::loadSettings(path, &report).updatePassword, QStringLiteral("abcdefghijklmno"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(report.logLines.size(), 1);
    EXPECT_TRUE(report.logLines[0].contains(QStringLiteral("owner only")));
    EXPECT_FALSE(report.logLines[0].contains(QStringLiteral("abcdefghijklmno")));
    // Owner-only already: nothing to say.
    vexa::settings::SettingsReport again;
    vexa::settings::loadSettings(path, &again);
    EXPECT_TRUE(again.logLines.isEmpty());
}

// The program refuses a FIFO as its settings file at once, with a message, instead of
// waiting in open() for a writer that never comes.
TEST(SettingsTest, ProgramRefusesASpecialFileAsSettings)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    vexa::test::ChildProgram p(QStringLiteral(VEXA_WORKSTATION_PROGRAM), {QStringLiteral("--settings"), fifo}, out,
                               vexa::test::ChildProgram::Errors::WithOutput);
    ASSERT_TRUE(p.started());
    const bool finished = p.waitForFinished(15000);
    p.kill();
    ASSERT_TRUE(finished) << "blocked on the FIFO";
    EXPECT_EQ(p.exitCode(), 2);
    const QString err = QString::fromLocal8Bit(vexa::test::readAll(out));
    EXPECT_TRUE(err.contains(QStringLiteral("not a regular file"))) << err.toStdString();
}

} // namespace

// No keyring answers (the tests' session bus does not exist): the passwords stay where they
// are, the file stays owner-only, the log and the box say so, and neither shows a password.
TEST(SettingsTest, WithoutAKeyringThePasswordsStayInTheFileAndTheUserIsTold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    const QByteArray text = "[Vexa_2751K]\nUpdateServerAddress=ftp.example\nUpdatePassword=ftp-Secret-9\n"
                            "HistoryDatabase=postgresql://vexa:pg-Secret-8@db.example/history\n";
    vexa::test::writeFile(path, text);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    vexa::settings::SettingsReport report;
    const auto s = vexa::settings::loadStartupSettings(path, nullptr, false, &report);
    EXPECT_EQ(s.updatePassword, QStringLiteral("ftp-Secret-9"));
    EXPECT_EQ(s.historyDatabase, QStringLiteral("postgresql://vexa:pg-Secret-8@db.example/history"));
    const QString kept = QString::fromUtf8(vexa::test::readAll(path));
    EXPECT_TRUE(kept.contains(QStringLiteral("UpdatePassword=ftp-Secret-9"))) << kept.toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral("pg-Secret-8@db.example"))) << kept.toStdString();
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(report.userMessage.contains(QStringLiteral("No keyring"))) << report.userMessage.toStdString();
    EXPECT_TRUE(report.userMessage.contains(path));
    EXPECT_TRUE(report.logLines.join(u'\n').contains(QStringLiteral("UpdatePassword, HistoryDatabase sigue en el archivo")))
        << report.logLines.join(u'\n').toStdString();
    for (const QString& shown : report.logLines + QStringList{report.userMessage})
        EXPECT_FALSE(shown.contains(QStringLiteral("Secret"))) << shown.toStdString();

    // One box: the next start says it in the log only.
    vexa::settings::SettingsReport next;
    EXPECT_EQ(vexa::settings::loadStartupSettings(path, nullptr, false, &next).updatePassword, s.updatePassword);
    EXPECT_TRUE(next.userMessage.isEmpty()) << next.userMessage.toStdString();
    EXPECT_TRUE(next.logLines.join(u'\n').contains(QStringLiteral("sigue en el archivo")));

    // Saving keeps them in the file too, owner-only.
    ASSERT_TRUE(vexa::settings::saveSettings(path, s));
    EXPECT_EQ(vexa::settings::loadSettings(path).updatePassword, QStringLiteral("ftp-Secret-9"));
    EXPECT_EQ(vexa::settings::loadSettings(path).historyDatabase, s.historyDatabase);
}
