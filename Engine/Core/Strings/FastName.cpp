/*
 * Interns names in one locked table, so equal texts share one address and the empty text stays a
 * null pointer.
 */
#include "Engine/Core/Strings/FastName.h"

#include "Engine/Core/Base/Immortal.h"

#include <mutex>
#include <unordered_set>

namespace Pelma
{
namespace
{
struct NameTable
{
    std::mutex mutex;
    std::unordered_set<String> names;
    const String empty{};
};
} // namespace

FastName::FastName(std::string_view name)
{
    if (!name.empty())
    {
        NameTable& table = Immortal<NameTable>();
        const std::lock_guard lock(table.mutex);
        // Rehashing an unordered_set does not move its elements, so this pointer stays good.
        text = &*table.names.insert(String(name)).first;
    }
}

const String& FastName::GetString() const
{
    return text ? *text : Immortal<NameTable>().empty;
}
} // namespace Pelma
