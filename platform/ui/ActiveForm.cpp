/*
 * Tracks the last program window to become active through an event filter on the whole
 * application. An activation of the form sets a pending flag, which activationStartsCheck reads
 * once and clears.
 */
#include "ActiveForm.h"

#include "boxes/Boxes.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#include <utility>

namespace vexa::ui {

ActiveFormTracker::ActiveFormTracker(QWidget* form) : QObject(form), m_form(form)
{
    qApp->installEventFilter(this);
}

ActiveFormTracker::~ActiveFormTracker() { qApp->removeEventFilter(this); }

bool ActiveFormTracker::activationStartsCheck() { return std::exchange(m_pending, false); }

bool ActiveFormTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
        return false;
    // Plain message boxes do not become the program's active form.
    if (qobject_cast<QMessageBox*>(w) && !programDialogOpen())
        return false;
    // Coming back from another program activates the form while m_activeForm still holds it, so
    // nothing becomes pending.
    if (w == m_form)
        m_pending = m_activeForm != m_form;
    m_activeForm = w;
    return false;
}

} // namespace vexa::ui
