#pragma once

// Detached minisign signatures (Ed25519), checked with libsodium: the public key format
// ("Ed" + key id + key), the .minisig format with its trusted comment, and both signature
// kinds ("Ed" over the file, "ED" over its BLAKE2b-512 hash).

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace vexa::signature {

enum class Error {
    None,
    KeyUnreadable,       // the public key text is not a minisign public key
    SignatureUnreadable, // the .minisig text is malformed
    UnknownAlgorithm,    // neither "Ed" nor "ED"
    KeyMismatch,         // signed by another key (key id differs)
    BadSignature,        // the file does not match its signature
    BadTrustedComment,   // the trusted comment was altered
    FileUnreadable,
    CryptoUnavailable,
    WrongFile,           // the trusted comment names another file (or none)
    WrongVersion,        // the trusted comment carries another version (or none)
};

struct Result {
    Error error = Error::None;
    QString message;
    QString trustedComment; // set when verification succeeded
    bool ok() const { return error == Error::None; }
};

struct PublicKey {
    std::array<uint8_t, 8> keyId{};
    std::array<uint8_t, 32> key{};
};

// Accepts the bare base64 line or the whole key file (comment line + base64 line).
std::optional<PublicKey> parsePublicKey(const QString& text);

struct SignatureFile {
    bool prehashed = false;
    std::array<uint8_t, 8> keyId{};
    std::array<uint8_t, 64> signature{};
    QByteArray trustedComment; // the text after "trusted comment: "
    std::array<uint8_t, 64> globalSignature{};
};

std::optional<SignatureFile> parseSignature(const QByteArray& text, Error* error = nullptr);

// Verifies the data in memory.
Result verifyData(const QByteArray& data, const QByteArray& signatureText, const QString& publicKeyText);
// Verifies a file, reading it in blocks (prehashed signatures never hold it in memory whole).
Result verifyFile(const QString& path, const QByteArray& signatureText, const QString& publicKeyText);

QString describe(Error error);

// What a verified signature has to be bound to: its trusted comment holds white-space
// separated key:value fields (tabs, as minisign writes its default comment, or spaces), and
// "file:NAME" must name the file; "version:N" must equal VERSION when one is asked for, or be
// greater than NEWERTHAN. A field given twice binds nothing.
struct Binding {
    QString file;
    std::optional<qint32> version;
    std::optional<qint32> newerThan;
};

// The value of KEY in a trusted comment; nothing when it is missing or given twice.
std::optional<QString> trustedField(const QString& comment, const QString& key);

// A verified RESULT that does not satisfy BINDING becomes WrongFile or WrongVersion.
Result checkBinding(const Result& result, const Binding& binding);

// Verifies PATH and its binding in one step.
Result verifyFile(const QString& path, const QByteArray& signatureText, const QString& publicKeyText,
                  const Binding& binding);

} // namespace vexa::signature
