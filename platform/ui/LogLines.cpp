/*
 * Stores log lines as UTF-8 in a deque of blocks, each holding the end offset and the
 * trailing-zero count of every line. append fills the newest block until its reserved text
 * capacity would overflow, then starts a new block. It drops whole oldest blocks while the tracked
 * footprint exceeds the budget. at and toStringList rebuild lines from the offsets and restore the
 * zeros.
 */
#include "LogLines.h"

#include <algorithm>

namespace vexa::ui {

// Counts reserved capacity, not used size, so bytes() reflects the memory each block holds.
qsizetype LogLines::Block::footprint() const
{
    return text.capacity() + qsizetype(ends.capacity() * sizeof(quint32) + zeros.capacity() * sizeof(quint16)) +
           qsizetype(sizeof(Block));
}

void LogLines::append(const QString& line)
{
    // Trailing zero characters (a reply padded to its report length) are kept as a count.
    qsizetype keep = line.size();
    qsizetype zeros = 0;
    // The count stops at 0xFFFF so it fits a quint16; any further zeros stay in the text.
    while (keep > 0 && line.at(keep - 1) == QChar(u'\0') && zeros < 0xFFFF) {
        --keep;
        ++zeros;
    }
    const QByteArray utf8 = QStringView(line).left(keep).toUtf8();

    // A line longer than kBlockBytes gets a block of its own size: a 300 KiB line reserves 300 KiB
    // rather than 256 KiB.
    if (m_blocks.empty() || m_blocks.back().text.size() + utf8.size() > m_blocks.back().text.capacity()) {
        // The finished block's footprint is taken out and added again after its vectors shrink, so
        // m_bytes stays the sum of the current footprints.
        if (!m_blocks.empty())
            m_bytes -= m_blocks.back().footprint();
        Block block;
        block.text.reserve(std::max(kBlockBytes, utf8.size()));
        block.ends.reserve(size_t(kBlockBytes / 16));
        block.zeros.reserve(size_t(kBlockBytes / 16));
        if (!m_blocks.empty()) {
            // The finished block gives back what it will never use.
            Block& last = m_blocks.back();
            last.ends.shrink_to_fit();
            last.zeros.shrink_to_fit();
            m_bytes += last.footprint();
        }
        m_blocks.push_back(std::move(block));
        m_bytes += m_blocks.back().footprint();
    }
    Block& block = m_blocks.back();
    const qsizetype before = block.footprint();
    block.text.append(utf8);
    block.ends.push_back(quint32(block.text.size()));
    block.zeros.push_back(quint16(zeros));
    m_bytes += block.footprint() - before;
    ++m_count;

    // At least one block always stays, so even a budget smaller than one block keeps the newest
    // lines.
    while (m_bytes > m_budget && m_blocks.size() > 1) {
        const Block& oldest = m_blocks.front();
        m_bytes -= oldest.footprint();
        m_count -= qsizetype(oldest.ends.size());
        m_dropped += qint64(oldest.ends.size());
        m_blocks.pop_front();
    }
}

void LogLines::clear()
{
    m_blocks.clear();
    m_count = 0;
    m_bytes = 0;
    m_dropped = 0;
}

QString LogLines::at(qsizetype index) const
{
    if (index < 0 || index >= m_count)
        return {};
    for (const Block& block : m_blocks) {
        const auto lines = qsizetype(block.ends.size());
        if (index >= lines) {
            index -= lines;
            continue;
        }
        const quint32 from = index == 0 ? 0 : block.ends[size_t(index - 1)];
        QString out = QString::fromUtf8(block.text.constData() + from, qsizetype(block.ends[size_t(index)] - from));
        out.append(QString(block.zeros[size_t(index)], QChar(u'\0')));
        return out;
    }
    return {};
}

QStringList LogLines::toStringList() const
{
    QStringList out;
    out.reserve(m_count);
    for (const Block& block : m_blocks) {
        quint32 from = 0;
        for (size_t k = 0; k < block.ends.size(); ++k) {
            QString line = QString::fromUtf8(block.text.constData() + from, qsizetype(block.ends[k] - from));
            line.append(QString(block.zeros[k], QChar(u'\0')));
            out.append(line);
            from = block.ends[k];
        }
    }
    return out;
}

} // namespace vexa::ui
