// "Restore previous version": the program replaced by an update goes back, checked against the
// signature kept when it was replaced; from the window's updater and from the command line.
#include "UpdateFixtures.h"
#include "UpdaterHarness.h"
#include "testsupport/TestSupport.h"
#include "update/Updater.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace vexa::update;
using vexa::test::Harness;
using vexa::test::MinisignKey;
using vexa::test::readAll;
using vexa::test::UserDataFolder;

namespace {

const QByteArray kProgram102 = "#!/bin/sh\necho program 1.02\n";
const QByteArray kProgram103 = "#!/bin/sh\necho program 1.03\n";
const QByteArray kProgram104 = "#!/bin/sh\necho program 1.04\n";

enum class RollbackSetup { Good, OldAltered, OldWithoutKeptSignature, NoOld, InstalledPackage };

struct RollbackCase {
    const char* name;
    RollbackSetup kase;
    bool ok;
    const char* message; // a part of the message for the user
};

void PrintTo(const RollbackCase& c, std::ostream* os) { *os << c.name; }

class RollbackTest : public ::testing::TestWithParam<std::tuple<RollbackCase, bool>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(key.valid());
        s = vexa::test::makeSetup(nullptr, key);
        vexa::test::writeFile(s->path(programFileName()), kProgram102);
    }
    // One update swapped in at the end of a run, as a download leaves it.
    void update(const QByteArray& program, int version)
    {
        vexa::test::writeFile(s->path(newProgramFileName()), program);
        ASSERT_TRUE(key.sign(s->path(newProgramFileName()), {}, false, QStringLiteral("file:Vexa_2751K version:%1").arg(version)));
        Harness h(s->settings);
        h.updater->closeDown();
        ASSERT_EQ(h.beeps, 1);
        ASSERT_EQ(readAll(s->path(programFileName())), program);
    }
    UserDataFolder data;
    MinisignKey key;
    std::unique_ptr<vexa::test::UpdateSetup> s;
};

TEST_P(RollbackTest, PreviousProgramGoesBackOnlyWhenItMatchesItsKeptSignature)
{
    const auto& [c, commandLine] = GetParam();
    if (c.kase == RollbackSetup::OldWithoutKeptSignature) {
        update(kProgram103, 103); // the first program came with no signature of its own
    } else if (c.kase != RollbackSetup::NoOld) {
        update(kProgram103, 103);
        update(kProgram104, 104);
    }
    if (c.kase == RollbackSetup::OldAltered)
        vexa::test::writeFile(s->path(oldProgramFileName()), kProgram103 + "# changed\n");
    const QByteArray current = readAll(s->path(programFileName()));
    const QByteArray old = readAll(s->path(oldProgramFileName()));
    const bool readOnly = c.kase == RollbackSetup::InstalledPackage;

    QString message;
    bool ok = false;
    if (commandLine) {
        // A package's folder: the command line never replaces files under /usr.
        if (readOnly) {
            s->settings.programFolder = QStringLiteral("/usr/bin");
            s->write();
        }
        QProcess p;
        p.start(QStringLiteral(VEXA_CLI_PROGRAM),
                {QStringLiteral("update"), QStringLiteral("--rollback"), QStringLiteral("--settings"), s->settingsPath});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        ok = p.exitCode() == 0;
        EXPECT_EQ(p.exitCode(), c.ok ? 0 : 1) << err.toStdString();
        if (c.ok) {
            EXPECT_EQ(out, QStringLiteral("Vexa_2751K 1.03 is back in place\n"));
        } else {
            EXPECT_TRUE(out.isEmpty());
            EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
            EXPECT_TRUE(err.startsWith(QStringLiteral("vexa2751k: update: "))) << err.toStdString();
        }
        message = err;
    } else {
        Harness h(s->settings, 9999, [readOnly](const QString&) { return !readOnly; });
        const RollbackRequest r = h.updater->requestRollback();
        ok = r.ok;
        message = r.message;
        EXPECT_EQ(r.ok, c.ok) << r.message.toStdString();
        // Nothing moves before the end of the run.
        EXPECT_EQ(readAll(s->path(programFileName())), current);
        h.updater->closeDown();
        EXPECT_EQ(h.beeps, c.ok ? 1 : 0);
    }
    EXPECT_EQ(ok, c.ok);
    // The window's box says it; the command line says it on success as its one output line.
    if (!(commandLine && c.ok)) {
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
    }
    if (c.ok) {
        EXPECT_EQ(readAll(s->path(programFileName())), kProgram103);
        EXPECT_EQ(readAll(s->path(oldProgramFileName())), kProgram104);
    } else {
        EXPECT_EQ(readAll(s->path(programFileName())), current);
        EXPECT_EQ(readAll(s->path(oldProgramFileName())), old);
    }
    EXPECT_FALSE(s->exists(QStringLiteral("Vexa_2751K_rollback")));

    if (!c.ok || commandLine)
        return;
    // Its way back is kept too: asked again, the newer program returns.
    Harness again(s->settings);
    const RollbackRequest forward = again.updater->requestRollback();
    ASSERT_TRUE(forward.ok) << forward.message.toStdString();
    EXPECT_EQ(forward.version, 104);
    again.updater->closeDown();
    EXPECT_EQ(readAll(s->path(programFileName())), kProgram104);
}

