#pragma once

#include <QHash>
#include <QString>

namespace vexa::reports {

// A report project's parameter table: named texts the templates print ("param.Cilindro_1").
class ReportProject {
public:
    explicit ReportProject(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    void SetParam(const QString& param, const QString& value) { m_params.insert(param, value); }
    // An unset parameter reads as empty text.
    QString GetParam(const QString& param) const { return m_params.value(param); }
    bool hasParam(const QString& param) const { return m_params.contains(param); }

private:
    QString m_name;
    QHash<QString, QString> m_params;
};

} // namespace vexa::reports
