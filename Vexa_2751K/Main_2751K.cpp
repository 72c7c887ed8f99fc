// The workstation's main window: controls, the tester link and the EEPROM dump.
#include "Main_2751K.h"
#include "VehicleStrip.h"

#include "ui/Announce.h"

#include "hid/DeviceAccess.h"
#include "readings/Readings.h"
#include "tester/Protocol.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "widgets/GradientProgressBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        bool visible = true, bool enabled = true)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setVisible(visible);
    b->setEnabled(enabled);
    return b;
}

} // namespace

static void initResources() { Q_INIT_RESOURCE(workstation); }

TForm1::TForm1(Form1Options options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options))
{
    initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Vexa 2751K pressure tester"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    PanelScroll = new QScrollArea(this);
    PanelScroll->setObjectName(QStringLiteral("PanelScroll"));
    PanelScroll->setFrameShape(QFrame::NoFrame);
    // Lays the view out again without the frame at once: the panel sits at the window's corner
    // even before the window is first shown.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(PanelScroll, &relayout);
    // Not a stop of its own on the way through the controls: Tab goes as it always went, and the
    // area scrolls to the control that takes the focus.
    PanelScroll->setFocusPolicy(Qt::NoFocus);
    Panel = new QWidget;
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFixedSize(kPanelSize);
    PanelScroll->setWidget(Panel);
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(PanelScroll);
    // The control that takes the focus comes into view whole (as much as the view holds). After
    // the area's own scrolling, which follows a chart's inner focus point to its corner only.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !Panel->isAncestorOf(now))
            return;
        QTimer::singleShot(0, now, [this, now] {
            // Left alone when in view; else the nearest place that shows it whole, or its middle.
            const auto bring = [](QScrollBar* bar, int start, int length, int view) {
                int value = bar->value();
                if (length > view)
                    value = start + (length - view) / 2;
                else if (start < value)
                    value = start;
                else if (start + length > value + view)
                    value = start + length - view;
                bar->setValue(value);
            };
            const QRect r(now->mapTo(Panel, QPoint(0, 0)), now->size());
            const QSize view = PanelScroll->viewport()->size();
            bring(PanelScroll->horizontalScrollBar(), r.x(), r.width(), view.width());
            bring(PanelScroll->verticalScrollBar(), r.y(), r.height(), view.height());
        });
    });
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setWindowIcon(QIcon(QStringLiteral(":/images/Vexa_2751K.png")));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        fitToScreen(screen->availableSize());
        move(screen->availableGeometry().center() - rect().center());
    } else {
        fitToScreen(kPanelSize);
    }

    imgUsb = new QLabel(Panel);
    imgUsb->setObjectName(QStringLiteral("imgUsb"));
    imgUsb->move(8, 8);

    auto* RadioGroup1 = new QGroupBox(tr("Select function"), Panel);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(8, 48, 185, 153);
    RadioGroup1Items = new QButtonGroup(this);
    RadioGroup1Items->setObjectName(QStringLiteral("RadioGroup1Items"));
    auto* radioLayout = new QVBoxLayout(RadioGroup1);
    for (const vexa::measurements::ReadingChoice& choice : vexa::measurements::readingChoices()) {
        auto* r = new QRadioButton(vexa::measurements::catalogueText(choice.caption), RadioGroup1);
        radioLayout->addWidget(r);
        RadioGroup1Items->addButton(r, vexa::measurements::readingItem(choice.kind));
    }
    RadioGroup1Items->button(0)->setChecked(true);

    auto* Image1 = new QLabel(Panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(281, 159, 464, 127);
    Image1->setAlignment(Qt::AlignCenter);
    // The logo comes at the label's size and at twice it (maker_logo@2x.png, which the icon
    // picks on high-density screens): nothing to scale on an ordinary screen.
    Image1->setPixmap(QIcon(QStringLiteral(":/images/maker_logo.png")).pixmap(Image1->size(), devicePixelRatioF()));

    btnHome = makeButton(Panel, "btnHome", tr("H&ome"), {176, 448, 121, 25});
    btnReaddata = makeButton(Panel, "btnReaddata", tr("&Read data"), {347, 448, 121, 25}, true, false);
    btnReport = makeButton(Panel, "btnReport", tr("Re&port"), {518, 448, 121, 25}, true, false);
    auto* btn1 = makeButton(Panel, "btn1", QStringLiteral("Gráfico"), {8, 220, 75, 25}, false, false);
    auto* btn3 = makeButton(Panel, "btn3", tr("Save to PDF"), {8, 250, 75, 25}, false, false);
    auto* btn2 = makeButton(Panel, "btn2", QStringLiteral("Conectar FTP"), {8, 280, 75, 25}, false);
    auto* btn4 = makeButton(Panel, "btn4", QStringLiteral("Desonectar FTP"), {8, 310, 75, 25}, false);
    auto* btn5 = makeButton(Panel, "btn5", QStringLiteral("Directorio Actual"), {8, 340, 75, 25}, false);
    auto* btn6 = makeButton(Panel, "btn6", QStringLiteral("Descargar fichero"), {8, 370, 75, 25}, false);
    auto* btnEEPROM = makeButton(Panel, "btnEEPROM", tr("Read EEPROM"), {681, 448, 97, 25}, false);

    auto* StatusBar = new QStatusBar(Panel);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setGeometry(0, Panel->height() - 19, Panel->width(), 19);
    // Panels side by side at fixed places, 675 and 150 wide: the bar's own layout would squeeze
    // them into its width and let panel 1 overlap panel 0.
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        StatusPanels[i] = new QLabel(StatusBar);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanels[i]->setGeometry(i == 0 ? 0 : 675, 0, i == 0 ? 675 : 150, StatusBar->height());
    }

    Memo1 = new vexa::ui::LogMemo(Panel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(376, 8, 402, 337);
    Memo1->setInitialLines({QStringLiteral("Memo1")});
    Memo1->hide();
    if (!m_options.logFile.isEmpty() && !Memo1->openLogFile(m_options.logFile))
        qWarning("cannot open the log file %s", qPrintable(m_options.logFile));

    pb1 = new vexa::ui::GradientProgressBar(Panel);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setGeometry(49, 408, 704, 25);
    pb1->setCaptionFormat(tr("Progress...[%d%%]"));
    pb1->setFillGradient(Qt::green, Qt::yellow);
    pb1->setBackgroundGradient(Qt::black, Qt::green);
    pb1->hide();

    vexa::model::ModelOptions modelOptions;
    modelOptions.settingsFile = m_options.settingsFile;
    modelOptions.backend = std::move(m_options.backend);
    // Only the program itself leaves a settings file for the user to fill in and keeps a history
    // in the user's data folder; windows made by other hosts (the test programs) do neither.
    modelOptions.isProgram = QCoreApplication::applicationName() == QLatin1String("Vexa_2751K");
    m_model = new vexa::model::WorkstationModel(std::move(modelOptions), *this, this);

    FormCreate();
    setupMeasurements();
    setupReports();
    setupUpdate();
    setupHistory();
    setupWorkshop();
    setupVehicle();

    vexa::link::TesterLink& link = m_model->link();
    // A change that comes while a box is open is handled once the box has closed, never inside it.
    link.setChangeDeferral([this](std::function<void()> change) { vexa::ui::whenNoBoxOpen(this, std::move(change)); });
    connect(&link, &vexa::link::TesterLink::devicesChanged, this, &TForm1::DetectarUsb);
    connect(&link, &vexa::link::TesterLink::testerFound, this, &TForm1::testerFound);
    connect(&link, &vexa::link::TesterLink::noTester, this, &TForm1::noTester);
    connect(&link, &vexa::link::TesterLink::stillHeld, this, [this](vexa::hid::HidDevice* device) {
        addLog(QStringLiteral("Ya está conectado ") + device->productName());
    });
    connect(&link, &vexa::link::TesterLink::testerLost, this, &TForm1::testerLost);
    if (!link.watchProblem().isEmpty())
        addLog(QStringLiteral("No device monitor (") + link.watchProblem() +
               QStringLiteral("): looking for the tester every second"));

    connect(btnHome, &QPushButton::clicked, this, &TForm1::btnHomeClick);
    connect(btnReaddata, &QPushButton::clicked, this, &TForm1::btnReaddataClick);
    connect(btnReport, &QPushButton::clicked, this, &TForm1::btnReportClick);
    connect(btnEEPROM, &QPushButton::clicked, this, &TForm1::btnEEPROMClick);
    connect(btn1, &QPushButton::clicked, this, &TForm1::btn1Click);
    connect(btn2, &QPushButton::clicked, this, &TForm1::btn2Click);
    connect(btn3, &QPushButton::clicked, this, &TForm1::btn3Click);
    connect(btn4, &QPushButton::clicked, this, &TForm1::btn4Click);
    connect(btn5, &QPushButton::clicked, this, &TForm1::btn5Click);
    connect(btn6, &QPushButton::clicked, this, &TForm1::btn6Click);

    // The controls that the later chart set-up added must stay below the buttons and bar.
    pb1->raise();
    setupKeyboard();
}

