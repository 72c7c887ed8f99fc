// A box that gives a command to type keeps it on one line, however narrow the box.
#include "ui/Dialogs.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

TEST(BoxText, AnIndentedCommandStaysOnOneLineAndIsCopiedAsItStands)
{
    const QString command =
        QStringLiteral("sudo install -m 644 /usr/share/vexa-2751k/70-vexa-2751k.rules /etc/udev/rules.d/ && "
                       "sudo udevadm control --reload-rules && sudo udevadm trigger");
    const QString text = QStringLiteral("Linux lets only the administrator open the tester until the udev rule that "
                                        "comes with the program is installed. Run:\n    ") +
                         command + QStringLiteral("\nThen unplug the tester <and> plug it in again.");
    QTextDocument doc;
    doc.setHtml(vexa::ui::commandsKeptWhole(text));
    doc.setTextWidth(300); // far narrower than the command
    doc.documentLayout(); // lays the text out
    int commandBlocks = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.text().contains(QLatin1String("udevadm")))
            continue;
        ++commandBlocks;
        EXPECT_EQ(b.text(), command); // the blanks and && as they are, nothing else on the line
        EXPECT_EQ(b.layout()->lineCount(), 1);
    }
    EXPECT_EQ(commandBlocks, 1);
    // The prose around it still wraps, and keeps its words.
    EXPECT_TRUE(doc.toPlainText().contains(QLatin1String("Then unplug the tester <and> plug it in again.")));
    EXPECT_GT(doc.begin().layout()->lineCount(), 1);
}
