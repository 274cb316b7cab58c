/*
 * Turns a chunk's replicated lists of packed numbers into calls on the destructible manager. On
 * entering the world the full lists go out with effects off; a later change goes through Gained,
 * and just the entries that the old value lacked go out with effects on. The Show methods unpack
 * an entry, and Key widens its index into the number that the manager looks up. Without a manager
 * the entries are dropped, not kept for later.
 */
#include "Classes/Battle/Ground/AreaDestructiblesGameLogic.h"

#include "Classes/Battle/Ground/DestructibleManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"

#include <algorithm>

AreaDestructiblesGameLogic::AreaDestructiblesGameLogic(const AreaDestructibles& entity)
    : AreaDestructiblesExtension(entity)
{
}

// The chunk's ID fills the bits from 16 up, so an index must stay below 65536 or it would alter
// the ID: chunk 3 with index 5 gives 3 * 65536 + 5 = 196613.
uint32_t AreaDestructiblesGameLogic::Key(uint32_t index) const
{
    return (DestructiblesCache::ChunkIDFromPosition(entity()->position()) << 16) | index;
}

namespace
{
/// What the list holds now and did not hold before, in its order. The server may put a new entry anywhere in the
/// list, or put it in place of another.
template <class T>
std::vector<T> Gained(const std::vector<T>& now, const std::vector<T>& before)
{
    // Compared by value, not by place: {4, 9} becoming {4, 7, 9} yields {7}. An entry that merely
    // moved is not reported again, nor is a second copy of one that was there before.
    std::vector<T> gained;
    for (const T& entry : now)
    {
        if (std::ranges::find(before, entry) == before.end())
        {
            gained.push_back(entry);
        }
    }
    return gained;
}
} // namespace

void AreaDestructiblesGameLogic::onEnterWorld()
{
    ShowFragiles(entity()->destroyedFragiles(), false);
    ShowColumns(entity()->fallenColumns(), false);
    ShowTrees(entity()->fallenTrees(), false);
}

void AreaDestructiblesGameLogic::set_destroyedModules(const std::vector<uint16_t>& oldValue)
{
    for (const uint16_t module : Gained(entity()->destroyedModules(), oldValue))
    {
        int index = 0;
        int part = 0;
        bool flag = false;
        DestructiblesCache::DecodeDestructibleModule(module, index, part, flag);
    }
}

void AreaDestructiblesGameLogic::set_destroyedFragiles(const std::vector<uint8_t>& oldValue)
{
    ShowFragiles(Gained(entity()->destroyedFragiles(), oldValue), true);
}

void AreaDestructiblesGameLogic::set_fallenColumns(const std::vector<uint16_t>& oldValue)
{
    ShowColumns(Gained(entity()->fallenColumns(), oldValue), true);
}

void AreaDestructiblesGameLogic::set_fallenTrees(const std::vector<uint32_t>& oldValue)
{
    ShowTrees(Gained(entity()->fallenTrees(), oldValue), true);
}

void AreaDestructiblesGameLogic::ShowFragiles(const std::vector<uint8_t>& fragiles, bool withEffects) const
{
    DestructibleManager* manager = DestructibleManager::Instance();
    for (std::size_t i = 0; manager != nullptr && i < fragiles.size(); ++i)
    {
        manager->OnDestroyDestructible(Key(fragiles[i]), withEffects);
    }
}

void AreaDestructiblesGameLogic::ShowColumns(const std::vector<uint16_t>& columns, bool animate) const
{
    DestructibleManager* manager = DestructibleManager::Instance();
    for (std::size_t i = 0; manager != nullptr && i < columns.size(); ++i)
    {
        int index = 0;
        float yaw = 0.0f;
        int strength = 0;
        DestructiblesCache::DecodeFallenDestructible(columns[i], index, yaw, strength);
        // A column's number holds no pitch, so the animator is told to measure the ground itself;
        // a tree's number brings its own limit.
        manager->OnDropDestructible(Key(index), yaw, DestructibleAnimator::kNoPitchLimit, strength, animate);
    }
}

void AreaDestructiblesGameLogic::ShowTrees(const std::vector<uint32_t>& trees, bool animate) const
{
    DestructibleManager* manager = DestructibleManager::Instance();
    for (std::size_t i = 0; manager != nullptr && i < trees.size(); ++i)
    {
        int index = 0;
        float yaw = 0.0f;
        float pitch = 0.0f;
        int strength = 0;
        DestructiblesCache::DecodeFallenTreeDestructible(trees[i], index, yaw, pitch, strength);
        manager->OnDropDestructible(Key(index), yaw, pitch, strength, animate);
    }
}
