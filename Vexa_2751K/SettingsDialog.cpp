/*
 * A modal dialog edits a copy of the program's settings in four groups: workshop, reports, update
 * server, and history and program. On OK it validates the input, copies a newly chosen logo into
 * the data folder and writes the settings file, and only then accepts. The constructor fills each
 * control from the copy. entered() reads the controls back into a Settings built on that copy, so
 * fields with no control pass through unchanged. save() is the only writer and updates the copy
 * only when everything succeeded. A static hook can replace exec() in execModal, and
 * askOpenFileName can replace the file pickers.
 */
#include "SettingsDialog.h"

#include "i18n/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using vexa::settings::Settings;

// All arguments are taken by value and moved in. m_dataFolder is where save() copies a newly
// chosen logo.
SettingsDialog::SettingsDialog(Settings current, QString settingsPath, QString dataFolder, QWidget* parent)
    : QDialog(parent), m_settings(std::move(current)), m_path(std::move(settingsPath)),
      m_dataFolder(std::move(dataFolder))
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Settings"));
    // The default picker. Replacing askOpenFileName lets chooseLogo and chooseCaFile run without a
    // real file dialog.
    askOpenFileName = [this](const QString& caption, const QString& filter) {
        return QFileDialog::getOpenFileName(this, caption, QString(), filter);
    };

    // The workshop, as its report shows it.
    auto* workshop = new QGroupBox(tr("Workshop (on the workshop report)"), this);
    auto* workshopForm = new QFormLayout(workshop);
    edWorkshopName = new QLineEdit(m_settings.workshopName, workshop);
    workshopForm->addRow(tr("&Name:"), edWorkshopName);
    edWorkshopAddress = new QPlainTextEdit(m_settings.workshopAddress, workshop);
    // Tab moves focus out of the address box instead of inserting a tab character.
    edWorkshopAddress->setTabChangesFocus(true);
    // Three line-edit heights tall.
    edWorkshopAddress->setFixedHeight(edWorkshopName->sizeHint().height() * 3);
    workshopForm->addRow(tr("A&ddress:"), edWorkshopAddress);
    edWorkshopPhone = new QLineEdit(m_settings.workshopPhone, workshop);
    workshopForm->addRow(tr("&Phone:"), edWorkshopPhone);
    edWorkshopLogo = new QLineEdit(m_settings.workshopLogo, workshop);
    edWorkshopLogo->setPlaceholderText(tr("PNG or SVG file"));
    btnChooseLogo = new QPushButton(tr("Choose..."), workshop);
    btnRemoveLogo = new QPushButton(tr("Remove"), workshop);
    imgLogo = new QLabel(workshop);
    imgLogo->setFixedSize(120, 48);
    imgLogo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(edWorkshopLogo, 1);
    logoRow->addWidget(btnChooseLogo);
    logoRow->addWidget(btnRemoveLogo);
    // The row holds a layout, not a widget, so an explicit label with a buddy is needed for Alt+O
    // to focus the path field.
    auto* logoLabel = new QLabel(tr("L&ogo:"), workshop);
    logoLabel->setBuddy(edWorkshopLogo);
    workshopForm->addRow(logoLabel, logoRow);
    // The preview sits under the logo row, with an empty label.
    workshopForm->addRow(QString(), imgLogo);
    edTechnician = new QLineEdit(m_settings.technician, workshop);
    workshopForm->addRow(tr("&Technician:"), edTechnician);

    auto* reports = new QGroupBox(tr("Reports and verdicts"), this);
    auto* reportsForm = new QFormLayout(reports);
    cbReportLayout = new QComboBox(reports);
    cbReportLayout->addItem(tr("Standard report"), QStringLiteral("standard"));
    cbReportLayout->addItem(tr("Workshop report"), QStringLiteral("workshop"));
    // findData gives -1 for an unknown or empty stored layout; max turns that into index 0, the
    // standard report.
    cbReportLayout->setCurrentIndex(std::max(0, cbReportLayout->findData(m_settings.reportLayout)));
    reportsForm->addRow(tr("Report la&yout:"), cbReportLayout);
    edCompressionWarn = new QSpinBox(reports);
    edCompressionWarn->setRange(0, 100);
    edCompressionWarn->setSuffix(tr(" % of the highest"));
    edCompressionWarn->setValue(m_settings.compressionWarnPercent);
    reportsForm->addRow(tr("Compression warnin&g below:"), edCompressionWarn);

    auto* server = new QGroupBox(tr("Update server"), this);
    auto* serverForm = new QFormLayout(server);
    edServerAddress = new QLineEdit(m_settings.updateServerAddress, server);
    edServerAddress->setPlaceholderText(tr("host or host:port; empty: no update check"));
    serverForm->addRow(tr("&Server:"), edServerAddress);
    edServerFolder = new QLineEdit(m_settings.updateSiteDirectory, server);
    serverForm->addRow(tr("&Folder:"), edServerFolder);
    edServerUser = new QLineEdit(m_settings.updateUserName, server);
    serverForm->addRow(tr("&User:"), edServerUser);
    edServerPassword = new QLineEdit(m_settings.updatePassword, server);
    edServerPassword->setEchoMode(QLineEdit::Password);
    serverForm->addRow(tr("Pass&word:"), edServerPassword);
    chkServerTls = new QCheckBox(tr("Use T&LS (certificate checked)"), server);
    chkServerTls->setChecked(m_settings.updateUseTLS);
    serverForm->addRow(QString(), chkServerTls);
    edCaFile = new QLineEdit(m_settings.updateCAFile, server);
    edCaFile->setPlaceholderText(tr("empty: the system's certificates"));
    btnChooseCaFile = new QPushButton(tr("Choose..."), server);
    auto* caRow = new QHBoxLayout;
    caRow->addWidget(edCaFile, 1);
    caRow->addWidget(btnChooseCaFile);
    auto* caLabel = new QLabel(tr("&CA file:"), server);
    caLabel->setBuddy(edCaFile);
    serverForm->addRow(caLabel, caRow);
    edPublicKey = new QLineEdit(m_settings.updatePublicKey, server);
    edPublicKey->setPlaceholderText(tr("the base64 line of the minisign .pub file"));
    serverForm->addRow(tr("Public &key:"), edPublicKey);

    auto* program = new QGroupBox(tr("History and program"), this);
    auto* programForm = new QFormLayout(program);
    edHistoryDatabase = new QLineEdit(m_settings.historyDatabase, program);
    edHistoryDatabase->setPlaceholderText(tr("empty: the history file in the user's data folder; "
                                             "or postgresql://user@host/database"));
    programForm->addRow(tr("&History database:"), edHistoryDatabase);
    cbLanguage = new QComboBox(program);
    cbLanguage->addItem(tr("The desktop's language"), QString());
    // One entry per known language after the desktop entry, named in its own language with the
    // first letter capitalised. The item data is the language's word, which entered() stores.
    for (const auto& language : vexa::i18n::kLanguages) {
        QString name = QLocale(QLatin1String(language.code)).nativeLanguageName();
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        cbLanguage->addItem(name, QLatin1String(language.word));
    }
    const int languageIndex = vexa::i18n::indexForSetting(m_settings.language);
    // indexForSetting counts languages from 0, while the combo has the desktop entry at 0, hence
    // the +1. A negative index, as for an unrecognised setting, selects the desktop entry.
    cbLanguage->setCurrentIndex(languageIndex < 0 ? 0 : languageIndex + 1);
    programForm->addRow(tr("L&anguage:"), cbLanguage);
    cbTheme = new QComboBox(program);
    cbTheme->addItem(tr("The desktop's"), QStringLiteral("system"));
    cbTheme->addItem(tr("Light"), QStringLiteral("light"));
    cbTheme->addItem(tr("Dark"), QStringLiteral("dark"));
    // An empty stored theme is shown as the desktop's theme; an unknown one falls back to index 0
    // as well.
    cbTheme->setCurrentIndex(std::max(0, cbTheme->findData(m_settings.theme.isEmpty() ? QStringLiteral("system")
                                                                                     : m_settings.theme)));
    programForm->addRow(tr("Th&eme:"), cbTheme);
    auto* later = new QLabel(tr("Language, theme, update server and history database take effect at the next start."),
                             program);
    later->setWordWrap(true);
    programForm->addRow(later);

    lblProblems = new QLabel(this);
    lblProblems->setObjectName(QStringLiteral("lblProblems"));
    lblProblems->setWordWrap(true);
    // Hidden until save() has problems to report.
    lblProblems->setStyleSheet(QStringLiteral("color: #b00000"));
    lblProblems->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOk = buttons->button(QDialogButtonBox::Ok);

    auto* columns = new QGridLayout;
    columns->addWidget(workshop, 0, 0);
    columns->addWidget(reports, 1, 0);
    columns->addWidget(server, 0, 1);
    columns->addWidget(program, 1, 1);
    columns->setRowStretch(2, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(columns, 1);
    all->addWidget(lblProblems);
    all->addWidget(buttons);

    connect(btnChooseLogo, &QPushButton::clicked, this, &SettingsDialog::chooseLogo);
    connect(btnRemoveLogo, &QPushButton::clicked, this, [this] { edWorkshopLogo->clear(); });
    connect(edWorkshopLogo, &QLineEdit::textChanged, this, &SettingsDialog::showLogo);
    connect(btnChooseCaFile, &QPushButton::clicked, this, &SettingsDialog::chooseCaFile);
    // OK closes the dialog only when save() succeeds; otherwise it stays open with the problems
    // shown.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Called once here because setting the initial text in the constructor emits no textChanged to
    // the connection made above.
    showLogo();
}

