/*
 * Turns a clear text into a password-sealed XML document and back. Seal draws a fresh salt and IV,
 * derives the key, encrypts and writes the XML; Open parses and bounds the XML, derives the key
 * again from the file's own salt and round count, and decrypts. Both pass the same AssociatedData
 * text to the cipher, so changing the root name, version or algorithm names makes existing files
 * unreadable. Failure is an empty array or false, without a reason.
 */
#include "controller/DBOperation/KeyFileProtection.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace tessel::KeyFileProtection
{
const char kEntryName[] = "DESetup.xml.sealed";

namespace
{
const char kRoot[] = "SealedKeyFile";
const char kKdf[] = "PBKDF2-HMAC-SHA256";
const char kCipher[] = "AES-256-GCM";
// A new salt per file gives the same password a different key each time.
constexpr int kSaltBytes = 16;
constexpr int kIvBytes = 12;
constexpr int kTagBytes = 16;
// AES-256 takes a key of 256 bits, which is 32 bytes.
constexpr int kKeyBytes = 32;
// A sealed key file is a few hundred bytes; an archive's entry may be anything.
constexpr int kMaxTextBytes = 64 * 1024;
// Bounds of a file's own round count: a hostile file must not hold the worker for hours.
constexpr int kMinIterations = 10000;
constexpr int kMaxIterations = 10000000;

// The parts are held as raw bytes here and as Base64 in the XML.
struct SSealed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray iv;
    QByteArray data;
    QByteArray tag;
};

// The key derived from the password, wiped when it goes.
class CDerivedKey
{
public:
    CDerivedKey(const QString& password, const QByteArray& salt, int iterations)
    {
        // UTF-8 gives the same bytes for a password on every platform; this temporary copy is
        // wiped as soon as the key is made.
        QByteArray bytes = password.toUtf8();
        m_ok =
            PKCS5_PBKDF2_HMAC(bytes.constData(), bytes.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                              salt.size(), iterations, EVP_sha256(), kKeyBytes, m_key) == 1;
        OPENSSL_cleanse(bytes.data(), static_cast<std::size_t>(bytes.size()));
    }
    ~CDerivedKey() { OPENSSL_cleanse(m_key, sizeof(m_key)); }
    // No copies, so the key bytes exist in one place and the destructor wipes them all.
    CDerivedKey(const CDerivedKey&) = delete;
    CDerivedKey& operator=(const CDerivedKey&) = delete;

    bool Ok() const { return m_ok; }
    const unsigned char* Bytes() const { return m_key; }

private:
    unsigned char m_key[kKeyBytes] = {};
    bool m_ok = false;
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The export and import run on pool threads that outlive the task: the thread's random generators are freed
// when the work is done instead of whenever the thread ends.
struct SThreadStateRelease
{
    SThreadStateRelease() = default;
    SThreadStateRelease(const SThreadStateRelease&) = delete;
    SThreadStateRelease& operator=(const SThreadStateRelease&) = delete;
    ~SThreadStateRelease() { OPENSSL_thread_stop(); }
};

// The format's own fields are bound to the cipher text, so none of them can be changed unnoticed.
QByteArray AssociatedData(int iterations)
{
    // With 600000 rounds this is "SealedKeyFile/1/PBKDF2-HMAC-SHA256/600000/AES-256-GCM". The "1"
    // has to match the version attribute that Write sets and Parse demands.
    return QByteArray(kRoot) + "/1/" + kKdf + "/" + QByteArray::number(iterations) + "/" + kCipher;
}

// An empty result means the generator failed; callers must test for it before using the bytes.
QByteArray Random(int count)
{
    QByteArray bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
    {
        return QByteArray();
    }
    return bytes;
}

unsigned char* U(QByteArray& bytes)
{
    // data() detaches a shared array first, so writing through the pointer does not reach another
    // copy.
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* U(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

bool Parse(const QByteArray& text, SSealed& sealed)
{
    // Tested before any XML is read, so an oversized entry costs nothing more.
    if (text.size() > kMaxTextBytes)
    {
        return false;
    }
    QXmlStreamReader reader(text);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String(kRoot) ||
        reader.attributes().value("version") != QLatin1String("1") ||
        reader.attributes().value("kdf") != QLatin1String(kKdf) ||
        reader.attributes().value("cipher") != QLatin1String(kCipher))
    {
        return false;
    }
    bool number = false;
    // A missing, non-numeric or overflowing count leaves number false and is refused like one out
    // of bounds.
    sealed.iterations = reader.attributes().value("iterations").toInt(&number);
    if (!number || sealed.iterations < kMinIterations || sealed.iterations > kMaxIterations)
    {
        return false;
    }
    while (reader.readNextStartElement())
    {
        const QString name = reader.name().toString();
        // Read for unknown elements as well, since this call moves the reader past the element. An
        // unknown name is then ignored, and a repeated one overwrites the earlier value.
        const QByteArray value = QByteArray::fromBase64(reader.readElementText().toLatin1());
        if (name == "Salt")
        {
            sealed.salt = value;
        }
        else if (name == "IV")
        {
            sealed.iv = value;
        }
        else if (name == "Data")
        {
            sealed.data = value;
        }
        else if (name == "Tag")
        {
            sealed.tag = value;
        }
    }
    // The lengths must be exact because the cipher calls in Open read kIvBytes and kTagBytes
    // whatever the arrays hold; an 8-byte tag would be read past its end. fromBase64 skips invalid
    // characters, so damaged text shows up here as a wrong length.
    return !reader.hasError() && sealed.salt.size() == kSaltBytes && sealed.iv.size() == kIvBytes &&
           sealed.tag.size() == kTagBytes && !sealed.data.isEmpty();
}

QByteArray Write(const SSealed& sealed)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(kRoot);
    writer.writeAttribute("version", "1");
    writer.writeAttribute("kdf", kKdf);
    writer.writeAttribute("iterations", QString::number(sealed.iterations));
    writer.writeAttribute("cipher", kCipher);
    writer.writeTextElement("Salt", QString::fromLatin1(sealed.salt.toBase64()));
    writer.writeTextElement("IV", QString::fromLatin1(sealed.iv.toBase64()));
    writer.writeTextElement("Data", QString::fromLatin1(sealed.data.toBase64()));
    writer.writeTextElement("Tag", QString::fromLatin1(sealed.tag.toBase64()));
    writer.writeEndElement();
    writer.writeEndDocument();
    return text;
}
} // namespace

QByteArray Seal(const QByteArray& clear, const QString& password, int iterations)
{
    // Declared first so that it is destroyed last, after the key and the cipher context have gone.
    const SThreadStateRelease release;
    SSealed sealed;
    sealed.iterations = iterations;
    sealed.salt = Random(kSaltBytes);
    sealed.iv = Random(kIvBytes);
    // The same bounds as in Parse, so a round count that Open would refuse is never written.
    // Refusing here also avoids the slow key derivation.
    if (password.isEmpty() || clear.isEmpty() || sealed.salt.isEmpty() || sealed.iv.isEmpty() ||
        iterations < kMinIterations || iterations > kMaxIterations)
    {
        return QByteArray();
    }
    const CDerivedKey key(password, sealed.salt, iterations);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const QByteArray associated = AssociatedData(iterations);
    // GCM adds no padding, so 200 clear bytes give 200 sealed bytes, with the 16-byte tag held
    // apart.
    sealed.data.resize(clear.size());
    sealed.tag.resize(kTagBytes);
    int length = 0;
    int last = 0;
    // The order is fixed: the IV length before the key and IV, the associated data (null output)
    // before the text, and the tag only after the final step. The first failure skips the rest.
    const bool ok = key.Ok() && context != nullptr &&
                    EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) == 1 &&
                    EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.Bytes(), U(sealed.iv)) == 1 &&
                    EVP_EncryptUpdate(context.get(), nullptr, &length, U(associated), associated.size()) == 1 &&
                    EVP_EncryptUpdate(context.get(), U(sealed.data), &length, U(clear), clear.size()) == 1 &&
                    EVP_EncryptFinal_ex(context.get(), U(sealed.data) + length, &last) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, sealed.tag.data()) == 1;
    return ok && length + last == clear.size() ? Write(sealed) : QByteArray();
}

