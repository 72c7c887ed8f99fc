#pragma once

// Shared pieces of the command line: exit codes, output, Ctrl+C, options.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vexa::cli {

enum Exit { Ok = 0, Failed = 1, Usage = 2 };

inline constexpr const char* kProgramName = "vexa2751k";
QString programVersion(); // "1.02"

// One line on standard error: "vexa2751k: TEXT".
void error(const QString& text);
void out(const QString& line);    // one line on standard output (checked: see writeStdout)
// Writes BYTES to standard output and checks the write. A failure is told once as an error line
// and makes finishOutput's status 1; a reader that went away (EPIPE) ends the program quietly
// by SIGPIPE, as Unix tools do. false when nothing more should be written.
bool writeStdout(const QByteArray& bytes);
// Writes a whole output file: written, flushed, synced and closed, each checked; on a failure the
// error line is printed, nothing of it is left and the answer is false.
bool writeOutputFile(const QString& path, const QByteArray& bytes);
// At the start of main: standard streams closed by the caller keep their descriptors (the next
// file opened would otherwise take them), and writing to them fails as it should.
void guardStandardStreams();
// The command's exit status once its output is flushed and closed: Failed when any output failed.
int finishOutput(int code);
void status(const QString& line); // one line on standard error (progress, prompts)
bool stderrIsTerminal();

// A progress bar on a terminal (redrawn in place), plain lines every 10 % otherwise.
class Progress {
public:
    explicit Progress(QString label) : m_label(std::move(label)) {}
    ~Progress() { finish(); }
    void set(int percent, const QString& detail = {});
    void finish(); // ends the bar's line
private:
    void draw(int percent);
    QString m_label;
    QString m_detail;      // the latest given
    QString m_shownDetail; // the one on the terminal
    int m_shown = -1;
    bool m_open = false;
};

// Ctrl+C (SIGINT) and SIGTERM: `onSignal` runs in the event loop, never inside the handler.
void watchInterrupt(QObject* context, std::function<void()> onSignal);
// Catches Ctrl+C from now on without a handler yet: an interrupt before the job's event loop
// runs is kept, and the handler given to watchInterrupt later receives it.
void catchInterrupts();
// The program holds SIGINT and SIGTERM back from its start (a blocked signal stays pending, even
// one the caller had ignored); catchInterrupts lets them through, and so does this for the
// commands that leave them to their default.
void releaseInterrupts();
bool interruptRequested();

// Parsed options of one command: --name VALUE pairs and flags, plain arguments in order.
struct Args {
    QStringList plain;
    QHash<QString, QString> values;
    QSet<QString> flags;
    bool has(const QString& name) const { return flags.contains(name) || values.contains(name); }
};
// Options in `withValue` take the next argument; `flags` stand alone. nullopt after printing a
// usage error (exit 2).
std::optional<Args> parseArgs(const QStringList& arguments, const QStringList& withValue, const QStringList& flags,
                              const QString& command);

int runDevices(const QStringList& arguments);
int runRead(const QStringList& arguments);
int runEeprom(const QStringList& arguments);
int runFlash(const QStringList& arguments);
int runUpdate(const QStringList& arguments);
int runHistory(const QStringList& arguments);

} // namespace vexa::cli
