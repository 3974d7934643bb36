// SPDX-License-Identifier: MIT
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QString>

#include <cstdio>
#include <stdexcept>

// A throw-away self-signed certificate for 127.0.0.1, made at run time so no key is kept in
// the repository. The certificate doubles as the CA bundle the client trusts.
class TestCertificate {
public:
    TestCertificate() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        if (!key_ || !cert_)
            throw std::runtime_error("certificate generation failed");
        // The version field counts from zero, so 2 means X.509 v3, the version that allows the
        // extensions added below.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        // Validity starts 3600 seconds in the past, so a small clock difference cannot make the
        // certificate look not yet valid, and ends 86400 seconds (one day) ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 86400);
        X509_set_pubkey(cert_, key_);
        X509_NAME *name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
        // Using the subject as issuer makes the certificate self-issued; OpenSSL copies the name,
        // which stays owned by cert_.
        X509_set_issuer_name(cert_, name);
        AddExtension(NID_subject_alt_name, "IP:127.0.0.1");
        AddExtension(NID_basic_constraints, "critical,CA:TRUE");
        // Signing comes last because the signature covers every field and extension set above.
        X509_sign(cert_, key_, EVP_sha256());
    }
    ~TestCertificate() {
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    TestCertificate(const TestCertificate &) = delete;
    TestCertificate &operator=(const TestCertificate &) = delete;

    // Both accessors lend their pointer: the destructor frees it, so callers must not.
    X509 *Certificate() const { return cert_; }
    EVP_PKEY *Key() const { return key_; }

    bool WritePem(const QString &path) const {
        FILE *file = std::fopen(path.toLocal8Bit().constData(), "wb");
        if (!file)
            return false;
        const bool ok = PEM_write_X509(file, cert_) == 1;
        std::fclose(file);
        return ok;
    }

private:
    void AddExtension(int nid, const char *value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert_, cert_, nullptr, nullptr, 0);
        X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        // X509_add_ext stores its own copy, so the local extension is freed here; -1 appends it.
        X509_add_ext(cert_, extension, -1);
        X509_EXTENSION_free(extension);
    }

    EVP_PKEY *key_ = nullptr;
    X509 *cert_ = nullptr;
};
