// "VexaFlash --check FILE" as service staff run it: a whole process, its output and exit code.
#include "FlashTestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace flashtest;

namespace {

// exitCode stays -1 when the process did not finish within the wait or did not exit normally, so a
// hang or crash never matches 0, 1 or 2.
struct ProcessRun {
    int exitCode = -1;
    QString out, err;
};

// Runs the built program as its own process and waits at most 20 seconds; output is read only
// after it has ended.
ProcessRun runCheck(const QStringList& arguments)
{
    // The program is built beside this test's folder.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../VexaFlash");
    QProcess p;
    p.start(program, arguments);
    ProcessRun r;
    if (!p.waitForFinished(20000))
        return r;
    // A crash gives -1 rather than the value exitCode() would report for it.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Writes the text as image.hex in the given folder and returns its path; each test passes its own
// temporary folder.
QString writeFile(const QTemporaryDir& dir, const std::string& text)
{
    const QString path = dir.filePath(QStringLiteral("image.hex"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text.data(), qint64(text.size()));
    return path;
}

TEST(CheckCommand, PrintsTotalBlocksAndDigestOfAGoodFile)
{
    QTemporaryDir dir;
    const Bytes raw = firmware(4100);
    const ProcessRun r = runCheck({QStringLiteral("--check"), writeFile(dir, hexFile(raw))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The digest is computed here from the test's own packing, so the program's SHA-256 is checked
    // against an independent result.
    const Bytes device = packed(raw);
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(device.data()), qsizetype(device.size())),
                                 QCryptographicHash::Sha256)
            .toHex();
    // 4100 is 0x1004; three of every four of 4100 bytes is at least 3075, more than two 1536-byte
    // blocks (3072), so padding makes three.
    EXPECT_EQ(r.out, QStringLiteral("TotalBytesRead = 4100 - 00001004\nBlocks = 3\nSHA-256 = ") +
                         QString::fromLatin1(digest) + QLatin1Char('\n'));
}

TEST(CheckCommand, RefusedFileGivesTheReasonAndFails)
{
    QTemporaryDir dir;
    // Data records with no end-of-file record: refused with exit 1, the reason on standard error
    // and nothing on standard output.
    const ProcessRun truncated = runCheck({QStringLiteral("--check"), writeFile(dir, dataRecords(0, firmware(64)))});
    EXPECT_EQ(truncated.exitCode, 1);
    EXPECT_TRUE(truncated.out.isEmpty());
    EXPECT_NE(truncated.err.indexOf(QStringLiteral("end-of-file record")), -1) << truncated.err.toStdString();

    const ProcessRun missing = runCheck({QStringLiteral("--check"), dir.filePath(QStringLiteral("none.hex"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.indexOf(QStringLiteral("cannot open")), -1);

    // No file after --check gives the usage text and exit 2, which tells a command-line mistake
    // apart from a refused file's 1.
    const ProcessRun noFile = runCheck({QStringLiteral("--check")});
    EXPECT_EQ(noFile.exitCode, 2);
}

// A FIFO used to block the check in open() for ever; every kind of non-regular file is refused
// at once, saying what it is.
TEST(CheckCommand, RefusesWhatIsNotARegularFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Vexa2751K.hex"));
    // The FIFO carries the default image name, so it is refused for what it is, not for its name.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        QString kind;
    } cases[] = {
        {fifo, QStringLiteral("is a FIFO, not a regular file")},
        {dir.path(), QStringLiteral("is a directory, not a regular file")},
        {QStringLiteral("/dev/null"), QStringLiteral("is a character device, not a regular file")},
    };
    for (const auto& c : cases) {
        const ProcessRun r = runCheck({QStringLiteral("--check"), c.path});
        EXPECT_EQ(r.exitCode, 1) << c.path.toStdString(); // -1: it hung or crashed
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_NE(r.err.indexOf(c.kind), -1) << r.err.toStdString();
    }
}

} // namespace
