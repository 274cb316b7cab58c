#include "Libs/pickle/PickleLoader.h"
#include "Libs/pickle/PickleWriter.h"

#include <cstdlib>
#include <exception>

/// Any bytes either throw or load, and what loads comes back the same from the writer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OC::Val value;
    try
    {
        OC::PickleLoader({reinterpret_cast<const char*>(data), size}).decode_(value);
    }
    catch (const std::exception&)
    {
        return 0;
    }

    const std::string written = OC::Dumps(value);
    OC::Val again;
    OC::PickleLoader(written).decode_(again);
    if (again.repr() != value.repr())
    {
        std::abort();
    }
    return 0;
}
