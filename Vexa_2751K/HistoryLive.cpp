// The history window on a shared server follows the other PCs: each keep, edit or remove there
// sends a notification with its commit, and the list is read again at once.
#include "HistoryForm.h"

#include "history/ChangeListener.h"

#include <QTimer>

using namespace vexa::history;

void HistoryForm::listenForChanges()
{
    if (!m_changed) {
        // A burst of saves (a PC keeping several readings) is read once.
        m_changed = new QTimer(this);
        m_changed->setSingleShot(true);
        m_changed->setInterval(kChangeDelayMs);
        connect(m_changed, &QTimer::timeout, this, [this] { testKept(0); });
    }
    // On the window's own connection: a new connection after a fault listens again.
    delete findChild<ChangeListener*>(QString(), Qt::FindDirectChildrenOnly);
    auto* listener = new ChangeListener(this);
    if (listener->listen(*m_store))
        connect(listener, &ChangeListener::changed, m_changed, qOverload<>(&QTimer::start));
    else
        delete listener;
}
