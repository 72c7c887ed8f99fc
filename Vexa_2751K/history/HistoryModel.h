#pragma once

// The list of kept tests for a view: newest first, filtered, fetched a page at a time as the
// view scrolls, so 10,000 tests cost no more than the rows on screen.

#include "HistoryStore.h"

#include <QAbstractTableModel>

namespace vexa::history {

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, KindColumn, VehicleColumn, CustomerColumn, SummaryColumn, ColumnCount };
    static constexpr int kPageSize = 100;

    // STORE is used on this thread and must outlive the model.
    explicit HistoryModel(HistoryStore* store, QObject* parent = nullptr);

    void setFilter(const ListFilter& filter);
    const ListFilter& filter() const { return m_filter; }
    // Reads the first page again (after a save, an edit or a delete).
    void refresh();

    const TestSummary& summary(int row) const { return m_rows[row]; }
    qint64 idAt(int row) const { return m_rows[row].id; }
    int rowOfId(qint64 id) const;
    const StoreError& lastError() const { return m_error; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static QString vehicleText(const Vehicle& v); // "AB-123-CD, Renault Clio"

private:
    // A read that failed because the server stopped answering says so (the window reconnects).
    void noteLostConnection(bool watchExpired);

    QList<TestSummary> m_rows;
    ListFilter m_filter;
    HistoryStore* m_store;
    bool m_atEnd = false;
    StoreError m_error;
};

} // namespace vexa::history
