// What the programs tell the user about a tester they cannot open.
#include "hid/DeviceAccess.h"
#include "VirtualDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexa;

namespace {

// Two temporary folders stand in as the active rules folder and the folder of copies, and the
// search looks only there, so the machine's own udev folders cannot change the advice.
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
        // Writes a one-line rule file under the rule's own name into FOLDER.
        QFile f(QString::fromStdString(folder + "/" + hid::kUdevRuleName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("KERNEL==\"hidraw*\"\n");
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// errno 13 with its system text; the message must show that text in parentheses after "permission
// denied".
const hid::OpenError kDenied{hid::OpenErrorKind::PermissionDenied, 13, "Permission denied"};

} // namespace

TEST_F(RuleFolders, NoRuleAnywhereNamesTheFileAndTheWholeCommand)
{
    // With the rule in neither folder, the install command names the bare file, and the text says
    // to replug the tester afterwards.
    const std::string text = hid::openFailureMessage("The 2751K tester", kDenied, search);
    EXPECT_TRUE(has(text, "The 2751K tester was found but cannot be opened: permission denied (Permission denied)."));
    EXPECT_TRUE(has(text, "sudo install -m 644 70-vexa-2751k.rules /etc/udev/rules.d/ && sudo udevadm control "
                          "--reload-rules && sudo udevadm trigger"));
    EXPECT_TRUE(has(text, "unplug the tester and plug it in again"));
}

TEST_F(RuleFolders, ACopyBesideTheProgramIsTheOneToInstall)
{
    // A copy beside the program puts its full path into the install command.
    putRule(copies);
    const std::string text = hid::openErrorAdvice(kDenied, search);
    EXPECT_TRUE(has(text, "sudo install -m 644 " + copies + "/70-vexa-2751k.rules /etc/udev/rules.d/")) << text;
}

TEST_F(RuleFolders, AnInstalledRuleIsReloadedNotInstalledAgain)
{
    putRule(copies);
    // Once the active folder holds the rule, the advice only reloads and triggers udev and never
    // suggests installing it again.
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
    // Each kind other than permission denied gets its own words, with the detail in parentheses,
    // and none of their advice mentions udevadm.
    for (const auto& c : cases) {
        const hid::OpenError e{c.kind, 0, "why"};
        EXPECT_EQ(hid::describeOpenError(e), std::string(c.words) + " (why)");
        EXPECT_TRUE(has(hid::openErrorAdvice(e, search), c.advice)) << c.words;
        EXPECT_FALSE(has(hid::openErrorAdvice(e, search), "udevadm")) << c.words;
    }
}


// Where the rule is, said in every case: the package's place and the source tree's file when no
// copy is at hand, the copy itself otherwise; the command to run stands alone on one line.
TEST_F(RuleFolders, TheAdviceSaysWhereTheRuleIsAndGivesTheCommandOnOneLine)
{
    const struct {
        bool copy;
        std::vector<std::string> where;
        std::string command;
    } cases[] = {
        {false,
         {"/usr/lib/udev/rules.d/70-vexa-2751k.rules", "platform/hid/70-vexa-2751k.rules"},
         "sudo install -m 644 70-vexa-2751k.rules /etc/udev/rules.d/ && sudo udevadm control --reload-rules && "
         "sudo udevadm trigger"},
        {true,
         {"The rule is " + copies + "/70-vexa-2751k.rules."},
         "sudo install -m 644 " + copies +
             "/70-vexa-2751k.rules /etc/udev/rules.d/ && sudo udevadm control --reload-rules && sudo udevadm trigger"},
    };
    // The no-copy case must run first: putRule in the second case leaves the file in place for the
    // rest of the test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        if (c.copy)
            putRule(copies);
        const std::string text = hid::openErrorAdvice(kDenied, search);
        for (const std::string& w : c.where)
            EXPECT_TRUE(has(text, w)) << text;
        // One line, indented, holding the whole command and nothing else.
        EXPECT_TRUE(has(text, "\n    " + c.command + "\n")) << text;
    }
}

TEST(DefaultRuleSearch, AProgramOfTheBuildTreeFindsTheSourceTreesRule)
{
    bool found = false;
    // Passes only when one of the default copy folders holds the rule; the active folders are not
    // checked.
    for (const std::string& folder : hid::defaultUdevRuleSearch().copyFolders)
        found = found || QFile::exists(QString::fromStdString(folder + "/" + hid::kUdevRuleName));
    EXPECT_TRUE(found);
}
