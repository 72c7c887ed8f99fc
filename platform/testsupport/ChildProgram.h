#pragma once

// A program a test runs beside itself, started with posix_spawn.
//
// Not QProcess: Qt starts children with clone(CLONE_VM | CLONE_VFORK), and ThreadSanitizer's clone
// hook then does its after-fork bookkeeping in the child, in memory the child still shares with
// the test. From then on TSan misses lock operations of the test's threads and reports races on
// data every thread touches under one std::mutex. Tests run under TSan start programs with this.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace vexa::test {

class ChildProgram {
public:
    enum class Errors { Inherited, WithOutput };
    // PROGRAM is looked up in PATH unless it holds a slash. Its input is /dev/null; its standard
    // output goes to OUTPUTFILE when one is given (created or emptied), else to the test's; its
    // error output to the test's, or after the output into the same file. It starts in
    // WORKINGDIRECTORY when one is given.
    ChildProgram(const QString& program, const QStringList& arguments, const QString& outputFile = {},
                 Errors errors = Errors::Inherited, const QString& workingDirectory = {})
    {
        std::vector<QByteArray> storage{QFile::encodeName(program)};
        for (const QString& a : arguments)
            storage.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& s : storage)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        const QByteArray output = QFile::encodeName(outputFile);
        if (!output.isEmpty())
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.constData(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (errors == Errors::WithOutput)
            posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const QByteArray folder = QFile::encodeName(workingDirectory);
        if (!folder.isEmpty())
            posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
        if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ChildProgram() { kill(); }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    // True while the program has not ended (or not been waited for).
    bool running()
    {
        if (started() && !m_finished)
            reap(WNOHANG);
        return started() && !m_finished;
    }
    // SIGKILL, and waits for the end.
    void kill()
    {
        if (!running())
            return;
        ::kill(m_pid, SIGKILL);
        reap(0);
    }
    void terminate()
    {
        if (running())
            ::kill(m_pid, SIGTERM);
    }
    // True once the program has ended; its exit code is then in exitCode().
    bool waitForFinished(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (running()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(5);
        }
        return started();
    }
    // The exit code of a program that ended normally, -1 if a signal ended it or it still runs.
    int exitCode() const { return m_exitCode; }

private:
    void reap(int flags)
    {
        int status = 0;
        const pid_t r = ::waitpid(m_pid, &status, flags);
        if (r == m_pid || r < 0) {
            m_finished = true;
            m_exitCode = r == m_pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }

    pid_t m_pid = -1;
    bool m_finished = false;
    int m_exitCode = -1;
};

struct ProgramRun {
    int exitCode = -1; // -1: not started, ended by a signal, or still running at the time-out
    QByteArray output;
};

// Runs PROGRAM to its end (killed at TIMEOUTMS) and returns its exit code and standard output
// (with its error output when ERRORS says so).
inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
                             ChildProgram::Errors errors = ChildProgram::Errors::Inherited,
                             const QString& workingDirectory = {}, int timeoutMs = 30000)
{
    ProgramRun run;
    QTemporaryFile out;
    if (!out.open())
        return run;
    ChildProgram p(program, arguments, out.fileName(), errors, workingDirectory);
    if (p.waitForFinished(timeoutMs))
        run.exitCode = p.exitCode();
    run.output = out.readAll();
    return run;
}

} // namespace vexa::test
