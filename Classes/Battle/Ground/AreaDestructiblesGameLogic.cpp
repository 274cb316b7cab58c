#include "Classes/Battle/Ground/AreaDestructiblesGameLogic.h"

#include "Classes/Battle/Ground/DestructibleManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"

AreaDestructiblesGameLogic::AreaDestructiblesGameLogic(const AreaDestructibles& entity)
    : AreaDestructiblesExtension(entity)
{
}

uint32_t AreaDestructiblesGameLogic::Key(uint32_t index) const
{
    return (DestructiblesCache::ChunkIDFromPosition(entity()->position()) << 16) | index;
}

void AreaDestructiblesGameLogic::onEnterWorld()
{
    ShowFragiles(0, false);
    ShowColumns(0, false);
    ShowTrees(0, false);
}

void AreaDestructiblesGameLogic::set_destroyedModules(const std::vector<uint16_t>& oldValue)
{
    const std::vector<uint16_t>& modules = entity()->destroyedModules();
    for (std::size_t i = oldValue.size(); i < modules.size(); ++i)
    {
        int index = 0;
        int module = 0;
        bool flag = false;
        DestructiblesCache::DecodeDestructibleModule(modules[i], index, module, flag);
    }
}

void AreaDestructiblesGameLogic::set_destroyedFragiles(const std::vector<uint8_t>& oldValue)
{
    ShowFragiles(oldValue.size(), true);
}

void AreaDestructiblesGameLogic::set_fallenColumns(const std::vector<uint16_t>& oldValue)
{
    ShowColumns(oldValue.size(), true);
}

void AreaDestructiblesGameLogic::set_fallenTrees(const std::vector<uint32_t>& oldValue)
{
    ShowTrees(oldValue.size(), true);
}

void AreaDestructiblesGameLogic::ShowFragiles(std::size_t from, bool withEffects) const
{
    DestructibleManager* manager = DestructibleManager::Instance();
    const std::vector<uint8_t>& fragiles = entity()->destroyedFragiles();
    for (std::size_t i = from; manager != nullptr && i < fragiles.size(); ++i)
    {
        manager->OnDestroyDestructible(Key(fragiles[i]), withEffects);
    }
}

void AreaDestructiblesGameLogic::ShowColumns(std::size_t from, bool animate) const
{
    DestructibleManager* manager = DestructibleManager::Instance();
    const std::vector<uint16_t>& columns = entity()->fallenColumns();
    for (std::size_t i = from; manager != nullptr && i < columns.size(); ++i)
    {
        int index = 0;
        float yaw = 0.0f;
        int strength = 0;
        DestructiblesCache::DecodeFallenDestructible(columns[i], index, yaw, strength);
        manager->OnDropDestructible(Key(index), yaw, DestructibleAnimator::kNoPitchLimit, strength, animate);
    }
}

void AreaDestructiblesGameLogic::ShowTrees(std::size_t from, bool animate) const
{
    DestructibleManager* manager = DestructibleManager::Instance();
    const std::vector<uint32_t>& trees = entity()->fallenTrees();
    for (std::size_t i = from; manager != nullptr && i < trees.size(); ++i)
    {
        int index = 0;
        float yaw = 0.0f;
        float pitch = 0.0f;
        int strength = 0;
        DestructiblesCache::DecodeFallenTreeDestructible(trees[i], index, yaw, pitch, strength);
        manager->OnDropDestructible(Key(index), yaw, pitch, strength, animate);
    }
}
