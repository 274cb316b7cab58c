/*
 * Answers questions about the Linux machine and the running process, mostly by reading small text
 * files under /sys, /proc and /etc. One `State`, guarded by its mutex, holds the device folder,
 * the identifiers already loaded, and the forced network and memory values that replace detection
 * while they are set. Identifiers come from memory, then from a file in the device folder, and are
 * otherwise generated and stored there.
 */
#include "Engine/Core/Platform/DeviceInfo.h"

#include "Engine/Core/Base/Immortal.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileList.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Files/UserDataFolder.h"
#include "Engine/Core/Platform/SecureRandom.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Core/Threads/Mutex.h"
#include "Engine/Core/Time/DateTime.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace Pelma
{
namespace
{
constexpr int32 kFullSignal = 100;
/// What wireless drivers report for the best link.
constexpr int32 kBestLinkQuality = 70;

struct State
{
    Mutex mutex;
    FilePath folder = GetUserDataFolder() + "device/";
    Map<String, String> identifiers;
    std::optional<DeviceInfo::NetworkInfo> forcedNetwork;
    std::optional<DeviceInfo::MemoryUsage> forcedMemory;
};

String ReadTrimmed(const FilePath& path, std::string_view fallback = {})
{
    // A missing file and a blank one are treated alike, so callers need to test only for an empty
    // text.
    const String text = Trim(FileSystem::ReadFile(path).value_or(""));
    return text.empty() ? String(fallback) : text;
}

utsname SystemName()
{
    // Zeroed, so that the fields are empty strings if `uname` fails.
    utsname name{};
    uname(&name);
    return name;
}

String GetIdentifier(const String& name)
{
    // `GetDeviceFolder` locks the same mutex, so it has to be called before the lock below is
    // taken.
    const FilePath path = DeviceInfo::GetDeviceFolder() + name;
    State& state = Immortal<State>();
    const LockGuard lock(state.mutex);

    // A reference into the map: whatever is assigned below is remembered for later calls.
    String& identifier = state.identifiers[name];
    if (identifier.empty())
    {
        identifier = ReadTrimmed(path);
    }
    if (identifier.empty())
    {
        identifier = SecureRandom::GenerateUUID();
        // On failure the identifier still holds for this run through the map, but the next run
        // will not find it.
        if (!FileSystem::WriteFile(path, identifier, FileSystem::Access::OwnerOnly))
        {
            Logger::Warning("Cannot keep the device's identifier in %s", path);
        }
    }
    return identifier;
}

int32 GetWirelessSignal(const String& interface)
{
    // "wlan0: 0000   54.  -56. ...": the name, a status, the link quality.
    for (const String& line : Split(ReadTrimmed("/proc/net/wireless"), "\n"))
    {
        if (const Vector<String> fields = Split(line, " :"); fields.size() > 2 && fields[0] == interface)
        {
            // Multiplied before dividing, as integers: a quality of 54 gives 5400 / 70 = 77,
            // whereas 54 / 70 would be 0. Drivers with a larger scale are cut off at 100.
            return std::clamp(LeadingInt(fields[2]) * kFullSignal / kBestLinkQuality, 0, kFullSignal);
        }
    }
    // An interface missing from the table counts as full signal.
    return kFullSignal;
}

DeviceInfo::NetworkInfo DetectNetwork()
{
    // With no link up the type is unknown, not "not connected": the server may be on this machine.
    DeviceInfo::NetworkInfo info;
    for (const FileList::Entry& interface : FileList("/sys/class/net/"))
    {
        // The loopback interface normally reports "unknown" and so is skipped here.
        if (ReadTrimmed(interface.path + "operstate") != "up")
        {
            continue;
        }
        if ((interface.path + "wireless").Exists())
        {
            return {DeviceInfo::NetworkType::Wifi, GetWirelessSignal(interface.name)};
        }
        // Kept while the search goes on, so a wireless link that is up wins over a wired one
        // whatever the order. Anything up without a "wireless" entry counts as Ethernet.
        info = {DeviceInfo::NetworkType::Ethernet, kFullSignal};
    }
    return info;
}
} // namespace

FilePath DeviceInfo::GetDeviceFolder()
{
    State& state = Immortal<State>();
    const LockGuard lock(state.mutex);
    // Done at each call, so that callers can write into the folder straight away.
    FileSystem::CreateDirectory(state.folder, true);
    return state.folder;
}

void DeviceInfo::SetDeviceFolder(const FilePath& folder)
{
    State& state = Immortal<State>();
    const LockGuard lock(state.mutex);
    state.folder = folder.AsDirectory().GetAbsolutePathname();
    // They belong to the old folder; the next request reads or creates them in the new one.
    state.identifiers.clear();
}

String DeviceInfo::GetPlatformString()
{
    return "Linux";
}

String DeviceInfo::GetVersion()
{
    return SystemName().release;
}

String DeviceInfo::GetManufacturer()
{
    return ReadTrimmed("/sys/class/dmi/id/sys_vendor", "Unknown");
}

String DeviceInfo::GetModel()
{
    return ReadTrimmed("/sys/class/dmi/id/product_name", "Desktop");
}

String DeviceInfo::GetHardwareModel()
{
    return SystemName().machine;
}

String DeviceInfo::GetRegion()
{
    const String locale = LocalizationSystem::GetDeviceLocale();
    // Cuts off the encoding and variant first: "pt_BR.UTF-8" becomes "pt" and "BR".
    const Vector<String> parts = Split(locale.substr(0, locale.find_first_of(".@")), "_-");
    // Only a last part of two letters counts as a region, so "C" and "zh-Hans" give an empty text,
    // while "zh_Hant_TW" gives "TW".
    return parts.size() > 1 && parts.back().size() == 2 ? ToUpper(parts.back()) : String();
}

String DeviceInfo::GetDistributionChannel()
{
    return "desktop";
}

String DeviceInfo::GetUDID()
{
    return GetIdentifier("device-id");
}

String DeviceInfo::GetAdvertisingIdentifier()
{
    return GetIdentifier("advertising-id");
}

String DeviceInfo::GetIdentifierForVendor()
{
    return GetIdentifier("vendor-id");
}

bool DeviceInfo::IsAdvertisingTrackingEnabled()
{
    return false; // a desktop has no setting by which the player could agree
}

String DeviceInfo::GetTimeZone()
{
    constexpr std::string_view kZoneFolder = "zoneinfo/";

    const char* variable = std::getenv("TZ");
    // TZ may start with a colon, as in ":Europe/Paris", which is not part of the name.
    String zone = variable == nullptr ? "" : variable + (*variable == ':' ? 1 : 0);
    if (zone.empty() || zone == "/etc/localtime")
    {
        std::error_code error;
        // If this is no symbolic link, the error overload returns an empty path instead of
        // throwing, and /etc/timezone is tried below.
        zone = std::filesystem::read_symlink("/etc/localtime", error);
    }
    if (const std::size_t folder = zone.rfind(kZoneFolder); folder != String::npos)
    {
        // Turns "/usr/share/zoneinfo/Europe/Berlin" into "Europe/Berlin". A TZ without that folder
        // is kept as it is.
        zone.erase(0, folder + kZoneFolder.size());
    }
    return zone.empty() ? ReadTrimmed("/etc/timezone", "UTC") : zone;
}

int32 DeviceInfo::GetTimeZoneOffset()
{
    return DateTime::Now().GetTimeZoneOffset();
}

DeviceInfo::NetworkInfo DeviceInfo::GetNetworkInfo()
{
    State& state = Immortal<State>();
    const LockGuard lock(state.mutex);
    return state.forcedNetwork ? *state.forcedNetwork : DetectNetwork();
}

void DeviceInfo::SetNetworkInfo(std::optional<NetworkInfo> info)
{
    State& state = Immortal<State>();
    const LockGuard lock(state.mutex);
    // An empty optional switches back to detection.
    state.forcedNetwork = info;
}

DeviceInfo::MemoryUsage DeviceInfo::GetMemoryUsage()
{
    {
        // The inner block releases the lock before the file is read.
        State& state = Immortal<State>();
        const LockGuard lock(state.mutex);
        if (state.forcedMemory)
        {
            return *state.forcedMemory;
        }
    }

    // Cleared so that an old error is not reported below. Text that cannot be parsed need not set
    // it, hence the fallback to EIO.
    errno = 0;
    std::ifstream statm("/proc/self/statm");
    uint64 virtualPages = 0;
    uint64 residentPages = 0;
    if (!(statm >> virtualPages >> residentPages))
    {
        return {.residentBytes = 0, .virtualBytes = 0, .error = std::strerror(errno != 0 ? errno : EIO)};
    }
    // The file counts pages, total size first and resident second: 1000 pages of 4096 bytes are
    // 4096000 bytes.
    const auto pageSize = static_cast<uint64>(sysconf(_SC_PAGESIZE));
    return {.residentBytes = residentPages * pageSize, .virtualBytes = virtualPages * pageSize, .error = {}};
}

void DeviceInfo::SetMemoryUsage(std::optional<MemoryUsage> usage)
{
    State& state = Immortal<State>();
    const LockGuard lock(state.mutex);
    state.forcedMemory = std::move(usage);
}
} // namespace Pelma
