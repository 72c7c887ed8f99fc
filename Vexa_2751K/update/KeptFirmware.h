#pragma once

// Firmware images that passed their checks, kept with their signatures in the user's data
// folder (owner-only), so that a tester left in bootloader mode can be restored without the
// server: the last three versions.

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QString>

#include <optional>

namespace vexa::update {

inline constexpr int kKeptFirmwareVersions = 3;

struct KeptFirmware {
    qint32 version = 0;
    QString path; // the image; its signature lies beside it as PATH.minisig
};

// <user data folder>/Vexa/Vexa_2751K/firmware, made owner-only; empty when it cannot be made safe.
QString keptFirmwareFolder(QString* problem = nullptr);

// Keeps a copy of the verified IMAGE (with IMAGE.minisig) as the firmware of VERSION; only the
// newest kKeptFirmwareVersions versions stay.
bool keepFirmware(const QString& image, qint32 version, QString* problem = nullptr);

// The kept images, newest first.
QList<KeptFirmware> keptFirmware();

// The kept image of VERSION (the newest when VERSION is 0), checked again against its
// signature and PUBLICKEY: its name and exactly its version. Nothing when there is none or it
// fails; PROBLEM says why.
std::optional<KeptFirmware> takeKeptFirmware(qint32 version, const QString& publicKey, QString* problem = nullptr);

// The tester's EEPROM as read before a firmware update, kept owner-only in
// <user data folder>/Vexa/Vexa_2751K/eeprom as "eeprom-<yyyyMMdd-HHmmss>-firmware<VERSION>.txt"
// (VERSION: the tester's firmware then). Returns the file's path; empty (with PROBLEM) when it
// cannot be written.
QString keepEepromDump(const QStringList& lines, qint32 firmwareVersion, const QDateTime& when,
                       QString* problem = nullptr);

} // namespace vexa::update
