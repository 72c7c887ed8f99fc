#pragma once

#include "LogLines.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QStringList>

namespace vexa::ui {

// The hidden log memo (Memo1) of both programs. Its lines are kept compactly and bounded (see
// LogLines); the widget draws only the lines in view, straight from there, so a long download
// that logs every reply costs no text layout at all. With a log file open, every added line is
// also appended there and flushed at once, whatever the memo lets go.
class LogMemo : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LogMemo(QWidget* parent = nullptr, qsizetype budgetBytes = LogLines::kDefaultBudget);

    void add(const QString& line); // Lines.Add
    void clearLog();               // Lines.Clear
    // Design-time content: shown, not written to the log file.
    void setInitialLines(const QStringList& lines);
    // Every line kept, zero characters included (built on each call).
    QStringList lines() const { return m_lines.toStringList(); }
    qsizetype lineCount() const { return m_lines.size(); }
    const LogLines& store() const { return m_lines; }
    // The text the memo shows: each line up to its first zero character, as a text control does,
    // after the dropped-lines notice when lines have been let go.
    QString toPlainText() const;
    // One line saying how many of the oldest lines the budget has let go; empty while none.
    // Shown above the kept lines; not one of them (the log file has every line).
    QString droppedNotice() const;
    // Appends to PATH (UTF-8, one line each). Returns false when it cannot be opened.
    bool openLogFile(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateScrollRange(bool toEnd);
    int lineHeight() const;

    LogLines m_lines;
    bool m_updateQueued = false;
    QFile m_file;
};

} // namespace vexa::ui