bool Open(const QByteArray& text, const QString& password, QByteArray& clear)
{
    const SThreadStateRelease release;
    SSealed sealed;
    // Parse fills sealed only partly when it fails, so nothing of it may be used after a false.
    if (password.isEmpty() || !Parse(text, sealed))
    {
        return false;
    }
    // The salt and round count come from the file, so files written with another count within the
    // bounds still open.
    const CDerivedKey key(password, sealed.salt, sealed.iterations);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const QByteArray associated = AssociatedData(sealed.iterations);
    QByteArray opened(sealed.data.size(), '\0');
    int length = 0;
    int last = 0;
    // Mirrors Seal, except that the expected tag is set before the final step, which compares it.
    // Until that step succeeds the bytes in opened are unverified, whether the password was wrong
    // or the file was changed.
    const bool ok = key.Ok() && context != nullptr &&
                    EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kIvBytes, nullptr) == 1 &&
                    EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.Bytes(), U(sealed.iv)) == 1 &&
                    EVP_DecryptUpdate(context.get(), nullptr, &length, U(associated), associated.size()) == 1 &&
                    EVP_DecryptUpdate(context.get(), U(opened), &length, U(sealed.data), sealed.data.size()) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, sealed.tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(context.get(), U(opened) + length, &last) == 1;
    if (!ok)
    {
        // The unverified text is wiped, and the caller's clear keeps its old value.
        OPENSSL_cleanse(opened.data(), static_cast<std::size_t>(opened.size()));
        return false;
    }
    opened.resize(length + last);
    clear = opened;
    return true;
}
} // namespace tessel::KeyFileProtection
