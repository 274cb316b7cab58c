/*
 * Runs the stream's TLS through two OpenSSL memory buffers and touches no socket: received bytes
 * come in through decrypt(), and bytes to send leave through the handler's handleEncryptedData().
 * init() must come first, then handshake() sends the opening message, and later calls of decrypt()
 * drive the handshake on. Conclude() then turns OpenSSL's verdict on the certificate into gloox
 * status flags and reports it; encrypt() refuses data before that point. As a handler may call
 * cleanup() from a callback, decrypt() checks the session again after calling out.
 */
#include "Libs/xmpp_client/details/XmppTlsSession.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

namespace
{
bool IsAddress(const std::string& host)
{
    unsigned char bytes[16];
    return inet_pton(AF_INET, host.c_str(), bytes) == 1 || inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

// Only X509_V_OK becomes CertOk. An error without a case of its own falls to CertInvalid, so it
// cannot pass for success.
int StatusOf(long verifyResult)
{
    switch (verifyResult)
    {
    case X509_V_OK:
        return gloox::CertOk;
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return gloox::CertWrongPeer;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return gloox::CertInvalid | gloox::CertSignerUnknown;
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return gloox::CertExpired;
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return gloox::CertNotActive;
    case X509_V_ERR_CERT_REVOKED:
        return gloox::CertRevoked;
    default:
        return gloox::CertInvalid;
    }
}
} // namespace

XmppTlsSession::XmppTlsSession(gloox::TLSHandler* handler, const std::string& server)
    : TLSBase(handler, server)
{
}

XmppTlsSession::~XmppTlsSession()
{
    cleanup();
}

bool XmppTlsSession::init(const std::string&, const std::string&, const gloox::StringList& cacerts)
{
    // A repeated init() starts afresh, with no buffer or flag left from an earlier connection.
    cleanup();
    if (!cacerts.empty())
    {
        // An empty list keeps the authorities that setCACerts() stored before.
        m_cacerts = cacerts;
    }
    context = SSL_CTX_new(TLS_client_method());
    if (!context)
    {
        return false;
    }
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    for (const std::string& file : m_cacerts)
    {
        SSL_CTX_load_verify_locations(context, file.c_str(), nullptr);
    }
    // The handshake goes on whatever the certificate; its verdict is judged once it is complete.
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    session = SSL_new(context);
    incoming = BIO_new(BIO_s_mem());
    outgoing = BIO_new(BIO_s_mem());
    if (!session || !incoming || !outgoing)
    {
        // The session does not own the buffers until SSL_set_bio() has run, so they are freed by
        // hand here. BIO_free() accepts null, which covers the one that could not be made.
        BIO_free(incoming);
        BIO_free(outgoing);
        incoming = outgoing = nullptr;
        cleanup();
        return false;
    }
    SSL_set_bio(session, incoming, outgoing);
    SSL_set_connect_state(session);
    X509_VERIFY_PARAM* parameters = SSL_get0_param(session);
    // An address is compared with the certificate's IP entries and a name with its host names.
    // Just the name is also sent as the server name indication, which does not allow literal
    // addresses.
    if (IsAddress(m_server))
    {
        X509_VERIFY_PARAM_set1_ip_asc(parameters, m_server.c_str());
    }
    else
    {
        SSL_set_tlsext_host_name(session, m_server.c_str());
        X509_VERIFY_PARAM_set1_host(parameters, m_server.c_str(), 0);
    }
    m_valid = true;
    return true;
}

void XmppTlsSession::cleanup()
{
    if (session)
    {
        SSL_free(session); // and both of its buffers
    }
    if (context)
    {
        SSL_CTX_free(context);
    }
    session = nullptr;
    context = nullptr;
    incoming = outgoing = nullptr;
    handshakeDone = false;
    failed = false;
    m_secure = false;
    m_valid = false;
}

bool XmppTlsSession::handshake()
{
    if (!session)
    {
        return false;
    }
    // A failure from here on reaches the handler through handleHandshakeResult(), not through the
    // return value.
    Continue();
    return true;
}

void XmppTlsSession::Continue()
{
    const int result = SSL_do_handshake(session);
    // Sent whatever the result, since a failing handshake can leave an alert for the server in the
    // buffer.
    Flush();
    if (result == 1)
    {
        Conclude();
        return;
    }
    const int error = SSL_get_error(session, result);
    // WANT_READ means that more bytes from the server are needed, and the next decrypt() comes
    // back here. The failed flag keeps a real failure from being reported twice.
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE && !failed)
    {
        failed = true;
        ERR_clear_error();
        m_certInfo.status = gloox::CertInvalid;
        m_handler->handleHandshakeResult(this, false, m_certInfo);
    }
}

void XmppTlsSession::Conclude()
{
    // Set before the handler is told, because it may send at once and encrypt() refuses data until
    // this is true.
    handshakeDone = true;
    m_certInfo = gloox::CertInfo();
    X509* peer = SSL_get1_peer_certificate(session);
    // Without a peer certificate OpenSSL's verify result is X509_V_OK, so that case is judged
    // separately.
    m_certInfo.status = peer ? StatusOf(SSL_get_verify_result(session)) : gloox::CertInvalid;
    if (peer)
    {
        char name[256] = {};
        X509_NAME_oneline(X509_get_subject_name(peer), name, sizeof(name));
        m_certInfo.server = name;
        X509_NAME_oneline(X509_get_issuer_name(peer), name, sizeof(name));
        m_certInfo.issuer = name;
        X509_free(peer);
    }
    m_certInfo.chain = m_certInfo.status == gloox::CertOk;
    m_certInfo.protocol = SSL_get_version(session);
    m_certInfo.cipher = SSL_get_cipher_name(session);
    m_secure = m_certInfo.status == gloox::CertOk;
    // True says that the handshake completed, not that the certificate was accepted: that verdict
    // is in the status.
    m_handler->handleHandshakeResult(this, true, m_certInfo);
}

void XmppTlsSession::Flush()
{
    char buffer[16384];
    while (outgoing && BIO_ctrl_pending(outgoing) > 0)
    {
        const int length = BIO_read(outgoing, buffer, sizeof(buffer));
        if (length <= 0)
        {
            break;
        }
        m_handler->handleEncryptedData(this, std::string(buffer, static_cast<size_t>(length)));
    }
}

bool XmppTlsSession::encrypt(const std::string& data)
{
    if (!session || !handshakeDone)
    {
        return false;
    }
    // Empty data skips SSL_write(), whose behaviour for zero bytes is undefined.
    if (!data.empty() && SSL_write(session, data.data(), static_cast<int>(data.size())) <= 0)
    {
        return false;
    }
    Flush();
    return true;
}

int XmppTlsSession::decrypt(const std::string& data)
{
    if (!session || failed)
    {
        return 0;
    }
    BIO_write(incoming, data.data(), static_cast<int>(data.size()));
    if (!handshakeDone)
    {
        Continue();
        // Once the handshake is done the code goes on to read, as the same bytes may already carry
        // application data behind the last handshake message.
        if (!handshakeDone || !session)
        {
            return static_cast<int>(data.size());
        }
    }
    char buffer[16384];
    for (;;)
    {
        const int length = SSL_read(session, buffer, sizeof(buffer));
        if (length <= 0)
        {
            break;
        }
        m_handler->handleDecryptedData(this, std::string(buffer, static_cast<size_t>(length)));
        if (!session)
        {
            break;
        }
    }
    // Reading can itself produce bytes for the server, such as the answer to a key update.
    Flush();
    return static_cast<int>(data.size());
}
