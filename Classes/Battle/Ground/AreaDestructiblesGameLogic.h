#pragma once

#include "Classes/NQ/GeneratedSource/Entities/AreaDestructiblesExtension.h"

/// The server's record of one 100 m chunk of the map: what in it was destroyed or has fallen. All of it is shown,
/// at rest and without effects, when the chunk comes into the player's area; what is added later, wherever in the
/// lists and by whichever change, falls and breaks with its effects. Nothing stands up again.
class AreaDestructiblesGameLogic final : public AreaDestructiblesExtension
{
public:
    explicit AreaDestructiblesGameLogic(const AreaDestructibles& entity);

    /// Read and set aside: a destroyed part of a destructible shows nothing of its own.
    void set_destroyedModules(const std::vector<uint16_t>& oldValue) override;
    void set_destroyedFragiles(const std::vector<uint8_t>& oldValue) override;
    void set_fallenColumns(const std::vector<uint16_t>& oldValue) override;
    void set_fallenTrees(const std::vector<uint32_t>& oldValue) override;

protected:
    void onEnterWorld() override;

private:
    uint32_t Key(uint32_t index) const;
    void ShowFragiles(const std::vector<uint8_t>& fragiles, bool withEffects) const;
    void ShowColumns(const std::vector<uint16_t>& columns, bool animate) const;
    void ShowTrees(const std::vector<uint32_t>& trees, bool animate) const;
};
