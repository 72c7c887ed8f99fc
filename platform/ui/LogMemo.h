#pragma once

#include <QFile>
#include <QPlainTextEdit>
#include <QStringList>

namespace vexa::ui {

// The hidden log memo (Memo1) of both programs. Lines are kept in a list and reach the
// text widget in batches, so a download that logs every reply stays linear in time.
// With a log file open, every added line is also appended there and flushed at once.
class LogMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LogMemo(QWidget* parent = nullptr);

    void add(const QString& line); // Lines.Add
    void clearLog();               // Lines.Clear
    // Design-time content: shown, not written to the log file.
    void setInitialLines(const QStringList& lines);
    const QStringList& lines() const { return m_lines; }
    // Appends to PATH (UTF-8, one line each). Returns false when it cannot be opened.
    bool openLogFile(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void flushToWidget();

    QStringList m_lines;
    qsizetype m_shown = 0; // lines already in the widget
    bool m_flushQueued = false;
    QFile m_file;
};

} // namespace vexa::ui