QSize TForm1::windowSizeFor(const QSize& available) const
{
    // Less the title bar, which the screen's available part still has to hold.
    const QSize room = available - QSize(0, 30);
    if (kPanelSize.width() <= room.width() && kPanelSize.height() <= room.height())
        return kPanelSize;
    // A scroll bar takes its width off the view: the window grows by it where the screen allows,
    // so that a panel too tall only scrolls up and down.
    const int bar = PanelScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, PanelScroll);
    QSize wanted = kPanelSize;
    if (kPanelSize.height() > room.height())
        wanted.rwidth() += bar;
    if (kPanelSize.width() > room.width())
        wanted.rheight() += bar;
    return wanted.boundedTo(room);
}

void TForm1::fitToScreen(const QSize& available)
{
    const QSize size = windowSizeFor(available);
    if (size == kPanelSize) {
        setFixedSize(kPanelSize);
        return;
    }
    // Smaller than the panel: the user may still make it larger, up to the whole panel.
    const int bar = PanelScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, PanelScroll);
    setMinimumSize(QSize(200, 150).boundedTo(size));
    setMaximumSize(kPanelSize + QSize(bar, bar));
    resize(size);
}

void TForm1::setupKeyboard()
{
    // Each shortcut does what its button does, and only when the button could be pressed.
    const std::pair<QPushButton*, QKeySequence> keys[] = {
        {btnReaddata, QKeySequence(Qt::Key_F5)},
        {btnReport, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {btnHome, QKeySequence(Qt::ALT | Qt::Key_Home)},
    };
    for (const auto& [button, key] : keys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, button, [button = button] {
            if (button->isEnabled() && button->isVisible())
                button->click();
        });
    }
    btnReaddata->setToolTip(tr("Read the selected test from the tester (F5)"));
    btnReport->setToolTip(tr("Preview, print or save the report (Ctrl+P)"));
    btnHome->setToolTip(tr("Back to the start view (Alt+Home)"));
    // Names for screen readers where a control shows no words of its own.
    imgUsb->setAccessibleName(tr("Tester connection"));
    findChild<QLabel*>(QStringLiteral("Image1"))->setAccessibleName(QStringLiteral("Vexa"));
    StatusPanels[0]->setAccessibleName(tr("Tester state"));
    StatusPanels[1]->setAccessibleName(tr("Program version"));
    // Tab goes as the work goes: the test, then reading, the report, back home, the history.
    QWidget* order[] = {RadioGroup1Items->buttons().last(), btnReaddata, btnReport, btnHome, findChild<QPushButton*>(QStringLiteral("btnHistory"))};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        if (order[i] && order[i + 1])
            setTabOrder(order[i], order[i + 1]);
    }
    if (QAbstractButton* first = RadioGroup1Items->checkedButton())
        first->setFocus();
}

