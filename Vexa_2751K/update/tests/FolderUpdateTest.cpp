// Updates taken from a folder (a USB stick) with the checks of the online update, and the
// firmware images kept for later.
#include "UpdateFixtures.h"
#include "UpdaterHarness.h"
#include "testsupport/TestSupport.h"
#include "update/KeptFirmware.h"
#include "update/Updater.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vexa::update;
using vexa::test::Harness;
using vexa::test::MinisignKey;
using vexa::test::putSigned;
using vexa::test::readAll;
using vexa::test::UserDataFolder;
using vexa::test::kFirmware;
using vexa::test::kNewProgram;
using vexa::test::kOldProgram;

namespace {

// Each value besides Good spoils one thing in an otherwise good source folder; Good and
// OlderVersion are accepted, the rest refused.
enum class FolderSetup {
    Good,
    OlderVersion,
    ProgramSignedForAnotherName,
    ProgramSignedByAnotherKey,
    OlderProgramAnnouncedAsNewer,
    ProgramMissing,
    TamperedDescriptor,
    UnsignedDescriptor,
    DescriptorPastItsLimit,
    ImageSignedForAnotherVersion,
    ImageWithoutSignature,
};

// refused is the expected verdict; a non-empty refusedFile must appear in double quotes inside the
// single problem reported.
struct FolderCase {
    const char* name;
    FolderSetup kase;
    bool refused;
    const char* refusedFile; // named in the problem ("" none)
};

// Lets gtest print a parameter by its name alone in failure messages.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

// The bool is apply: true carries the update out, false only checks, so each case runs both ways.
class FolderUpdateTest : public ::testing::TestWithParam<std::tuple<FolderCase, bool>> {
protected:
    UserDataFolder data;
    MinisignKey key;
    MinisignKey otherKey;
    QTemporaryDir source;
};

TEST_P(FolderUpdateTest, SameChecksAsTheServer)
{
    const auto& [c, apply] = GetParam();
    ASSERT_TRUE(key.valid() && otherKey.valid());
    auto s = vexa::test::makeSetup(nullptr, key);
    // The installed program is the old one, version 102 as the expected change line "1.02 -> 1.03"
    // shows.
    vexa::test::writeFile(s->path(programFileName()), kOldProgram);
    const QString src = source.path();
    // Program cases offer a new program only; image cases new firmware only; the good set both.
    const bool imageCase = c.kase == FolderSetup::ImageSignedForAnotherVersion || c.kase == FolderSetup::ImageWithoutSignature;
    // Worked values: image cases announce program 102 and firmware 13, so only firmware is new;
    // OlderVersion announces 101 and 12, nothing newer than what is installed; Good announces 103
    // and 13; the remaining program cases 103 and 0.
    const int program = imageCase ? 102 : c.kase == FolderSetup::OlderVersion ? 101 : 103;
    const int firmware = imageCase || c.kase == FolderSetup::Good ? 13 : c.kase == FolderSetup::OlderVersion ? 12 : 0;
    // The good set: descriptor, program signed for 103, updater, and image signed for 13, all with
    // the trusted key; the switch below then spoils one of them.
    putSigned(src, kDescriptorFileName, vexa::test::descriptorText(program, firmware), &key);
    putSigned(src, programFileName(), kNewProgram, &key, 103);
    putSigned(src, updaterFileName(), vexa::test::standInUpdater(), &key);
    putSigned(src, kFirmwareFileName, kFirmware, &key, 13);
    const QString programInFolder = QDir(src).filePath(programFileName());
    switch (c.kase) {
    case FolderSetup::ProgramSignedForAnotherName:
        // Trusted key, but the trusted comment names another file, so the name check refuses it.
        key.sign(programInFolder, {}, false, QStringLiteral("file:VexaFlash version:103"));
        break;
    // Right name and version, but signed by a key the updater does not hold.
    case FolderSetup::ProgramSignedByAnotherKey: otherKey.sign(programInFolder, {}, false, QStringLiteral("file:Vexa_2751K version:103")); break;
    // Old program bytes, signed as 101, where the descriptor announces 103.
    case FolderSetup::OlderProgramAnnouncedAsNewer: putSigned(src, programFileName(), kOldProgram, &key, 101); break;
    case FolderSetup::ProgramMissing: QFile::remove(programInFolder); break;
    case FolderSetup::TamperedDescriptor:
        // Rewritten after signing, so the descriptor no longer matches its signature.
        vexa::test::writeFile(QDir(src).filePath(kDescriptorFileName), vexa::test::descriptorText(104, 0));
        break;
    case FolderSetup::UnsignedDescriptor: QFile::remove(QDir(src).filePath(QStringLiteral("version.ini.minisig"))); break;
    case FolderSetup::DescriptorPastItsLimit:
        // Properly signed, but padded with 100000 bytes so that it is refused for its size despite
        // the good signature.
        putSigned(src, kDescriptorFileName, vexa::test::descriptorText(103, 0) + QByteArray(100000, ';'), &key);
        break;
    // Image signed for version 12 while the descriptor announces 13.
    case FolderSetup::ImageSignedForAnotherVersion: putSigned(src, kFirmwareFileName, kFirmware, &key, 12); break;
    case FolderSetup::ImageWithoutSignature: QFile::remove(QDir(src).filePath(kFirmwareFileName + QStringLiteral(".minisig"))); break;
    default: break;
    }

    // Harness whose tester reports installed firmware 12.
    Harness h(s->settings, 12);
    // The same call in both modes; apply decides whether files are written and the updater
    // started.
    const FolderUpdate u = h.updater->updateFromFolder(src, {.apply = apply});
    EXPECT_EQ(u.refused, c.refused) << u.problems.join(u'|').toStdString();
    if (*c.refusedFile) {
        // One problem only, naming the refused file in quotes.
        ASSERT_EQ(u.problems.size(), 1);
        EXPECT_TRUE(u.problems.first().contains(QLatin1Char('"') + QString::fromUtf8(c.refusedFile) + QLatin1Char('"')))
            << u.problems.first().toStdString();
    }
    const bool descriptorRefused = c.kase == FolderSetup::TamperedDescriptor || c.kase == FolderSetup::UnsignedDescriptor ||
                                   c.kase == FolderSetup::DescriptorPastItsLimit;
    // A refused descriptor yields no versions at all, not even the program version it carried.
    if (descriptorRefused) {
        EXPECT_EQ(u.program, 0);
        EXPECT_EQ(h.updater->ServerProgramVersion, 0);
    }

    QStringList changes;
    // Only Good lists changes; OlderVersion has nothing newer, refused sets list none, and the
    // list is the same in check and apply mode.
    if (c.kase == FolderSetup::Good)
        changes << QStringLiteral("Vexa_2751K 1.02 -> 1.03 (put in place when the program ends)")
                << QStringLiteral("Tester firmware 12 -> 13");
    EXPECT_EQ(u.changes, changes);

    const bool good = c.kase == FolderSetup::Good;
    // Applying writes the new program under its new name, executable, to be swapped in at
    // closeDown; the updater is started from the program folder with "English"; the image is
    // copied beside it, the announcement box is shown once and the image is kept as version 13.
    if (apply && good) {
        EXPECT_EQ(readAll(s->path(newProgramFileName())), kNewProgram);
        EXPECT_TRUE(QFileInfo(s->path(newProgramFileName())).isExecutable());
        // The updater came from the folder, checked, and was started on the image.
        ASSERT_EQ(h.started.size(), 1);
        EXPECT_EQ(h.started.first(), (QStringList{s->path(updaterFileName()), QStringLiteral("English")}));
        EXPECT_EQ(readAll(s->path(kFirmwareFileName)), kFirmware);
        EXPECT_EQ(h.boxes, QStringList{QStringLiteral("New firmware for 2751K has been found,\r\npress OK to update.")});
        const auto kept = keptFirmware();
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept.first().version, 13);
        EXPECT_EQ(readAll(kept.first().path), kFirmware);
    } else {
        // A check, or a refused file: the program folder holds what it held, nothing ran.
        EXPECT_EQ(s->files(), QStringList{programFileName()});
        EXPECT_TRUE(h.started.isEmpty());
        EXPECT_TRUE(h.boxes.isEmpty()) << h.boxes.join(u'|').toStdString();
        EXPECT_TRUE(keptFirmware().isEmpty());
    }
    // The folder itself is never changed.
    EXPECT_EQ(readAll(programInFolder), c.kase == FolderSetup::ProgramMissing ? QByteArray()
                                        : c.kase == FolderSetup::OlderProgramAnnouncedAsNewer ? kOldProgram
                                                                                       : kNewProgram);

