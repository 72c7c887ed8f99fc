#include "SettingsSecrets.h"

#include "IniFile.h"
#include "secrets/Secrets.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace vexa::settings {

namespace {

// Both scheme spellings count once the text is trimmed; any other text, such as a file path or
// nothing, is a local history with no password to handle here.
bool isPostgres(const QString& setting)
{
    const QString s = setting.trimmed();
    return s.startsWith(QLatin1String("postgresql://")) || s.startsWith(QLatin1String("postgres://"));
}

constexpr const char* kFtpKeyName = "UpdatePassword";
constexpr const char* kHistoryKeyName = "HistoryDatabase";

// Puts SECRET under KEY unless the keyring holds it already. False (with the fault) when no
// keyring took it.
bool intoKeyring(const QString& key, const QString& secret, QString* fault)
{
    // Reads first so an unchanged password is not written again. A read that reports NoKeyring
    // stops at once, while any other read that is not Done (such as an entry not yet there) goes
    // on to the write.
    const auto held = vexa::secrets::readSecret(key);
    if (held.outcome == vexa::secrets::Outcome::Done && held.secret == secret)
        return true;
    if (held.outcome == vexa::secrets::Outcome::NoKeyring) {
        *fault = held.detail;
        return false;
    }
    const auto written = vexa::secrets::writeSecret(key, secret);
    if (written.outcome != vexa::secrets::Outcome::Done) {
        *fault = written.detail;
        return false;
    }
    return true;
}

} // namespace

QString ftpSecretKey(const Settings& s)
{
    const QString server = s.updateServerAddress.trimmed();
    if (server.isEmpty())
        return {};
    return QStringLiteral("ftp://%1@%2").arg(s.updateUserName.trimmed(), server);
}

QString historySecretKey(const QString& historyDatabase)
{
    if (!isPostgres(historyDatabase))
        return {};
    const QUrl url(historyDatabase.trimmed());
    QString host = url.host();
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("host")))
        host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(url.userName(), host).arg(url.port(5432)).arg(url.path().mid(1));
}

QString historyPassword(const QString& historyDatabase)
{
    return isPostgres(historyDatabase) ? QUrl(historyDatabase.trimmed()).password() : QString();
}

QString historyWithoutPassword(const QString& historyDatabase)
{
    return historyWithPassword(historyDatabase, QString());
}

QString historyWithPassword(const QString& historyDatabase, const QString& password)
{
    if (!isPostgres(historyDatabase))
        return historyDatabase;
    QUrl url(historyDatabase.trimmed());
    // An unchanged address is returned exactly as written, not as QUrl would rebuild it.
    if (url.password() == password)
        return historyDatabase;
    url.setPassword(password.isEmpty() ? QString() : password);
    return url.toString();
}

Settings passwordsOutOfFile(const Settings& s, SecretsOutcome* outcome)
{
    Settings file = s;
    SecretsOutcome local;
    SecretsOutcome& o = outcome ? *outcome : local;
    const QString ftpKey = ftpSecretKey(s);
    // Without a server there is no entry name, so the password stays in the file and is listed in
    // neither moved nor keptInFile.
    if (!s.updatePassword.isEmpty() && !ftpKey.isEmpty()) {
        if (intoKeyring(ftpKey, s.updatePassword, &o.keyringFault)) {
            file.updatePassword.clear();
            o.moved << QLatin1String(kFtpKeyName);
        } else {
            o.keptInFile << QLatin1String(kFtpKeyName);
        }
    }
    const QString pgPassword = historyPassword(s.historyDatabase);
    if (!pgPassword.isEmpty()) {
        if (intoKeyring(historySecretKey(s.historyDatabase), pgPassword, &o.keyringFault)) {
            // The file copy loses its password only when the keyring took it; otherwise the
            // address is saved with the password still inside.
            file.historyDatabase = historyWithoutPassword(s.historyDatabase);
            o.moved << QLatin1String(kHistoryKeyName);
        } else {
            o.keptInFile << QLatin1String(kHistoryKeyName);
        }
    }
    return file;
}

void placeSecrets(const QString& path, Settings& s, SettingsReport* report)
{
    // A missing or non-regular file returns here, which also skips the keyring fill-in below.
    if (!QFileInfo(path).isFile())
        return;
    SecretsOutcome o;
    const Settings file = passwordsOutOfFile(s, &o);
    QStringList log;
    if (!o.moved.isEmpty()) {
        // If the rewrite fails, the keyring holds the password but the file still does too, and
        // the log says so.
        if (saveSettings(path, file))
            log << QStringLiteral("Contraseña de %1 trasladada del archivo de ajustes %2 al llavero del escritorio.")
                       .arg(o.moved.join(QStringLiteral(", ")), path);
        else
            log << QStringLiteral("Contraseña de %1 guardada en el llavero, pero el archivo de ajustes %2 no se pudo "
                                  "reescribir y la conserva.")
                       .arg(o.moved.join(QStringLiteral(", ")), path);
    }
    if (!o.keptInFile.isEmpty()) {
        log << QStringLiteral("Ningún llavero respondió (%1); la contraseña de %2 sigue en el archivo de ajustes %3, "
                              "legible solo por su propietario.")
                   .arg(o.keyringFault.isEmpty() ? QStringLiteral("sin detalle") : o.keyringFault,
                        o.keptInFile.join(QStringLiteral(", ")), path);
        // Told once: the file rewritten (the passwords still in it) carries the mark.
        const bool told = IniFile::fromText(readRegularFile(path, kMaxSettingsFileSize).data)
                              .value(QLatin1String(kSection), QLatin1String(kPasswordsKeptInFileKey))
                              .has_value();
        if (!told)
            saveSettings(path, file);
        // The box text goes out once, and only if no earlier step already set a message for the
        // user.
        if (report && !told && report->userMessage.isEmpty())
            report->userMessage =
                QCoreApplication::translate("vexa::settings",
                                            "No keyring of the desktop answered, so the passwords stay in the settings "
                                            "file \"%1\", which only your user can read.\n\nWhen a keyring (such as "
                                            "GNOME Keyring) runs, they move into it at the next start.")
                    .arg(path);
    }

    // What the file lacks comes from the keyring.
    const QString ftpKey = ftpSecretKey(s);
    // Only a password the file lacks is read. Any outcome other than Done or NoKeyring leaves the
    // login without a password and logs nothing.
    if (s.updatePassword.isEmpty() && !ftpKey.isEmpty()) {
        const auto a = vexa::secrets::readSecret(ftpKey);
        if (a.outcome == vexa::secrets::Outcome::Done)
            s.updatePassword = a.secret;
        else if (a.outcome == vexa::secrets::Outcome::NoKeyring)
            log << QStringLiteral("Sin llavero (%1): el inicio de sesión en el servidor de actualizaciones va sin "
                                  "contraseña.")
                       .arg(a.detail);
    }
    // An address that already carries its password is not touched. An empty keyring entry is also
    // ignored.
    if (isPostgres(s.historyDatabase) && historyPassword(s.historyDatabase).isEmpty()) {
        const auto a = vexa::secrets::readSecret(historySecretKey(s.historyDatabase));
        if (a.outcome == vexa::secrets::Outcome::Done && !a.secret.isEmpty())
            s.historyDatabase = historyWithPassword(s.historyDatabase, a.secret);
        // Otherwise libpq looks for it itself (PGPASSWORD, PGPASSFILE, ~/.pgpass).
    }
    if (report)
        report->logLines << log;
}

} // namespace vexa::settings