TForm1::~TForm1()
{
    // The vehicle strip is a view over the model's current vehicle: it stops listening first, so
    // that the focus leaving its plate field as the window closes never reaches a vehicle gone.
    if (pnlVehicle)
        pnlVehicle->detach();
    // The model's parts (update, history, session) may still report while they end: the
    // controls they report to are still there.
    delete m_model;
}

void TForm1::FormCreate()
{
    // The grey logo until a tester is found.
    loadUsbLogo("USB_Logo_BN");
    // Version text with a point; every later number uses a comma (see measurements).
    StatusPanels[1]->setText(tr("Version %1").arg(ProgramVersion / 100.0, 1, 'f', 2));
}

void TForm1::loadUsbLogo(const char* name)
{
    // Resource names match without regard to case.
    const QDir dir(QStringLiteral(":/images"));
    QPixmap logo;
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (QFileInfo(entry).completeBaseName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            logo.load(dir.filePath(entry));
            break;
        }
    }
    imgUsb->setPixmap(logo);
    imgUsb->resize(logo.size());
}

int TForm1::RadioGroup1ItemIndex() const { return RadioGroup1Items->checkedId(); }

void TForm1::setRadioGroup1ItemIndex(int index)
{
    if (QAbstractButton* b = RadioGroup1Items->button(index))
        b->setChecked(true);
}

void TForm1::addLog(const QString& line) { Memo1->add(line); }

