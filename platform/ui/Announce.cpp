#include "Announce.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace vexa::ui {

void announce(QWidget* widget, const QString& text)
{
    widget->setAccessibleDescription(text);
    // Nothing listens unless a screen reader (or a test) made accessibility active.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace vexa::ui
