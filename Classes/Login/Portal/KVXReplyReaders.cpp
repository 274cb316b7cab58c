#include "Classes/Login/Portal/KVXReplyReaders.h"

#include "Classes/Utils/Url/HttpStatus.h"
#include "Classes/Utils/Url/Url.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Classes/Utils/Url/UrlStringStream.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Render/2D/Sprite.h"

using namespace Pelma;
using namespace KVXCommonAPI;
using namespace KVXPersonalAPI;

namespace KVXReplyReaders
{
namespace
{
constexpr int kMaxPolls = 10;
/// How often a request is sent again because its reply was garbled.
constexpr int kMaxRepeats = 2;
constexpr char kUnknownError[] = "LogOnStatus_UNKNOWN_ERROR";

constexpr std::pair<std::string_view, RenamingCost> kFreeRenamings[] = {
    {"has_backyard_free_renaming", RenamingCost::BackyardFreeRenaming},
    {"has_demo_free_first_renaming", RenamingCost::DemoFreeFirstRenaming}};

constexpr std::pair<std::string_view, RenamingState> kRenamingStates[] = {
    {"PROCESSING", RenamingState::Processing},
    {"INVOICE_PROCESSED", RenamingState::InvoiceProcessed},
    {"TXA_RENAMED", RenamingState::Renamed},
    {"TXA_TIMEOUT", RenamingState::TimedOut}};

/// The enumerator 0 for a name that is not in the table.
template <class Enum, std::size_t Count>
Enum LookUp(const std::pair<std::string_view, Enum> (&table)[Count], const YamlNode& name)
{
    const auto* found = std::ranges::find(table, name.AsString(), &std::pair<std::string_view, Enum>::first);
    return found == std::end(table) ? Enum{} : found->second;
}

const String& GetBody(const UrlRequest& request)
{
    return static_cast<const UrlStringStream*>(request.GetOutStream())->GetString();
}

/// Absent unless the status is 200; the error text is then set.
YamlNode ReadDocument(const UrlRequest& request, String& errorText)
{
    if (request.GetHttpStatus() != HttpStatus::OK)
    {
        errorText = request.GetFailureDescription();
        return {};
    }
    return YamlParser::Parse(GetBody(request));
}

// The body is never logged: it may hold the account's token.
void ReadFormReply(const YamlNode& root, KVXRawResponse& reply)
{
    reply.status = GetStatusByString(root["status"].AsString());
    reply.external = root["external"].AsString(reply.external);
    if (reply.status == Status::Error)
    {
        reply.errorCode = GetErrorCodeByString(root["error_code"].AsString());
        reply.formErrors = GetFormErrorsFromYamlNode(root["errors"] ? root.Get("errors") : root.Get("errors_codes"));
    }
    else if (root["status_url"])
    {
        reply.status = Status::Processing;
    }
    else if (reply.status == Status::Ok)
    {
        reply.txaId = root["txa_id"].AsInt64();
        reply.txaToken = root["txa_token"].AsString();
        reply.name = root["name"].AsString();
    }
}

KVXRawResponse GiveUp(KVXRawResponse reply, ErrorCode code)
{
    reply.success = false;
    reply.status = Status::Error;
    reply.errorCode = code;
    reply.errorText = GetErrorDescription(code);
    return reply;
}
} // namespace

KVXRawResponse ProcessKVXResponse(UrlRequest& request, const String& userAgent, uint32 pollIntervalMS)
{
    KVXRawResponse reply;
    int pollsLeft = kMaxPolls;
    int repeatsLeft = kMaxRepeats;
    while (true)
    {
        request.GetOutStream()->Reset();
        request.Start();
        reply.success = request.GetHttpStatus() == HttpStatus::OK;
        const YamlNode root = ReadDocument(request, reply.errorText);
        if (!reply.success)
        {
            return reply;
        }
        if (!root)
        {
            if (repeatsLeft-- == 0)
            {
                return GiveUp(reply, ErrorCode::none);
            }
            continue;
        }

        ReadFormReply(root, reply);
        if (reply.status != Status::Processing)
        {
            return reply;
        }
        const String& statusUrl = root["status_url"].AsString();
        if (!Url::IsSafeToFollow(request.GetUrl(), statusUrl))
        {
            Logger::Warning("The portal's status address is missing or not safe to follow");
            return GiveUp(reply, ErrorCode::none);
        }
        if (pollsLeft-- == 0 || !Url::Pause(pollIntervalMS))
        {
            return GiveUp(reply, ErrorCode::timeout);
        }
        request.Reset();
        request.SetUrl(statusUrl).SetHttpMethod(HttpMethod::Get).SetUserAgent(userAgent);
    }
}

KVXNicknameValidationAPI::Response ReadNicknameCheck(const UrlRequest& request)
{
    Logger::Debug("Nickname check: %s", GetBody(request));
    KVXNicknameValidationAPI::Response response;
    const int32 status = request.GetHttpStatus();
    if (status != HttpStatus::OK)
    {
        // A conflict is the portal's word for a malformed nickname, which the caller explains itself.
        response.errorText = status == HttpStatus::CONFLICT ? "" : HttpStatus::GetStatusDescription(status);
        return response;
    }

    const YamlNode root = YamlParser::Parse(GetBody(request));
    if (!root.IsMap())
    {
        response.errorText = kUnknownError;
        return response;
    }
    response.success = true;
    response.banned = root["banned"].AsBool();
    response.taken = root["txa_id"].AsString("null") != "null";
    for (const YamlNode& suggestion : root["suggestions"])
    {
        response.suggestions.push_back(suggestion.AsString());
    }
    return response;
}

CaptchaResponse ReadCaptcha(const UrlRequest& request)
{
    if (request.GetHttpStatus() != HttpStatus::OK)
    {
        return {nullptr, request.GetFailureDescription()};
    }
    const String& picture = GetBody(request);
    const RefPtr<Sprite> sprite =
        Sprite::CreateFromSourceData(reinterpret_cast<const uint8*>(picture.data()), picture.size());
    return {sprite, sprite ? "" : kUnknownError};
}

RenamingStatusResponse ReadRenamingStatus(const UrlRequest& request)
{
    RenamingStatusResponse response;
    const YamlNode root = ReadDocument(request, response.errorText);
    if (response.errorText.empty())
    {
        Logger::Debug("Renaming status: %s", GetBody(request));
    }
    if (root["status"])
    {
        response.status = GetStatusByString(root["status"].AsString());
        response.freeRenaming = LookUp(kFreeRenamings, root["info_message"]);
        response.pendingState = LookUp(kRenamingStates, root["incomplete_state"]);
        response.errorCode = GetErrorCodeByString(root["error_code"].AsString());
        if (response.errorCode == ErrorCode::time_restriction)
        {
            response.timeRestriction = root["time_restriction"].AsInt32();
        }
    }
    return response;
}

// The body is not logged: it holds the player's e-mail address.
CredentialsStateResponse ReadCredentialsState(const UrlRequest& request)
{
    CredentialsStateResponse response;
    const YamlNode root = ReadDocument(request, response.errorText);
    if (root["status"])
    {
        response.status = GetStatusByString(root["status"].AsString());
        response.state = root["state"].AsString();
        response.login = root["login"].AsString();
    }
    return response;
}
} // namespace KVXReplyReaders
