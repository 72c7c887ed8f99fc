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
#include <QThread>

#include <csignal>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace vexa::test {

class ChildProgram {
public:
    ChildProgram(const QString& program, const QStringList& arguments)
    {
        std::vector<QByteArray> storage{QFile::encodeName(program)};
        for (const QString& a : arguments)
            storage.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& s : storage)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
    }
    ~ChildProgram()
    {
        if (running()) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool started() const { return m_pid > 0; }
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
            int status = 0;
            const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
            if (r == m_pid || r < 0) {
                m_finished = true;
                m_exitCode = r == m_pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (deadline.hasExpired())
                return false;
            QThread::msleep(5);
        }
        return started();
    }
    // The exit code of a program that ended normally, -1 if a signal ended it or it still runs.
    int exitCode() const { return m_exitCode; }

private:
    bool running() const { return started() && !m_finished; }

    pid_t m_pid = -1;
    bool m_finished = false;
    int m_exitCode = -1;
};

} // namespace vexa::test
