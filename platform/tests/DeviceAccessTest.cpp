// What the programs tell the user about a tester they cannot open, and the survey the command
// line lists devices with.
#include "hid/DeviceAccess.h"
#include "VirtualDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexa;

namespace {

struct RuleFolders : ::testing::Test {
    QTemporaryDir dir;
    hid::UdevRuleSearch search;
    std::string active, copies;
    void SetUp() override
    {
        active = dir.filePath(QStringLiteral("etc-udev")).toStdString();
        copies = dir.filePath(QStringLiteral("share")).toStdString();
        QDir().mkpath(QString::fromStdString(active));
        QDir().mkpath(QString::fromStdString(copies));
        search.activeFolders = {active};
        search.copyFolders = {copies};
    }
    void putRule(const std::string& folder)
    {
        QFile f(QString::fromStdString(folder + "/" + hid::kUdevRuleName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("KERNEL==\"hidraw*\"\n");
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

const hid::OpenError kDenied{hid::OpenErrorKind::PermissionDenied, 13, "Permission denied"};

} // namespace

TEST_F(RuleFolders, NoRuleAnywhereNamesTheFileAndTheWholeCommand)
{
    const std::string text = hid::openFailureMessage("The 2751K tester", kDenied, search);
    EXPECT_TRUE(has(text, "The 2751K tester was found but cannot be opened: permission denied (Permission denied)."));
    EXPECT_TRUE(has(text, "sudo install -m 644 70-vexa-2751k.rules /etc/udev/rules.d/ && sudo udevadm control "
                          "--reload-rules && sudo udevadm trigger"));
    EXPECT_TRUE(has(text, "unplug the tester and plug it in again"));
}

TEST_F(RuleFolders, ACopyBesideTheProgramIsTheOneToInstall)
{
    putRule(copies);
    const std::string text = hid::openErrorAdvice(kDenied, search);
    EXPECT_TRUE(has(text, "sudo install -m 644 " + copies + "/70-vexa-2751k.rules /etc/udev/rules.d/")) << text;
}

TEST_F(RuleFolders, AnInstalledRuleIsReloadedNotInstalledAgain)
{
    putRule(copies);
    putRule(active);
    const std::string text = hid::openErrorAdvice(kDenied, search);
    EXPECT_TRUE(has(text, active + "/70-vexa-2751k.rules is installed")) << text;
    EXPECT_TRUE(has(text, "sudo udevadm control --reload-rules && sudo udevadm trigger"));
    EXPECT_FALSE(has(text, "install -m"));
    EXPECT_TRUE(has(text, "plug it in again"));
}

TEST_F(RuleFolders, EveryKindHasItsOwnWords)
{
    const struct {
        hid::OpenErrorKind kind;
        const char* words;
        const char* advice;
    } cases[] = {{hid::OpenErrorKind::Busy, "busy", "Another program holds the tester"},
                 {hid::OpenErrorKind::Gone, "gone", "Plug it in again"},
                 {hid::OpenErrorKind::BadReportLength, "impossible report length", "is not used"},
                 {hid::OpenErrorKind::Other, "cannot be opened", "another USB port"}};
    for (const auto& c : cases) {
        const hid::OpenError e{c.kind, 0, "why"};
        EXPECT_EQ(hid::describeOpenError(e), std::string(c.words) + " (why)");
        EXPECT_TRUE(has(hid::openErrorAdvice(e, search), c.advice)) << c.words;
        EXPECT_FALSE(has(hid::openErrorAdvice(e, search), "udevadm")) << c.words;
    }
}

TEST(Survey, ListsEveryTesterWithWhetherItOpens)
{
    QTemporaryDir dir;
    struct Plain : emulator::Personality {
        std::string product;
        explicit Plain(std::string p) : product(std::move(p)) {}
        Action onOutputReport(const std::vector<uint8_t>&) override { return {}; }
        emulator::DeviceIdentity identity() const override
        {
            emulator::DeviceIdentity id;
            id.product = product;
            return id;
        }
    } tester("Vexa 2751K"), locked("Vexa 2751K"), boot(hid::kBootloaderProduct);
    const std::string folder = dir.path().toStdString();
    emulator::VirtualDevice a(folder, "a", tester), b(folder, "b", locked), c(folder, "c", boot);
    b.setOpenError("permission-denied");
    ASSERT_TRUE(a.plug() && b.plug() && c.plug());
    auto backend = hid::makeSocketBackend(folder);
    const auto list = hid::surveyDevices(*backend, 1240, 62356);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0].error);
    EXPECT_FALSE(list[0].bootloader());
    EXPECT_EQ(list[1].error.kind, hid::OpenErrorKind::PermissionDenied);
    EXPECT_FALSE(list[2].error);
    EXPECT_TRUE(list[2].bootloader());
    EXPECT_TRUE(a.received().empty()) << "opened and closed: nothing written";
}
