// GoogleTest entry for every test binary: a QApplication on the offscreen platform,
// so window code runs without a display, and the boxes shown as the programs show them (tests
// answer them through the box hook).
#include "ui/Dialogs.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never reach the desktop's own keyring: without the private one of the keyring
    // tests, the session bus is one that does not exist, as on a desktop without a keyring.
    if (qEnvironmentVariableIsEmpty("VEXA_PRIVATE_KEYRING"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vexa-tests-no-bus");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vexa::ui::installWidgetBoxes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
