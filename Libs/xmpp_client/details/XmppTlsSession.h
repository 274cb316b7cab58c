#pragma once

#include <gloox/tlsbase.h>

#include <string>

struct ssl_st;
struct ssl_ctx_st;
struct bio_st;

/// The stream's encryption, over OpenSSL. The server's certificate must chain to one of the given authorities and
/// be issued for the host dialled: a name or an address. The outcome is reported in the certificate information,
/// which the connection listener judges.
class XmppTlsSession final : public gloox::TLSBase
{
public:
    XmppTlsSession(gloox::TLSHandler* handler, const std::string& server);
    ~XmppTlsSession() override;

    bool init(const std::string& clientKey = gloox::EmptyString, const std::string& clientCerts = gloox::EmptyString,
              const gloox::StringList& cacerts = gloox::StringList()) override;
    bool encrypt(const std::string& data) override;
    int decrypt(const std::string& data) override;
    void cleanup() override;
    bool handshake() override;
    void setCACerts(const gloox::StringList& cacerts) override { m_cacerts = cacerts; }
    void setClientCert(const std::string&, const std::string&) override {}

private:
    void Continue();
    void Flush();
    void Conclude();

    ssl_ctx_st* context = nullptr;
    ssl_st* session = nullptr;
    bio_st* incoming = nullptr; // owned by the session
    bio_st* outgoing = nullptr; // owned by the session
    bool handshakeDone = false;
    bool failed = false;
};
