#pragma once

// The list of kept tests for a view: newest first, filtered, fetched a page at a time as the
// view scrolls, so 10,000 tests cost no more than the rows on screen. A page may be read on
// another thread: the rows on show stay until it is there, and an answer to a read that a newer
// one replaced is dropped.

#include "HistoryStore.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <functional>

namespace vexa::history {

// One page of the list as read, or why it could not be.
struct ListPage {
    QList<TestSummary> rows;
    StoreError error;
};

// A read of STORE that failed because the server stopped answering (WATCHEXPIRED: its time ran
// out) is told as such, a passing fault: the connection is made afresh for the next.
void noteLostConnection(const HistoryStore& store, bool watchExpired, StoreError& error);

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, KindColumn, VehicleColumn, CustomerColumn, SummaryColumn, ColumnCount };
    static constexpr int kPageSize = 100;

    // Reads FILTER's page after CURSOR (none: the first) and hands it to DONE, at once or later
    // on this thread.
    using PageReader = std::function<void(const ListFilter& filter, const std::optional<ListCursor>& cursor,
                                          std::function<void(ListPage)> done)>;

    // STORE is used on this thread and must outlive the model.
    explicit HistoryModel(HistoryStore* store, QObject* parent = nullptr);
    // Every page through READ (none: an empty list).
    explicit HistoryModel(PageReader read, QObject* parent = nullptr);

    // One page from STORE, on the calling thread, within the store's answer limit.
    static ListPage readPage(HistoryStore& store, const ListFilter& filter, const std::optional<ListCursor>& cursor);

    void setFilter(const ListFilter& filter);
    const ListFilter& filter() const { return m_filter; }
    // Reads the first page again (after a save, an edit or a delete).
    void refresh();

    const TestSummary& summary(int row) const { return m_rows[row]; }
    qint64 idAt(int row) const { return m_rows[row].id; }
    int rowOfId(qint64 id) const;
    const StoreError& lastError() const { return m_error; }
    // A page asked for has not come yet.
    bool reading() const { return m_reading; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static QString vehicleText(const Vehicle& v); // "AB-123-CD, Renault Clio"

signals:
    // A page came (or its fault): the first after a refresh, or one more.
    void pageRead();

private:
    void firstPage(const ListPage& page);
    void nextPage(const ListPage& page);

    QList<TestSummary> m_rows;
    ListFilter m_filter;
    PageReader m_read;
    bool m_atEnd = false;
    bool m_reading = false;
    quint64 m_asked = 0; // refreshes asked for: only the latest one's pages are shown
    StoreError m_error;
};

} // namespace vexa::history
