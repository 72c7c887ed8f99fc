#pragma once

#include "ReportTemplate.h"

#include <QHash>
#include <QString>

#include <optional>

namespace vexa::reports {

// A report project: its layout (loaded afresh each time it is opened) and its parameter table,
// named texts the layout prints ("param.Cilindro_1"). Parameters outlive Close().
class ReportProject {
  public:
    explicit ReportProject(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    void SetParam(const QString& param, const QString& value) { m_params.insert(param, value); }
    // An unset parameter reads as empty text.
    QString GetParam(const QString& param) const { return m_params.value(param); }
    bool hasParam(const QString& param) const { return m_params.contains(param); }

    // Loads the layout of the project's name from the program's resources.
    ReportError Open();
    void Close() { m_layout.reset(); }
    bool isOpen() const { return m_layout.has_value(); }
    // The open layout, or null when closed.
    const ReportTemplate* layout() const { return m_layout ? &*m_layout : nullptr; }
    // Replaces a fixed text of the open layout until it is closed (the title of a variant).
    ReportError setElementText(const QString& elementName, const QString& text);

  private:
    QString m_name;
    QHash<QString, QString> m_params;
    std::optional<ReportTemplate> m_layout;
};

} // namespace vexa::reports