namespace {
// A function-local static shared by every dialog. It stays empty, so exec() is used, until
// setExecHook sets it.
std::function<int(SettingsDialog&)>& execHook()
{
    static std::function<int(SettingsDialog&)> hook;
    return hook;
}
} // namespace

int SettingsDialog::execModal(SettingsDialog& dialog)
{
    // When a hook is set, it replaces exec() entirely and its return value is taken as the dialog
    // result.
    return execHook() ? execHook()(dialog) : dialog.exec();
}

void SettingsDialog::setExecHook(std::function<int(SettingsDialog&)> hook)
{
    execHook() = std::move(hook);
}

Settings SettingsDialog::entered() const
{
    // Starting from the kept copy preserves settings the dialog has no control for. Every text is
    // trimmed except the password, which is kept exactly as typed.
    Settings s = m_settings;
    s.workshopName = edWorkshopName->text().trimmed();
    s.workshopAddress = edWorkshopAddress->toPlainText().trimmed();
    s.workshopPhone = edWorkshopPhone->text().trimmed();
    s.workshopLogo = edWorkshopLogo->text().trimmed();
    s.technician = edTechnician->text().trimmed();
    s.reportLayout = cbReportLayout->currentData().toString();
    s.compressionWarnPercent = edCompressionWarn->value();
    s.updateServerAddress = edServerAddress->text().trimmed();
    s.updateSiteDirectory = edServerFolder->text().trimmed();
    s.updateUserName = edServerUser->text().trimmed();
    s.updatePassword = edServerPassword->text();
    s.updateUseTLS = chkServerTls->isChecked();
    s.updateCAFile = edCaFile->text().trimmed();
    s.updatePublicKey = edPublicKey->text().trimmed();
    s.historyDatabase = edHistoryDatabase->text().trimmed();
    s.language = cbLanguage->currentData().toString();
    // The file keeps no theme until one is chosen, as before.
    const QString theme = cbTheme->currentData().toString();
    // Worked cases: nothing stored and "system" chosen stores an empty string. "light" stored and
    // "system" chosen stores "system". Any explicit choice is stored as is.
    s.theme = (theme == QLatin1String("system") && m_settings.theme.isEmpty()) ? QString() : theme;
    return s;
}

