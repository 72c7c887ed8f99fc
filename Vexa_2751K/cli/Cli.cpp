#include "Cli.h"

#include "version/Version.h"

#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vexa::cli {

QString programVersion() { return QString::fromLatin1(vexa::kVersion); }

void error(const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", kProgramName, text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void out(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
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
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}
} // namespace

void watchInterrupt(QObject* context, std::function<void()> handler)
{
    if (g_signalPipe[0] < 0) {
        if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }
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
                error(QStringLiteral("%1: %2 needs a value (try 'vexa2751k %1 --help')").arg(command, a));
                return std::nullopt;
            }
            args.values.insert(a, arguments[++i]);
        } else if (flags.contains(a)) {
            args.flags.insert(a);
        } else if (a.startsWith(QLatin1String("--"))) {
            error(QStringLiteral("%1: unknown option %2 (try 'vexa2751k %1 --help')").arg(command, a));
            return std::nullopt;
        } else {
            args.plain.append(a);
        }
    }
    return args;
}

} // namespace vexa::cli
