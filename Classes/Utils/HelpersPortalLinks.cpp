#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/Locale/LocalizationHelper.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;

namespace
{
/// With no region at all, one whose addresses are all empty.
RefPtr<const Region> GivenOrCurrent(const Region* region)
{
    if (const KVXService* portal = KVXService::Instance(); portal && !region)
    {
        region = portal->GetPredefinedHosts()->GetCurrentRegion();
    }
    return region ? RefPtr<const Region>(region) : MakeRef<const Region>();
}

String BuildSignInLink(const Region& region, const TXAAuthData& authData, std::string_view site, std::string_view query)
{
    return Format("%s/id/signin/token/?account_id=%s&token=%s&next_site=%s&next_site_query=%s&continue_on_failure=1",
                  region.kvxwn, authData.databaseId, authData.token, site, UrlRequest::EscapeUrl(query));
}
} // namespace

String Helpers::BuildForumLink(const TXAAuthData* authData, const Region* region)
{
    const RefPtr<const Region> chosen = GivenOrCurrent(region);
    return BuildSignInLink(*chosen, *authData, "frwt_forum", chosen->forumQuery);
}

String Helpers::BuildSupportLink(const TXAAuthData* authData, const Region* region)
{
    constexpr std::string_view kLocalePlace = "%s";
    const RefPtr<const Region> chosen = GivenOrCurrent(region);

    // The query comes from a downloaded file, so it is not trusted as a format.
    String query = chosen->supportQuery;
    if (const std::size_t place = query.find(kLocalePlace); place != String::npos)
    {
        query.replace(place, kLocalePlace.size(),
                      LocalizationHelper::Instance()->GetLocale(LocalizationHelper::NEWS_LOCALE));
    }
    return BuildSignInLink(*chosen, *authData, "support", query);
}
