#include "Cli.h"

#include <QCoreApplication>
#include "version/Version.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vexa::cli {

QString programVersion() { return QString::fromLatin1(vexa::kVersion); }

void error(const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", kProgramName, text.toLocal8Bit().constData());
    std::fflush(stderr);
}

namespace {
bool g_stdoutClosed = false; // closed when the program started
bool g_outputFailed = false;

void outputFailed(const QString& what, int systemError)
{
    if (systemError == EPIPE) {
        // The reader has gone (`| head`): end at once and quietly, as Unix tools do.
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
        ::_exit(128 + SIGPIPE);
    }
    if (!g_outputFailed)
        error(QCoreApplication::translate("vexa2751k", "cannot write %1: %2").arg(what, QString::fromLocal8Bit(std::strerror(systemError))));
    g_outputFailed = true;
}

bool writeAll(int fd, const char* data, qint64 size, int& systemError)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            systemError = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

const QString kStandardOutput = QCoreApplication::translate("vexa2751k", "to standard output");
} // namespace

void out(const QString& line) { writeStdout(line.toLocal8Bit() + '\n'); }

bool writeStdout(const QByteArray& bytes)
{
    if (g_outputFailed)
        return false;
    if (g_stdoutClosed) {
        outputFailed(kStandardOutput, EBADF);
        return false;
    }
    // Whatever went through stdio (help texts) goes first, in order.
    if (std::fflush(stdout) != 0) {
        outputFailed(kStandardOutput, errno);
        return false;
    }
    int e = 0;
    if (!writeAll(STDOUT_FILENO, bytes.constData(), bytes.size(), e)) {
        outputFailed(kStandardOutput, e);
        return false;
    }
    return true;
}

bool writeOutputFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        // A device or a pipe (/dev/stdout, a FIFO): written in place, nothing to replace or remove.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        int e = fd < 0 ? errno : 0;
        if (fd >= 0) {
            if (!writeAll(fd, bytes.constData(), bytes.size(), e))
                ::close(fd);
            else if (::close(fd) != 0)
                e = errno;
        }
        if (e != 0) {
            outputFailed(path, e);
            return false;
        }
        return true;
    }
    // A file is written under a temporary name and takes its own only when complete, so that a
    // failure leaves no partial file (and an older one as it was).
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        if (!g_outputFailed)
            error(QCoreApplication::translate("vexa2751k", "cannot write %1: %2").arg(path, reason));
        g_outputFailed = true;
        return false;
    }
    return true;
}

void guardStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDOUT_FILENO)
            g_stdoutClosed = true;
        const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

int finishOutput(int code)
{
    if (!g_outputFailed && !g_stdoutClosed) {
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            outputFailed(kStandardOutput, errno ? errno : EIO);
        // The last chance to hear of a write that failed late (a file system that reports on close).
        else if (::close(STDOUT_FILENO) != 0 && errno != EINTR)
            outputFailed(kStandardOutput, errno);
    }
    return g_outputFailed && code == Ok ? int(Failed) : code;
}

void status(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

bool stderrIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

void Progress::set(int percent, const QString& detail)
{
    m_detail = detail;
    if (percent == m_shown)
        return; // the detail is drawn with the next step, or when the bar ends
    if (stderrIsTerminal()) {
        draw(percent);
    } else if (percent / 10 > m_shown / 10 || m_shown < 0) {
        // Plain lines for logs and pipes: one every ten per cent.
        status(QStringLiteral("%1 %2%").arg(m_label).arg(percent));
        m_shown = percent;
    }
}

void Progress::draw(int percent)
{
    constexpr int kWidth = 30;
    const int filled = percent * kWidth / 100;
    const QString bar = QString(filled, QLatin1Char('#')) + QString(kWidth - filled, QLatin1Char('.'));
    std::fprintf(stderr, "\r%s [%s] %3d%% %s\033[K", qPrintable(m_label), qPrintable(bar), percent,
                 qPrintable(m_detail));
    std::fflush(stderr);
    m_open = true;
    m_shown = percent;
    m_shownDetail = m_detail;
}

void Progress::finish()
{
    if (m_open && m_shownDetail != m_detail)
        draw(m_shown); // the last sample's count, not that of the step's first
    if (m_open) {
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
    m_open = false;
}

namespace {
int g_signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_interrupted = 0;
void onSignal(int)
{
    const int saved = errno;
    g_interrupted = 1;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
    errno = saved;
}
} // namespace

void catchInterrupts()
{
    if (g_signalPipe[0] < 0 && ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        // Also when the caller had them ignored (a background job): an interrupt always ends the command.
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }
    // One that came while the program was loading was held back for this moment: it arrives now.
    releaseInterrupts();
}

void releaseInterrupts()
{
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &interrupts, nullptr);
}

bool interruptRequested() { return g_interrupted != 0; }

void watchInterrupt(QObject* context, std::function<void()> handler)
{
    catchInterrupts();
    if (g_signalPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [handler = std::move(handler)] {
        char buffer[16];
        while (::read(g_signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        handler();
    });
}

std::optional<Args> parseArgs(const QStringList& arguments, const QStringList& withValue, const QStringList& flags,
                              const QString& command)
{
    Args args;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (withValue.contains(a)) {
            if (i + 1 >= arguments.size()) {
                error(QCoreApplication::translate("vexa2751k", "%1: %2 needs a value (try 'vexa2751k %1 --help')").arg(command, a));
                return std::nullopt;
            }
            if (args.values.contains(a)) {
                error(QCoreApplication::translate("vexa2751k", "%1: %2 given twice (try 'vexa2751k %1 --help')").arg(command, a));
                return std::nullopt;
            }
            args.values.insert(a, arguments[++i]);
        } else if (flags.contains(a)) {
            if (args.flags.contains(a)) {
                error(QCoreApplication::translate("vexa2751k", "%1: %2 given twice (try 'vexa2751k %1 --help')").arg(command, a));
                return std::nullopt;
            }
            args.flags.insert(a);
        } else if (a.startsWith(QLatin1String("--"))) {
            error(QCoreApplication::translate("vexa2751k", "%1: unknown option %2 (try 'vexa2751k %1 --help')").arg(command, a));
            return std::nullopt;
        } else {
            args.plain.append(a);
        }
    }
    return args;
}

} // namespace vexa::cli
