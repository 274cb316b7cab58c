/*
 * Plays a social network with one session, made of a state, a token and a list of permissions.
 * CreateSession fills it from secure storage, and one of the two opening calls must then succeed
 * before requests do. Requests share one path, which records the call and later answers with an
 * empty error for success or with a reason. Log-ins and newly granted permissions are written back
 * to storage, so that a later run can open without a log-in.
 */
#include "Platform/Kits/LocalSocialNetwork.h"

#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Platform/SecureRandom.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Render/Image.h"
#include "Engine/Services/SecureStorage.h"

#include <algorithm>

using namespace Pelma;

namespace
{
using LoginFailure = SocialNetworkKit::LoginFailure;

/// Holds the token and the permissions, with blanks between.
constexpr char kCacheItem[] = "SocialNetworkSession";
constexpr std::size_t kTokenRandomBytes = 16;

constexpr std::pair<std::string_view, LoginFailure> kLoginOutcomes[] = {
    {"accept", LoginFailure::None},
    {"cancel", LoginFailure::UserCancelled},
    {"systemCancel", LoginFailure::SystemCancelled},
    {"notAllowed", LoginFailure::SystemLoginNotAllowed},
};

// A name that is not in the table counts as Other, so a misspelt outcome in the script makes the
// log-in fail rather than succeed.
LoginFailure ParseLoginOutcome(const std::string& name)
{
    for (const auto& [known, failure] : kLoginOutcomes)
    {
        if (known == name)
        {
            return failure;
        }
    }
    return LoginFailure::Other;
}

// Indexed by the number of the Audience value, so the order here must follow that enumeration, and
// a new audience needs a name here.
constexpr const char* kAudienceNames[] = {"me", "friends", "everyone"};
} // namespace

LocalSocialNetwork::LocalSocialNetwork()
    : LocalKit("social")
{
}

void LocalSocialNetwork::SetApplicationId(const std::string& applicationId)
{
    Record("SetApplicationId", {{"applicationId", applicationId}});
}

void LocalSocialNetwork::CreateSession(const std::vector<std::string>& readPermissions)
{
    Record("CreateSession", {{"permissions", Join(readPermissions, " ")}});
    const Vector<String> cached = Split(SecureStorage::Read(kCacheItem).value_or(""), " ");
    // The session is not open yet, even with a cached token; OpenFromCachedToken has to confirm
    // it.
    state = cached.empty() ? SessionState::Closed : SessionState::CachedTokenLoaded;
    token = cached.empty() ? "" : cached.front();
    // The first word is the token and the rest are permissions: "abc email friends" gives the
    // token "abc" with email and friends. Cached permissions replace those asked for, so ones
    // granted in an earlier run are kept.
    permissions = cached.empty() ? readPermissions : Vector<String>(cached.begin() + 1, cached.end());
}

void LocalSocialNetwork::OpenFromCachedToken(Completion completion)
{
    Record("OpenFromCachedToken");
    Answer([this, completion] {
        // An empty token fails whatever the script says. A failure closes the session but leaves
        // the token and the cache as they are.
        const bool opens = !token.empty() && !IsScriptedToFail("OpenFromCachedToken");
        state = opens ? SessionState::Open : SessionState::Closed;
        completion(opens ? "" : "The cached token is not valid");
    });
}

void LocalSocialNetwork::OpenInteractively(Function<void(LoginFailure, const std::string& error)> completion)
{
    Record("OpenInteractively");
    Answer([this, completion] {
        const std::string outcome = GetScript()["login"].AsString("accept");
        const LoginFailure failure = ParseLoginOutcome(outcome);
        if (failure != LoginFailure::None)
        {
            // Only the user's own cancelling is kept apart in the state; the other failures leave
            // the session plainly closed, and the completion tells which one it was.
            state = failure == LoginFailure::UserCancelled ? SessionState::ClosedLoginFailed : SessionState::Closed;
            completion(failure, "The log-in ended with: " + outcome);
            return;
        }
        state = SessionState::Open;
        // The user id, a dot and 16 random bytes as hex digits, so two log-ins of one user get
        // different tokens. The scripted id must have no blank, as the cache is split at blanks.
        token = GetUserId() + "." + ToHex(SecureRandom::Bytes(kTokenRandomBytes));
        // Needs the new token in place. The permissions stored with it are those that
        // CreateSession set, with any granted since.
        CacheToken();
        completion(failure, "");
    });
}

void LocalSocialNetwork::CloseAndClearToken()
{
    Record("CloseAndClearToken");
    // Another copy of the game, with documents of its own, may have cached a session of its own since.
    const Vector<String> cached = Split(SecureStorage::Read(kCacheItem).value_or(""), " ");
    // The cached item is deleted only if it still holds this session's token, so the comparison
    // has to come before the token is cleared below.
    if (!token.empty() && !cached.empty() && cached.front() == token)
    {
        SecureStorage::Delete(kCacheItem);
    }
    state = SessionState::Closed;
    token.clear();
    permissions.clear();
}

