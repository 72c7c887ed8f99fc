// GoogleTest entry for every test binary: a QApplication on the offscreen platform,
// so window code runs without a display, and the boxes shown as the programs show them (tests
// answer them through the box hook).
#include "ui/Dialogs.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vexa::ui::installWidgetBoxes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