INSTANTIATE_TEST_SUITE_P(
    Rollback, RollbackTest,
    ::testing::Combine(
        ::testing::Values(RollbackCase{"Good", RollbackSetup::Good, true, "Version 1.03 of Vexa_2751K is put back"},
                          RollbackCase{"OldAltered", RollbackSetup::OldAltered, false, "does not match its kept signature"},
                          RollbackCase{"OldWithoutKeptSignature", RollbackSetup::OldWithoutKeptSignature, false,
                                       "has no kept signature"},
                          RollbackCase{"NoOld", RollbackSetup::NoOld, false, "There is no previous version"},
                          RollbackCase{"InstalledPackage", RollbackSetup::InstalledPackage, false, "package manager"}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<RollbackCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_CommandLine" : "_Window");
    });

// The version gone back from is not fetched again by the automatic check; a newer one is.
TEST(Rollback, VersionLeftIsNotFetchedAgain)
{
    UserDataFolder data;
    MinisignKey key;
    vexa::test::FtpServer server;
    ASSERT_TRUE(key.valid() && server.running());
    auto s = vexa::test::makeSetup(&server, key);
    vexa::test::writeFile(s->path(updaterFileName()), vexa::test::standInUpdater());
    key.sign(s->path(updaterFileName()));
    vexa::test::writeFile(s->path(programFileName()), kProgram104);
    vexa::test::writeFile(s->path(oldProgramFileName()), kProgram103);
    // The signature kept when 1.03 was replaced.
    QDir().mkpath(data.path(QStringLiteral("program")));
    ASSERT_TRUE(key.sign(s->path(oldProgramFileName()), data.path(QStringLiteral("program/Vexa_2751K_old.minisig")), false,
                         QStringLiteral("file:Vexa_2751K version:103")));
    {
        Harness h(s->settings); // runs as 1.02 here: 1.02 is the version left
        ASSERT_TRUE(h.updater->requestRollback().ok);
        h.updater->closeDown();
        ASSERT_EQ(readAll(s->path(programFileName())), kProgram103);
    }
    server.putVersion(102, 0, &key);
    server.put(programFileName(), kProgram104, &key, 102);
    {
        Harness h(s->settings);
        ASSERT_TRUE(h.runCheck());
        EXPECT_TRUE(h.logged(QStringLiteral("No es necesario actualizar")));
        EXPECT_FALSE(s->exists(newProgramFileName()));
    }
    server.putVersion(103, 0, &key);
    server.put(programFileName(), kProgram104, &key, 103);
    Harness h(s->settings);
    ASSERT_TRUE(h.runCheck());
    EXPECT_TRUE(h.logged(QStringLiteral("Actualizar programa.")));
}

} // namespace
