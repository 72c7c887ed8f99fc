#include "LogMemo.h"

#include <QMetaObject>
#include <QTextCursor>

namespace vexa::ui {

LogMemo::LogMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void LogMemo::add(const QString& line)
{
    m_lines.append(line);
    if (m_file.isOpen()) {
        // A text control shows a line up to its first zero character; the file does the same,
        // so tester replies padded with zero bytes stay readable.
        const qsizetype nul = line.indexOf(QChar(u'\0'));
        m_file.write((nul < 0 ? line : line.left(nul)).toUtf8());
        m_file.write("\n", 1);
        m_file.flush();
    }
    // Hidden in normal use: the widget catches up when it is shown or the loop is idle.
    if (!m_flushQueued && isVisible()) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, [this] { flushToWidget(); }, Qt::QueuedConnection);
    }
}

void LogMemo::clearLog()
{
    m_lines.clear();
    m_shown = 0;
    QPlainTextEdit::clear();
}

void LogMemo::setInitialLines(const QStringList& lines)
{
    clearLog();
    m_lines = lines;
    flushToWidget();
}

bool LogMemo::openLogFile(const QString& path)
{
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void LogMemo::showEvent(QShowEvent* event)
{
    flushToWidget();
    QPlainTextEdit::showEvent(event);
}

void LogMemo::flushToWidget()
{
    m_flushQueued = false;
    if (m_shown >= m_lines.size())
        return;
    const QStringList pending = m_lines.mid(m_shown);
    m_shown = m_lines.size();
    appendPlainText(pending.join(QLatin1Char('\n')));
}

} // namespace vexa::ui
