// The settings dialog (values refused with their reason, good ones saved and read back, the
// logo kept as our own copy) and the workshop report from the main window and the history window.
#include "Form1Controls.h"
#include "Form1Fixture.h"
#include "HistoryForm.h"
#include "SettingsDialog.h"
#include "history/HistoryKeeper.h"
#include "reports/ReportDialogs.h"
#include "reports/ReportSystem.h"
#include "testsupport/ChildProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using vexa::settings::Settings;

namespace vexa::test {
namespace {

// Returns the whole file as UTF-8, or an empty string when it cannot be opened, so a missing file
// compares equal to empty text.
QString readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Gives only the permission bits, st_mode masked with 0777 (0600 for owner read and write), or 0
// when stat fails.
mode_t permissions(const QString& file)
{
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// Each test gets its own temporary folder holding the settings file and the data folder a chosen
// logo is copied into.
struct SettingsDialogTest : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("settings.ini")); }
    QString dataFolder() const { return dir.filePath(QStringLiteral("data")); }
    // Writes BYTES, by default a single "x", to NAME in the temporary folder and returns the full
    // path, for fields that only need an existing file.
    QString file(const QString& name, const QByteArray& bytes = "x")
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
};

// Every case starts from the same file and sets one wrong field beside an acceptable workshop
// name, so the reason shown can only come from that field.
TEST_F(SettingsDialogTest, RefusesWhatTheReaderWouldNotTakeWithTheReason)
{
    const QString before = QStringLiteral("[Vexa_2751K]\nUpdateServerAddress=updates.example\n");
    struct Case {
        const char* name;
        std::function<void(SettingsDialog&)> enter;
        QString reason; // part of the text shown
    };
    // A file named .jpg holding one byte, used for the logo-kind case.
    const QString jpeg = file(QStringLiteral("logo.jpg"));
    const QList<Case> cases = {
        {"server with a path", [](SettingsDialog& d) { d.edServerAddress->setText(QStringLiteral("ftp://host/updates")); },
         QStringLiteral("is not an address")},
        {"bare IPv6 server", [](SettingsDialog& d) { d.edServerAddress->setText(QStringLiteral("fe80::1:21")); },
         QStringLiteral("in brackets")},
        {"public key", [](SettingsDialog& d) { d.edPublicKey->setText(QStringLiteral("not-a-key")); },
         QStringLiteral("not a minisign public key")},
        {"CA file", [this](SettingsDialog& d) { d.edCaFile->setText(dir.filePath(QStringLiteral("none.pem"))); },
         QStringLiteral("does not exist")},
        {"history address", [](SettingsDialog& d) { d.edHistoryDatabase->setText(QStringLiteral("postgresql://")); },
         QStringLiteral("not a PostgreSQL address")},
        {"history folder", [this](SettingsDialog& d) { d.edHistoryDatabase->setText(dir.path()); },
         QStringLiteral("is a folder")},
        {"logo kind", [jpeg](SettingsDialog& d) { d.edWorkshopLogo->setText(jpeg); }, QStringLiteral("PNG or SVG")},
        {"logo missing", [this](SettingsDialog& d) { d.edWorkshopLogo->setText(dir.filePath(QStringLiteral("gone.png"))); },
         QStringLiteral("does not exist")},
    };
    // The settings file is rewritten before every case, so one case's outcome cannot leak into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before.toUtf8());
        f.close();
        // The dialog gets the loaded settings, the file it saves to and the folder a chosen logo
        // is copied into.
        SettingsDialog dialog(vexa::settings::loadSettings(path()), path(), dataFolder());
        dialog.edWorkshopName->setText(QStringLiteral("Talleres Rueda"));
        c.enter(dialog);
        // Shown first so the visibility checks below mean something: a refused OK must leave the
        // dialog open.
        dialog.show();
        dialog.btnOk->click(); // as the user does: the dialog stays open
        EXPECT_FALSE(dialog.result() == QDialog::Accepted);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.lblProblems->isVisible());
        EXPECT_TRUE(dialog.lblProblems->text().contains(c.reason)) << dialog.lblProblems->text().toStdString();
        EXPECT_EQ(readAll(path()), before); // nothing saved, not even the good values
        // No data folder may appear either, so a refused save must not have copied the logo or
        // created the folder first.
        EXPECT_FALSE(QFileInfo::exists(dataFolder()));
        dialog.close();
    }
}

