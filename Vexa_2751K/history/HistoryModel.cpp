/*
 * Shows kept tests as a table whose rows arrive a page at a time. Both constructors end in
 * refresh(); the store constructor wraps readPage in a PageReader that answers at once. refresh()
 * asks for the first page, and fetchMore() asks for the page after the last row's (takenMs, id).
 * An answer is dropped when m_asked has moved on since it was asked for. firstPage resets the
 * model and nextPage appends; m_reading and m_atEnd decide canFetchMore.
 */
#include "HistoryModel.h"

#include "ServerWatch.h"
#include <QCoreApplication>

namespace vexa::history {

void noteLostConnection(const HistoryStore& store, bool watchExpired, StoreError& error)
{
    // Only an existing error is rewritten: a read that succeeded stays a success even when the
    // watch ran out.
    if (error && (watchExpired || store.connectionLost())) {
        error.fault = StoreFault::Unreachable;
        error.message = QCoreApplication::translate("vexa::history::HistoryStore",
                                                    "the history's database could not be reached.");
        error.passing = true;
    }
}

ListPage HistoryModel::readPage(HistoryStore& store, const ListFilter& filter, const std::optional<ListCursor>& cursor)
{
    ListPage page;
    // A closed store gives an empty page with no error.
    if (!store.isOpen())
        return page;
    // The watch starts before the query and is checked after it, so expired() covers the list call
    // only.
    const ServerWatch watch(store, store.answerLimit());
    page.rows = store.list(filter, kPageSize, cursor, &page.error);
    noteLostConnection(store, watch.expired(), page.error);
    return page;
}

HistoryModel::HistoryModel(HistoryStore* store, QObject* parent)
    : HistoryModel(store ? PageReader([store](const ListFilter& filter, const std::optional<ListCursor>& cursor,
                                              std::function<void(ListPage)> done) {
          done(readPage(*store, filter, cursor));
      })
                         : PageReader(),
                   parent)
{
}

HistoryModel::HistoryModel(PageReader read, QObject* parent) : QAbstractTableModel(parent), m_read(std::move(read))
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
    // Counted before the read, so a reader that answers at once already matches this number.
    const quint64 asked = ++m_asked;
    if (!m_read) {
        firstPage({});
        return;
    }
    m_reading = true;
    // The QPointer drops an answer that comes after the model is gone.
    m_read(m_filter, std::nullopt, [self = QPointer<HistoryModel>(this), asked](ListPage page) {
        if (self && self->m_asked == asked)
            self->firstPage(page);
    });
}

void HistoryModel::firstPage(const ListPage& page)
{
    beginResetModel();
    m_rows = page.rows;
    m_error = page.error;
    // Fewer rows than a page means the end: 37 rows stop fetching, while exactly 100 allow one
    // more fetch, which may come back empty. An error stops fetching too.
    m_atEnd = m_rows.size() < kPageSize || m_error;
    m_reading = false;
    endResetModel();
    emit pageRead();
}

void HistoryModel::nextPage(const ListPage& page)
{
    m_reading = false;
    m_error = page.error;
    m_atEnd = page.rows.size() < kPageSize || m_error;
    // An empty page inserts nothing: beginInsertRows would get a last row before its first.
    if (!page.rows.isEmpty()) {
        // With 100 rows and a page of 40, rows 100 to 139 are inserted.
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.rows.size() - 1));
        m_rows.append(page.rows);
        endInsertRows();
    }
    emit pageRead();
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
    // Qt::UserRole gives the test's id in every column.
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
    // A section outside the columns gives an empty QVariant.
    return section >= 0 && section < ColumnCount ? QCoreApplication::translate("HistoryModel", names[section]) : QVariant();
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !m_atEnd && !m_reading; }

void HistoryModel::fetchMore(const QModelIndex& parent)
{
    // Without rows there is no last row to build a cursor from.
    if (parent.isValid() || m_atEnd || m_reading || m_rows.isEmpty() || !m_read)
        return;
    const TestSummary& last = m_rows.last();
    // Not counted up: a later refresh() makes this page's answer stale, so it is dropped.
    const quint64 asked = m_asked;
    m_reading = true;
    // The cursor is the last row's (takenMs, id), which matches the list's newest-first order, so
    // the next page starts right after it.
    m_read(m_filter, ListCursor{last.takenMs, last.id}, [self = QPointer<HistoryModel>(this), asked](ListPage page) {
        if (self && self->m_asked == asked)
            self->nextPage(page);
    });
}

} // namespace vexa::history
