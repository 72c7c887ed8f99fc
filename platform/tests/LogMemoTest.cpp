#include "ui/LogMemo.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LogMemo, EveryLineReachesTheFileAtOnceAndTheWidgetWhenShown)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    vexa::ui::LogMemo memo;
    memo.setInitialLines({QStringLiteral("Memo1")});
    ASSERT_TRUE(memo.openLogFile(path));
    memo.add(QStringLiteral("Ya está conectado Vexa"));
    memo.add(QStringLiteral("second"));
    memo.add(QStringLiteral("2751K_VERS| 12") + QString(50, QChar(u'\0')));

    // Flushed line by line: another process sees it before anything else happens.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("Ya está conectado Vexa\nsecond\n2751K_VERS| 12\n"));
    ASSERT_EQ(memo.lines().size(), 4);
    EXPECT_EQ(memo.lines()[3].size(), 64) << "the log itself keeps the zero characters";
    memo.clearLog();
    memo.add(QStringLiteral("Ya está conectado Vexa"));
    memo.add(QStringLiteral("second"));

    memo.show();
    vexa::test::spin(20);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Ya está conectado Vexa\nsecond"));
    memo.add(QStringLiteral("third"));
    EXPECT_TRUE(vexa::test::waitUntil([&] { return memo.toPlainText().endsWith(QStringLiteral("\nthird")); }));

    memo.clearLog();
    EXPECT_TRUE(memo.lines().isEmpty());
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

TEST(LogMemo, KeepsTheMostRecentLinesWithinItsBudgetAndEveryLineInTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    const qsizetype budget = qsizetype(1) << 20;
    vexa::ui::LogMemo memo(nullptr, budget);
    ASSERT_TRUE(memo.openLogFile(path));
    const int total = 60000;
    auto line = [](int i) { return QStringLiteral("2751K_GAVA|%1|0123").arg(i, 5) + QString(43, QChar(u'\0')); };
    for (int i = 0; i < total; ++i)
        memo.add(line(i));
    EXPECT_LE(memo.store().bytes(), budget);
    ASSERT_GT(memo.lineCount(), 1000);
    ASSERT_LT(memo.lineCount(), total);
    EXPECT_EQ(memo.store().dropped() + memo.lineCount(), total);
    // The kept lines are the latest, in order, zero characters and all.
    const QStringList kept = memo.lines();
    const int first = total - int(kept.size());
    for (int k = 0; k < kept.size(); k += 997)
        ASSERT_EQ(kept[k], line(first + k)) << k;
    EXPECT_EQ(kept.last(), line(total - 1));
    // The file has every line, up to its first zero character.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> written = f.readAll().split('\n');
    ASSERT_EQ(written.size(), total + 1); // the last line ends with a line break too
    EXPECT_EQ(written[0], QByteArray("2751K_GAVA|    0|0123"));
    EXPECT_EQ(written[total - 1], line(total - 1).left(21).toUtf8());
}

TEST(LogMemo, SaysOnceHowManyLinesAFloodHasDropped)
{
    vexa::ui::LogMemo memo(nullptr, qsizetype(1) << 20);
    memo.resize(400, 200);
    memo.show();
    memo.add(QStringLiteral("first"));
    EXPECT_TRUE(memo.droppedNotice().isEmpty());
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("first"));
    for (int i = 0; i < 60000; ++i)
        memo.add(QStringLiteral("2751K_GAVA|%1|0123").arg(i % 100000, 5));
    const qint64 dropped = memo.store().dropped();
    ASSERT_GT(dropped, 0);
    const QString notice = memo.droppedNotice();
    EXPECT_TRUE(notice.contains(QString::number(dropped))) << notice.toStdString();
    // Once, above the kept lines, which stay the latest lines as they were.
    const QStringList shown = memo.toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), memo.lineCount() + 1);
    EXPECT_EQ(shown.first(), notice);
    EXPECT_EQ(shown.filter(QStringLiteral("descartadas")).size(), 1);
    EXPECT_EQ(shown.mid(1), memo.lines());
    // More dropped later: still one notice, with the new count.
    for (int i = 0; i < 20000; ++i)
        memo.add(QStringLiteral("2751K_GAVA|%1|0456").arg(i, 5));
    ASSERT_GT(memo.store().dropped(), dropped);
    EXPECT_TRUE(memo.droppedNotice().contains(QString::number(memo.store().dropped())));
    EXPECT_EQ(memo.toPlainText().split(QLatin1Char('\n')).filter(QStringLiteral("descartadas")).size(), 1);
    memo.repaint(); // the notice row is drawn with the lines
    memo.clearLog();
    EXPECT_TRUE(memo.droppedNotice().isEmpty());
}

TEST(LogLines, CostsMemoryInProportionToTheText)
{
    // What a 99,998-sample download logs: each reply, then the last index.
    vexa::ui::LogLines lines;
    qsizetype textBytes = 0;
    for (int i = 1; i <= 99998; ++i) {
        const QString reply = QStringLiteral("2751K_GAVA|%1|1234").arg(i, 5) + QString(43, QChar(u'\0'));
        lines.append(reply);
        lines.append(QStringLiteral("99998"));
        textBytes += 21 + 5;
    }
    EXPECT_EQ(lines.size(), 2 * 99998);
    // The text itself and a few bytes of bookkeeping per line: far from a string object per line.
    EXPECT_LE(lines.bytes(), textBytes + 8 * lines.size() + (qsizetype(1) << 20));
    EXPECT_EQ(lines.at(0).size(), 64);
    EXPECT_EQ(lines.at(1), QStringLiteral("99998"));
    EXPECT_EQ(lines.at(2 * 99998 - 2).left(17), QStringLiteral("2751K_GAVA|99998|"));
    EXPECT_TRUE(lines.at(2 * 99998).isNull()); // past the end
    lines.clear();
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(lines.bytes(), 0);
}

TEST(LogLines, KeepsWhatItIsGiven)
{
    const QString cases[] = {QString(), QStringLiteral("Ya está conectado Vexa"), QString(3, QChar(u'\0')),
                             QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") + QChar(u'\0'),
                             QString(70000, QChar(u'\0')), QString(300000, QLatin1Char('x'))};
    vexa::ui::LogLines lines;
    for (const QString& c : cases)
        lines.append(c);
    ASSERT_EQ(lines.size(), qsizetype(std::size(cases)));
    for (qsizetype k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines.at(k), cases[k]) << k;
    EXPECT_EQ(lines.toStringList(), QStringList(std::begin(cases), std::end(cases)));
}