// Fills every field the dialog shows and saves. It then checks the logo copy, the file as the
// settings reader sees it, and a second dialog built from what was read back.
TEST_F(SettingsDialogTest, SavesGoodValuesAndKeepsItsOwnCopyOfTheLogo)
{
    // One colour over the whole image, so a single pixel of the copy identifies it.
    QImage logo(64, 32, QImage::Format_RGB32);
    logo.fill(QColor(20, 160, 90));
    const QString original = dir.filePath(QStringLiteral("chosen.png"));
    ASSERT_TRUE(logo.save(original));
    const QString ca = file(QStringLiteral("ca.pem"), "-----BEGIN CERTIFICATE-----\n");
    // A key built as "Ed" followed by 40 bytes and Base64-encoded, in the form the dialog must
    // accept.
    const QString key = QString::fromLatin1(QByteArray("Ed" + QByteArray(40, '\x07')).toBase64());

    Settings current = vexa::settings::loadSettings(path());
    SettingsDialog dialog(current, path(), dataFolder());
    // Answers the dialog's file question without a window: a filter naming png gets the logo, any
    // other filter the CA file. Both choose buttons below go through it.
    dialog.askOpenFileName = [&](const QString&, const QString& filter) {
        return filter.contains(QLatin1String("png")) ? original : ca;
    };
    dialog.edWorkshopName->setText(QStringLiteral("Talleres Rueda"));
    dialog.edWorkshopAddress->setPlainText(QStringLiteral("Calle Mayor 12\n28013 Madrid"));
    dialog.edWorkshopPhone->setText(QStringLiteral("+34 910 000 111"));
    dialog.btnChooseLogo->click();
    dialog.edTechnician->setText(QStringLiteral("Ana Pérez"));
    dialog.cbReportLayout->setCurrentIndex(dialog.cbReportLayout->findData(QStringLiteral("workshop")));
    dialog.edCompressionWarn->setValue(70);
    dialog.edServerAddress->setText(QStringLiteral("[::1]:2121"));
    dialog.edServerFolder->setText(QStringLiteral("/vexa"));
    dialog.edServerUser->setText(QStringLiteral("workshop"));
    dialog.edServerPassword->setText(QStringLiteral("s3cret;=x"));
    dialog.chkServerTls->setChecked(true);
    dialog.btnChooseCaFile->click();
    dialog.edPublicKey->setText(key);
    dialog.edHistoryDatabase->setText(QStringLiteral("postgresql://vexa@db.local:5433/history"));
    dialog.cbLanguage->setCurrentIndex(dialog.cbLanguage->findData(QStringLiteral("German")));
    dialog.cbTheme->setCurrentIndex(dialog.cbTheme->findData(QStringLiteral("dark")));
    EXPECT_FALSE(dialog.imgLogo->pixmap().isNull()); // the chosen logo is shown
    ASSERT_TRUE(dialog.save()) << dialog.lblProblems->text().toStdString();
    EXPECT_FALSE(dialog.lblProblems->isVisible());

    // The logo is our copy in the data folder, owner-only, and outlives the chosen file.
    const QString kept = dialog.saved().workshopLogo;
    // Compared as absolute paths: the copy must sit directly in the data folder.
    EXPECT_EQ(QFileInfo(kept).absolutePath(), QFileInfo(dataFolder()).absoluteFilePath());
    EXPECT_EQ(permissions(kept), mode_t(0600));
    // Deleting the chosen file shows the saved path does not point at it, because the copy still
    // reads the same colour.
    ASSERT_TRUE(QFile::remove(original));
    EXPECT_EQ(QImage(kept).pixelColor(3, 3), QColor(20, 160, 90));
    // The settings file, which holds the update password, is owner-only as well.
    EXPECT_EQ(permissions(path()), mode_t(0600));

    // Read back by the settings reader as they were entered.
    const Settings s = vexa::settings::loadSettings(path());
    EXPECT_EQ(s.workshopName, QStringLiteral("Talleres Rueda"));
    EXPECT_EQ(s.workshopAddress, QStringLiteral("Calle Mayor 12\n28013 Madrid"));
    EXPECT_EQ(s.workshopPhone, QStringLiteral("+34 910 000 111"));
    EXPECT_EQ(s.workshopLogo, kept);
    EXPECT_EQ(s.technician, QStringLiteral("Ana Pérez"));
    EXPECT_EQ(s.reportLayout, QStringLiteral("workshop"));
    EXPECT_EQ(s.compressionWarnPercent, 70);
    EXPECT_EQ(s.updateServerAddress, QStringLiteral("[::1]:2121"));
    EXPECT_EQ(s.updateSiteDirectory, QStringLiteral("/vexa"));
    EXPECT_EQ(s.updateUserName, QStringLiteral("workshop"));
    EXPECT_EQ(s.updatePassword, QStringLiteral("s3cret;=x"));
    EXPECT_TRUE(s.updateUseTLS);
    EXPECT_EQ(s.updateCAFile, ca);
    EXPECT_EQ(s.updatePublicKey, key);
    EXPECT_EQ(s.historyDatabase, QStringLiteral("postgresql://vexa@db.local:5433/history"));
    EXPECT_EQ(s.language, QStringLiteral("German"));
    EXPECT_EQ(s.theme, QStringLiteral("dark"));
    EXPECT_EQ(s.makerAddressText, current.makerAddressText); // what the dialog does not show is kept

    // Opened again, the dialog shows what was saved; an unchanged logo is not copied again.
    SettingsDialog again(s, path(), dataFolder());
    EXPECT_EQ(again.edWorkshopAddress->toPlainText(), s.workshopAddress);
    EXPECT_EQ(again.cbReportLayout->currentData().toString(), QStringLiteral("workshop"));
    EXPECT_EQ(again.cbLanguage->currentData().toString(), QStringLiteral("German"));
    EXPECT_TRUE(again.save());
    EXPECT_EQ(again.saved().workshopLogo, kept);
}