    // The swap at the end of the run, as for a download.
    h.updater->closeDown();
    // closeDown beeps once and swaps in the new program only after an applied good update; the
    // image copy in the program folder is removed in every case.
    EXPECT_EQ(h.beeps, apply && good ? 1 : 0);
    EXPECT_EQ(readAll(s->path(programFileName())), apply && good ? kNewProgram : kOldProgram);
    EXPECT_FALSE(s->exists(kFirmwareFileName));
}

// Combine crosses the 11 cases with apply false and true, giving 22 tests named "<case>_Check" and
// "<case>_Apply".
INSTANTIATE_TEST_SUITE_P(
    Folder, FolderUpdateTest,
    ::testing::Combine(
        ::testing::Values(FolderCase{"Good", FolderSetup::Good, false, ""},
                          FolderCase{"OlderVersion", FolderSetup::OlderVersion, false, ""},
                          FolderCase{"ProgramSignedForAnotherName", FolderSetup::ProgramSignedForAnotherName, true, "Vexa_2751K"},
                          FolderCase{"ProgramSignedByAnotherKey", FolderSetup::ProgramSignedByAnotherKey, true, "Vexa_2751K"},
                          FolderCase{"OlderProgramAnnouncedAsNewer", FolderSetup::OlderProgramAnnouncedAsNewer, true, "Vexa_2751K"},
                          FolderCase{"ProgramMissing", FolderSetup::ProgramMissing, true, "Vexa_2751K"},
                          FolderCase{"TamperedDescriptor", FolderSetup::TamperedDescriptor, true, "version.ini"},
                          FolderCase{"UnsignedDescriptor", FolderSetup::UnsignedDescriptor, true, "version.ini"},
                          FolderCase{"DescriptorPastItsLimit", FolderSetup::DescriptorPastItsLimit, true, "version.ini"},
                          FolderCase{"ImageSignedForAnotherVersion", FolderSetup::ImageSignedForAnotherVersion, true, "Vexa2751K.hex"},
                          FolderCase{"ImageWithoutSignature", FolderSetup::ImageWithoutSignature, true, "Vexa2751K.hex"}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<FolderCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Apply" : "_Check");
    });

// A program folder the user cannot write (an installed package): the program is not taken and
// the user is told to use the package manager; firmware still goes through the user's folder.
TEST(FolderUpdate, ReadOnlyProgramFolderTakesFirmwareOnly)
{
    UserDataFolder data;
    MinisignKey key;
    ASSERT_TRUE(key.valid());
    QTemporaryDir source;
    auto s = vexa::test::makeSetup(nullptr, key);
    vexa::test::writeFile(s->path(programFileName()), kOldProgram);
    putSigned(source.path(), kDescriptorFileName, vexa::test::descriptorText(103, 13), &key);
    putSigned(source.path(), programFileName(), kNewProgram, &key, 103);
    putSigned(source.path(), updaterFileName(), vexa::test::standInUpdater(), &key);
    putSigned(source.path(), kFirmwareFileName, kFirmware, &key, 13);
    // The third argument answers false for every path, so the program folder counts as not
    // writable.
    Harness h(s->settings, 12, [](const QString&) { return false; });
    // No options are given here, yet the updater is started, as the checks below show.
    const FolderUpdate u = h.updater->updateFromFolder(source.path());
    EXPECT_TRUE(u.notWritable);
    ASSERT_EQ(u.problems.size(), 1);
    EXPECT_TRUE(u.problems.first().contains(QStringLiteral("package manager")));
    // Only the firmware change remains; the program is left to the package manager.
    EXPECT_EQ(u.changes, QStringList{QStringLiteral("Tester firmware 12 -> 13")});
    EXPECT_EQ(s->files(), QStringList{programFileName()});
    ASSERT_EQ(h.started.size(), 1);
    // The updater is placed and started from the user's data folder instead of the program folder,
    // and the image goes there too.
    EXPECT_EQ(h.started.first().first(), data.path(updaterFileName()));
    EXPECT_EQ(readAll(data.path(kFirmwareFileName)), kFirmware);
}

// --- kept firmware ---

class KeptFirmwareTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(key.valid()); }
    // A verified image as a download leaves it, kept as VERSION.
    void keep(int version, const QByteArray& image)
    {
        // Signs the image in a scratch folder for VERSION as a download would, then hands it to
        // keepFirmware; a failure stops the test with the problem text.
        const QString path = work.filePath(kFirmwareFileName);
        putSigned(work.path(), kFirmwareFileName, image, &key, version);
        QString problem;
        ASSERT_TRUE(keepFirmware(path, version, &problem)) << problem.toStdString();
    }
    UserDataFolder data;
    MinisignKey key;
    QTemporaryDir work;
};

