#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace vexa::ui {

// Decides whether an activation of the main window makes it the program's active form anew:
// on the first activation and after another window of the program had it, but not when the
// user comes back from another program, nor when a plain message box closes. The program's own
// message dialog (showProgramMessage) is one of the program's windows.
class ActiveFormTracker : public QObject {
    Q_OBJECT
public:
    explicit ActiveFormTracker(QWidget* form);
    ~ActiveFormTracker() override;
    // Consumes the result for the form's latest activation.
    bool activationStartsCheck();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_form;
    QPointer<QWidget> m_activeForm;
    bool m_pending = false;
};

} // namespace vexa::ui
