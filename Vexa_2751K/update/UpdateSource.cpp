/*
 * Takes update files from a local folder through the same steps a server download goes through.
 * FolderSource::fetch copies a file under its partial name, within a size limit. It verifies that
 * copy with checkFetched against the signature lying beside the original, then hands it to
 * installFetched, which stores the signature beside the final name before renaming the file into
 * place. check runs the size and signature tests on the file where it lies, read verifies a small
 * file in memory, and each returns a Result whose Outcome keeps missing, refused, unverified and
 * not stored apart. readOffer turns a verified descriptor's text into the two announced versions.
 */
#include "UpdateSource.h"

#include "settings/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::update {

// BINDING is taken by value, so filling in the file name here does not change the caller's
// options.
vexa::signature::Result checkFetched(const QString& path, const QByteArray& signature, const QString& publicKey,
                                     vexa::signature::Binding binding, const QString& name)
{
    if (binding.file.isEmpty())
        binding.file = name;
    return vexa::signature::verifyFile(path, signature, publicKey, binding);
}

// On false, PARTIAL is left where it is for the caller to remove, as fetch does.
bool installFetched(const QString& partial, const QString& local, const QByteArray& signature,
                    const RetrieveOptions& options)
{
    if (options.executable) {
        QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
    }
    // The signature is written under its partial name and renamed beside LOCAL before the file
    // itself is renamed, so the final name never appears without its signature beside it.
    const QString sigPath = signatureName(local);
    if (options.verifySignature) {
        QFile sig(partialName(sigPath));
        if (!sig.open(QIODevice::WriteOnly | QIODevice::Truncate) || sig.write(signature) != signature.size())
            return false;
        sig.close();
        if (std::rename(QFile::encodeName(sig.fileName()).constData(), QFile::encodeName(sigPath).constData()) != 0)
            return false;
    } else {
        // Without verification, any older signature beside LOCAL is removed so that it cannot be
        // taken for this file's.
        QFile::remove(sigPath);
    }
    // rename() replaces an existing file in one step.
    return std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(local).constData()) == 0;
}

// Keys that are missing read as 0, which the callers treat as nothing offered.
Offer readOffer(const QByteArray& descriptor)
{
    const auto ini = vexa::settings::IniFile::fromText(descriptor);
    return {ini.readInteger(QStringLiteral("PC_Version"), QStringLiteral("Version"), 0),
            ini.readInteger(QStringLiteral("2751K_Version"), QStringLiteral("Version"), 0)};
}

namespace {

using Outcome = FolderSource::Outcome;

FolderSource::Result fail(Outcome outcome, const QString& reason) { return {outcome, reason}; }

// Only a missing file keeps its own outcome; every other read error counts as refused.
FolderSource::Result fromFileRead(const vexa::settings::FileRead& read)
{
    using vexa::settings::FileError;
    switch (read.error) {
    case FileError::None: return {};
    case FileError::Missing: return fail(Outcome::Missing, read.message);
    default: return fail(Outcome::Refused, read.message);
    }
}

} // namespace

FolderSource::FolderSource(QString folder, QString publicKey)
    : m_folder(std::move(folder)), m_publicKey(std::move(publicKey))
{
}

QString FolderSource::path(const QString& name) const { return QDir(m_folder).filePath(name); }

FolderSource::Result FolderSource::signatureOf(const QString& name, QByteArray* signature) const
{
    // The signature lies beside the original under signatureName; whether it is missing or
    // unreadable, the file counts as unverified, never as missing.
    const auto read = vexa::settings::readRegularFile(signatureName(path(name)), kMaxSignatureSize);
    if (read.error == vexa::settings::FileError::Missing)
        return fail(Outcome::Unverified,
                    QCoreApplication::translate("vexa::update::UpdateSource",
                                                "the signature file is missing in the folder"));
    if (!read.ok())
        return fail(Outcome::Unverified, QCoreApplication::translate("vexa::update::UpdateSource",
                                                                     "the signature file is not one"));
    *signature = read.data;
    return {};
}

FolderSource::Result FolderSource::sizeOf(const QString& name, qint64 maxBytes) const
{
    struct stat st {};
    // stat follows a symbolic link, so a link to a regular file within the limit passes this
    // check.
    if (::stat(QFile::encodeName(path(name)).constData(), &st) != 0)
        return fail(errno == ENOENT ? Outcome::Missing : Outcome::Refused,
                    QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(std::strerror(errno))));
    if (!S_ISREG(st.st_mode))
        return fail(Outcome::Refused, QStringLiteral("%1 is not a regular file").arg(name));
    // The limit is inclusive: with maxBytes 1000, a file of 1000 bytes passes and one of 1001 is
    // refused.
    if (st.st_size > maxBytes)
        return fail(Outcome::Refused,
                    QStringLiteral("%1 bytes, larger than its limit of %2 bytes").arg(st.st_size).arg(maxBytes));
    return {};
}

