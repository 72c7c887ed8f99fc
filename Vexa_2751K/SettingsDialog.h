#pragma once

// "Settings...": the workshop's details for its report, the report layout, the compression
// warning, the update server, the history database, language and theme, in one dialog. Values
// are checked as the settings reader checks them; a value it would not take is refused with its
// reason and nothing is saved.

#include "settings/Settings.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // CURRENT: the settings in use, saved to SETTINGSPATH; a chosen logo is copied into DATAFOLDER.
    SettingsDialog(vexa::settings::Settings current, QString settingsPath, QString dataFolder,
                   QWidget* parent = nullptr);

    // The settings as the fields give them (not checked).
    vexa::settings::Settings entered() const;
    // Checks, keeps a copy of a newly chosen logo and saves. False, with the reasons shown in
    // lblProblems, when a value is refused or the file cannot be written.
    bool save();
    // What save() wrote.
    const vexa::settings::Settings& saved() const { return m_settings; }

    // Shows DIALOG modally; the tests answer it through setExecHook instead.
    static int execModal(SettingsDialog& dialog);
    static void setExecHook(std::function<int(SettingsDialog&)> hook);

    // Asks for a file to open; replaced by the tests. Empty: cancelled.
    std::function<QString(const QString& caption, const QString& filter)> askOpenFileName;

    // --- controls ---
    QLineEdit* edWorkshopName = nullptr;
    QPlainTextEdit* edWorkshopAddress = nullptr;
    QLineEdit* edWorkshopPhone = nullptr;
    QLineEdit* edWorkshopLogo = nullptr;
    QLabel* imgLogo = nullptr;
    QPushButton* btnChooseLogo = nullptr;
    QPushButton* btnRemoveLogo = nullptr;
    QLineEdit* edTechnician = nullptr;
    QComboBox* cbReportLayout = nullptr;
    QSpinBox* edCompressionWarn = nullptr;
    QLineEdit* edServerAddress = nullptr;
    QLineEdit* edServerFolder = nullptr;
    QLineEdit* edServerUser = nullptr;
    QLineEdit* edServerPassword = nullptr;
    QCheckBox* chkServerTls = nullptr;
    QLineEdit* edCaFile = nullptr;
    QPushButton* btnChooseCaFile = nullptr;
    QLineEdit* edPublicKey = nullptr;
    QLineEdit* edHistoryDatabase = nullptr;
    QComboBox* cbLanguage = nullptr;
    QComboBox* cbTheme = nullptr;
    QLabel* lblProblems = nullptr;
    QPushButton* btnOk = nullptr;

private:
    void chooseLogo();
    void showLogo();
    void chooseCaFile();

    vexa::settings::Settings m_settings;
    QString m_path;
    QString m_dataFolder;
};
