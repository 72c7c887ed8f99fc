#pragma once

// Changes of state that a sighted user sees in passing (a status line, a finished reading) are
// told to screen readers as well.

class QString;
class QWidget;

namespace vexa::ui {

// TEXT becomes WIDGET's accessible description and is raised to assistive technology as an alert,
// which screen readers speak at once.
void announce(QWidget* widget, const QString& text);

} // namespace vexa::ui
