#include "Classes/Login/Portal/KVXWebSignIn.h"

#include "Classes/Login/Portal/KVXPageWalk.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Utils/Url/Url.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"

using namespace Pelma;
using KVXCommonAPI::Status;

KVXWebSignIn::KVXWebSignIn(const KVXService& service)
    : service(service)
{
}

KVXWebSignIn::~KVXWebSignIn()
{
    AbandonAttempt();
}

void KVXWebSignIn::AuthenticateProfile(bool force, const Message& message)
{
    if (!csrfToken.empty() && !force)
    {
        KVXPersonalAPI::AuthenticationResponse response{Status::Ok, csrfToken};
        message(nullptr, &response);
        return;
    }
    callers.push_back(message);
    if (isPending)
    {
        return;
    }

    AbandonAttempt();
    csrfToken.clear();
    FileSystem::DeleteFile(KVXPageWalk::COOKIE_FILE);

    const auto onToken = [this, ofAttempt = attempt](BaseObject*, void*, void* result) {
        if (ofAttempt == attempt)
        {
            OnTxaAuthDataReceived(static_cast<const AuthTokenResult*>(result));
        }
    };
    isPending = true;
    if (!TXAAuthTokenProviderSingleton::Instance()->RequestTXAAuthToken(KV_TOKEN_TYPE::WEB_SIGN_IN, {this, onToken}))
    {
        // There is no player to ask. The callers wait for the sign-in that the next one starts.
        isPending = false;
    }
}

void KVXWebSignIn::OnTxaAuthDataReceived(const AuthTokenResult* result)
{
    const String portal = service.GetAddress("");
    if (!result || !result->error.empty() || portal.empty())
    {
        AnswerCallers();
        return;
    }
    const String address =
        Format("%s/id/signin/token/?account_id=%s&token=%s&next=/personal/", portal, result->databaseId, result->token);
    walk = MakeRef<KVXPageWalk>(portal, address, service.GetTarvoUserAgentString());
    Url::RunInBackground([running = walk] { running->Run(); }, {this, &KVXWebSignIn::OnAuthDataCollected, attempt});
}

void KVXWebSignIn::OnAuthDataCollected(uint32 ofAttempt)
{
    if (ofAttempt != attempt)
    {
        return;
    }
    csrfToken = std::exchange(walk, nullptr)->GetCsrfToken();
    if (csrfToken.empty())
    {
        Logger::Error("We don't have auth token");
    }
    AnswerCallers();
}

void KVXWebSignIn::AnswerCallers()
{
    isPending = false;
    KVXPersonalAPI::AuthenticationResponse response{csrfToken.empty() ? Status::Error : Status::Ok, csrfToken};
    for (const Message& caller : std::exchange(callers, {}))
    {
        caller(nullptr, &response);
    }
}

void KVXWebSignIn::DropCallers()
{
    isPending = false;
    callers.clear();
}

void KVXWebSignIn::LogOff()
{
    DropCallers();
    AbandonAttempt();
    csrfToken.clear();
}

void KVXWebSignIn::AbandonAttempt()
{
    ++attempt;
    if (walk)
    {
        std::exchange(walk, nullptr)->Abandon();
    }
}
