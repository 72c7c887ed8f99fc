// The updater's window: waits for the tester's bootloader, loads the image and drives the update.
#include "Main.h"

#include "hid/DeviceAccess.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "widgets/GradientProgressBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>

#include <utility>
#include <vector>

using namespace vexa::flash;

namespace {

// Sets the size in pixels, not points, so text keeps the same size on any screen density. On
// systems without Tahoma, the substitutions set in the constructor supply the face.
QFont tahoma(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A chip with a down arrow: new firmware going into the tester.
QIcon makeIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 64, 0), 1.5));
    p.setBrush(QColor(0, 128, 0));
    p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 3, 3);
    p.setBrush(QColor(0, 255, 0));
    p.setPen(Qt::NoPen);
    // Seven points trace the arrow: the tip at (16,25), the shoulders at x 9 and 23 on y 16, and
    // the shaft from x 13 to 19 rising to y 8.
    const QPointF arrow[] = {{16, 25}, {9, 16}, {13, 16}, {13, 8}, {19, 8}, {19, 16}, {23, 16}};
    p.drawPolygon(arrow, 7);
    return QIcon(pixmap);
}

} // namespace

// The build order matters. Memo2 and pb2 must exist before ActualizarTextos writes to them. Memo1
// must exist before anything is logged. Link comes last because it takes m_options.backend, which
// is null from then on.
TPrincipal::TPrincipal(PrincipalOptions options, QWidget* parent) : QWidget(parent), m_options(std::move(options))
{
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(tr("2751K software updater"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(484, 251);
    // This must come before the first tahoma() font is applied, so that the window and every
    // control resolve through it.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    setFont(tahoma(11));
    setWindowIcon(makeIcon());
    // With no primary screen, the window system places the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(8, 8, 465, 185);
    Memo2->setFont(tahoma(15));
    Memo2->setReadOnly(true); // the progress line is rewritten in place: nobody may shift it

    // Outside the client area: the user never sees the log.
    Memo1 = new vexa::ui::LogMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(536, 8, 345, 231);
    Memo1->setFont(tahoma(17));
    Memo1->hide();
    // A log file that cannot be opened only gives a warning; the window still starts.
    if (!m_options.logFile.isEmpty() && !Memo1->openLogFile(m_options.logFile))
        qWarning("cannot open the log file %s", qPrintable(m_options.logFile));

    pb2 = new vexa::ui::GradientProgressBar(this);
    pb2->setObjectName(QStringLiteral("pb2"));
    pb2->setGeometry(8, 199, 465, 42);
    // A default only: ActualizarTextos replaces it with the format of the chosen language.
    pb2->setCaptionFormat(QStringLiteral("Progress...[%d%%]"));
    pb2->setOutlineColor(QColor(255, 251, 240)); // cream
    pb2->setShadowColor(QColor(128, 128, 128));
    pb2->setBackgroundColor(QColor(192, 192, 192));
    pb2->setFillGradient(QColor(0, 128, 0), QColor(0, 255, 0));
    pb2->setBackgroundGradient(QColor(0, 0, 0), QColor(0, 128, 0));
    pb2->setCaptionColor(Qt::blue);
    pb2->setFont(tahoma(15, true));

    // There is one reply timer for all waits. Each startReplyTimer restarts it, and a time-out
    // that comes when no update runs is dropped by Sequence.timeout.
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, [this] { Sequence.timeout(); });
    Sequence.setTimeouts(m_options.timeouts);

    // Appends the two waiting lines in the chosen language and sets the bar caption.
    ActualizarTextos();

    Link = new vexa::link::TesterLink(vexa::link::Mode::Either, std::move(m_options.backend), this);
    // A change that comes while a box is open is handled once the box has closed, never inside it.
    Link->setChangeDeferral([this](std::function<void()> change) { vexa::ui::whenNoBoxOpen(this, std::move(change)); });
    connect(Link, &vexa::link::TesterLink::devicesChanged, this, &TPrincipal::DetectarUSB);
    // A non-empty watchProblem means there is no device monitor; the reason goes to the hidden
    // log.
    if (!Link->watchProblem().isEmpty())
        addLog(QStringLiteral("Sin monitor de dispositivos (") + Link->watchProblem() +
               QStringLiteral("): se mira cada segundo"));
    // Every input report goes straight to the sequence.
    Link->setReportSink([this](const QByteArray& data) { HidContDeviceData(data); });
    connect(Link, &vexa::link::TesterLink::openFailed, this, &TPrincipal::testerOpenFailed);
    connect(Link, &vexa::link::TesterLink::noTester, this, [this] { addLog(QStringLiteral("Esperando dispositivo ....")); });
    connect(Link, &vexa::link::TesterLink::testerFound, this, &TPrincipal::testerFound);
    connect(Link, &vexa::link::TesterLink::stillHeld, this, [this](vexa::hid::HidDevice* device) {
        addLog(QStringLiteral("Ya está conectado ") + device->productName());
    });
    connect(Link, &vexa::link::TesterLink::testerLost, this, &TPrincipal::testerLost);
}

// Ends any pending wait so that no time-out reaches the sequence while the window is torn down.
TPrincipal::~TPrincipal() { m_replyTimer.stop(); }

void TPrincipal::ActualizarTextos()
{
    // With no arguments, the language index is 0.
    LanguageIndex = m_options.arguments.isEmpty() ? 0 : languageIndexFor(m_options.arguments.first());
    memo2Add(text(TextTurnOff));
    memo2Add(text(TextWaiting));
    pb2->setCaptionFormat(progressCaptionFormat(LanguageIndex));
}

void TPrincipal::DetectarUSB()
{
    // Once the update has ended, device changes are ignored, including those arriving while the
    // closing box is open.
    if (m_ended)
        return;
    Link->lookForTester();
}

void TPrincipal::testerOpenFailed(const vexa::hid::HidDevice* d)
{
    // Each device fails once per plug-in: one log line, and one box for a bootloader.
    addLog(QStringLiteral("No se puede abrir ") + d->productName() + QStringLiteral(": ") +
           QString::fromStdString(vexa::hid::describeOpenError(d->openError())));
    // Only a bootloader gets a box, and only when the error is not BadReportLength; every other
    // failure is just logged.
    if (vexa::link::isBootloader(d->info()) && d->openError().kind != vexa::hid::OpenErrorKind::BadReportLength)
        vexa::ui::showInformation(this, QString::fromStdString(vexa::hid::openFailureMessage(
                                            tr("The 2751K tester in bootloader mode").toStdString(), d->openError())));
}

void TPrincipal::testerFound()
{
    // A tester in its normal mode stays held, unused, until it leaves.
    if (!Link->heldInBootloaderMode())
        return;
    // The sync goes out before the image loads. If its reply arrives before start, replyArrived
    // only records it, and start picks it up through waitOver.
    pb2->setPercent(0); // a retry starts its bar afresh
    Sequence.sendSync();
    addLog(QStringLiteral("Conectado"));
    // Clears the lines of an earlier failed attempt. showSaving sets ProgressLine again before any
    // progress is shown.
    Memo2->clear();
    memo2Add(text(TextDeviceConnected));
    Actualizar();
}

void TPrincipal::testerLost()
{
    // There are three cases. If a running update loses its device, it fails through flashFailed.
    // If a finished update loses it, the tester has reset after the final write, which counts as
    // success. Otherwise only a waiting tester is looked for.
    if (Sequence.running()) {
        Sequence.deviceLost();
    } else if (Sequence.updateFinished()) {
        // Set first, so device changes during the box below do nothing.
        m_ended = true;
        addLog(QStringLiteral("Liberado!"));
        memo2Add(text(TextUpdateFinished));
        vexa::ui::showInformation(this, text(TextUpdateFinished));
        if (m_options.onEnd)
            m_options.onEnd();
        else
            QCoreApplication::quit();
        return;
    }
    // A tester that came back while the old one left shows up in the same change: look again
    // at once instead of waiting for a change that may never come.
    if (Link->testerWaiting())
        QTimer::singleShot(0, this, [this] {
            // Skips the search when a tester has been picked up in the meantime.
            if (!Link->device())
                DetectarUSB();
        });
}

void TPrincipal::Actualizar()
{
    addLog(QStringLiteral("Cargando fichero"));
    // With no image path given, the image file name is looked up beside the executable.
    const QString path = m_options.imagePath.isEmpty()
                             ? QString::fromStdString(imagePathIn(QCoreApplication::applicationDirPath().toStdString()))
                             : m_options.imagePath;
    // Kept in a member because Sequence holds a pointer to it for the whole update; a local image
    // would be gone before the first reply.
    Image = loadImageFile(path.toStdString());
    if (!Image.ok()) {
        addLog(QStringLiteral("Fichero rechazado: ") + QString::fromStdString(Image.message));
        updateFailed(tr("the firmware file cannot be used (%1)").arg(QString::fromStdString(Image.message)));
        return;
    }
    addLog(QStringLiteral("Fichero cargado"));
    addLog(QString::fromStdString(totalBytesLine(Image.ByteTotal)));
    Sequence.start(Image);
}

void TPrincipal::HidContDeviceData(const QByteArray& data)
{
    // The sequence reads the reply code from the second byte; a report shorter than two bytes
    // reads as 0xFF.
    Sequence.replyArrived(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
}

QStringList TPrincipal::memo2Lines() const
{
    // Without this check, splitting an empty text would give one empty line instead of none.
    if (Memo2->document()->isEmpty())
        return {};
    return Memo2->toPlainText().split(QLatin1Char('\n'));
}

void TPrincipal::closeEvent(QCloseEvent* event)
{
    // Leaving mid-update would strand a half-written tester; every wait ends by itself soon.
    if (updating()) {
        // Only a running sequence blocks closing; after a failure or a finish, the window closes.
        addLog(QStringLiteral("Actualización en curso: no se cierra"));
        event->ignore();
        return;
    }
    event->accept();
}

void TPrincipal::addLog(const QString& line) { Memo1->add(line); }

void TPrincipal::memo2Add(const QString& line) { Memo2->appendPlainText(line); }

void TPrincipal::memo2SetLine(int index, const QString& line)
{
    // An index of -1, or a block removed by a clear, is invalid and changes nothing.
    const QTextBlock block = Memo2->document()->findBlockByNumber(index);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    // Selects the line to its end and replaces it, so the line keeps its place. For example, 42 %
    // writes TextSaving followed by "42 %".
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(line);
}

void TPrincipal::updateFailed(const QString& reason)
{
    addLog(QStringLiteral("Actualización fallida: ") + reason);
    const QString message = tr("Update failed: %1.").arg(reason);
    memo2Add(message);
    memo2Add(text(TextTurnOff));
    memo2Add(text(TextWaiting));
    // From here on, a late showProgress finds no valid line to overwrite.
    ProgressLine = -1;
    // The box waits for the user; the device events meanwhile must not run inside the sequence.
    QMetaObject::invokeMethod(
        this, [this, message] { vexa::ui::showInformation(this, message + QLatin1Char('\n') + text(TextTurnOff)); },
        Qt::QueuedConnection);
}

// --- the sequence's host ---

int TPrincipal::reportLength() { return Link->outputReportLength(); }

bool TPrincipal::writeReport(const uint8_t* report, size_t length)
{
    // A length of 0 counts as a failed write; sendReport clamps the device's report length to
    // 0–65, so a device reporting 0 makes the update fail as WriteFailed.
    return length > 0 && Link->writeReport(report, length) >= 0;
}

void TPrincipal::log(const char* line) { addLog(QString::fromUtf8(line)); }

void TPrincipal::showErasing() { memo2Add(text(TextErasing)); }

void TPrincipal::showSaving()
{
    memo2Add(text(TextSaving));
    // The index of the line just appended: with four lines, it is 3.
    ProgressLine = Memo2->document()->blockCount() - 1;
}

void TPrincipal::showProgress(int percent)
{
    pb2->setPercent(percent);
    // The same percentage goes to the bar and into the saving line.
    memo2SetLine(ProgressLine, text(TextSaving) + QString::number(percent) + QStringLiteral(" %"));
}

void TPrincipal::startReplyTimer(int ms) { m_replyTimer.start(ms); }

void TPrincipal::stopReplyTimer() { m_replyTimer.stop(); }

// Nothing to do here: success is shown in testerLost, once the reset tester leaves.
void TPrincipal::flashFinished() {}

// The sequence's reasons, in the updater's language.
[[maybe_unused]] static const char* const kSequenceReasons[] = {
    QT_TRANSLATE_NOOP("FlashSequence", "the tester did not answer in time"),
    QT_TRANSLATE_NOOP("FlashSequence", "the connection to the tester was lost during the update"),
};

void TPrincipal::flashFailed(const std::string& reason)
{
    // The sequence's reasons are the English texts listed in kSequenceReasons under the
    // FlashSequence context. A reason with no translation comes back unchanged.
    updateFailed(QCoreApplication::translate("FlashSequence", reason.c_str()));
}
