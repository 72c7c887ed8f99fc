#pragma once

// Where update files come from: the FTP server (FtpClient) or a folder, a USB stick for a
// workshop without internet. Both give a file its final name only through the same checks
// here: its size limit, its signature with the name and version it is bound to, and then the
// install beside its signature.

#include "FtpClient.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vexa::update {

// Checks PATH against SIGNATURE. An empty file name in BINDING stands for NAME, the name the
// source offers the file under.
vexa::signature::Result checkFetched(const QString& path, const QByteArray& signature, const QString& publicKey,
                                     vexa::signature::Binding binding, const QString& name);

// Gives the verified PARTIAL file the name LOCAL, with its signature beside it (execute bits
// first when OPTIONS ask for them). False when it could not be stored.
bool installFetched(const QString& partial, const QString& local, const QByteArray& signature,
                    const RetrieveOptions& options);

// What a signed version.ini offers.
struct Offer {
    qint32 program = 0;  // [PC_Version] Version
    qint32 firmware = 0; // [2751K_Version] Version
};
Offer readOffer(const QByteArray& descriptor);

// The update files in a folder, laid out as the server's 2751K folder is.
class FolderSource {
public:
    enum class Outcome {
        Ok,
        Missing,    // the file is not in the folder
        Refused,    // not a regular file, or past its size limit
        Unverified, // its signature is missing or wrong, or bound to another name or version
        NotStored,  // it could not be written where it goes
    };
    struct Result {
        Outcome outcome = Outcome::Ok;
        QString reason;
        bool ok() const { return outcome == Outcome::Ok; }
    };

    FolderSource(QString folder, QString publicKey);
    QString folder() const { return m_folder; }
    QString path(const QString& name) const;

    // Copies NAME to LOCAL as a download would: under its partial name first, within
    // OPTIONS.maxBytes, verified there when OPTIONS ask for it, then installed.
    Result fetch(const QString& name, const QString& local, const RetrieveOptions& options) const;
    // The same checks on the file where it lies; nothing is written.
    Result check(const QString& name, const RetrieveOptions& options) const;
    // A small file read whole and verified in memory (the descriptor).
    Result read(const QString& name, const RetrieveOptions& options, QByteArray* data) const;

private:
    Result signatureOf(const QString& name, QByteArray* signature) const;
    Result sizeOf(const QString& name, qint64 maxBytes) const;
    QString m_folder;
    QString m_publicKey;
};

} // namespace vexa::update
