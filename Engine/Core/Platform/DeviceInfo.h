#pragma once

#include "Engine/Core/Files/FilePath.h"

#include <optional>

namespace Pelma
{
/// What the game may know of the machine it runs on. Thread-safe.
class DeviceInfo
{
public:
    enum class NetworkType : int32
    {
        NotConnected = 0,
        Unknown = 1,
        Cellular = 2,
        Wifi = 3,
        Wimax = 4,
        Ethernet = 5,
        Bluetooth = 6,
    };

    struct NetworkInfo
    {
        NetworkType networkType = NetworkType::Unknown;
        int32 signalStrength = 0; // percent
    };

    struct MemoryUsage
    {
        uint64 residentBytes = 0;
        uint64 virtualBytes = 0;
        /// Why the system could not tell, when it could not; the sizes are then 0.
        String error;
    };

    /// The native folder, ending in "/", for what belongs to the device and outlives "~doc:/": identifiers, secrets,
    /// the cloud store. By default "tarvo/device/" under XDG_DATA_HOME. It is created when asked for.
    static FilePath GetDeviceFolder();
    static void SetDeviceFolder(const FilePath& folder);

    /// "Linux".
    static String GetPlatformString();
    static String GetVersion();
    static String GetManufacturer();
    static String GetModel();
    /// Such as "x86_64".
    static String GetHardwareModel();
    /// The country of the device's locale, such as "US"; empty when it names none.
    static String GetRegion();
    static String GetDistributionChannel();

    /// Three UUID texts: random, made once and kept in the device folder.
    static String GetUDID();
    static String GetAdvertisingIdentifier();
    static String GetIdentifierForVendor();
    static bool IsAdvertisingTrackingEnabled();

    /// Such as "Europe/Berlin".
    static String GetTimeZone();
    /// Now, in seconds, positive to the east.
    static int32 GetTimeZoneOffset();

    static NetworkInfo GetNetworkInfo();
    /// For tests: what `GetNetworkInfo` answers; nothing returns to the machine's own state.
    static void SetNetworkInfo(std::optional<NetworkInfo> info);

    static MemoryUsage GetMemoryUsage();
    /// For tests: what `GetMemoryUsage` answers, until it is given nothing.
    static void SetMemoryUsage(std::optional<MemoryUsage> usage);
};
} // namespace Pelma