bool LocalSocialNetwork::HasPermission(const std::string& permission) const
{
    // Permissions are known from CreateSession on, but count only while the session is open.
    return IsOpen() && std::find(permissions.begin(), permissions.end(), permission) != permissions.end();
}

void LocalSocialNetwork::RefreshPermissions(Completion completion)
{
    Request("RefreshPermissions", {}, std::move(completion));
}

void LocalSocialNetwork::RequestPublishPermission(const std::string& permission, Audience audience,
                                                  Completion completion)
{
    Request("RequestPublishPermission", {{"permission", permission}, {"audience", kAudienceNames[int(audience)]}},
            [this, permission, completion](const std::string& error) {
                // The permission is added and cached before the completion runs, so that
                // HasPermission already finds it there. A refusal changes nothing.
                if (error.empty())
                {
                    permissions.push_back(permission);
                    CacheToken();
                }
                completion(error);
            });
}

void LocalSocialNetwork::RequestMe(Function<void(const Fields& user, const std::string& error)> completion)
{
    Request("RequestMe", {}, [this, completion](const std::string& error) {
        const Fields user = {{"id", GetUserId()},
                             {"email", GetScript()["email"].AsString("player@social.invalid")},
                             {"name", GetScript()["name"].AsString("Local Player")}};
        // The user's fields are handed over only on success; with an error the completion gets
        // none.
        completion(error.empty() ? user : Fields(), error);
    });
}

void LocalSocialNetwork::PostStory(const std::string& graphPath, const Fields& story, Completion completion)
{
    Arguments arguments = story;
    // Set after the copy, so a story field called "path" gives way to the real path.
    arguments["path"] = graphPath;
    Request("PostStory", std::move(arguments), std::move(completion));
}

void LocalSocialNetwork::PostImage(const std::string& graphPath, const std::string& parameter,
                                   const RefPtr<Image>& image, Completion completion)
{
    // The picture itself is not recorded, only its size, such as "640x480", or an empty text when
    // there is none.
    const std::string size = image ? std::to_string(image->GetWidth()) + "x" + std::to_string(image->GetHeight()) : "";
    Arguments arguments = {{"path", graphPath}, {parameter, size}};
    // Kept, so that whoever posted can see what the network would have shown.
    if (image)
    {
        FileSystem::CreateDirectory(FilePath(kPostedFolder), true);
        const std::string name = "post-" + std::to_string(++postedPictures) + ".png";
        if (image->Save(FilePath(std::string(kPostedFolder) + name)))
        {
            // The record names the file only if it was written; a failed save does not fail the
            // post.
            arguments["file"] = std::string(kPostedFolder) + name;
        }
    }
    Request("PostImage", std::move(arguments),
            [image, completion](const std::string& error) { completion(image ? error : "There is no picture"); });
}

void LocalSocialNetwork::ShowRequestDialog(const std::string& message, const std::string& title, Completion completion)
{
    Request("ShowRequestDialog", {{"message", message}, {"title", title}}, std::move(completion));
}

bool LocalSocialNetwork::HandleOpenURL(const std::string& /*address*/)
{
    Record("HandleOpenURL");
    // No address is ever claimed as the network's own, and the address is left out of the record.
    return false;
}

Json::Members LocalSocialNetwork::DescribeState() const
{
    return {{"open", IsOpen()}, {"permissions", permissions}};
}

bool LocalSocialNetwork::IsScriptedToFail(const std::string& call) const
{
    const YamlNode& failing = GetScript()["failing"];
    // Names are compared whole with those the calls are recorded under: "PostStory" in the list
    // refuses stories and leaves PostImage alone.
    return std::any_of(failing.begin(), failing.end(), [&](const YamlNode& name) { return name.AsString() == call; });
}

void LocalSocialNetwork::Request(const std::string& call, Arguments arguments, Completion completion)
{
    Record(call, std::move(arguments));
    Answer([this, call, completion] {
        // Checked when the answer runs, not when the request is made. A request followed by
        // CloseAndClearToken before its answer therefore ends with no open session.
        if (!IsOpen())
        {
            completion("There is no open session");
            return;
        }
        completion(IsScriptedToFail(call) ? call + " was refused" : "");
    });
}

std::string LocalSocialNetwork::GetUserId() const
{
    // Read from the script each time, so a changed id shows in RequestMe at once, while a token
    // made earlier keeps the old one.
    return GetScript()["id"].AsString("100000001");
}

void LocalSocialNetwork::CacheToken() const
{
    // Writes the form that CreateSession splits again, so neither the token nor a permission may
    // contain a blank. It has to be called after each change that should outlast the run.
    SecureStorage::Store(kCacheItem, token + " " + Join(permissions, " "));
}