void TForm1::DetectarUsb()
{
    std::vector<const vexa::hid::HidDevice*> openFailures;
    const auto collect = connect(&m_model->link(), &vexa::link::TesterLink::openFailed, this,
                                 [&openFailures](const vexa::hid::HidDevice* d) { openFailures.push_back(d); });
    m_model->link().lookForTester();
    disconnect(collect);
    reportOpenFailures(openFailures);
}

void TForm1::testerFound()
{
    showState(tr("2751K connected"));
    loadUsbLogo("USB_Logo");
    btnReaddata->setEnabled(true);
    Memo1->clearLog();
    addLog(QStringLiteral("Vexa tester detected ..."));
    m_model->session().queryVersion();
}

void TForm1::noTester(const vexa::link::Presence& presence)
{
    addLog(QStringLiteral("Waiting for device ...."));
    showState(tr("Waiting for device ...."));
    btnReaddata->setEnabled(false);
    // Say what is there instead: a bootloader (the updater's) or a tester that cannot be opened.
    m_bootloaderPresent = presence.bootloader;
    if (presence.bootloader) {
        showState(tr("2751K in bootloader mode (left to the updater)"));
        addLog(QStringLiteral("A 2751K in bootloader mode is present: left to the updater"));
        offerRecovery();
    } else {
        m_recoveryOffered = false; // the next bootloader plugged in is offered again
        if (presence.unopenable)
            showState(tr("2751K found but cannot be opened"));
    }
}

void TForm1::showState(const QString& text)
{
    StatusPanels[0]->setText(text);
    vexa::ui::announce(StatusPanels[0], text);
}

void TForm1::testerLost()
{
    addLog(QStringLiteral("Liberado!"));
    showState(tr("Waiting for device ...."));
    loadUsbLogo("USB_Logo_BN");
    btnReaddata->setEnabled(false);
}

void TForm1::reportOpenFailures(const std::vector<const vexa::hid::HidDevice*>& failures)
{
    // Each device fails once per plug-in (it is not tried again until it comes back), so each
    // gets one log line and at most one box.
    for (const vexa::hid::HidDevice* d : failures) {
        const vexa::hid::OpenError& error = d->openError();
        addLog(QStringLiteral("2751K cannot be opened: ") + QString::fromStdString(vexa::hid::describeOpenError(error)));
        if (error.kind == vexa::hid::OpenErrorKind::BadReportLength)
            continue; // not a tester we take: the log says why
        vexa::ui::showInformation(
            this, QString::fromStdString(vexa::hid::openFailureMessage(tr("The 2751K tester").toStdString(), error)));
    }
}

void TForm1::SendCommand() { m_model->session().SendCommand(); }

void TForm1::HidContDeviceData(vexa::hid::HidDevice*, quint8, const QByteArray& data)
{
    m_model->session().reportArrived(data);
}

void TForm1::updateDue() { LaunchVexaFlash(); }

// A reply whose numeric field did not convert: the user is told, nothing stays stuck.
void TForm1::replyUnreadable(const QString&)
{
    vexa::ui::showInformation(this, tr("The tester sent a reply that could not be read.\r\n"
                                       "Please try again."));
    // Nothing stays stuck: reading can start again if a tester is there.
    btnReaddata->setEnabled(m_model->testerHeld());
}

void TForm1::Timer1Timer() { m_model->session().Timer1Timer(); }

void TForm1::noReply()
{
    vexa::ui::showInformation(this, tr("No data has been received!\r\nSelect USB>PC function in 2751K"));
    btnReaddata->setEnabled(true);
}

void TForm1::Timer2Timer() { m_model->session().Timer2Timer(); }

void TForm1::versionMissing() { LaunchVexaFlash(); }

void TForm1::btnHomeClick()
{
    btnReaddata->setEnabled(m_model->testerHeld());
    btnReport->setEnabled(false);
    hideCharts();
}

void TForm1::btnEEPROMClick() { m_model->session().readEeprom(); }

void TForm1::eepromRead(const QStringList&) {} // its lines are in the log already

void TForm1::closeEvent(QCloseEvent* event)
{
    // FormCloseQuery never refuses.
    FormClose();
    event->accept();
    // Qt ends the program on "last window closed" with a posted quit event, and drops posted quit
    // events whenever an event loop starts before it is handled: a box, or the update code waiting
    // for its logout, run from work queued just before the close. The close was then lost, and
    // only a second request ended the program. Ending here cannot be undone that way: every event
    // loop, running or started later, returns at once.
    if (m_options.endsProgram)
        QCoreApplication::exit(0);
}

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}
