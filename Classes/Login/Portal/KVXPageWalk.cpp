#include "Classes/Login/Portal/KVXPageWalk.h"

#include "Classes/Utils/Url/Url.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Classes/Utils/Url/UrlStringStream.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/StringUtils.h"

using namespace Pelma;

namespace
{
constexpr int kMaxPages = 20;
constexpr std::string_view kRefreshMarker = R"(<meta http-equiv="refresh" content=")";
constexpr std::string_view kFormMarker = "<form ";
constexpr std::string_view kInputMarker = "<input ";
constexpr std::string_view kCsrfCookie = "kvxp_csrftoken";
constexpr std::size_t kNotFound = std::string_view::npos;

/// What stands between `opening` and the next double quote.
std::optional<std::string_view> FindQuoted(std::string_view text, std::string_view opening)
{
    const std::size_t found = text.find(opening);
    if (found == kNotFound)
    {
        return std::nullopt;
    }
    text.remove_prefix(found + opening.size());
    return text.substr(0, text.find('"'));
}

String ReadCsrfToken()
{
    for (const String& line : Split(FileSystem::ReadFile(KVXPageWalk::COOKIE_FILE).value_or(""), "\r\n"))
    {
        // A cookie without a value ends in its own name.
        if (line.find(kCsrfCookie) != kNotFound && Split(line, " \t").back() != kCsrfCookie)
        {
            return Split(line, " \t").back();
        }
    }
    return {};
}
} // namespace

KVXPageWalk::KVXPageWalk(String portal, String signInAddress, String userAgent)
    : portal(std::move(portal))
    , userAgent(std::move(userAgent))
    , address(std::move(signInAddress))
{
}

void KVXPageWalk::Run()
{
    for (int page = 0; page < kMaxPages && !isAbandoned; ++page)
    {
        if (!FollowPage(Fetch()))
        {
            break;
        }
    }
    csrfToken = ReadCsrfToken();
}

// The request dies here, which is what writes its cookies for the next one.
String KVXPageWalk::Fetch()
{
    const RefPtr<UrlStringStream> page = MakeRef<UrlStringStream>();
    const RefPtr<UrlRequest> request = MakeRef<UrlRequest>(address, isPost ? HttpMethod::Post : HttpMethod::Get, page);
    for (const auto& [name, value] : std::exchange(fields, {}))
    {
        request->AddPostData(name, value);
    }
    request->SetUserAgent(userAgent).SetFollowLocation(true).SetCookieFile(COOKIE_FILE).SetCookieJar(COOKIE_FILE);
    const bool isWhole = request->Start();
    if (isAbandoned)
    {
        request->SetCookieJar({});
    }
    return isWhole ? page->GetString() : "";
}

bool KVXPageWalk::FollowPage(std::string_view page)
{
    if (const std::size_t refresh = page.find(kRefreshMarker); refresh != kNotFound)
    {
        return FollowRefresh(page.substr(refresh));
    }
    const std::size_t form = page.find(kFormMarker);
    return form != kNotFound && FollowForm(page.substr(form));
}

bool KVXPageWalk::FollowRefresh(std::string_view refresh)
{
    std::optional<std::string_view> target = FindQuoted(refresh, "url=");
    if (!target)
    {
        return true;
    }
    target->remove_prefix(target->starts_with('\'') ? 1 : 0);
    target->remove_suffix(target->ends_with('\'') ? 1 : 0);
    // Anything else, put after the portal's address, could name another host.
    if (!target->starts_with('/'))
    {
        Logger::Warning("The portal's page refresh leads away from it");
        return false;
    }
    address = portal + String(*target);
    isPost = false;
    return true;
}

bool KVXPageWalk::FollowForm(std::string_view form)
{
    const std::optional<std::string_view> action = FindQuoted(form, "action=\"");
    if (!action)
    {
        return true;
    }
    const bool isInPersonalArea = action->empty() || action == "#" || action->find("/personal/") != kNotFound;
    if (isInPersonalArea)
    {
        return false;
    }
    if (!Url::IsSafeToFollow(address, *action))
    {
        Logger::Warning("The portal's form is not safe to submit");
        return false;
    }
    address = *action;
    isPost = true;
    fields = GetFormInputFields(form);
    return true;
}

KVXPageWalk::FormFields KVXPageWalk::GetFormInputFields(std::string_view page)
{
    FormFields inputs;
    std::size_t start = page.find(kInputMarker, page.find(kFormMarker));
    while (start != kNotFound)
    {
        const std::size_t end = page.find("/>", start);
        const std::string_view input = page.substr(start, end - start);
        if (FindQuoted(input, "type=\"") == "submit")
        {
            break;
        }
        if (const std::string_view name = FindQuoted(input, "name=\"").value_or(""); !name.empty())
        {
            inputs.emplace_back(name, FindQuoted(input, "value=\"").value_or(""));
        }
        start = page.find(kInputMarker, end);
    }
    return inputs;
}
