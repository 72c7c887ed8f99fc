#pragma once

// A main window wired to an in-process tester emulator on a private socket folder,
// with every modal box answered and recorded.

#include "Main_2751K.h"
#include "tests/Form1Controls.h"
#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "testsupport/TestSupport.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "widgets/GradientProgressBar.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace vexa::test {

struct Form1Fixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<emulator::TesterPersonality> tester;
    std::unique_ptr<emulator::VirtualDevice> device;
    std::unique_ptr<TForm1> form;
    QStringList boxes; // texts of the modal boxes shown, in order

    void SetUp() override
    {
        ui::setBoxHook([this](const ui::BoxRequest& r) {
            boxes.append(r.text);
            return true;
        });
        ui::setBeepHook([] {});
    }
    void TearDown() override
    {
        form.reset();
        device.reset();
        ui::setBoxHook({});
        ui::setBeepHook({});
    }

    void plugTester(emulator::TesterOptions options = {})
    {
        tester = std::make_unique<emulator::TesterPersonality>(options);
        device = std::make_unique<emulator::VirtualDevice>(dir.path().toStdString(), "tester", *tester);
        ASSERT_TRUE(device->plug());
    }
    void startForm(QString logFile = {})
    {
        Form1Options o;
        o.backend = hid::makeSocketBackend(dir.path().toStdString());
        o.logFile = std::move(logFile);
        o.settingsFile = dir.filePath(QStringLiteral("settings.ini")); // never the user's own settings
        form = std::make_unique<TForm1>(std::move(o));
    }
    bool waitConnected()
    {
        return waitUntil([this] { return controlsOf(*form).StatusPanels[0]->text() == QStringLiteral("2751K connected"); });
    }
    // A connected tester, past its version reply, that will not answer the first data request.
    void connectTesterSilentOnFirstRequest()
    {
        emulator::TesterOptions o;
        o.fault = emulator::Fault::NoReply;
        o.faultAt = 1;
        plugTester(o);
        startForm();
        ASSERT_TRUE(waitConnected());
        // Any reply stops Timer1: let the version reply pass first.
        ASSERT_TRUE(waitUntil([this] { return form->model().session().deviceFirmwareVersion() == 12; }));
    }
    // The command characters of an output report the device received (bytes 1..n).
    static QByteArray chars(const std::vector<uint8_t>& report, int n)
    {
        return QByteArray(reinterpret_cast<const char*>(report.data()) + 1, n);
    }
    // Feeds one input report's data bytes to the window as the controller would.
    void feed(const QByteArray& data) { form->HidContDeviceData(nullptr, 0, data); }
    static QByteArray payload(const QString& text)
    {
        QByteArray b = text.toLatin1();
        b.resize(64, '\0');
        return b;
    }
};

// The same with a history of its own (a SQLite file in the test's folder) and the question
// boxes answered as the test says: the history and vehicle window tests.
struct HistoryFixture : Form1Fixture {
    QString db() const { return dir.filePath(QStringLiteral("history.sqlite")); }
    QList<ui::BoxRequest> questions;
    bool answerYes = true; // to every question box

    void SetUp() override
    {
        Form1Fixture::SetUp();
        ui::setBoxHook([this](const ui::BoxRequest& r) {
            if (r.kind == ui::BoxKind::Question) {
                questions.append(r);
                return answerYes;
            }
            boxes.append(r.text);
            return true;
        });
        writeSettings(QStringLiteral("HistoryDatabase=%1\n").arg(db()));
    }
    void writeSettings(const QString& lines)
    {
        QFile f(dir.filePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Vexa_2751K]\n" + lines).toUtf8());
    }
    void start(emulator::TesterOptions o = {})
    {
        plugTester(o);
        startForm();
        ASSERT_TRUE(waitConnected());
        ASSERT_TRUE(waitUntil([this] { return form->model().session().deviceFirmwareVersion() == 12; }));
    }
    // One reading of ITEM through the window, to its chart; false if it did not complete.
    bool read(int item)
    {
        form->btnHomeClick();
        form->setRadioGroup1ItemIndex(item);
        controlsOf(*form).btnReaddata->click();
        QWidget* chart = item < 2 ? static_cast<QWidget*>(controlsOf(*form).chart1) : controlsOf(*form).Chart2;
        return waitUntil([this, chart] { return chart->isVisibleTo(form.get()); }, 10000);
    }
};

} // namespace vexa::test
