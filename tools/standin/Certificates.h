#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace Standin {

// A certificate authority made for one run, and a server certificate for 127.0.0.1, ::1 and
// localhost signed by it. Nothing is written to disk; the program trusts the authority through the
// PEM text that the stand-in hands out.
class Certificates
{
public:
    // Empty (isValid() false) when OpenSSL refused a step; error() says which.
    static Certificates make();

    bool isValid() const { return m_serverCert != nullptr; }
    QString error() const { return m_error; }

    QByteArray caPem() const;
    QByteArray serverPem() const;

    // Owned here; valid while this object lives.
    X509 *serverCertificate() const { return m_serverCert.get(); }
    EVP_PKEY *serverKey() const { return m_serverKey.get(); }

private:
    std::shared_ptr<EVP_PKEY> m_caKey;
    std::shared_ptr<X509> m_caCert;
    std::shared_ptr<EVP_PKEY> m_serverKey;
    std::shared_ptr<X509> m_serverCert;
    QString m_error;
};

} // namespace Standin
