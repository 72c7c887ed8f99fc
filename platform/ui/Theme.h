#pragma once

// The look of the windows on screen: the desktop's (the Theme setting "system" or empty), or a
// light or dark palette chosen with the setting. Reports, PDFs and exported pictures draw their
// own colours and stay light whatever is chosen here.

#include <QPalette>
#include <QString>

class QApplication;

namespace vexa::ui {

enum class Theme { System, Light, Dark };

// "system", "light", "dark" in any letter case; anything else is System.
Theme themeFromSetting(const QString& setting);

// The dark palette of the windows: light text on dark grey, readable selections and links.
QPalette darkPalette();

// Applies THEME to APP's windows (nothing for System).
void applyTheme(QApplication& app, Theme theme);

} // namespace vexa::ui
