#pragma once

#include "Engine/Core/Base/Message.h"

class KVXPageWalk;
class KVXService;
struct AuthTokenResult;

/// The signed-in session on the portal's web profile: a cookie file and the portal's CSRF token. It is got by trading
/// a one-time token from the game server. Main thread only.
class KVXWebSignIn final : public Pelma::BaseObject
{
public:
    explicit KVXWebSignIn(const KVXService& service);

    void AuthenticateProfile(bool force, const Pelma::Message& message);
    /// Empty while there is no session.
    const Pelma::String& GetCsrfToken() const { return csrfToken; }

    /// Nobody is answered, but a sign-in under way may still bring a session.
    void DropCallers();
    /// Also ends the session, and a sign-in under way.
    void LogOff();

private:
    ~KVXWebSignIn() override;

    void AbandonAttempt();
    void OnTxaAuthDataReceived(const AuthTokenResult* result);
    void OnAuthDataCollected(Pelma::uint32 ofAttempt);
    void AnswerCallers();

    const KVXService& service;
    Pelma::String csrfToken;
    Pelma::Vector<Pelma::Message> callers;
    bool isPending = false;

    /// An answer that was asked for under another number is stale.
    Pelma::uint32 attempt = 0;
    Pelma::RefPtr<KVXPageWalk> walk;
};
