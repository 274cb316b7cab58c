/*
 * Turns pickled bytes into `OC::Val` trees, finds values in such trees, and writes them to the log
 * or to a file. Both loaders run through `LoadOrLog`, which turns an exception into a log line,
 * None and false; the string loader adds reducers for the server's classes, which throw on
 * malformed input. The path lookups hand out pointers into the tree they were given, so that tree
 * has to outlive them. `LogVal` and `LogEntry` call each other to walk nested containers.
 */
#include "Classes/Utils/ValUtils.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/File.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Libs/pickle/PickleWriter.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

using namespace Pelma;

namespace ValUtils
{
namespace
{

// The result refers into `arguments` and lasts no longer than they do. The exception ends the
// whole load, not just this object.
const OC::Val& OnlyArgument(const OC::Val& arguments, const char* error)
{
    if (arguments.entries() != 1)
    {
        throw std::runtime_error(error);
    }
    return arguments[0];
}

void ReduceSet(const std::string&, const OC::Val& arguments, const OC::Val&, OC::Val& result)
{
    result = OnlyArgument(arguments, "Malformed Set constructor");
}

void ReduceDeque(const std::string&, const OC::Val& arguments, const OC::Val&, OC::Val& result)
{
    result = OnlyArgument(arguments, "Malformed Deque constructor");
}

void ReduceFixedDict(const std::string&, const OC::Val& arguments, const OC::Val&, OC::Val& result)
{
    result = OnlyArgument(arguments, "Malformed FixedDict constructor");
}

/// Python's state is a big-endian year, then a byte each for month, day, hour, minute and second, in UTC.
void ReduceDateTime(const std::string&, const OC::Val& arguments, const OC::Val&, OC::Val& result)
{
    constexpr const char* kError = "Malformed DateTime constructor";
    constexpr size_t kBytesUpToSeconds = 7;
    const auto state = OnlyArgument(arguments, kError).as<std::string>();
    if (state.size() < kBytesUpToSeconds)
    {
        throw std::runtime_error(kError);
    }

    // The bytes 07 E4 03 05 give 0x07E4 = 2020, so `tm_year` is 120, `tm_mon` is 2, as it counts
    // from 0, and `tm_mday` is 5. They are read as unsigned, since E4 in a signed char would be
    // negative. Bytes past the seventh are dropped.
    const auto* bytes = reinterpret_cast<const uint8*>(state.data());
    std::tm fields{};
    fields.tm_year = (bytes[0] << 8 | bytes[1]) - 1900;
    fields.tm_mon = bytes[2] - 1;
    fields.tm_mday = bytes[3];
    fields.tm_hour = bytes[4];
    fields.tm_min = bytes[5];
    fields.tm_sec = bytes[6];
    // `timegm` takes the fields as UTC; `mktime` would shift the result by the machine's time
    // zone.
    result = static_cast<int64>(timegm(&fields));
}

// Runs `load` for two kinds of pickle; with another kind it goes straight to None and false.
template <class Load>
bool LoadOrLog(OC::Serialization_e kind, OC::Val& out, const Load& load)
{
    try
    {
        if (kind == OC::SERIALIZE_P0 || kind == OC::SERIALIZE_P2)
        {
            load();
            return true;
        }
    }
    catch (const std::exception& error)
    {
        Logger::Error("[ValUtils::TarvoLoadValFromString] Failed. Exception message: %s", error.what());
    }
    // A load that failed midway may have left part of a value in `out`.
    out = OC::None;
    return false;
}

OC::Val KeyFromPathPart(const std::string& part)
{
    // A part becomes an integer if it survives the round trip: "-5" does, while "1a", "+5", an
    // empty part and a number too large for 64 bits stay strings.
    const int64 number = std::strtoll(part.c_str(), nullptr, 10);
    return std::to_string(number) == part ? OC::Val(number) : OC::Val(part);
}

void LogEntry(const std::string& key, const OC::Val& value, int depth)
{
    const std::string indent(2 * depth, ' ');
    // An empty container is printed on one line, like a plain value.
    if (value.isContainer() && value.entries() != 0)
    {
        Logger::Debug("  %s'%s':", indent, key);
        Logger::Debug("%s  {", indent);
        LogVal(value, depth + 1);
        Logger::Debug("%s  }", indent);
    }
    else
    {
        Logger::Debug("%s  '%s': %s", indent, key, value.as<std::string>());
    }
}

} // namespace

bool TarvoLoadValFromString(std::string_view data, OC::Val& out, OC::Serialization_e kind,
                            OC::ArrayDisposition_e arrays, bool convert)
{
    return LoadOrLog(kind, out, [&] {
        OC::PickleLoader loader(data);
        loader.registerFactory("__builtin__\nset\n", ReduceSet);
        loader.registerFactory("collections\ndeque\n", ReduceDeque);
        loader.registerFactory("_NQp\nFixedDict\n", ReduceFixedDict);
        loader.registerFactory("datetime\ndatetime\n", ReduceDateTime);
        loader.environment()["supportsNumeric"] = arrays == OC::AS_NUMERIC;
        loader.decode_(out);
        if (convert)
        {
            // Runs inside the guarded load, so that an exception here also ends in None and false.
            OC::ConvertAllOTabTupBigIntToTabArrStr(out);
        }
    });
}

bool TarvoLoadValFromArray(const OC::Array<char>& data, OC::Val& out, OC::Serialization_e kind,
                           OC::ArrayDisposition_e arrays, bool convert)
{
    return LoadOrLog(kind, out, [&] { OC::LoadValFromArray(data, out, kind, arrays, convert); });
}

bool ExtractValFromMap(const OC::Val& root, const std::string& path, const OC::Val** found)
{
    std::vector<OC::Val> keys;
    for (const std::string& part : Split(path, "."))
    {
        keys.push_back(KeyFromPathPart(part));
    }
    return ExtractValFromMap(root, keys, found);
}

bool ExtractValFromMap(const OC::Val& root, const std::vector<OC::Val>& keys, const OC::Val** found)
{
    *found = &root;
    // Without keys the loop does not run, and the root itself is the result.
    for (const OC::Val& key : keys)
    {
        *found = (*found)->find(key);
        if (*found == nullptr)
        {
            *found = &OC::None;
            return false;
        }
    }
    return true;
}

const OC::Val* FindVal(const OC::Val& root, const std::string& path)
{
    const OC::Val* found = nullptr;
    // The pointer to `OC::None` that a failed walk leaves is replaced by null, so that a stored
    // None can be told from a path that leads nowhere.
    return ExtractValFromMap(root, path, &found) ? found : nullptr;
}

const OC::Val& GetVal(const OC::Val& container, const std::string& key, const OC::Val& fallback)
{
    const OC::Val* found = container.find(key);
    return found != nullptr ? *found : fallback;
}

int64_t GetIntegerEntry(const OC::Val& data, const char* key, int64_t fallback)
{
    // The kind is checked first, so that `find` is not called on anything but a dictionary.
    const OC::Val* value = data.isDictionary() ? data.find(key) : nullptr;
    return value && value->isNumeric() ? value->as<int64_t>() : fallback;
}

OC::Val ExtractLocalizedVal(const OC::Val& texts, const std::string& language)
{
    if (!texts.isDictionary())
    {
        return OC::None;
    }

    // Stays at None when the dictionary is empty.
    const OC::Val* last = &OC::None;
    for (const auto& [key, text] : texts.tab())
    {
        if (key.as<std::string>() == language)
        {
            return text;
        }
        last = &text;
    }
    Logger::Warning("[ValUtils::ExtractLocalizedVal] Requered localization not found");
    return *last;
}

void LogVal(const OC::Val& value, int depth)
{
    // Checked before the walk, which would otherwise convert every entry to text for nothing.
    if (Logger::GetLogLevel() > Logger::LEVEL_DEBUG)
    {
        return;
    }

    if (value.isDictionary())
    {
        for (const auto& [key, entry] : value.tab())
        {
            LogEntry(key.as<std::string>(), entry, depth);
        }
    }
    else if (value.isSequence())
    {
        for (size_t i = 0; i < value.entries(); ++i)
        {
            LogEntry(std::to_string(i), value[i], depth);
        }
    }
    else
    {
        Logger::Debug(value.isNone() ? "%s" : "  %s", value.as<std::string>());
    }
}

bool WriteDataToFile(const FilePath& path, const OC::Val& value)
{
    const RefPtr<File> file = File::Create(path, File::CREATE | File::WRITE);
    if (!file)
    {
        Logger::Error("[ValUtils::WriteDataToFile] Can't open or create file: \"%s\".", path);
        return false;
    }

    const std::string bytes = OC::Dumps(value);
    // A short write counts as a failure, and so does data that cannot be flushed.
    if (file->Write(bytes.data(), bytes.size()) != bytes.size() || !file->Flush())
    {
        Logger::Error("[ValUtils::WriteDataToFile] Can't write data to file: \"%s\".", path);
        return false;
    }
    return true;
}

bool WriteDataToFileMakingFolder(const FilePath& path, const OC::Val& value)
{
    // A folder that cannot be made shows itself when `WriteDataToFile` fails to open the file.
    FileSystem::CreateDirectory(path.GetDirectory(), /*withParents*/ true);
    return WriteDataToFile(path, value);
}

bool ReadDataFromFile(const FilePath& path, OC::Val& out)
{
    out = OC::None;
    if (!FileSystem::IsFile(path))
    {
        Logger::Error("[ValUtils::ReadDataFromFile] File: \"%s\" is not a file.", path);
        return false;
    }

    // A failed read becomes an empty string and is reported with the message for an empty file.
    const std::string bytes = FileSystem::ReadFile(path).value_or("");
    if (bytes.empty())
    {
        Logger::Error("[ValUtils::ReadDataFromFile] File: \"%s\" is empty.", path);
        return false;
    }
    if (!TarvoLoadValFromArray({bytes.begin(), bytes.end()}, out))
    {
        Logger::Error("[ValUtils::ReadDataFromFile] Can't load OC::Val from file: \"%s\".", path);
        return false;
    }
    return true;
}

} // namespace ValUtils
