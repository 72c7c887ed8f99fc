// Minisign signatures made by the real tool, checked by our verifier.
#include "UpdateFixtures.h"
#include "signature/Minisign.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using vexa::signature::Error;
using vexa::test::readAll;
using vexa::test::writeFile;

namespace {

class SignatureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(key.valid()) << "the minisign tool could not make a key"; }

    QString file(const QByteArray& data, bool legacy = false)
    {
        const QString path = dir.filePath(QStringLiteral("f%1.bin").arg(++count));
        writeFile(path, data);
        EXPECT_TRUE(key.sign(path, {}, legacy, QStringLiteral("timestamp:1\tfile:f.bin")));
        return path;
    }
    vexa::signature::Result verify(const QString& path, const QByteArray& sig, const vexa::test::MinisignKey& k)
    {
        return vexa::signature::verifyFile(path, sig, k.publicKeyText());
    }

    QTemporaryDir dir;
    vexa::test::MinisignKey key;
    int count = 0;
};

TEST_F(SignatureTest, BothKindsVerifyInMemoryAndFromFile)
{
    QByteArray data(300000, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    for (const bool legacy : {false, true}) {
        const QString path = file(data, legacy);
        const QByteArray sig = readAll(path + QStringLiteral(".minisig"));
        ASSERT_EQ(vexa::signature::parseSignature(sig)->prehashed, !legacy);
        const auto r = verify(path, sig, key);
        EXPECT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(r.trustedComment, QStringLiteral("timestamp:1\tfile:f.bin"));
        EXPECT_TRUE(vexa::signature::verifyData(data, sig, key.publicKeyText()).ok());
        // The bare base64 line of the key works as well as the whole key file.
        const QString bareKey = key.publicKeyText().split(u'\n', Qt::SkipEmptyParts).last();
        EXPECT_TRUE(vexa::signature::verifyData(data, sig, bareKey).ok());
    }
}

TEST_F(SignatureTest, TamperingIsCaught)
{
    const QByteArray data = "firmware image\n";
    const QString path = file(data);
    const QByteArray sig = readAll(path + QStringLiteral(".minisig"));

    QByteArray changed = data;
    changed[0] = 'F';
    EXPECT_EQ(vexa::signature::verifyData(changed, sig, key.publicKeyText()).error, Error::BadSignature);
    EXPECT_EQ(vexa::signature::verifyData(data + "x", sig, key.publicKeyText()).error, Error::BadSignature);

    QByteArray comment = sig;
    comment.replace("timestamp:1", "timestamp:2");
    EXPECT_EQ(vexa::signature::verifyData(data, comment, key.publicKeyText()).error, Error::BadTrustedComment);

    vexa::test::MinisignKey other;
    ASSERT_TRUE(other.valid());
    EXPECT_EQ(verify(path, sig, other).error, Error::KeyMismatch);
}

TEST_F(SignatureTest, MalformedInputIsRejected)
{
    const QString path = file("abc");
    const QByteArray sig = readAll(path + QStringLiteral(".minisig"));
    const QList<QByteArray> lines = sig.split('\n');
    struct Case {
        QByteArray sig;
        QString key;
        Error error;
    };
    QByteArray unknownAlg = sig;
    {
        QByteArray raw = QByteArray::fromBase64(lines[1]);
        raw[1] = 'X';
        unknownAlg.replace(lines[1], raw.toBase64());
    }
    const Case cases[] = {
        {QByteArray(), key.publicKeyText(), Error::SignatureUnreadable},
        {lines[0] + "\n" + lines[1] + "\n", key.publicKeyText(), Error::SignatureUnreadable},
        {QByteArray(sig).replace(lines[1], "not*base64"), key.publicKeyText(), Error::SignatureUnreadable},
        {QByteArray(sig).replace("trusted comment: ", "comment: "), key.publicKeyText(), Error::SignatureUnreadable},
        {unknownAlg, key.publicKeyText(), Error::UnknownAlgorithm},
        {sig, QString(), Error::KeyUnreadable},
        {sig, QStringLiteral("RWQshort"), Error::KeyUnreadable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vexa::signature::verifyFile(path, c.sig, c.key).error, c.error) << c.sig.toStdString();
    EXPECT_EQ(verify(dir.filePath(QStringLiteral("missing")), sig, key).error, Error::FileUnreadable);
}

// The trusted comment binds a signature to its file and version; the comment is signed, so
// these are made by the real tool with each comment.
struct BindingCase {
    const char* name;
    const char* comment;   // "" = minisign's default (tab-separated, names the file)
    const char* file;
    int version;           // -1: none asked
    int newerThan;         // -1: none asked
    Error expected;
};

void PrintTo(const BindingCase& c, std::ostream* os) { *os << c.name; }

class BindingTest : public ::testing::TestWithParam<BindingCase> {};

TEST_P(BindingTest, TrustedCommentNamesFileAndVersion)
{
    const BindingCase& c = GetParam();
    vexa::test::MinisignKey key;
    ASSERT_TRUE(key.valid());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vexa_2751K"));
    writeFile(path, "program\n");
    ASSERT_TRUE(key.sign(path, {}, false, QString::fromUtf8(c.comment)));
    vexa::signature::Binding b;
    b.file = QString::fromUtf8(c.file);
    if (c.version >= 0)
        b.version = c.version;
    if (c.newerThan >= 0)
        b.newerThan = c.newerThan;
    const auto r = vexa::signature::verifyFile(path, readAll(path + QStringLiteral(".minisig")), key.publicKeyText(), b);
    EXPECT_EQ(r.error, c.expected) << r.message.toStdString() << " / " << r.trustedComment.toStdString();
    EXPECT_EQ(r.ok(), c.expected == Error::None);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BindingTest,
    ::testing::Values(
        BindingCase{"DefaultCommentNamesTheFile", "", "Vexa_2751K", -1, -1, Error::None},
        BindingCase{"DefaultCommentForAnotherName", "", "VexaFlash", -1, -1, Error::WrongFile},
        BindingCase{"DefaultCommentHasNoVersion", "", "Vexa_2751K", 103, -1, Error::WrongVersion},
        BindingCase{"SpacesFileAndVersion", "file:Vexa_2751K version:103", "Vexa_2751K", 103, -1, Error::None},
        BindingCase{"TabsFileAndVersion", "timestamp:1\tfile:Vexa_2751K\tversion:103", "Vexa_2751K", 103, -1, Error::None},
        BindingCase{"MixedWhiteSpace", " version:103 \t file:Vexa_2751K ", "Vexa_2751K", 103, -1, Error::None},
        BindingCase{"OtherVersion", "file:Vexa_2751K version:101", "Vexa_2751K", 103, -1, Error::WrongVersion},
        BindingCase{"VersionNotANumber", "file:Vexa_2751K version:103a", "Vexa_2751K", 103, -1, Error::WrongVersion},
        BindingCase{"NameOnlyAsPartOfAField", "file:Vexa_2751K_old version:103", "Vexa_2751K", 103, -1, Error::WrongFile},
        BindingCase{"PrefixedKeyIsNotTheKey", "xfile:Vexa_2751K version:103", "Vexa_2751K", 103, -1, Error::WrongFile},
        BindingCase{"FileGivenTwice", "file:VexaFlash file:Vexa_2751K version:103", "Vexa_2751K", 103, -1, Error::WrongFile},
        BindingCase{"NewerThanInstalled", "file:Vexa_2751K version:103", "Vexa_2751K", -1, 102, Error::None},
        BindingCase{"NotNewerThanInstalled", "file:Vexa_2751K version:102", "Vexa_2751K", -1, 102, Error::WrongVersion}),
    [](const ::testing::TestParamInfo<BindingCase>& info) { return std::string(info.param.name); });

} // namespace
