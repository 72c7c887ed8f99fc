#pragma once

// The updater's window. Handlers keep the names of the original program; the image loader and
// the bootloader sequence they drive live in core/.

#include "core/FlashSequence.h"
#include "core/ImageLoader.h"
#include "core/MessageTexts.h"
#include "link/TesterLink.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vexa::ui {
class LogMemo;
class GradientProgressBar;
} // namespace vexa::ui

// Start options of the window (the program's command line, or a test).
struct PrincipalOptions {
    QStringList arguments;  // after the program name; the first is the language word
    QString logFile;        // --log-file: every log line also appended there
    QString imagePath;      // empty: "Vexa2751K.hex" beside the executable
    std::unique_ptr<vexa::hid::Backend> backend; // null: chosen from the environment
    vexa::flash::FlashTimeouts timeouts;
    std::function<void()> onEnd; // after the closing box; null: the application quits
};

class TPrincipal : public QWidget, private vexa::flash::FlashHost {
    Q_OBJECT
public:
    explicit TPrincipal(PrincipalOptions options = {}, QWidget* parent = nullptr);
    ~TPrincipal() override;

    // --- controls ---
    QPlainTextEdit* Memo2 = nullptr;
    vexa::ui::LogMemo* Memo1 = nullptr;
    vexa::ui::GradientProgressBar* pb2 = nullptr;
    // The tester on USB, either mode: one in normal mode is held unused until it leaves.
    vexa::link::TesterLink* Link = nullptr;

    // --- global state of the unit ---
    int LanguageIndex = 0;
    vexa::flash::FirmwareImage Image; // RawImage, DeviceImage, ByteTotal
    vexa::flash::FlashSequence Sequence{*this};
    int ProgressLine = -1;

    void ActualizarTextos();
    void DetectarUSB();
    void HidContDeviceData(const QByteArray& data);
    void Actualizar();

    QString text(vexa::flash::Message message) const { return vexa::flash::messageText(message, LanguageIndex); }
    QStringList memo2Lines() const;
    bool updating() const { return Sequence.running(); }
    bool ended() const { return m_ended; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // FlashHost
    int reportLength() override;
    bool writeReport(const uint8_t* report, size_t length) override;
    void log(const char* line) override;
    void showErasing() override;
    void showSaving() override;
    void showProgress(int percent) override;
    void startReplyTimer(int ms) override;
    void stopReplyTimer() override;
    void flashFinished() override;
    void flashFailed(const std::string& reason) override;

    void addLog(const QString& line);
    void memo2Add(const QString& line);
    void memo2SetLine(int index, const QString& line);
    void updateFailed(const QString& reason);
    // What DetectarUSB does with what the link found.
    void testerOpenFailed(const vexa::hid::HidDevice* device);
    void testerFound();
    void testerLost();

    PrincipalOptions m_options;
    QTimer m_replyTimer;
    bool m_ended = false;
};
