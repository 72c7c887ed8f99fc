// How long the GUI thread's event loop waits at most while a 50 MB file downloads: a 5 ms
// timer runs during the transfer and the longest gap between its ticks is reported.
#include "Main_2751K.h"
#include "UpdateFixtures.h"
#include "update/FtpClient.h"
#include "update/Updater.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vexa::update;
using enum vexa::update::StatusCode;

namespace {

// seconds covers the measured transfer; the two gap figures are delays beyond the 5 ms interval,
// not whole gaps.
struct Run {
    double seconds = 0;
    double maxGapMs = 0;
    double p99GapMs = 0;
    bool ok = false;
};

// A 5 ms timer on the GUI thread that records the gaps between its ticks.
class TickGaps {
public:
    TickGaps()
    {
        m_ticker.setInterval(kIntervalMs);
        // A precise timer keeps the 5 ms interval from being coarsened, so long gaps come from the
        // event loop being busy rather than from timer slack.
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            // Each gap is measured from the previous tick; the first one from start(), which
            // resets both the clock and m_last.
            const qint64 now = m_clock.nsecsElapsed();
            m_gaps.push_back(double(now - m_last) / 1e6);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_ticker.start();
    }
    double seconds() const { return double(m_clock.nsecsElapsed()) / 1e9; }
    // Stops the timer and puts the longest and the 99th-percentile extra delay into run.
    void finish(Run& run)
    {
        m_ticker.stop();
        // With no ticks at all the run keeps its zero delays.
        if (m_gaps.empty())
            return;
        std::sort(m_gaps.begin(), m_gaps.end());
        // Subtracting the interval gives the extra wait: a 12 ms gap counts as 7 ms.
        run.maxGapMs = m_gaps.back() - kIntervalMs;
        // Index (n - 1) * 0.99, truncated: with 1000 gaps it is index 989.
        run.p99GapMs = m_gaps[size_t(double(m_gaps.size() - 1) * 0.99)] - kIntervalMs;
    }

private:
    static constexpr double kIntervalMs = 5.0;
    QElapsedTimer m_clock;
    QTimer m_ticker;
    std::vector<double> m_gaps;
    qint64 m_last = 0;
};

Run download(const vexa::test::FtpServer& server, const QString& publicKey, bool verify)
{
    QTemporaryDir dir;
    FtpClient client(QStringLiteral("bench"));
    FtpConfig config;
    config.host = QStringLiteral("127.0.0.1");
    config.port = server.port();
    config.userName = QLatin1String(vexa::test::FtpServer::kUser);
    config.password = QLatin1String(vexa::test::FtpServer::kPassword);
    config.publicKey = publicKey;
    client.setConfig(config);

    Run run;
    QEventLoop loop;
    TickGaps ticks;
    // The download starts only once login has been reported, and the ticker with it, so seconds
    // and the gaps leave out the login.
    QObject::connect(&client, &FtpClient::FtpStatus, [&](FtpClient*, StatusCode code, const QString&) {
        if (code == scLogin) {
            ticks.start();
            client.Retrieve(QStringLiteral("/") + QLatin1String(vexa::test::FtpServer::kSite) +
                                QStringLiteral("/2751K/big.bin"),
                            dir.filePath(QStringLiteral("big.bin")), ReplaceMode::rmReplace, {verify, false, vexa::update::kMaxProgramSize, {}});
        } else if (code == scTransferOK) {
            // Only scTransferOK marks success; an error, a failed signature or the 120 s timeout
            // ends the loop with ok still false.
            run.ok = true;
            run.seconds = ticks.seconds();
            loop.quit();
        }
    });
    QObject::connect(&client, &FtpClient::FtpError, &loop, &QEventLoop::quit);
    QObject::connect(&client, &FtpClient::signatureFailed, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    client.Login();
    loop.exec();
    // The gaps are collected whether the transfer succeeded or not.
    ticks.finish(run);
    client.Logout();
    return run;
}

// The whole road on the main window: activation, descriptor, 50 MB program with its
// signature check, every progress line into the hidden log.
Run windowCheck(const vexa::test::FtpServer& server, const vexa::test::MinisignKey& key)
{
    // The updater file is written so that it exists before the window is created.
    auto setup = vexa::test::makeSetup(&server, key);
    vexa::test::writeFile(setup->path(vexa::update::updaterFileName()), "present");
    Form1Options options;
    options.settingsFile = setup->settingsPath;
    TForm1 form(std::move(options));

    Run run;
    TickGaps ticks;
    ticks.start();
    // The activation event is sent directly to the window, which is never shown.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    QEventLoop loop;
    QTimer poll;
    // Every 20 ms: done once the updater's transfer marker reads "exe" and its FTP client has
    // disconnected.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (form.model().updater()->TransferMarker == QLatin1String("exe") && !form.model().updater()->FtpClient1->Connected())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    ticks.finish(run);
    // Here seconds spans the whole road from activation, unlike download(), where it starts at
    // login.
    run.seconds = ticks.seconds();
    // Success means the new program file was written into the setup.
    run.ok = QFileInfo::exists(setup->path(vexa::update::newProgramFileName()));
    form.close();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vexa::test::MinisignKey key;
    vexa::test::FtpServer server;
    if (!key.valid() || !server.running()) {
        std::fprintf(stderr, "needs the minisign tool and /usr/bin/python3 with pyftpdlib\n");
        return 1;
    }
    constexpr int kSize = 50 * 1024 * 1024;
    // Each of the 50 MiB is set from its own index, so the file is not one repeated byte.
    QByteArray data(kSize, Qt::Uninitialized);
    for (int i = 0; i < kSize; ++i)
        data[i] = char(i * 2654435761u >> 24);
    // big.bin serves the two plain downloads; the program file and the version descriptor serve
    // the main window check.
    server.put(QStringLiteral("big.bin"), data, &key);
    server.put(vexa::update::programFileName(), data, &key, 103);
    server.putVersion(103, 0, &key);

    std::printf("50 MB download over loopback FTP (active mode); 5 ms timer on the GUI thread\n");
    std::printf("%-22s %10s %10s %14s %14s\n", "", "seconds", "MB/s", "max delay ms", "p99 delay ms");
    // Plain first, then with the signature check; any failure ends the benchmark with 1.
    for (const bool verify : {false, true}) {
        const Run r = download(server, key.publicKeyText(), verify);
        if (!r.ok) {
            std::printf("%-22s failed\n", verify ? "with signature check" : "plain");
            return 1;
        }
        // MB/s is 50 divided by seconds: 2.5 s gives 20.0.
        std::printf("%-22s %10.2f %10.1f %14.2f %14.2f\n", verify ? "with signature check" : "plain", r.seconds,
                    50.0 / r.seconds, r.maxGapMs, r.p99GapMs);
    }
    const Run w = windowCheck(server, key);
    if (!w.ok) {
        std::printf("%-22s failed\n", "main window check");
        return 1;
    }
    std::printf("%-22s %10.2f %10.1f %14.2f %14.2f\n", "main window check", w.seconds, 50.0 / w.seconds, w.maxGapMs,
                w.p99GapMs);
    return 0;
}
