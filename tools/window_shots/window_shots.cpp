// Pictures of the main window against the in-process tester emulator, for the docs and for a
// look by eye, with the report of each reading; then a compression result with a fault, and a
// curve with the readout under the pointer, in the main window and over its reference in the
// history window: window_shots OUTDIR
#include "HistoryForm.h"
#include "i18n/Language.h"
#include "ui/Theme.h"
#include "Main_2751K.h"
#include "charts/CurveChart.h"
#include "history/HistoryKeeper.h"
#include "history/HistoryStore.h"
#include "tests/Form1Controls.h"
#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "testsupport/TestSupport.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QFile>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QMouseEvent>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The pointer resting over sample K of a curve chart.
void pointAt(vexa::measurements::CurveChart& chart, double k)
{
    const QRectF plot = chart.chart()->plotArea();
    const QPointF at = chart.chart()->mapToPosition(QPointF(k, 0), chart.Series2);
    const QPoint pos = chart.mapFromScene(QPointF(at.x(), plot.top() + plot.height() * 0.45));
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), chart.viewport()->mapToGlobal(QPointF(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart.viewport(), &move);
    vexa::test::spin(100);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // In the desktop's language, as the program starts (LANGUAGE=de window_shots OUT).
    vexa::i18n::installTranslations(
        app, vexa::i18n::desktopLanguageIndex(QProcessEnvironment::systemEnvironment()));
    // THEME=dark: the windows' dark palette.
    vexa::ui::applyTheme(app, vexa::ui::themeFromSetting(qEnvironmentVariable("THEME")));
    vexa::ui::setBoxHook([](const vexa::ui::BoxRequest& r) {
        std::printf("box: %s\n", qPrintable(r.text));
        return true;
    });

    QTemporaryDir dir;
    // A history beside the readings: each verdict is kept, and the curve gets a reference below.
    const QString db = dir.filePath(QStringLiteral("history.sqlite"));
    {
        QFile settings(dir.filePath(QStringLiteral("settings.ini")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write(QStringLiteral("[Vexa_2751K]\nHistoryDatabase=%1\n").arg(db).toUtf8());
    }
    vexa::emulator::TesterPersonality tester;
    vexa::emulator::VirtualDevice device(dir.path().toStdString(), "tester", tester);
    Form1Options options;
    options.backend = vexa::hid::makeSocketBackend(dir.path().toStdString());
    options.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    TForm1 form(std::move(options));
    form.show();
    vexa::test::spin(300);
    form.grab().save(out + "/start.png");

    device.plug();
    vexa::test::waitUntil([&] { return form.model().session().deviceFirmwareVersion() != 9999; });
    form.grab().save(out + "/connected.png");

    const struct {
        int item;
        const char* file;
    } readings[] = {{0, "petrol.png"}, {1, "diesel.png"}, {2, "hp.png"}, {3, "turbo.png"}, {4, "fsi.png"}, {5, "tdi.png"}};
    for (const auto& r : readings) {
        form.btnHomeClick();
        form.setRadioGroup1ItemIndex(r.item);
        form.btnReaddataClick();
        vexa::test::waitUntil([&] { return controlsOf(form).btnReport->isEnabled(); }, 20000);
        vexa::test::spin(200);
        form.grab().save(out + "/" + r.file);
        // The report of this reading, through the hidden "Save to PDF" command (writes test.pdf).
        QFile::remove(QStringLiteral("test.pdf"));
        form.btn3Click();
        QFile::rename(QStringLiteral("test.pdf"), out + "/" + QString::fromLatin1(r.file).replace(".png", ".pdf"));
    }

    // A petrol engine with one weak cylinder: the verdict, its findings and the hint.
    vexa::emulator::TesterOptions weak = tester.options();
    weak.petrol = {123, 118, 121, 68, 125, 120};
    tester.setOptions(weak);
    form.btnHomeClick();
    form.setRadioGroup1ItemIndex(0);
    form.btnReaddataClick();
    vexa::test::waitUntil([&] { return controlsOf(form).btnReport->isEnabled(); }, 20000);
    vexa::test::spin(200);
    form.grab().save(out + "/petrol-fault.png");

    // A known-good common-rail curve for engine AJM, a little lower than the tester's.
    {
        vexa::history::HistoryStore store(vexa::history::StoreLocation::fromSetting(db));
        if (!store.open()) {
            vexa::history::KeptTest good;
            good.takenUtc = QDateTime::currentDateTimeUtc().addDays(-30);
            good.kind = vexa::measurements::TestKind::HighPressure;
            for (int v : tester.curve('A'))
                good.samples.append(qint32(v * 0.93));
            good.vehicle.engineCode = QStringLiteral("AJM");
            good.vehicle.plate = QStringLiteral("reference");
            if (const auto id = store.keep(good))
                store.markReference(*id);
        }
    }
    form.btnHomeClick();
    form.setRadioGroup1ItemIndex(2);
    form.btnReaddataClick();
    vexa::test::waitUntil([&] { return controlsOf(form).btnReport->isEnabled(); }, 20000);
    vexa::test::spin(200);
    pointAt(*controlsOf(form).Chart2, 230);
    form.grab().save(out + "/hp-readout.png");

    form.model().historyKeeper()->waitIdle(10000);
    vexa::test::spin(200);
    form.btnHistoryClick();
    if (auto* history = form.findChild<HistoryForm*>()) {
        vexa::test::spin(300);
        history->lvTests->selectRow(0); // the reading just made
        history->edEngineCode->setText(QStringLiteral("AJM"));
        history->saveDetails();
        vexa::test::spin(300);
        pointAt(*history->Chart2, 120);
        history->grab().save(out + "/history-reference.png");
    }
    // The Tools menu, drawn open above its button as it pops up there: the backup actions.
    if (QMenu* tools = form.toolsMenu()) {
        tools->ensurePolished();
        tools->adjustSize();
        QImage picture = form.grab().toImage();
        QPainter painter(&picture);
        const QPixmap menu = tools->grab();
        // Kept inside the window, as a popup is kept on its screen.
        const QSize size = menu.deviceIndependentSize().toSize();
        painter.drawPixmap(std::min(655, form.width() - size.width()), 450 - size.height(), menu);
        painter.end();
        picture.save(out + "/tools-menu.png");
    }
    return 0;
}
