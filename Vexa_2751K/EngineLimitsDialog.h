#pragma once

// The workshop's own limits for an engine code: the compression minimum and spread, and for each
// curve the lowest and highest peak and stable level. Kept in the history, so every PC of a
// shared history judges with them; a thin form over the store's limits.

#include "readings/Diagnosis.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class EngineLimitsDialog : public QDialog {
    Q_OBJECT
public:
    using Limits = vexa::measurements::EngineLimits;
    // LOAD reads the limits kept for a (normalised) engine code and hands DONE what it found
    // (nothing: none kept) or why it could not read them; SAVE keeps limits and hands DONE what
    // went wrong in plain words, or nothing. Either answers at once or later (a shared history's
    // server); the dialog waits for it with its event loop turning, and an answer for a dialog
    // already gone is not called.
    using LoadDone = std::function<void(std::optional<Limits> kept, const QString& failed)>;
    using Load = std::function<void(const QString& code, LoadDone done)>;
    using SaveDone = std::function<void(const QString& failed)>;
    using Save = std::function<void(const Limits& limits, SaveDone done)>;
    EngineLimitsDialog(const QString& engineCode, Load load, Save save, QWidget* parent = nullptr);

    // True while the limits are being read or saved.
    bool waiting() const { return m_loading || m_saving; }

    QLineEdit* edCode = nullptr;
    QLineEdit* edMinimum = nullptr;
    QLineEdit* edSpread = nullptr;
    // Per curve (in the catalogue's order): lowest peak, highest peak, lowest and highest stable level.
    QList<std::array<QLineEdit*, 4>> curveFields;
    QLabel* lblProblem = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    void loadCode();
    void loaded(const std::optional<Limits>& kept, const QString& failed);
    void showLimits(const Limits& limits);
    void accept() override;
    void saved(const QString& failed);
    void setWaiting(bool loading, bool saving);

    Load m_load;
    Save m_save;
    int m_loadSerial = 0;      // the latest read asked for: an older answer is dropped
    bool m_loading = false;
    bool m_saving = false;
    bool m_unread = false;     // the limits could not be read: nothing to edit or save
    QPointer<QWidget> m_focus; // where the user was when the dialog began to wait
};
