/*
 * Stores each distinct render state once in a shared list and uses its index as the handle. The
 * two `With` functions alter a copy of a registered state and register that, so the base and its
 * other users are unaffected.
 */
#include "Engine/Render/Gpu/RenderState.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Pelma
{
namespace
{
using Data = RenderStateData;

constexpr uint32_t kSolid = Data::STATE_DEPTH_TEST | Data::STATE_DEPTH_WRITE | Data::STATE_CULL;

struct StateSet
{
    std::mutex mutex;
    /// A handle is an index; these are the predefined ones.
    std::vector<Data> states = {
        {.state = Data::STATE_COLORMASK_ALL | Data::STATE_BLEND},
        {.state = Data::STATE_COLORMASK_ALL},
        {.state = Data::STATE_COLORMASK_ALL | kSolid | Data::STATE_BLEND},
        {.state = Data::STATE_COLORMASK_ALL | kSolid},
    };
};

StateSet& GetStateSet()
{
    static StateSet set;
    return set;
}
} // namespace

RenderStateData RenderState::GetData(UniqueHandle handle)
{
    StateSet& set = GetStateSet();
    const std::lock_guard lock(set.mutex);
    // A copy, since `Register` may move the elements once the lock is released. `at` throws for a
    // handle that was not given out.
    return set.states.at(handle);
}

UniqueHandle RenderState::Register(const RenderStateData& data)
{
    StateSet& set = GetStateSet();
    const std::lock_guard lock(set.mutex);
    // When nothing matches, this is the size of the list, which is where `push_back` puts the new
    // entry: the first one after the four predefined states gets 4.
    const auto handle = UniqueHandle(std::find(set.states.begin(), set.states.end(), data) - set.states.begin());
    if (handle == set.states.size())
    {
        set.states.push_back(data);
    }
    return handle;
}

UniqueHandle RenderState::WithStateWord(UniqueHandle base, uint32_t state)
{
    RenderStateData data = GetData(base);
    data.state = state;
    return Register(data);
}

UniqueHandle RenderState::WithBlendFactors(UniqueHandle base, eBlendMode source, eBlendMode destination)
{
    RenderStateData data = GetData(base);
    data.sourceFactor = source;
    data.destFactor = destination;
    return Register(data);
}
} // namespace Pelma
