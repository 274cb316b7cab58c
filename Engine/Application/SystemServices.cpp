/*
 * Passes checked web addresses to an opener that is installed at run time, and marks paths for
 * backup tools through an extended file attribute.
 */
#include "Engine/Application/SystemServices.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <sys/xattr.h>

#include <algorithm>

namespace Pelma
{
namespace
{
Function<bool(const std::string&)> urlOpener;

bool IsWebAddress(const std::string& address)
{
    const auto hasScheme = [&](std::string_view scheme) {
        return address.size() > scheme.size() && StartsWithCaseInsensitive(address, scheme);
    };
    // Taken as unsigned, so that the bytes of UTF-8 text from 0x80 up do not turn negative and
    // count as control characters.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return (hasScheme("http://") || hasScheme("https://")) && std::none_of(address.begin(), address.end(), isControl);
}
} // namespace

bool OpenURL(const std::string& address)
{
    if (!IsWebAddress(address))
    {
        Logger::Warning("OpenURL: refused an address that is not http or https");
        return false;
    }

    // The desktop's opener splits its argument at blanks on the way to some browsers.
    std::string escaped;
    for (const char character : address)
    {
        escaped += character == ' ' ? std::string("%20") : std::string(1, character);
    }
    // Without an installed opener the result is false.
    return urlOpener && urlOpener(escaped);
}

bool SystemServices::ExcludeFromBackup(const FilePath& path)
{
    constexpr std::string_view kNo = "false";
    return setxattr(path.GetAbsolutePathname().c_str(), "user.xdg.robots.backup", kNo.data(), kNo.size(), 0) == 0;
}

void SystemServices::SetUrlOpener(Function<bool(const std::string&)> opener)
{
    urlOpener = std::move(opener);
}
} // namespace Pelma
