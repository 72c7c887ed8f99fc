/*
 * Checks minisign signatures with libsodium. parsePublicKey and parseSignature decode the base64
 * lines into fixed arrays, and prepare runs both and requires the key ids to match.
 * checkSignatures verifies the Ed25519 signature over the message, then the global signature over
 * the signature bytes plus the trusted comment. verifyData and verifyFile differ only in where the
 * message comes from: the raw bytes for "Ed", or a 64-byte BLAKE2b hash for "ED", which verifyFile
 * computes block by block. checkBinding then reads key:value fields from the verified comment to
 * tie it to a file name and version.
 */
#include "Minisign.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <sodium.h>

#include <cstring>

namespace vexa::signature {

namespace {

bool sodiumReady()
{
    // sodium_init runs once and its result is cached, so a failed start is not retried and every
    // later call fails the same way.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<QByteArray> strictBase64(const QByteArray& text)
{
    // Any non-base64 character after trimming aborts the decode, so a damaged line fails instead
    // of decoding in part.
    auto decoded = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

// The message comes from describe, and trustedComment stays empty, so a failure never carries a
// comment.
Result fail(Error e) { return {e, describe(e), {}}; }

// The file's signature over MESSAGE, then the trusted comment's signature.
Result checkSignatures(const SignatureFile& sig, const PublicKey& key, const unsigned char* message,
                       unsigned long long length)
{
    // The message signature is checked first; a file that fails here never gets its comment
    // checked.
    if (crypto_sign_verify_detached(sig.signature.data(), message, length, key.key.data()) != 0)
        return fail(Error::BadSignature);
    // The global message is the 64 signature bytes followed by the comment bytes, so editing the
    // comment or moving it to another signature fails the second check.
    QByteArray global(reinterpret_cast<const char*>(sig.signature.data()), int(sig.signature.size()));
    global += sig.trustedComment;
    if (crypto_sign_verify_detached(sig.globalSignature.data(), reinterpret_cast<const unsigned char*>(global.constData()),
                                    static_cast<unsigned long long>(global.size()), key.key.data()) != 0)
        return fail(Error::BadTrustedComment);
    return {Error::None, {}, QString::fromUtf8(sig.trustedComment)};
}

struct Prepared {
    PublicKey key;
    SignatureFile sig;
};

// Order: library, key, signature, then key ids. The first failure comes back as a Result in the
// variant, and no crypto verification runs before the ids match.
std::variant<Prepared, Result> prepare(const QByteArray& signatureText, const QString& publicKeyText)
{
    if (!sodiumReady())
        return fail(Error::CryptoUnavailable);
    const auto key = parsePublicKey(publicKeyText);
    if (!key)
        return fail(Error::KeyUnreadable);
    Error e = Error::None;
    const auto sig = parseSignature(signatureText, &e);
    if (!sig)
        return fail(e);
    if (sig->keyId != key->keyId)
        return fail(Error::KeyMismatch);
    return Prepared{*key, *sig};
}

} // namespace

std::optional<PublicKey> parsePublicKey(const QString& text)
{
    // The last non-empty line that is not a comment carries the key.
    QByteArray line;
    for (const QString& l : text.split(u'\n')) {
        const QString t = l.trimmed();
        if (!t.isEmpty() && !t.startsWith(QLatin1String("untrusted comment:")))
            line = t.toLatin1();
    }
    const auto raw = strictBase64(line);
    // 42 bytes = 2 algorithm bytes + 8 key-id bytes + 32 key bytes. Keys accept only "Ed".
    if (!raw || raw->size() != 42 || raw->at(0) != 'E' || raw->at(1) != 'd')
        return std::nullopt;
    PublicKey key;
    std::memcpy(key.keyId.data(), raw->constData() + 2, 8);
    std::memcpy(key.key.data(), raw->constData() + 10, 32);
    return key;
}

std::optional<SignatureFile> parseSignature(const QByteArray& text, Error* error)
{
    auto bad = [error](Error e) {
        if (error)
            *error = e;
        return std::nullopt;
    };
    QList<QByteArray> lines = text.split('\n');
    // Stripping CR lets files with CRLF line ends parse. Trailing blank lines are dropped, and
    // exactly four lines must remain.
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() != 4 || !lines[0].startsWith("untrusted comment:"))
        return bad(Error::SignatureUnreadable);
    static const QByteArray trustedPrefix("trusted comment: ");
    if (!lines[2].startsWith(trustedPrefix))
        return bad(Error::SignatureUnreadable);
    const auto raw = strictBase64(lines[1]);
    const auto global = strictBase64(lines[3]);
    // The signature line decodes to 74 bytes = 2 algorithm bytes + 8 key-id bytes + 64 signature
    // bytes; the global line is a bare 64-byte signature.
    if (!raw || raw->size() != 74 || !global || global->size() != 64)
        return bad(Error::SignatureUnreadable);
    SignatureFile s;
    if (raw->startsWith("Ed"))
        s.prehashed = false;
    else if (raw->startsWith("ED"))
        s.prehashed = true;
    else
        return bad(Error::UnknownAlgorithm);
    std::memcpy(s.keyId.data(), raw->constData() + 2, 8);
    std::memcpy(s.signature.data(), raw->constData() + 10, 64);
    // The comment is kept as the exact bytes after the prefix, since those bytes are what the
    // global signature covers.
    s.trustedComment = lines[2].mid(trustedPrefix.size());
    std::memcpy(s.globalSignature.data(), global->constData(), 64);
    return s;
}

Result verifyData(const QByteArray& data, const QByteArray& signatureText, const QString& publicKeyText)
{
    auto prepared = prepare(signatureText, publicKeyText);
    if (auto* r = std::get_if<Result>(&prepared))
        return *r;
    const auto& [key, sig] = std::get<Prepared>(prepared);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (!sig.prehashed)
        return checkSignatures(sig, key, bytes, static_cast<unsigned long long>(data.size()));
    // crypto_generichash_BYTES_MAX gives the 64-byte BLAKE2b output, unkeyed; the "ED" signature
    // is made over that hash.
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash(hash, sizeof hash, bytes, static_cast<unsigned long long>(data.size()), nullptr, 0);
    return checkSignatures(sig, key, hash, sizeof hash);
}

Result verifyFile(const QString& path, const QByteArray& signatureText, const QString& publicKeyText)
{
    auto prepared = prepare(signatureText, publicKeyText);
    if (auto* r = std::get_if<Result>(&prepared))
        return *r;
    const auto& [key, sig] = std::get<Prepared>(prepared);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(Error::FileUnreadable);
    if (!sig.prehashed) {
        // An "Ed" signature covers the whole message, so this kind reads the entire file into
        // memory.
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(Error::FileUnreadable);
        return checkSignatures(sig, key, reinterpret_cast<const unsigned char*>(data.constData()),
                               static_cast<unsigned long long>(data.size()));
    }
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
    // Reads 64 KiB at a time into the running hash; memory use stays the same whatever the file's
    // size.
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        // A read error partway through fails the check rather than verifying a partial hash.
        if (n < 0)
            return fail(Error::FileUnreadable);
        if (n == 0)
            break;
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(block.constData()),
                                  static_cast<unsigned long long>(n));
    }
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash_final(&state, hash, sizeof hash);
    return checkSignatures(sig, key, hash, sizeof hash);
}

