// Reads any bytes as the pickle of a battle's results, whole and short, as the garage does when they arrive.

#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/pickle/PickleLoader.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (Pelma::Logger::SetConsoleEnabled(false), true);
    static_cast<void>(quiet);

    OC::Val record;
    try
    {
        OC::PickleLoader({reinterpret_cast<const char*>(data), size}).decode_(record);
    }
    catch (const std::exception&)
    {
        return 0;
    }
    for (const bool offerAccepted : {false, true})
    {
        BattleResultsCache::BuildResultData(record, offerAccepted);
        BattleResultsCache::BuildShortResultData(record, offerAccepted);
    }
    return 0;
}
