// vexa2751k update, run as a user runs it: from a folder and the check against the server.
#include "UpdateFixtures.h"
#include "testsupport/TestSupport.h"
#include "update/KeptFirmware.h"
#include "update/Updater.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vexa::update;
using vexa::test::FtpServer;
using vexa::test::MinisignKey;
using vexa::test::putSigned;
using vexa::test::readAll;
using vexa::test::UserDataFolder;
using vexa::test::CommandRun;
using vexa::test::kFirmware;
using vexa::test::kNewProgram;
using vexa::test::kOldProgram;

namespace {

// Runs the built command with ARGS and waits up to 60 seconds. A run that cannot start or does not
// end is killed, recorded as a test failure, and returned with the default CommandRun, so its
// checks fail rather than hang the suite.
CommandRun cli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(VEXA_CLI_PROGRAM), args);
    CommandRun r;
    if (!p.waitForStarted() || !p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "vexa2751k " << args.join(u' ').toStdString() << " did not end";
        return r;
    }
    // A crash gives -1, so it can never match an expected exit of 0, 1 or 2.
    r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Every case except Good spoils one part of the folder update, either the versions or a signature.
enum class CliUpdateCase { Good, OlderVersion, ProgramSignedForAnotherName, OlderProgramAnnouncedAsNewer, TamperedDescriptor };

struct CliCase {
    const char* name;
    CliUpdateCase kase;
    bool check;       // --check
    int exit;
    const char* out;  // standard output, whole ("%1" for the folder)
    const char* err;  // the start of the one error line ("" none)
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }

class CliFolderUpdate : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliFolderUpdate, PrintsWhatChangesAndExitsAsTheOtherCommands)
{
    const CliCase& c = GetParam();
    UserDataFolder data; // XDG_DATA_HOME of the command too
    MinisignKey key;
    ASSERT_TRUE(key.valid());
    QTemporaryDir source;
    auto s = vexa::test::makeSetup(nullptr, key);
    vexa::test::writeFile(s->path(programFileName()), kOldProgram);
    const QString src = source.path();
    // The descriptor offers program 103, or 101 for OlderVersion. It offers firmware 13 only in
    // the Good case; every other case announces firmware 0.
    putSigned(src, kDescriptorFileName,
              vexa::test::descriptorText(c.kase == CliUpdateCase::OlderVersion ? 101 : 103, c.kase == CliUpdateCase::Good ? 13 : 0), &key);
    // The program and firmware are signed with versions 103 and 13. The switch below may then
    // replace a file after it was signed.
    putSigned(src, programFileName(), kNewProgram, &key, 103);
    putSigned(src, kFirmwareFileName, kFirmware, &key, 13);
    switch (c.kase) {
    case CliUpdateCase::ProgramSignedForAnotherName:
        // Signed again with a trusted comment that binds the signature to VexaFlash, so the
        // program's name check fails even though the signature itself is valid.
        key.sign(QDir(src).filePath(programFileName()), {}, false, QStringLiteral("file:VexaFlash version:103"));
        break;
    // The old program is signed as 101 while the descriptor announces 103, so the version binding
    // fails.
    case CliUpdateCase::OlderProgramAnnouncedAsNewer: putSigned(src, programFileName(), kOldProgram, &key, 101); break;
    case CliUpdateCase::TamperedDescriptor:
        // version.ini is rewritten after signing, so it no longer matches its .minisig.
        vexa::test::writeFile(QDir(src).filePath(kDescriptorFileName), vexa::test::descriptorText(104, 0));
        break;
    default: break;
    }
    const QString log = s->settingsDir.filePath(QStringLiteral("update.log"));
    QStringList args{QStringLiteral("update"), QStringLiteral("--from"), src, QStringLiteral("--settings"), s->settingsPath,
                     QStringLiteral("--log-file"), log};
    if (c.check)
        args << QStringLiteral("--check");
    const CommandRun r = cli(args);
    EXPECT_EQ(r.exit, c.exit) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8(c.out).arg(src)) << r.err.toStdString();
    // Only lines starting with "vexa2751k: " count as errors. Other standard-error lines, such as
    // the flash hint checked below, are ignored.
    const QStringList errors = r.err.split(u'\n', Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("^vexa2751k: ")));
    if (*c.err) {
        ASSERT_EQ(errors.size(), 1) << r.err.toStdString();
        EXPECT_TRUE(errors.first().startsWith(QString::fromUtf8(c.err))) << errors.first().toStdString();
    } else {
        EXPECT_TRUE(errors.isEmpty()) << r.err.toStdString();
    }
    // Only Good without --check writes anything. GoodChecked prints the same lines but must leave
    // the files as they were.
    const bool applied = c.kase == CliUpdateCase::Good && !c.check;
    EXPECT_EQ(readAll(s->path(programFileName())), applied ? kNewProgram : kOldProgram);
    if (applied) {
        // On success the replaced program stays as the _old file, and exactly one firmware image
        // is kept. Standard error tells the user how to flash kept version 13.
        EXPECT_EQ(readAll(s->path(oldProgramFileName())), kOldProgram);
        ASSERT_EQ(keptFirmware().size(), 1);
        EXPECT_EQ(readAll(keptFirmware().first().path), kFirmware);
        EXPECT_TRUE(r.err.contains(QStringLiteral("vexa2751k flash --kept 13")));
    } else {
        // In every case that applies nothing, the setup folder holds only the program and no
        // firmware is kept.
        EXPECT_EQ(s->files(), QStringList{programFileName()});
        EXPECT_TRUE(keptFirmware().isEmpty());
    }
    EXPECT_FALSE(readAll(log).contains(FtpServer::kPassword));
    EXPECT_FALSE((r.out + r.err).contains(QLatin1String(FtpServer::kPassword)));
}

