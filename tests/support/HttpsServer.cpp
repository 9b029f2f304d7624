/*
 * Builds a certificate authority and a server certificate signed by it in memory, and serves HTTPS
 * with them on a thread of its own. The constructor makes keys and certificates and keeps the
 * authority's PEM; the authority's key is gone when it returns. start() binds before it starts the
 * thread, so the port is known to baseUrl() by the time it returns, and stop() ends the listening
 * and joins the thread. trust() works from the PEM alone, so it needs no running server.
 */
#include "support/HttpsServer.h"

#include "platform/AppFolder.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace {

struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct CertFree
{
    void operator()(X509 *cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// The context tells OpenSSL whose certificate this is and who issues it; values such as "hash" are
// worked out from it, so the certificate must have its public key before this is called.
// X509_add_ext stores a copy, hence the free at the end.
void addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// Without an issuer the certificate names itself as issuer and is signed with its own key, which
// makes it the authority. Everything must be set before X509_sign, since the signature covers it
// all.
Cert makeCertificate(EVP_PKEY *key, const char *commonName, X509 *issuer, EVP_PKEY *issuerKey, long serial)
{
    Cert cert(X509_new());
    // The version field counts from zero: 2 stands for X.509 version 3, the one that has
    // extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago, so that a small clock difference does not make the certificate "not
    // yet valid".
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName), -1, -1, 0);
    X509 *signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (!issuer) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        addExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    }
    addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "sign");
    return cert;
}

QByteArray pemOf(X509 *cert)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data pointer leads into the BIO's own memory, so the bytes are copied before the BIO is
    // freed.
    QByteArray pem(data, size);
    BIO_free(bio);
    return pem;
}

} // namespace

HttpsServer::HttpsServer()
{
    Key caKey(EVP_EC_gen("P-256"));
    Key serverKey(EVP_EC_gen("P-256"));
    check(caKey && serverKey, "key");
    Cert ca = makeCertificate(caKey.get(), "klv test authority", nullptr, nullptr, 1);
    Cert cert = makeCertificate(serverKey.get(), "localhost", ca.get(), caKey.get(), 2);
    m_caPem = pemOf(ca.get());
    // OpenSSL's TLS context takes its own references to the certificate and key, so the local
    // owners may release theirs when the constructor ends.
    m_server = std::make_unique<httplib::SSLServer>(cert.get(), serverKey.get());
    check(m_server->is_valid(), "server");
}

HttpsServer::~HttpsServer()
{
    stop();
}

void HttpsServer::start()
{
    const int port = m_server->bind_to_any_port("127.0.0.1");
    check(port > 0, "bind");
    m_port = quint16(port);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() does nothing to a server that has not begun to listen.
    while (!m_server->is_running())
        std::this_thread::yield();
}

void HttpsServer::stop()
{
    // Not joinable means never started or already stopped, so the destructor can call this after
    // an explicit stop().
    if (!m_thread.joinable())
        return;
    m_server->stop();
    m_thread.join();
}

QString HttpsServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

void HttpsServer::trust(const QByteArray &furtherIni) const
{
    QFile ca(Platform::applicationFolder() + QStringLiteral("/test-ca.pem"));
    if (ca.open(QIODevice::WriteOnly))
        ca.write(m_caPem);
    ca.close();
    QFile ini(Platform::applicationFolder() + QStringLiteral("/deployment.ini"));
    // The further lines follow directly after the [tls] entry: keys given without a section header
    // of their own still belong to [tls].
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[tls]\nextraCaCertificate=test-ca.pem\n" + furtherIni);
    ini.close();
}
