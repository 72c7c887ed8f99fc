/*
 * Opens a project's layout and lets one fixed text in the loaded copy be replaced, reporting
 * failures as ReportError values.
 */
#include "ReportProject.h"

namespace vexa::reports {

ReportError ReportProject::Open() {
    ReportError error;
    m_layout = loadTemplate(m_name, &error);
    return error;
}

ReportError ReportProject::setElementText(const QString& elementName, const QString& text) {
    if (!m_layout)
        return {ReportErrorCode::NotOpen, QStringLiteral("report project \"%1\" is not open").arg(m_name)};
    // The change touches only this project's loaded copy; Close drops it and the next Open reloads
    // the layout.
    TemplateElement* e = m_layout->element(elementName);
    if (!e || e->kind != ElementKind::Text)
        return {ReportErrorCode::UnknownBinding,
                QStringLiteral("report \"%1\" has no text element \"%2\"").arg(m_name, elementName)};
    e->text = text;
    return {};
}

} // namespace vexa::reports