bool SettingsDialog::save()
{
    // Order: validate, then copy the logo, then write the file. Each step runs only when no
    // problem has been found so far.
    Settings s = entered();
    QStringList problems = vexa::settings::settingsProblems(s);
    // A logo chosen now is kept as our own copy: the original may move or vanish.
    if (problems.isEmpty() && !s.workshopLogo.isEmpty() && s.workshopLogo != m_settings.workshopLogo) {
        QString error;
        const QString kept = vexa::settings::keepWorkshopLogo(s.workshopLogo, m_dataFolder, &error);
        if (kept.isEmpty())
            problems << error;
        // On failure the empty result is assigned, but the recorded problem stops the save that
        // follows.
        s.workshopLogo = kept;
    }
    if (problems.isEmpty() && !vexa::settings::saveSettings(m_path, s))
        problems << tr("The settings could not be saved to \"%1\".").arg(m_path);
    // One problem per line. The label is hidden again when there are none, which clears messages
    // from an earlier attempt.
    lblProblems->setText(problems.join(u'\n'));
    lblProblems->setVisible(!problems.isEmpty());
    if (!problems.isEmpty())
        return false;
    // The saved settings become the new baseline. The path field now shows the kept copy, and its
    // textChanged refreshes the preview.
    m_settings = s;
    edWorkshopLogo->setText(s.workshopLogo);
    return true;
}

void SettingsDialog::chooseLogo()
{
    const QString file = askOpenFileName(tr("Choose the workshop's logo"), tr("Pictures (*.png *.svg)"));
    if (!file.isEmpty())
        edWorkshopLogo->setText(file);
}

void SettingsDialog::showLogo()
{
    // An SVG is given a render size of twice the label's, keeping its aspect, so it rasterises
    // sharply before being scaled down. For the 120x48 label, it fits within 240x96.
    QImageReader reader(edWorkshopLogo->text().trimmed());
    if (reader.format() == "svg")
        reader.setScaledSize(reader.size().scaled(imgLogo->size() * 2, Qt::KeepAspectRatio));
    // An empty path, or a file that cannot be read, gives a null image, and the preview is
    // cleared.
    const QImage image = edWorkshopLogo->text().trimmed().isEmpty() ? QImage() : reader.read();
    imgLogo->setPixmap(image.isNull() ? QPixmap()
                                      : QPixmap::fromImage(image.scaled(imgLogo->size(), Qt::KeepAspectRatio,
                                                                        Qt::SmoothTransformation)));
}

void SettingsDialog::chooseCaFile()
{
    // The filter also offers all files, for certificate bundles with other extensions.
    const QString file = askOpenFileName(tr("Choose the CA certificates"), tr("Certificates (*.pem *.crt);;All files (*)"));
    if (!file.isEmpty())
        edCaFile->setText(file);
}