FolderSource::Result FolderSource::check(const QString& name, const RetrieveOptions& options) const
{
    // The size comes first, so a file that is too large or not regular is refused before its
    // signature is read; without verification that is the whole check.
    if (Result size = sizeOf(name, options.maxBytes); !size.ok())
        return size;
    if (!options.verifySignature)
        return {};
    QByteArray signature;
    if (Result sig = signatureOf(name, &signature); !sig.ok())
        return sig;
    const auto result = checkFetched(path(name), signature, m_publicKey, options.binding, name);
    return result.ok() ? Result{} : fail(Outcome::Unverified, result.message);
}

FolderSource::Result FolderSource::read(const QString& name, const RetrieveOptions& options, QByteArray* data) const
{
    // The data returned are the very bytes that were verified, read once within the limit.
    const auto file = vexa::settings::readRegularFile(path(name), options.maxBytes);
    if (!file.ok())
        return fromFileRead(file);
    if (options.verifySignature) {
        QByteArray signature;
        if (Result sig = signatureOf(name, &signature); !sig.ok())
            return sig;
        // An empty file name in the binding stands for NAME, as in checkFetched.
        vexa::signature::Binding binding = options.binding;
        if (binding.file.isEmpty())
            binding.file = name;
        const auto result = vexa::signature::checkBinding(
            vexa::signature::verifyData(file.data, signature, m_publicKey), binding);
        if (!result.ok())
            return fail(Outcome::Unverified, result.message);
    }
    *data = file.data;
    return {};
}

FolderSource::Result FolderSource::fetch(const QString& name, const QString& local, const RetrieveOptions& options) const
{
    const QString partial = partialName(local);
    // Opened without blocking (a FIFO put in the folder must not hang the program), then
    // taken only when it is a regular file; the copy stops past the size limit.
    const int in = ::open(QFile::encodeName(path(name)).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (in < 0)
        return fail(errno == ENOENT ? Outcome::Missing : Outcome::Refused,
                    QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat st {};
    // fstat on the opened descriptor checks the very file that will be read, not whatever the path
    // names later.
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return fail(Outcome::Refused, QStringLiteral("%1 is not a regular file").arg(name));
    }
    QFile out(partial);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ::close(in);
        return fail(
            Outcome::NotStored,
            QCoreApplication::translate("vexa::update::UpdateSource", "cannot write %1").arg(partial));
    }
    // total is raised before the block is written, so the block that crosses the limit is never
    // stored. With maxBytes 100000 and 64 KiB reads, the second read brings total to 131072 and
    // the copy stops with only the first 65536 bytes in PARTIAL.
    qint64 total = 0;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    Result copied;
    for (;;) {
        const ssize_t n = ::read(in, block.data(), size_t(block.size()));
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            copied = fail(Outcome::Refused, QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(std::strerror(errno))));
            break;
        }
        if (n == 0)
            break;
        total += n;
        if (total > options.maxBytes) {
            copied = fail(Outcome::Refused, QCoreApplication::translate("vexa::update::UpdateSource",
                                                                        "larger than its limit of %1 bytes")
                                                .arg(options.maxBytes));
            break;
        }
        if (out.write(block.constData(), n) != n) {
            copied = fail(
                Outcome::NotStored,
                QCoreApplication::translate("vexa::update::UpdateSource", "cannot write %1").arg(partial));
            break;
        }
    }
    ::close(in);
    // A flush failure only replaces a successful result; an earlier error stays the reason given.
    if (!out.flush())
        copied = copied.ok()
                     ? fail(Outcome::NotStored,
                            QCoreApplication::translate("vexa::update::UpdateSource", "cannot write %1")
                                .arg(partial))
                     : copied;
    out.close();
    // On any failure the partial copy is removed, so no half-written file remains under that name.
    if (!copied.ok()) {
        QFile::remove(partial);
        return copied;
    }
    // The copy is what is checked and installed: the folder may change meanwhile.
    QByteArray signature;
    if (options.verifySignature) {
        // The signature is read from the folder only after the copy, and it is checked against the
        // copy rather than the original.
        if (Result sig = signatureOf(name, &signature); !sig.ok()) {
            QFile::remove(partial);
            return sig;
        }
        const auto result = checkFetched(partial, signature, m_publicKey, options.binding, name);
        if (!result.ok()) {
            QFile::remove(partial);
            return fail(Outcome::Unverified, result.message);
        }
    }
    // The partial file is removed when it could not take its final name.
    if (!installFetched(partial, local, signature, options)) {
        QFile::remove(partial);
        return fail(Outcome::NotStored,
                    QCoreApplication::translate("vexa::update::UpdateSource", "cannot store %1").arg(local));
    }
    return {};
}

} // namespace vexa::update