QString describe(Error error)
{
    // Fixed English texts, not translated; fail puts them in Result::message.
    switch (error) {
    case Error::None: return QStringLiteral("signature verified");
    case Error::KeyUnreadable: return QStringLiteral("the update public key is missing or unreadable");
    case Error::SignatureUnreadable: return QStringLiteral("the signature file is missing or unreadable");
    case Error::UnknownAlgorithm: return QStringLiteral("the signature uses an unknown algorithm");
    case Error::KeyMismatch: return QStringLiteral("the file was signed with another key");
    case Error::BadSignature: return QStringLiteral("the file does not match its signature");
    case Error::BadTrustedComment: return QStringLiteral("the signature's trusted comment was altered");
    case Error::FileUnreadable: return QStringLiteral("the file cannot be read");
    case Error::CryptoUnavailable: return QStringLiteral("the signature library could not start");
    case Error::WrongFile: return QStringLiteral("the signature was made for another file");
    case Error::WrongVersion: return QStringLiteral("the signature is for another version");
    }
    return {};
}

std::optional<QString> trustedField(const QString& comment, const QString& key)
{
    std::optional<QString> found;
    const QString prefix = key + u':';
    // Fields are split on runs of spaces or tabs. In "file:a.tgz\tversion:7", key "version" gives
    // "7"; a second "version:" field makes the result nothing.
    for (const QString& field : comment.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts)) {
        if (!field.startsWith(prefix))
            continue;
        if (found)
            return std::nullopt;
        found = field.mid(prefix.size());
    }
    return found;
}

Result checkBinding(const Result& result, const Binding& binding)
{
    // A result that already failed passes through unchanged, with its first error kept.
    if (!result.ok())
        return result;
    // A missing or doubled file field gives nothing, which never equals binding.file, so it yields
    // WrongFile even when binding.file is empty.
    if (trustedField(result.trustedComment, QStringLiteral("file")) != binding.file)
        return fail(Error::WrongFile);
    // With newerThan 5, "version:6" passes, while "version:5", "version:x" or no field gives
    // WrongVersion.
    if (binding.version || binding.newerThan) {
        const auto text = trustedField(result.trustedComment, QStringLiteral("version"));
        bool ok = false;
        const int v = text ? text->toInt(&ok, 10) : 0;
        if (!ok || (binding.version && v != *binding.version) || (binding.newerThan && v <= *binding.newerThan))
            return fail(Error::WrongVersion);
    }
    // The original result is returned, so the trusted comment stays available to the caller.
    return result;
}

Result verifyFile(const QString& path, const QByteArray& signatureText, const QString& publicKeyText,
                  const Binding& binding)
{
    return checkBinding(verifyFile(path, signatureText, publicKeyText), binding);
}

} // namespace vexa::signature
