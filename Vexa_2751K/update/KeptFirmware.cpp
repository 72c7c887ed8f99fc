/*
 * Keeps verified firmware images and EEPROM dumps in owner-only subfolders of the user update
 * folder, so an earlier firmware can be restored without the server. keepFirmware copies an
 * image's signature first and then the image into the firmware folder, each through a partial file
 * renamed into place, then prunes all but the newest kKeptFirmwareVersions. keptFirmware lists
 * only images whose signature file exists, newest first. takeKeptFirmware picks one from that list
 * and verifies it again before returning it.
 */
#include "KeptFirmware.h"

#include "FtpClient.h"
#include "Updater.h"
#include "settings/IniFile.h"
#include "signature/Minisign.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::update {

namespace {

QString keptName(qint32 version) { return QStringLiteral("Vexa2751K-%1.hex").arg(version); }

// Copies FROM to TO through a partial file, owner-only.
bool copyOwnerOnly(const QString& from, const QString& to)
{
    // The partial file lies beside TO, so the rename stays within one folder and TO never appears
    // half-copied; it is removed first because QFile::copy fails when its target already exists.
    const QString partial = partialName(to);
    QFile::remove(partial);
    if (!QFile::copy(from, partial))
        return false;
    // Rights are narrowed before the rename, so the final name never exists with wider
    // permissions.
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace

namespace {

// <user update folder>/NAME, owner-only, of this user.
QString ownerOnlySubfolder(const QString& name, QString* problem)
{
    const QString base = userUpdateFolder(problem);
    if (base.isEmpty())
        return {};
    const QString folder = QDir(base).filePath(name);
    QDir().mkpath(folder);
    const QByteArray native = QFile::encodeName(folder);
    // lstat, not stat, so a symlink at this path fails S_ISDIR instead of being followed; the
    // folder must also belong to the effective user, and a mode other than 0700 is tightened, with
    // a failed chmod rejecting the folder.
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)) {
        if (problem)
            *problem = QStringLiteral("%1 cannot be made an owner-only folder of this user").arg(folder);
        return {};
    }
    return folder;
}

} // namespace

QString keptFirmwareFolder(QString* problem) { return ownerOnlySubfolder(QStringLiteral("firmware"), problem); }

QString keepEepromDump(const QStringList& lines, qint32 firmwareVersion, const QDateTime& when, QString* problem)
{
    const QString folder = ownerOnlySubfolder(QStringLiteral("eeprom"), problem);
    if (folder.isEmpty())
        return {};
    // For a tester on firmware 17 the name ends in "-firmware17.txt"; the timestamp to the second
    // keeps successive dumps apart.
    const QString path = QDir(folder).filePath(QStringLiteral("eeprom-%1-firmware%2.txt")
                                                   .arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")))
                                                   .arg(firmwareVersion));
    QSaveFile file(path);
    const QByteArray text = QStringLiteral("# Vexa 2751K EEPROM, firmware %1, read %2 before a firmware update\n")
                                .arg(firmwareVersion)
                                .arg(when.toString(Qt::ISODate))
                                .toUtf8() +
                            lines.join(u'\n').toUtf8() + '\n';
    // QSaveFile only puts the file under PATH on commit, so a failed open, permission change or
    // short write leaves no partial dump behind.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(text) != text.size() || !file.commit()) {
        if (problem)
            *problem = QStringLiteral("%1 cannot be written").arg(path);
        return {};
    }
    return path;
}

QList<KeptFirmware> keptFirmware()
{
    QList<KeptFirmware> out;
    const QString folder = keptFirmwareFolder();
    if (folder.isEmpty())
        return out;
    // At most nine digits, so toInt cannot overflow qint32; names of any other form are ignored.
    static const QRegularExpression pattern(QStringLiteral("^Vexa2751K-([0-9]{1,9})\\.hex$"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        const auto match = pattern.match(name);
        // An image without its .minisig is skipped, as is a lone signature, so only complete pairs
        // count.
        if (!match.hasMatch() || !QFile::exists(signatureName(dir.filePath(name))))
            continue;
        out.append({match.captured(1).toInt(), dir.filePath(name)});
    }
    // Highest version first: versions 12, 9 and 30 come out as 30, 12, 9.
    std::sort(out.begin(), out.end(), [](const KeptFirmware& a, const KeptFirmware& b) { return a.version > b.version; });
    return out;
}

bool keepFirmware(const QString& image, qint32 version, QString* problem)
{
    const QString folder = keptFirmwareFolder(problem);
    if (folder.isEmpty())
        return false;
    const QString target = QDir(folder).filePath(keptName(version));
    // The signature first: an image never lies there without it.
    if (!copyOwnerOnly(signatureName(image), signatureName(target)) || !copyOwnerOnly(image, target)) {
        if (problem)
            *problem = QStringLiteral("%1 cannot be written").arg(target);
        return false;
    }
    const QList<KeptFirmware> kept = keptFirmware();
    // With versions 30, 12, 9 and 5 kept, only 5 is deleted; an image older than all three kept
    // ones is deleted right after it was copied.
    for (qsizetype i = kKeptFirmwareVersions; i < kept.size(); ++i) {
        QFile::remove(kept[i].path);
        QFile::remove(signatureName(kept[i].path));
    }
    return true;
}

std::optional<KeptFirmware> takeKeptFirmware(qint32 version, const QString& publicKey, QString* problem)
{
    const QList<KeptFirmware> kept = keptFirmware();
    // Version 0 matches the first entry, which the descending sort makes the newest.
    const auto found = std::find_if(kept.begin(), kept.end(),
                                    [version](const KeptFirmware& k) { return version == 0 || k.version == version; });
    if (found == kept.end()) {
        if (problem)
            *problem =
                version == 0
                    ? QCoreApplication::translate("vexa::update::KeptFirmware", "no firmware is kept")
                    : QCoreApplication::translate("vexa::update::KeptFirmware", "no firmware %1 is kept")
                          .arg(version);
        return std::nullopt;
    }
    // The binding requires the firmware file name and the kept version, so an image copied under
    // another version's name fails the check.
    const auto signature = vexa::settings::readRegularFile(signatureName(found->path), kMaxSignatureSize);
    const auto result = vexa::signature::verifyFile(found->path, signature.data, publicKey,
                                                    {kFirmwareFileName, found->version, std::nullopt});
    if (!result.ok()) {
        if (problem)
            *problem = QCoreApplication::translate("vexa::update::KeptFirmware",
                                                   "the kept firmware %1 could not be verified (%2)")
                           .arg(found->version)
                           .arg(result.message);
        return std::nullopt;
    }
    return *found;
}

} // namespace vexa::update
