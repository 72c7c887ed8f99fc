/*
 * Draws the lines of a LogLines store on a scroll area, one row per line, painting only the rows
 * in view. add appends to the store and writes the shown part to an open log file. While the
 * widget is visible, add also queues a single scroll update. updateScrollRange sizes the scroll
 * bar from the line count, plus one row for the dropped-lines notice, and from the viewport
 * height. Show and resize events redo the range, so lines added while the memo was hidden appear
 * once it is shown.
 */
#include "LogMemo.h"

#include <QMetaObject>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace vexa::ui {

namespace {

// Text up to the first zero character: "ab\0\0" shows as "ab".
QStringView shown(const QString& line)
{
    const qsizetype nul = line.indexOf(QChar(u'\0'));
    return nul < 0 ? QStringView(line) : QStringView(line).left(nul);
}

} // namespace

LogMemo::LogMemo(QWidget* parent, qsizetype budgetBytes) : QAbstractScrollArea(parent), m_lines(budgetBytes)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void LogMemo::add(const QString& line)
{
    m_lines.append(line);
    if (m_file.isOpen()) {
        // A text control shows a line up to its first zero character; the file does the same,
        // so tester replies padded with zero bytes stay readable.
        m_file.write(shown(line).toUtf8());
        m_file.write("\n", 1);
        m_file.flush();
    }
    // Hidden in normal use: the view catches up when it is shown or the loop is idle.
    if (!m_updateQueued && isVisible()) {
        m_updateQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_updateQueued = false;
                updateScrollRange(true);
            },
            Qt::QueuedConnection);
    }
}

void LogMemo::clearLog()
{
    m_lines.clear();
    updateScrollRange(false);
}

void LogMemo::setInitialLines(const QStringList& lines)
{
    m_lines.clear();
    for (const QString& line : lines)
        m_lines.append(line);
    updateScrollRange(true);
}

QString LogMemo::droppedNotice() const
{
    if (m_lines.dropped() == 0)
        return {};
    return QStringLiteral("[%1 líneas más antiguas descartadas: el registro guarda solo las más recientes]")
        .arg(m_lines.dropped());
}

QString LogMemo::toPlainText() const
{
    QString out = droppedNotice();
    for (qsizetype k = 0; k < m_lines.size(); ++k) {
        // A newline goes before every line except the first, unless the notice already starts the
        // text.
        if (k > 0 || !out.isEmpty())
            out.append(QLatin1Char('\n'));
        out.append(shown(m_lines.at(k)));
    }
    return out;
}

bool LogMemo::openLogFile(const QString& path)
{
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

int LogMemo::lineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

void LogMemo::updateScrollRange(bool toEnd)
{
    // A hidden memo skips the work, because showEvent recomputes the range.
    if (!isVisible())
        return; // done when shown
    const int perPage = std::max(1, viewport()->height() / lineHeight());
    const qsizetype notice = m_lines.dropped() > 0 ? 1 : 0;
    // Rows are clamped to int, the type of the scroll bar's range.
    const qsizetype lines = std::min<qsizetype>(m_lines.size() + notice, std::numeric_limits<int>::max());
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(perPage);
    bar->setRange(0, int(std::max<qsizetype>(0, lines - perPage)));
    if (toEnd)
        bar->setValue(bar->maximum()); // a memo scrolls to each added line
    viewport()->update();
}

void LogMemo::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Text));
    const int height = lineHeight();
    const int ascent = fontMetrics().ascent();
    // Row 0 is the dropped-lines notice when there is one.
    const QString notice = droppedNotice();
    const qsizetype offset = notice.isEmpty() ? 0 : 1;
    const qsizetype first = verticalScrollBar()->value();
    // Two extra rows cover a partly visible row at the bottom, and the end is clamped to the rows
    // that exist.
    const qsizetype last = std::min(m_lines.size() + offset, first + viewport()->height() / height + 2);
    for (qsizetype row = first; row < last; ++row) {
        // With a notice, row 0 draws the notice and row r draws line r-1.
        const QString text = row < offset ? notice : shown(m_lines.at(row - offset)).toString();
        p.drawText(QPoint(3, int(row - first) * height + ascent + 1), text);
    }
}

void LogMemo::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange(false);
}

void LogMemo::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    updateScrollRange(true);
}

} // namespace vexa::ui
