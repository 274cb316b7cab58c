/*
 * Lets curl's own parser pick out the host, which must match one of three spellings exactly. An
 * address that does not parse leaves `text` null, hence the fallback.
 */
#include "Engine/Download/LoopbackUrl.h"

#include "Engine/Core/Base/Owned.h"

#include <curl/curl.h>

namespace Pelma
{
bool IsLoopbackUrl(const String& url)
{
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0);
    const Owned<char, curl_free> owner(text);
    const std::string_view host = text ? text : "";
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}
} // namespace Pelma
