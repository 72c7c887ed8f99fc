#pragma once

// The lines of the hidden log, kept compactly and within a fixed memory budget: a long download
// logs some 200,000 lines, and a tester flooding unsolicited reports logs without end. Lines are
// stored as UTF-8 in large blocks (the zero characters that pad tester replies as a count), and
// when the blocks outgrow the budget the oldest block goes: the most recent lines stay.

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace vexa::ui {

class LogLines {
public:
    static constexpr qsizetype kDefaultBudget = qsizetype(64) << 20; // bytes
    static constexpr qsizetype kBlockBytes = qsizetype(256) << 10;   // text per block

    explicit LogLines(qsizetype budgetBytes = kDefaultBudget) : m_budget(budgetBytes) {}

    void append(const QString& line);
    void clear();

    qsizetype size() const { return m_count; } // lines kept
    bool isEmpty() const { return m_count == 0; }
    QString at(qsizetype index) const;         // 0 is the oldest line kept
    QStringList toStringList() const;

    qsizetype bytes() const { return m_bytes; } // memory the kept lines take
    qint64 dropped() const { return m_dropped; } // lines let go for the budget since the last clear

private:
    struct Block {
        QByteArray text;
        std::vector<quint32> ends;   // end of each line's text in `text`
        std::vector<quint16> zeros;  // trailing zero characters of each line, not in `text`
        qsizetype footprint() const;
    };

    qsizetype m_budget;
    std::deque<Block> m_blocks;
    qsizetype m_count = 0;
    qsizetype m_bytes = 0;
    qint64 m_dropped = 0;
};

} // namespace vexa::ui
