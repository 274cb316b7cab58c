#include "Libs/pickle/PickleLoader.h"
#include "Libs/pickle/PickleWriter.h"

#include <cstdlib>
#include <exception>
#include <string_view>

/// Any bytes either throw or load, and what loads comes back the same from the writer. The writer shares nothing that
/// the memo shared, so what it writes may pass the loader's memory ceiling where the original did not.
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
    try
    {
        OC::PickleLoader(written).decode_(again);
    }
    catch (const std::exception& error)
    {
        if (std::string_view(error.what()).ends_with("needs more memory than the loader allows"))
        {
            return 0;
        }
        throw;
    }
    if (again.repr() != value.repr())
    {
        std::abort();
    }
    return 0;
}
