#pragma once

#include "Engine/Download/DLC.h"

#include <array>

namespace Pelma
{
class Message;
class UIControl;
} // namespace Pelma

/// What the download screen and its progress panel share. A `root` is the folder that holds the downloaded "Data/".
namespace DlcUtils
{
/// The units of size, in bytes, and the keys of their names.
constexpr std::array<std::uint32_t, 4> PREFIX = {1, 1 << 10, 1 << 20, 1 << 30};
constexpr std::array<const char*, 4> PREFIX_STRING = {"Progress_data_b", "Progress_data_kb", "Progress_data_mb",
                                                      "Progress_data_gb"};
constexpr char DOC_FILE_PATH_PREFIX[] = "~doc:/";
constexpr char RES_VERSION_FILE[] = "Data/version/resources.txt";
/// In seconds.
constexpr float UPDATE_PROGRESS_PERIOD = 0.5f;

/// The index of the smallest unit in which `bytes` comes to less than `limit`, or else of the largest.
std::size_t ChooseUnit(std::uint64_t bytes, std::uint64_t limit);
/// Rounded up, as in "1.5 MB" and "48 MB".
std::wstring FormatBytes(std::uint64_t bytes);

/// Empty for an error that the player is not told of.
std::string GetErrorKeyAndAction(Pelma::DLC::DLCError error);
/// With a button that says "try again", unless `ok` is empty.
void ShowErrorDialog(Pelma::UIControl* parent, const std::wstring& text, const Pelma::Message& ok);

/// True when both exist afterwards.
bool GetOrCreateDirectories(const std::string& root, Pelma::FilePath& dataFolder, Pelma::FilePath& workingFolder);
/// By how many bytes the resources grow; 0 when the file does not say.
std::int64_t ParseResourcesSize(const Pelma::FilePath& metaFile);
/// 0 before the first download.
std::uint32_t ReadVersion(const Pelma::FilePath& versionFile);

// A download is timed from its first start, through restarts of the game.
void SendDlcStartAnalyticMessage(bool firstInstall);
void SendDlcUnpackAnalyticMessage(bool firstInstall);
void SendDlcFinishAnalyticMessage(bool firstInstall);
} // namespace DlcUtils
