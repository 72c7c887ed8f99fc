#pragma once

// The workshop's own limits for an engine code: the compression minimum and spread, and for each
// curve the lowest and highest peak and stable level. Kept in the history, so every PC of a
// shared history judges with them; a thin form over the store's limits.

#include "readings/Diagnosis.h"

#include <QDialog>

#include <functional>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class EngineLimitsDialog : public QDialog {
    Q_OBJECT
public:
    using Limits = vexa::measurements::EngineLimits;
    // LOAD gives the limits kept for a (normalised) engine code, SAVE keeps them and returns what
    // went wrong in plain words, or nothing.
    EngineLimitsDialog(const QString& engineCode, std::function<std::optional<Limits>(const QString&)> load,
                       std::function<QString(const Limits&)> save, QWidget* parent = nullptr);

    QLineEdit* edCode = nullptr;
    QLineEdit* edMinimum = nullptr;
    QLineEdit* edSpread = nullptr;
    // Per curve (in the catalogue's order): lowest peak, highest peak, lowest and highest stable level.
    QList<std::array<QLineEdit*, 4>> curveFields;
    QLabel* lblProblem = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    void loadCode();
    void accept() override;

    std::function<std::optional<Limits>(const QString&)> m_load;
    std::function<QString(const Limits&)> m_save;
};
