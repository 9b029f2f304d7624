#include "Certificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace Standin {

namespace {

constexpr long ValidDays = 30;

std::shared_ptr<EVP_PKEY> makeKey()
{
    return std::shared_ptr<EVP_PKEY>(EVP_EC_gen("P-256"), EVP_PKEY_free);
}

bool addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return added;
}

struct Extension
{
    int nid;
    const char *value;
};

// issuer null: a self-signed certificate.
std::shared_ptr<X509> makeCertificate(const char *commonName, EVP_PKEY *key, X509 *issuer, EVP_PKEY *issuerKey,
    std::initializer_list<Extension> extensions)
{
    std::shared_ptr<X509> cert(X509_new(), X509_free);
    if (!cert)
        return {};
    X509 *c = cert.get();
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1)
        return {};
    serial[0] &= 0x7f; // a positive serial number
    BIGNUM *number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool serialSet = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(c));
    BN_free(number);
    X509_NAME *name = X509_get_subject_name(c);
    const bool ok = serialSet && X509_set_version(c, 2) == 1 && X509_gmtime_adj(X509_getm_notBefore(c), -3600)
        && X509_gmtime_adj(X509_getm_notAfter(c), ValidDays * 24 * 3600) && X509_set_pubkey(c, key) == 1
        && X509_NAME_add_entry_by_txt(
               name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("KLV Drawing"), -1, -1, 0)
            == 1
        && X509_NAME_add_entry_by_txt(
               name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName), -1, -1, 0)
            == 1
        && X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : name) == 1;
    if (!ok)
        return {};
    for (const Extension &ext : extensions) {
        if (!addExtension(c, issuer ? issuer : c, ext.nid, ext.value))
            return {};
    }
    if (X509_sign(c, issuerKey, EVP_sha256()) <= 0)
        return {};
    return cert;
}

QByteArray pemOf(X509 *cert)
{
    BIO *bio = BIO_new(BIO_s_mem());
    QByteArray pem;
    if (bio && PEM_write_bio_X509(bio, cert) == 1) {
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        pem = QByteArray(data, int(size));
    }
    BIO_free(bio);
    return pem;
}

} // namespace

Certificates Certificates::make()
{
    Certificates made;
    made.m_caKey = makeKey();
    made.m_serverKey = makeKey();
    if (!made.m_caKey || !made.m_serverKey) {
        made.m_error = QStringLiteral("cannot make an EC key");
        return made;
    }
    made.m_caCert = makeCertificate("KLV Drawing stand-in CA", made.m_caKey.get(), nullptr, made.m_caKey.get(),
        {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"}, {NID_key_usage, "critical,keyCertSign,cRLSign"},
            {NID_subject_key_identifier, "hash"}});
    if (!made.m_caCert) {
        made.m_error = QStringLiteral("cannot make the CA certificate");
        return made;
    }
    auto server = makeCertificate("127.0.0.1", made.m_serverKey.get(), made.m_caCert.get(), made.m_caKey.get(),
        {{NID_basic_constraints, "critical,CA:FALSE"}, {NID_key_usage, "critical,digitalSignature"},
            {NID_ext_key_usage, "serverAuth"}, {NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost"},
            {NID_authority_key_identifier, "keyid:always"}});
    if (!server) {
        made.m_error = QStringLiteral("cannot make the server certificate");
        return made;
    }
    made.m_serverCert = server;
    return made;
}

QByteArray Certificates::caPem() const
{
    return m_caCert ? pemOf(m_caCert.get()) : QByteArray();
}

QByteArray Certificates::serverPem() const
{
    return m_serverCert ? pemOf(m_serverCert.get()) : QByteArray();
}

} // namespace Standin
