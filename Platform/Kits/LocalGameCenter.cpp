/*
 * Plays a game centre and its user from the script. Sign-in results go to the one handler that was
 * set, and signatures and the challenge composer answer through completions of their own; all of
 * them pass through Answer, so they come after the call that caused them. What an answer says is
 * worked out when it runs, from the state and script of that moment.
 */
#include "Platform/Kits/LocalGameCenter.h"

#include "Engine/Core/Platform/SecureRandom.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/Core/Time/SystemTimer.h"

using namespace Pelma;

namespace
{
constexpr std::size_t kSignatureSize = 128;
constexpr std::size_t kSaltSize = 8;
} // namespace

// The base class has loaded the script before these members are set, so they can start from it.
// From then on they are changed by answers and by OnScriptChanged.
LocalGameCenter::LocalGameCenter()
    : LocalKit("gameCenter")
    , signedIn(GetScript()["signedIn"].AsBool())
    , signatureFailuresLeft(GetScript()["signatureFailures"].AsInt32())
{
}

bool LocalGameCenter::IsAvailable() const
{
    return GetScript()["available"].AsBool();
}

void LocalGameCenter::SetAuthenticationHandler(Function<void(const Authentication&)> newHandler)
{
    Record("SetAuthenticationHandler");
    handler = std::move(newHandler);
    // A handler hears the present state without waiting for a change, provided that the game
    // centre is available.
    ReportAuthentication();
}

void LocalGameCenter::PresentSignInView()
{
    Record("PresentSignInView");
    // Set at once rather than in the answer, so any report that runs in between no longer asks for
    // the view.
    signInViewShown = true;
    Answer([this] {
        // Anything but "accept" counts as a refusal, and GetAuthentication then reports the error,
        // as the view has been shown.
        signedIn = GetScript()["signInView"].AsString() == "accept";
        handler(GetAuthentication());
    });
}

void LocalGameCenter::GenerateIdentityVerificationSignature(Function<void(const Signature&)> completion)
{
    Record("GenerateIdentityVerificationSignature");
    Answer([this, completion] { completion(MakeSignature()); });
}

void LocalGameCenter::PresentChallengeComposer(const std::string& leaderboardId, std::int64_t score,
                                               const std::wstring& message, Function<void()> onClosed)
{
    Record("PresentChallengeComposer", {{"leaderboard", leaderboardId},
                                        {"score", std::to_string(score)},
                                        {"message", UTF8Utils::EncodeToUTF8(message)}});
    Answer(std::move(onClosed));
}

void LocalGameCenter::OnScriptChanged(const YamlNode& changes)
{
    // The present count is the fallback, so a change that leaves this entry out does not refill
    // the failures already used up.
    signatureFailuresLeft = changes["signatureFailures"].AsInt32(signatureFailuresLeft);
    // A new player id alone is also reported, so that the handler learns of a switch of player
    // while signed in.
    if (changes["signedIn"] || changes["playerId"])
    {
        signedIn = changes["signedIn"].AsBool(signedIn);
        ReportAuthentication();
    }
}

void LocalGameCenter::ReportAuthentication()
{
    if (handler && IsAvailable())
    {
        Answer([this] { handler(GetAuthentication()); });
    }
}

// Signed in wins over the rest. Otherwise the view is asked for only if the script has a
// "signInView" entry and the view has not been shown yet; in the remaining cases there is an
// error.
GameCenterKit::Authentication LocalGameCenter::GetAuthentication() const
{
    Authentication result;
    if (signedIn)
    {
        result.authenticated = true;
        result.alias = GetScript()["alias"].AsString("LocalPlayer");
        result.playerId = GetScript()["playerId"].AsString("G:1000001");
    }
    else if (GetScript()["signInView"] && !signInViewShown)
    {
        result.needsSignInView = true;
    }
    else
    {
        result.error = "The player is not signed in to the game centre";
    }
    return result;
}

GameCenterKit::Signature LocalGameCenter::MakeSignature()
{
    Signature result;
    if (!signedIn || signatureFailuresLeft > 0)
    {
        // Only a signed-in player uses up a scripted failure. With "signatureFailures" at 2, two
        // signed-in requests fail and the third succeeds, however many were made signed out.
        signatureFailuresLeft -= signedIn ? 1 : 0;
        result.error = "The game centre could not vouch for the player";
        return result;
    }
    result.publicKeyUrl = "https://gamecenter.invalid/public.cer";
    // Microseconds become milliseconds.
    result.timestamp = SystemTimer::GetSystemTimeMicroseconds() / 1000;
    // Random bytes, not worked out from the player or the timestamp, so only their sizes are
    // lifelike.
    result.signature = SecureRandom::Bytes(kSignatureSize);
    result.salt = SecureRandom::Bytes(kSaltSize);
    return result;
}
