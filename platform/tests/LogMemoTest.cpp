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

    // Flushed line by line: another process sees it before anything else happens.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("Ya está conectado Vexa\nsecond\n"));
    EXPECT_EQ(memo.lines(), QStringList({"Memo1", "Ya está conectado Vexa", "second"}));

    memo.show();
    vexa::test::spin(20);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Memo1\nYa está conectado Vexa\nsecond"));
    memo.add(QStringLiteral("third"));
    EXPECT_TRUE(vexa::test::waitUntil([&] { return memo.toPlainText().endsWith(QStringLiteral("\nthird")); }));

    memo.clearLog();
    EXPECT_TRUE(memo.lines().isEmpty());
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}
