#include "HistoryModel.h"

#include "ServerWatch.h"
#include <QCoreApplication>

namespace vexa::history {

HistoryModel::HistoryModel(HistoryStore* store, QObject* parent) : QAbstractTableModel(parent), m_store(store)
{
    refresh();
}

void HistoryModel::setFilter(const ListFilter& filter)
{
    m_filter = filter;
    refresh();
}

void HistoryModel::refresh()
{
    beginResetModel();
    m_rows.clear();
    m_atEnd = false;
    m_error = {};
    if (m_store && m_store->isOpen()) {
        const ServerWatch watch(*m_store, m_store->answerLimit());
        m_rows = m_store->list(m_filter, kPageSize, std::nullopt, &m_error);
        noteLostConnection(watch.expired());
    }
    m_atEnd = m_rows.size() < kPageSize || m_error;
    endResetModel();
}

int HistoryModel::rowOfId(qint64 id) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return i;
    return -1;
}

int HistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int HistoryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString HistoryModel::vehicleText(const Vehicle& v)
{
    QStringList parts;
    if (!v.plate.isEmpty())
        parts << v.plate;
    if (!v.makeModel.isEmpty())
        parts << v.makeModel;
    return parts.join(QStringLiteral(", "));
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TestSummary& s = m_rows[index.row()];
    if (role == Qt::UserRole)
        return s.id;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case DateColumn:
        return s.takenUtc.isValid() ? s.takenUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                    : tr("unknown date");
    case KindColumn: return s.knownKind ? kindName(s.kind) : tr("unknown test");
    case VehicleColumn: return vehicleText(s.vehicle);
    case CustomerColumn: return s.vehicle.customer;
    case SummaryColumn: return s.summary;
    default: return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const names[ColumnCount] = {
        QT_TRANSLATE_NOOP("HistoryModel", "Date and time"), QT_TRANSLATE_NOOP("HistoryModel", "Kind"),
        QT_TRANSLATE_NOOP("HistoryModel", "Vehicle"), QT_TRANSLATE_NOOP("HistoryModel", "Customer"),
        QT_TRANSLATE_NOOP("HistoryModel", "Summary")};
    return section >= 0 && section < ColumnCount ? QCoreApplication::translate("HistoryModel", names[section]) : QVariant();
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !m_atEnd; }

void HistoryModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || m_atEnd || m_rows.isEmpty())
        return;
    const TestSummary& last = m_rows.last();
    const ServerWatch watch(*m_store, m_store->answerLimit());
    const QList<TestSummary> more =
        m_store->list(m_filter, kPageSize, ListCursor{last.takenMs, last.id}, &m_error);
    noteLostConnection(watch.expired());
    m_atEnd = more.size() < kPageSize || m_error;
    if (more.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + more.size() - 1));
    m_rows.append(more);
    endInsertRows();
}

void HistoryModel::noteLostConnection(bool watchExpired)
{
    if (m_error && (watchExpired || m_store->connectionLost())) {
        m_error.fault = StoreFault::Unreachable;
        m_error.message = QCoreApplication::translate("vexa::history::HistoryStore",
                                                      "the history's database could not be reached.");
        m_error.passing = true;
    }
}

} // namespace vexa::history