TEST_F(KeptFirmwareTest, LastThreeVersionsOwnerOnlyWithTheirSignatures)
{
    // Kept out of order, each image with its version appended so their bytes differ; only the
    // three newest survive, listed newest first, so 11 goes.
    for (int v : {11, 14, 12, 13})
        keep(v, kFirmware + QByteArray::number(v));
    const auto kept = keptFirmware();
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ((QList<int>{kept[0].version, kept[1].version, kept[2].version}), (QList<int>{14, 13, 12}));
    for (const auto& k : kept) {
        EXPECT_EQ(readAll(k.path), kFirmware + QByteArray::number(k.version));
        // 0x0077 covers the group and other permission bits of QFileDevice::Permissions; none may
        // be set.
        EXPECT_EQ(QFileInfo(k.path).permissions().toInt() & 0x0077, 0) << k.path.toStdString();
        EXPECT_TRUE(QFileInfo::exists(k.path + QStringLiteral(".minisig")));
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(keptFirmwareFolder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    QString problem;
    // 0 asks for the newest kept image (14); 12 is found by number; 11 was dropped when newer ones
    // came, so a problem naming it is set.
    EXPECT_EQ(takeKeptFirmware(0, key.publicKeyText(), &problem)->version, 14);
    EXPECT_EQ(takeKeptFirmware(12, key.publicKeyText(), &problem)->version, 12);
    EXPECT_FALSE(takeKeptFirmware(11, key.publicKeyText(), &problem));
    EXPECT_EQ(problem, QStringLiteral("no firmware 11 is kept"));
}

TEST_F(KeptFirmwareTest, KeptImageIsCheckedAgainWhenTaken)
{
    keep(13, kFirmware);
    // keptFirmware() lists newest first, so first() is 13 and last() is 12.
    keep(12, kFirmware);
    // Altered after it was kept: refused; a kept image renamed to another version: refused too.
    vexa::test::writeFile(keptFirmware().first().path, kFirmware + ":00000001FF\n");
    const QString twelve = keptFirmware().last().path;
    // Both the image and its signature are renamed, so only the version in the name differs from
    // what was signed.
    QFile::rename(twelve, QFileInfo(twelve).absolutePath() + QStringLiteral("/Vexa2751K-15.hex"));
    QFile::rename(twelve + QStringLiteral(".minisig"), QFileInfo(twelve).absolutePath() + QStringLiteral("/Vexa2751K-15.hex.minisig"));
    QString problem;
    EXPECT_FALSE(takeKeptFirmware(13, key.publicKeyText(), &problem));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("the kept firmware 13 could not be verified"))) << problem.toStdString();
    EXPECT_FALSE(takeKeptFirmware(15, key.publicKeyText(), &problem));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("the kept firmware 15 could not be verified"))) << problem.toStdString();
}

