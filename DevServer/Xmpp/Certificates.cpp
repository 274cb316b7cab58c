/*
 * Issues the certificates for a private chain of trust with OpenSSL. The authority signs itself; a
 * server certificate is signed with the authority's key, read back from PEM. Both start from the
 * same blank certificate, then get an issuer and extensions, and are signed last because the
 * signature covers all of it. Owning pointers free the OpenSSL objects when a check throws.
 */
#include "DevServer/Xmpp/Certificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace DevServer
{
namespace
{
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool ok, const char* what)
{
    if (!ok)
    {
        throw std::runtime_error(std::string("chat certificates: ") + what);
    }
}

Key NewKey()
{
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Check(key != nullptr, "no key");
    return key;
}

// Written without a cipher or passphrase, so the PEM text holds the key unencrypted.
std::string KeyPem(EVP_PKEY* key)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "key not written");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // `data` points into the BIO's own memory, so it is copied before the BIO is freed.
    return std::string(data, static_cast<size_t>(size));
}

std::string CertificatePem(X509* certificate)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    Check(PEM_write_bio_X509(bio.get(), certificate) == 1, "certificate not written");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

Key ReadKey(const std::string& pem)
{
    // The BIO reads `pem` in place without copying it, so the string must stay alive while it is
    // parsed.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    Key key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    Check(key != nullptr, "authority key not read");
    return key;
}

Certificate ReadCertificate(const std::string& pem)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    Certificate certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr), X509_free);
    Check(certificate != nullptr, "authority certificate not read");
    return certificate;
}

// For a self-signed certificate, pass it as its own issuer. The value uses OpenSSL's configuration
// syntax, and one that does not parse throws.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    // No configuration database is attached, so values cannot refer to sections of one.
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "bad extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so the original is still ours to free.
    X509_EXTENSION_free(extension);
}

Certificate NewCertificate(EVP_PKEY* key, const std::string& commonName)
{
    Certificate certificate(X509_new(), X509_free);
    // Versions count from zero: 2 means X.509 v3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof(serial));
    // Clears the top bit, so 0xff becomes 0x7f and the serial stays positive in 16 bytes without a
    // leading zero.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof(serial), nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    // Valid from an hour ago, so a client whose clock runs slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    // Five years of 365 days, 157,680,000 seconds, which fits even a 32-bit long.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 60L * 60 * 24 * 365 * 5);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    return certificate;
}
} // namespace

PemPair MakeAuthority(const std::string& name)
{
    const Key key = NewKey();
    const Certificate certificate = NewCertificate(key.get(), name);
    // Issuer and subject are the same name, which marks the certificate as a self-signed root.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get()));
    AddExtension(certificate.get(), certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate.get(), certificate.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // "hash" derives the identifier from the public key, which NewCertificate has already set.
    AddExtension(certificate.get(), certificate.get(), NID_subject_key_identifier, "hash");
    // X509_sign returns the signature's size, or 0 on failure.
    Check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "authority not signed");
    return {KeyPem(key.get()), CertificatePem(certificate.get())};
}

PemPair MakeServerCertificate(const PemPair& authority, const std::string& commonName, const std::string& altNames)
{
    const Key authorityKey = ReadKey(authority.key);
    const Certificate authorityCertificate = ReadCertificate(authority.certificate);
    const Key key = NewKey();
    const Certificate certificate = NewCertificate(key.get(), commonName);
    // Must equal the authority's subject exactly, since clients find the issuer by this name.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(authorityCertificate.get()));
    AddExtension(certificate.get(), authorityCertificate.get(), NID_basic_constraints, "critical,CA:FALSE");
    // Signing is all that an elliptic-curve key does in a TLS handshake with ephemeral key
    // exchange.
    AddExtension(certificate.get(), authorityCertificate.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(certificate.get(), authorityCertificate.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(certificate.get(), authorityCertificate.get(), NID_subject_alt_name, altNames.c_str());
    // Signed with the authority's key, while the key returned below is the server's own.
    Check(X509_sign(certificate.get(), authorityKey.get(), EVP_sha256()) > 0, "certificate not signed");
    return {KeyPem(key.get()), CertificatePem(certificate.get())};
}
} // namespace DevServer