// The exit codes in this table are 0 for an update made, checked, or found not newer, and 1 for a
// refused file.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliFolderUpdate,
    ::testing::Values(
        CliCase{"Good", CliUpdateCase::Good, false, 0, "Vexa_2751K 1.02 -> 1.03\ntester firmware 13\n", ""},
        CliCase{"GoodChecked", CliUpdateCase::Good, true, 0, "Vexa_2751K 1.02 -> 1.03\ntester firmware 13\n", ""},
        CliCase{"OlderVersion", CliUpdateCase::OlderVersion, false, 0, "nothing newer in %1\n", ""},
        CliCase{"ProgramSignedForAnotherName", CliUpdateCase::ProgramSignedForAnotherName, false, 1, "",
                "vexa2751k: update: The file \"Vexa_2751K\" could not be verified"},
        CliCase{"OlderProgramAnnouncedAsNewer", CliUpdateCase::OlderProgramAnnouncedAsNewer, true, 1, "",
                "vexa2751k: update: The file \"Vexa_2751K\" could not be verified"},
        CliCase{"TamperedDescriptor", CliUpdateCase::TamperedDescriptor, false, 1, "",
                "vexa2751k: update: The file \"version.ini\" could not be verified"}),
    [](const ::testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

// Each of these argument lists must exit with 2 and print nothing on standard output.
TEST(CliUpdate, WrongUsageExits2)
{
    for (const QStringList& args : {QStringList{QStringLiteral("update")},
                                    QStringList{QStringLiteral("update"), QStringLiteral("extra")},
                                    QStringList{QStringLiteral("update"), QStringLiteral("--from")},
                                    QStringList{QStringLiteral("update"), QStringLiteral("--check"), QStringLiteral("--check")}}) {
        const CommandRun r = cli(args);
        EXPECT_EQ(r.exit, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// The check against the server: the signed descriptor, what is newer, nothing written.
TEST(CliUpdate, CheckAgainstTheServer)
{
    UserDataFolder data;
    MinisignKey key;
    FtpServer server;
    ASSERT_TRUE(key.valid() && server.running());
    auto s = vexa::test::makeSetup(&server, key);
    vexa::test::writeFile(s->path(programFileName()), kOldProgram);
    const QStringList args{QStringLiteral("update"), QStringLiteral("--check"), QStringLiteral("--settings"), s->settingsPath};

    // Firmware 13 is only announced by the server, not downloaded, so the check reports it as "on
    // offer".
    server.putVersion(103, 13, &key);
    CommandRun r = cli(args);
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Vexa_2751K 1.02 -> 1.03\ntester firmware 13 on offer\n"));

    // An offer of 102 is reported as the newest, and no firmware line is printed because the
    // firmware is 0.
    server.putVersion(102, 0, &key);
    r = cli(args);
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Vexa_2751K 1.02 is the newest\n"));

    // The descriptor is replaced without a new signature. The check must then exit 1, print
    // nothing on standard output and report the failure, without writing any file.
    vexa::test::writeFile(server.siteFolder() + QStringLiteral("/version.ini"), vexa::test::descriptorText(104, 0));
    r = cli(args);
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("vexa2751k: update: version.ini could not be verified"))) << r.err.toStdString();
    EXPECT_FALSE((r.out + r.err).contains(QLatin1String(FtpServer::kPassword)));
    EXPECT_EQ(s->files(), QStringList{programFileName()});
}

} // namespace
