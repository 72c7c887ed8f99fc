/*
 * Maps the Theme setting text to a Theme value and applies it to the application. System leaves
 * style and palette untouched. Light and Dark switch to the Fusion style when it can be created,
 * then set either the style's standard palette or the dark palette built here.
 */
#include "Theme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace vexa::ui {

Theme themeFromSetting(const QString& setting)
{
    // Surrounding blanks and letter case are ignored, so " Dark " gives Dark; an empty setting
    // gives System.
    const QString s = setting.trimmed().toLower();
    if (s == QLatin1String("dark"))
        return Theme::Dark;
    if (s == QLatin1String("light"))
        return Theme::Light;
    return Theme::System;
}

QPalette darkPalette()
{
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230), disabled(127, 127, 127);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(120));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Link, QColor(110, 170, 255));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // Only these three text roles get a grey for the Disabled group; every other role keeps one
    // colour in all groups.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

void applyTheme(QApplication& app, Theme theme)
{
    if (theme == Theme::System)
        return;
    // Fusion draws every control from the palette, so the chosen colours hold on every desktop.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // The standard palette comes from whichever style is current after the switch, which is Fusion
    // when it was created.
    app.setPalette(theme == Theme::Dark ? darkPalette() : QApplication::style()->standardPalette());
}

} // namespace vexa::ui
