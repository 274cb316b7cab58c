/*
 * Turns the kit's answers into the two messages of the account service. Sign-in runs from
 * `Authenticate` to `OnAuthentication`, which may be called first for the sign-in view and later
 * with the outcome; only the outcome is passed on. `GenerateSignature` and `OnSignature` hand an
 * attempt number to and fro until a signature comes or the attempts run out.
 */
#include "Classes/Utils/ExternalServices/GameCenter/iOS/GameCenteriOSImpl.h"

#include "Classes/Login/Portal/KVXCommonAPI.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Libs/cstdzr/Base64.h"

using namespace Pelma;

namespace
{
// Counts the first try: attempts 1, 2 and 3 may be followed by another, and a failed fourth
// answers null.
constexpr int kMaxSignatureAttempts = 4;

String ToBase64(const String& bytes)
{
    return Base64::encode(bytes.data(), bytes.size());
}
} // namespace

bool GameCenteriOSImpl::IsAuthenticationAvailable() const
{
    return GameCenterKit::Instance() && GameCenterKit::Instance()->IsAvailable();
}

void GameCenteriOSImpl::Authenticate()
{
    if (!IsAuthenticationAvailable())
    {
        return;
    }
    // A former player's name and id must not outlast a new sign-in that fails.
    playerName.clear();
    playerId.clear();
    hasShownSignInView = false;
    GameCenterKit::Instance()->SetAuthenticationHandler({this, &GameCenteriOSImpl::OnAuthentication});
}

void GameCenteriOSImpl::OnAuthentication(const GameCenterKit::Authentication& authentication)
{
    isAuthenticated = false;
    if (authentication.needsSignInView)
    {
        hasShownSignInView = true;
        GameCenterKit::Instance()->PresentSignInView();
        return;
    }

    if (authentication.authenticated)
    {
        isAuthenticated = true;
        playerName = UTF8Utils::EncodeToWideString(authentication.alias);
        playerId = authentication.playerId;
    }
    else
    {
        Logger::PlatformLog("Game centre: " + authentication.error);
    }
    // Cleared as it is read, so a later outcome without the view reports false.
    onAuthenticated(nullptr, ToMessageData(std::exchange(hasShownSignInView, false)));
}

void GameCenteriOSImpl::GenerateSignature(int attempt)
{
    GameCenterKit::Instance()->GenerateIdentityVerificationSignature({this, &GameCenteriOSImpl::OnSignature, attempt});
}

void GameCenteriOSImpl::OnSignature(int attempt, const GameCenterKit::Signature& signature)
{
    if (signature.error.empty())
    {
        // Lives only for the call below, so the receiver must not keep the pointer.
        KVXCommonAPI::GameCenterIdentity identity{playerId, signature.publicKeyUrl, std::to_string(signature.timestamp),
                                                  ToBase64(signature.signature), ToBase64(signature.salt)};
        onSignature(nullptr, &identity);
        return;
    }

    Logger::PlatformLog("Game centre: " + signature.error);
    if (attempt < kMaxSignatureAttempts)
    {
        GenerateSignature(attempt + 1);
    }
    else
    {
        onSignature(nullptr, nullptr);
    }
}
