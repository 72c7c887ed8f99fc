#include "Secrets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <atomic>

namespace vexa::secrets {

namespace {

std::atomic<bool> g_gaveUp{false};

// Runs JOB in a local loop for at most WAITMS. A job that outlives the wait deletes itself
// when it ends at last; nothing of ours is called then.
Answer run(QKeychain::Job* job, int waitMs)
{
    Answer a;
    if (g_gaveUp) {
        delete job;
        a.detail = QStringLiteral("el llavero no respondió antes");
        return a;
    }
    if (!QCoreApplication::instance()) {
        delete job;
        a.detail = QStringLiteral("sin bucle de eventos");
        return a;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString secret;
    const auto connection = QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
        finished = true;
        error = j->error();
        errorText = j->errorString();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(j))
            secret = read->textData();
        loop.quit();
    });
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(connection);
    if (!finished) {
        g_gaveUp = true;
        a.detail = QStringLiteral("el llavero no respondió en %1 ms").arg(waitMs);
        return a;
    }
    switch (error) {
    case QKeychain::NoError:
        a.outcome = Outcome::Done;
        a.secret = secret;
        break;
    case QKeychain::EntryNotFound:
        a.outcome = Outcome::NotFound;
        break;
    default:
        // No backend, no bus, a refused unlock: the same for the caller, the file keeps the
        // password. Later calls need not wait again.
        if (error == QKeychain::NoBackendAvailable || error == QKeychain::OtherError)
            g_gaveUp = true;
        a.detail = errorText.simplified();
        break;
    }
    return a;
}

} // namespace

Answer readSecret(const QString& key, int waitMs)
{
    auto* job = new QKeychain::ReadPasswordJob(QLatin1String(kService));
    job->setKey(key);
    return run(job, waitMs);
}

Answer writeSecret(const QString& key, const QString& secret, int waitMs)
{
    auto* job = new QKeychain::WritePasswordJob(QLatin1String(kService));
    job->setKey(key);
    job->setTextData(secret);
    return run(job, waitMs);
}

Answer removeSecret(const QString& key, int waitMs)
{
    auto* job = new QKeychain::DeletePasswordJob(QLatin1String(kService));
    job->setKey(key);
    Answer a = run(job, waitMs);
    if (a.outcome == Outcome::NotFound)
        a.outcome = Outcome::Done;
    return a;
}

bool keyringGaveUp() { return g_gaveUp; }

} // namespace vexa::secrets
