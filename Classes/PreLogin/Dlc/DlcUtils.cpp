/*
 * Supplies the helpers of a resource download: sizes as text, text keys for errors, the error
 * dialog, the folders and the analytic events with the time taken. The events share two start
 * times in the "Analytics" archive of the application data, which is saved after each change. The
 * start event sets the first, the unpack event the second, and the finish event removes both, so
 * that the next download is timed afresh.
 */
#include "Classes/PreLogin/Dlc/DlcUtils.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/PreLogin/Dlc/DlcErrorDialog.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Time/DateTime.h"

#include <cmath>

using namespace Pelma;

namespace DlcUtils
{
namespace
{
constexpr char DLC_START_KEY[] = "dlcStartTimestamp";
constexpr char DLC_START_UNPACK_KEY[] = "dlcStartUnpackTimestamp";

KeyedArchive& GetAnalyticsState()
{
    return *ApplicationData().GetOrCreateArchive("Analytics");
}

void StoreTime(const char* key)
{
    GetAnalyticsState().SetUInt32(key, static_cast<uint32>(DateTime::Now().GetTimestamp()));
    GameOptions::Instance()->SaveApplicationData();
}

// Means something only while DLC_START_KEY is stored, so both callers check for the key first.
int GetSecondsSinceStart()
{
    return static_cast<int>(DateTime::Now().GetTimestamp() - GetAnalyticsState().GetUInt32(DLC_START_KEY));
}
} // namespace

// With a limit of 1000, 999 bytes stay in unit 0, while 1000 bytes already move on to unit 1,
// although that unit is 1024 bytes. The test on `unit + 1` ends the climb at the last unit,
// however large the number.
std::size_t ChooseUnit(uint64 bytes, uint64 limit)
{
    std::size_t unit = 0;
    while (unit + 1 < PREFIX.size() && bytes >= PREFIX[unit] * limit)
    {
        ++unit;
    }
    return unit;
}

std::wstring FormatBytes(uint64 bytes)
{
    const std::size_t unit = ChooseUnit(bytes, 1000);
    const double value = double(bytes) / PREFIX[unit];
    const WideString unitName = LocalizedString(PREFIX_STRING[unit]);
    // One decimal up to 10, none above. 1000 bytes are 0.977 of unit 1, which is 9.77 in tenths,
    // goes up to 10 and shows as 1.0. Zero takes the other branch and shows as a plain 0.
    return value <= 10.0 && bytes != 0 ? Format(L"%.1f %ls", std::ceil(value * 10.0) / 10.0, unitName)
                                       : Format(L"%.0f %ls", std::ceil(value), unitName);
}

std::string GetErrorKeyAndAction(DLC::DLCError error)
{
    switch (error)
    {
    case DLC::DE_CHECK_ERROR:
    case DLC::DE_DOWNLOAD_ERROR:
        return "DLC_network_error";
    case DLC::DE_REINSTALL_NEEDED:
        return "Initialize_data_error_reinstall";
    case DLC::DE_APP_UPDATE_NEEDED:
        return "Initialize_data_error_update_app";
    case DLC::DE_READ_ERROR:
        return "DLC_file_read_error";
    case DLC::DE_WRITE_ERROR:
        return "DLC_file_write_error";
    default:
        return {};
    }
}

void ShowErrorDialog(UIControl* parent, const std::wstring& text, const Message& ok)
{
    const auto dialog = MakeRef<DlcErrorDialog>(parent->GetRect(), false, ok ? "ErrorDialog" : "ErrorDialogNoButton");
    dialog->SetDialogText(text);
    dialog->Show(parent);
    if (ok)
    {
        dialog->SetOkMessage(ok);
        dialog->SetOkText(LocalizedString("DLC_try_again"));
    }
}

bool GetOrCreateDirectories(const std::string& root, FilePath& dataFolder, FilePath& workingFolder)
{
    // The names are simply appended, so `root` has to end with a slash.
    dataFolder = root + "Data/";
    workingFolder = root + "dlc_working_dir/";
    FileSystem::CreateDirectory(workingFolder, true);
    FileSystem::CreateDirectory(dataFolder, true);
    // Looks at the result instead of at what the creation reported, so folders from an earlier run
    // count as success.
    return FileSystem::IsDirectory(workingFolder) && FileSystem::IsDirectory(dataFolder);
}

int64 ParseResourcesSize(const FilePath& metaFile)
{
    // A file that cannot be read is parsed as an empty map, which then has no size to give.
    return YamlParser::Parse(FileSystem::ReadFile(metaFile).value_or("{}"))["resourcesSizeDiff"].AsInt64();
}

uint32 ReadVersion(const FilePath& versionFile)
{
    return DLC::ReadVersion(versionFile);
}

void SendDlcStartAnalyticMessage(bool firstInstall)
{
    // A stored start time means that an earlier download never reached its finish event. The old
    // time is kept, so the seconds sent here count from the first attempt.
    if (GetAnalyticsState().IsKeyExists(DLC_START_KEY))
    {
        AnalyticsBridge::Instance()->LogDlcEvent(firstInstall ? "dlc_restart" : "patch_restart",
                                                 GetSecondsSinceStart());
        return;
    }
    StoreTime(DLC_START_KEY);
    AnalyticsBridge::Instance()->LogDlcEvent(firstInstall ? "dlc_start" : "patch_start", 0);
}

void SendDlcUnpackAnalyticMessage(bool firstInstall)
{
    if (!GetAnalyticsState().IsKeyExists(DLC_START_UNPACK_KEY))
    {
        StoreTime(DLC_START_UNPACK_KEY);
        AnalyticsBridge::Instance()->LogDlcEvent(firstInstall ? "dlc_unpack" : "patch_unpack", 0);
    }
}

void SendDlcFinishAnalyticMessage(bool firstInstall)
{
    KeyedArchive& state = GetAnalyticsState();
    if (!state.IsKeyExists(DLC_START_KEY))
    {
        return;
    }
    AnalyticsBridge::Instance()->LogDlcEvent(firstInstall ? "dlc_finish" : "patch_finish", GetSecondsSinceStart());
    if (firstInstall)
    {
        AnalyticsBridge::Instance()->SendAttributionEvent("tarvo.andr_full");
    }
    // Only after the event above, whose seconds are worked out from the first of these keys.
    state.DeleteKey(DLC_START_KEY);
    state.DeleteKey(DLC_START_UNPACK_KEY);
    GameOptions::Instance()->SaveApplicationData();
}
} // namespace DlcUtils