// The online download keeps its verified image too.
TEST(KeptFirmwareOnline, DownloadedImageIsKept)
{
    UserDataFolder data;
    MinisignKey key;
    vexa::test::FtpServer server;
    ASSERT_TRUE(key.valid() && server.running());
    auto s = vexa::test::makeSetup(&server, key);
    // The updater is already in place and signed, so only the version file and image come from the
    // server.
    vexa::test::writeFile(s->path(updaterFileName()), vexa::test::standInUpdater());
    key.sign(s->path(updaterFileName()));
    server.putVersion(102, 13, &key);
    server.put(kFirmwareFileName, kFirmware, &key, 13);
    Harness h(s->settings, 12);
    ASSERT_TRUE(h.runCheck());
    // Waits for the updater to start, by which time the image has been verified and kept.
    ASSERT_TRUE(vexa::test::waitUntil([&] { return !h.started.isEmpty(); }, 20000));
    const auto kept = keptFirmware();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().version, 13);
    EXPECT_EQ(readAll(kept.first().path), kFirmware);
    // The program folder's copy still goes at exit.
    h.updater->closeDown();
    EXPECT_FALSE(s->exists(kFirmwareFileName));
    // The kept copy is not the program folder's copy, so it outlives closeDown.
    EXPECT_TRUE(QFileInfo::exists(kept.first().path));
}

} // namespace
