// Whatever table a content pack yields must lie within the pack, and name only files below the folder.
#include "Engine/Core/Base/Logger.h"
#include "Engine/Download/PackReader.h"

#include <filesystem>
#include <sstream>

using namespace Pelma;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Logger::SetConsoleEnabled(false);
    std::istringstream pack(std::string(reinterpret_cast<const char*>(data), size));
    for (const PackReader::Entry& entry : PackReader::ReadEntries(pack, size).value_or(Vector<PackReader::Entry>()))
    {
        const std::string target = (std::filesystem::path("/folder") / entry.path.c_str()).lexically_normal();
        if (!target.starts_with("/folder/") || target.ends_with('/') || entry.size > size - entry.offset)
        {
            std::abort();
        }
    }
    return 0;
}