// An unknown layout falls back to standard and is logged, and an escaped \n in a value is read as
// a real line break.
TEST(SettingsFile, UnknownReportLayoutIsTheStandardOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Vexa_2751K]\nReportLayout=Fancy\nWorkshopAddress=Calle Mayor 12\\n28013 Madrid\n");
    f.close();
    vexa::settings::SettingsReport report;
    const Settings s = vexa::settings::loadSettings(path, &report);
    EXPECT_EQ(s.reportLayout, QStringLiteral("standard"));
    // Exactly one log line names the refused value, which the reader reports in lower case.
    EXPECT_TRUE(report.logLines.filter(QStringLiteral("ReportLayout=fancy")).size() == 1) << report.logLines.join(u'\n').toStdString();
    EXPECT_EQ(s.workshopAddress, QStringLiteral("Calle Mayor 12\n28013 Madrid"));
    // The defaults write no new key: a settings file of earlier versions stays as it was.
    ASSERT_TRUE(vexa::settings::saveSettings(path, Settings{}));
    // Substring checks, so any key beginning with Workshop counts.
    for (const char* key : {"Workshop", "Technician", "ReportLayout"})
        EXPECT_FALSE(readAll(path).contains(QLatin1String(key))) << key;
}

// Form1Fixture plus a settings file that keeps the history in a SQLite file in the test folder, so
// the reading taken below is stored and can be reopened from the history window.
struct WorkshopWindow : Form1Fixture {
    QString db() const { return dir.filePath(QStringLiteral("history.sqlite")); }
    void SetUp() override
    {
        Form1Fixture::SetUp();
        QFile f(dir.filePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The path fills %1; the file is closed when the QFile goes out of scope at the end of
        // SetUp.
        f.write(QStringLiteral("[Vexa_2751K]\nHistoryDatabase=%1\n").arg(db()).toUtf8());
    }
    void TearDown() override
    {
        // The hooks are set through static functions and hold closures over this test's locals, so
        // they are cleared before the next test runs.
        SettingsDialog::setExecHook({});
        vexa::reports::setReportDialogHook({});
        Form1Fixture::TearDown();
    }
    // The texts of a generated page.
    static QString pageText(const vexa::reports::ReportDocument& document)
    {
        // Joins the text of every content item, one per line, so the checks can search the whole
        // page.
        QStringList texts;
        for (const auto& c : document.content)
            texts << c.text;
        return texts.join(u'\n');
    }
};

// Takes a reading and changes the settings from the Tools menu. It then checks the report now
// offered and produced, and finally opens the history window to check its settings button and its
// PDF.
TEST_F(WorkshopWindow, SettingsFromBothWindowsAndTheWorkshopReportOfTheReading)
{
    plugTester();
    startForm();
    ASSERT_TRUE(waitConnected());
    // Waits for the version reply before any command is sent.
    ASSERT_TRUE(waitUntil([this] { return form->model().session().deviceFirmwareVersion() == 12; }));
    // The first option of the radio group is chosen before reading; the chart becoming visible,
    // within 10 s, marks the reading's end.
    form->setRadioGroup1ItemIndex(0);
    controlsOf(*form).btnReaddata->click();
    ASSERT_TRUE(waitUntil([this] { return controlsOf(*form).chart1->isVisibleTo(form.get()); }, 10000));

    // "Settings..." in the Tools menu: the workshop's details, and the workshop report chosen.
    auto* action = form->toolsMenu()->findChild<QAction*>(QStringLiteral("actSettings"));
    ASSERT_TRUE(action);
    int opened = 0;
    // Replaces the dialog's modal run: fills in fields, presses OK as a user would, returns the
    // dialog's result and counts how often it was opened.
    SettingsDialog::setExecHook([&](SettingsDialog& d) {
        ++opened;
        d.edWorkshopName->setText(QStringLiteral("Talleres Rueda"));
        d.edTechnician->setText(QStringLiteral("Ana Pérez"));
        d.cbReportLayout->setCurrentIndex(d.cbReportLayout->findData(QStringLiteral("workshop")));
        d.btnOk->click();
        return d.result();
    });
    action->trigger();
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(form->model().settings().workshopName, QStringLiteral("Talleres Rueda"));
    // Read from the file as well, so the choice was saved and not only kept in memory.
    EXPECT_EQ(vexa::settings::loadSettings(form->model().settingsPath()).reportLayout, QStringLiteral("workshop"));

    // "Report" proposes the workshop report now, with the reading's values and the details.
    QString page;
    bool offered = false;
    // Accepts every report dialog. The options dialog records whether its second layout entry is
    // already selected, and the preview records the layout name followed by the page text.
    vexa::reports::setReportDialogHook([&](QDialog& d) {
        if (auto* options = qobject_cast<vexa::reports::OutputOptionsDialog*>(&d)) {
            offered = options->layoutChoice && options->layoutChoice->currentIndex() == 1;
            return int(QDialog::Accepted);
        }
        if (auto* preview = qobject_cast<vexa::reports::ReportPreviewDialog*>(&d))
            page = preview->document().layout.name + u'\n' + pageText(preview->document());
        return int(QDialog::Accepted);
    });
    controlsOf(*form).btnReport->click();
    EXPECT_TRUE(offered);
    EXPECT_TRUE(page.startsWith(QLatin1String("WorkshopReport"))) << page.toStdString();
    // Both entered details, a heading and a reading value written with a decimal comma must appear
    // on the page.
    for (const char* text : {"Talleres Rueda", "Ana Pérez", "COMPRESSION TEST", "9,8"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << page.toStdString();

    // The history window: its "Settings..." opens the same dialog; its PDF follows the layout.
    form->model().historyKeeper()->waitIdle(10000);
    form->btnHistoryClick();
    auto* history = form->findChild<HistoryForm*>();
    ASSERT_TRUE(history);
    // Exactly one row: only this test's reading is in the history file.
    ASSERT_TRUE(waitUntil([&] { return history->model() && history->model()->rowCount() == 1; }));
    history->selectId(1);
    ASSERT_TRUE(waitUntil([&] { return history->currentTest() != nullptr; }));
    history->btnSettings->click();
    // The same hook answered, so the count shows the history window opened the settings dialog.
    EXPECT_EQ(opened, 2);
    const QString pdf = dir.filePath(QStringLiteral("history.pdf"));
    ASSERT_TRUE(history->savePdf(pdf));
    // pdftotext with "-" writes the PDF's text to standard output, which the helper returns as
    // output.
    const auto out = runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(out.output.contains("Talleres Rueda")) << out.output.constData();
    EXPECT_TRUE(out.output.contains("Cylinder")) << out.output.constData();
}

} // namespace
} // namespace vexa::test
