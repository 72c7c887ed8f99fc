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
