// Before the updater replaces the tester's firmware, the window reads the tester's EEPROM (the
// emulator's) and keeps it in the user's data folder; the box that announces the update lets
// the user skip it, and a dump that fails lets the user go on or stop.
#include "Main_2751K.h"
#include "tests/Form1Controls.h"
#include "UpdateFixtures.h"
#include "hid/HidBackend.h"
#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "testsupport/TestSupport.h"
#include "ui/LogMemo.h"
#include "boxes/Boxes.h"
#include "update/Updater.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace vexa::update;
using vexa::test::waitUntil;

namespace {

// Matched whole against the recorded boxes, the "\r\n" included, so any change to the wording
// fails the test.
const QString kAnnouncement = QStringLiteral("New firmware for 2751K has been found,\r\npress OK to update.");

// One row per scenario: keep, dumpFails and goOn steer the emulator and the box hook, while
// updaterRuns and dumpKept are the outcomes the test expects; name becomes the suffix of the
// test's name.
struct EepromCase {
    const char* name;
    bool keep;          // the announcement's check box left on
    bool dumpFails;     // the tester stops answering in the middle of the dump
    bool goOn;          // the answer to "update anyway?"
    bool updaterRuns;
    bool dumpKept;
};

class EepromBeforeUpdate : public ::testing::TestWithParam<EepromCase> {
protected:
    // The box hook's lambda holds references to locals of the test body, which are gone by now, so
    // it is cleared here before another test can raise a box; the form is destroyed first, while
    // the fixture's other members still exist.
    void TearDown() override
    {
        form.reset();
        vexa::ui::setBoxHook({});
    }
    vexa::test::UserDataFolder data;
    vexa::test::MinisignKey key;
    vexa::test::FtpServer server;
    QTemporaryDir hidDir;
    std::unique_ptr<TForm1> form;
};

TEST_P(EepromBeforeUpdate, DumpKeptSkippedOrFailed)
{
    const EepromCase& c = GetParam();
    ASSERT_TRUE(key.valid() && server.running());
    QStringList boxes, questions, checkBoxes;
    // Questions are answered with goOn and kept apart; every other box is recorded and answered
    // true, and a box that carries a check box must arrive with it on, after which it is set to
    // keep.
    vexa::ui::setBoxHook([&](const vexa::ui::BoxRequest& r) {
        if (r.kind == vexa::ui::BoxKind::Question) {
            questions << r.text;
            return c.goOn;
        }
        boxes << r.text;
        if (r.checked) {
            checkBoxes << r.checkBoxText;
            EXPECT_TRUE(*r.checked) << "the copy is offered switched on";
            *r.checked = c.keep;
        }
        return true;
    });
    auto s = vexa::test::makeSetup(&server, key);
    // The tester is emulated at firmware 12 below, one under the 13 the image is signed for here.
    server.putVersion(102, 13, &key);
    server.put(updaterFileName(), vexa::test::standInUpdater(), &key);
    server.put(kFirmwareFileName, ":00000001FF\n", &key, 13);

    vexa::emulator::TesterOptions options;
    options.firmwareVersion = 12;
    if (c.dumpFails) {
        // From faultAt on, the emulator no longer replies, so the dump that runs before the update
        // breaks partway.
        options.fault = vexa::emulator::Fault::NoReply;
        options.faultAt = 700;
    }
    vexa::emulator::TesterPersonality tester(options);
    vexa::emulator::VirtualDevice device(hidDir.path().toStdString(), "tester", tester);
    ASSERT_TRUE(device.plug());
    Form1Options o;
    o.settingsFile = s->settingsPath;
    o.backend = vexa::hid::makeSocketBackend(hidDir.path().toStdString());
    form = std::make_unique<TForm1>(std::move(o));
    // The window is activated by a sent event; everything the test waits for afterwards follows
    // from it.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activation);

    // The updater leaves this file behind when it runs, so its presence is the test's sign that it
    // started.
    const QString ran = s->path(QStringLiteral("ran.txt"));
    auto memo = [&] { return controlsOf(*form).Memo1->lines().join(u'|').toStdString(); };
    // A run waits for that file; a stopped update leaves no file to wait for, so it waits for the
    // question instead; either way the memo is printed if 30 s pass.
    if (c.updaterRuns)
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(ran); }, 30000)) << memo();
    else
        ASSERT_TRUE(waitUntil([&] { return !questions.isEmpty(); }, 30000)) << memo();
    // The extra 300 ms let late boxes, questions or a late ran.txt arrive before the counts are
    // checked.
    vexa::test::spin(300);
    EXPECT_EQ(QFileInfo::exists(ran), c.updaterRuns);
    // The announcement's text stays as it was; the check box comes with it.
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.contains(kAnnouncement)) << boxes.join(u'|').toStdString();
    EXPECT_EQ(checkBoxes, QStringList{QStringLiteral("First keep a copy of the tester's EEPROM")});
    // Only a failed dump asks whether to go on, whatever the answer turns out to be.
    EXPECT_EQ(questions.size(), c.dumpFails ? 1 : 0) << questions.join(u'|').toStdString();

    const QString folder = data.path(QStringLiteral("eeprom"));
    const QStringList kept = QDir(folder).entryList(QDir::Files);
    // A failed dump leaves no file, even when the user goes on with the update.
    ASSERT_EQ(kept.size(), c.dumpKept ? 1 : 0) << kept.join(u' ').toStdString();
    // The memo shows "2751K_EEPR|" only when EEPROM requests went to the tester, which must happen
    // exactly when the check box was left on.
    const bool asked = controlsOf(*form).Memo1->lines().join(u'\n').contains(QStringLiteral("2751K_EEPR|"));
    EXPECT_EQ(asked, c.keep) << "EEPROM requests sent";
    if (!c.dumpKept)
        return;
    // Expected name: eight digits, a dash, six digits, then the tester's firmware version 12.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^eeprom-\\d{8}-\\d{6}-firmware12\\.txt$")).match(kept[0]).hasMatch())
        << kept[0].toStdString();
    const QString file = QDir(folder).filePath(kept[0]);
    // Both the copy (0600) and its folder (0700) must be owner-only.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const QStringList lines = QString::fromUtf8(vexa::test::readAll(file)).split(u'\n', Qt::SkipEmptyParts);
    // One header line naming the firmware, then one line per address 0 to 2200, so address N sits
    // on line N+1.
    ASSERT_EQ(lines.size(), 1 + 2201);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("firmware 12")));
    // The emulator's bytes, as the dump's log lines give them.
    for (int address : {0, 17, 1000, 2200})
        EXPECT_EQ(lines[1 + address], QString::asprintf("%d = %5u", address, unsigned(tester.eepromAt(address))));
    // Reached only in the Kept case, since the other cases return early above.
    device.unplug();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EepromBeforeUpdate,
    ::testing::Values(EepromCase{"Kept", true, false, true, true, true},
                      EepromCase{"Skipped", false, false, true, true, false},
                      EepromCase{"FailedAndGoneOn", true, true, true, true, false},
                      EepromCase{"FailedAndStopped", true, true, false, false, false}),
    [](const ::testing::TestParamInfo<EepromCase>& info) { return std::string(info.param.name); });

} // namespace
