#pragma once

#include "Engine/Core/Files/FilePath.h"
#include "Libs/pickle/PickleLoader.h"

/// The one door through which pickled server data enters the game. Nothing here throws.
namespace ValUtils
{

/// Sets and deques load as lists, the server's fixed dictionaries as dictionaries, datetimes as Unix seconds.
/// A failure is logged and gives None and false.
bool TarvoLoadValFromString(std::string_view data, OC::Val& out, OC::Serialization_e kind = OC::SERIALIZE_P2,
                            OC::ArrayDisposition_e arrays = OC::AS_LIST, bool convert = false);

/// The same without the server's classes; for what the client wrote itself.
bool TarvoLoadValFromArray(const OC::Array<char>& data, OC::Val& out, OC::Serialization_e kind = OC::SERIALIZE_P2,
                           OC::ArrayDisposition_e arrays = OC::AS_LIST, bool convert = false);

/// Walks nested dictionaries by a path such as "inventory.1.compDescr", in which "1" is an integer key and "01" a
/// string. `*found` points into the root, or at OC::None when the result is false.
bool ExtractValFromMap(const OC::Val& root, const std::string& path, const OC::Val** found);
bool ExtractValFromMap(const OC::Val& root, const std::vector<OC::Val>& keys, const OC::Val** found);

/// The same walk, for use in a condition: null when the path leads nowhere.
const OC::Val* FindVal(const OC::Val& root, const std::string& path);

/// The result may be the fallback itself, so do not keep it beyond a temporary one.
const OC::Val& GetVal(const OC::Val& container, const std::string& key, const OC::Val& fallback = OC::None);

/// The number under `key` of a dictionary, as an integer; the fallback without a dictionary, the key or a number.
int64_t GetIntegerEntry(const OC::Val& data, const char* key, int64_t fallback);

/// Picks from a dictionary of language code to text; without that language, warns and takes the last entry.
OC::Val ExtractLocalizedVal(const OC::Val& texts, const std::string& language);

/// Writes the tree to the log at debug level.
void LogVal(const OC::Val& value, int depth = 0);

/// A file that holds one value as a pickle.
bool WriteDataToFile(const Pelma::FilePath& path, const OC::Val& value);
/// The same, after making the file's folder with its parents: for a folder made once a session, which the player, the
/// system or a cleaning of the cache may have removed since; the value would be lost with it.
bool WriteDataToFileMakingFolder(const Pelma::FilePath& path, const OC::Val& value);
bool ReadDataFromFile(const Pelma::FilePath& path, OC::Val& out);

} // namespace ValUtils
