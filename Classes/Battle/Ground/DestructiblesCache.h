#pragma once

#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"
#include "Engine/Core/Base/Singleton.h"
#include "Libs/math/Vector3.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Pelma
{
class FastName;
}

/// The descriptors of the maps' destructible objects, read once after log-in from "~res:/XML/destructibles.xml", and
/// the decoding of the values in which the server reports what was destroyed or has fallen.
class DestructiblesCache final : public ItemsXMLParserDelegate, public Pelma::Singleton<DestructiblesCache>
{
public:
    /// Mass per cubed scale, height per scale, contact angle offset, ground stiffness, ground damping and rotation
    /// damping per squared scale, base shift per scale.
    using PhysicParams = std::array<float, 7>;

    struct Tree
    {
        std::string filename;
        int32_t health = 0;
        float density = 0.0f;
        PhysicParams physicParams{};
        std::string lifetimeEffect;
        float lifetimeEffectChance = 0.0f;
        std::string fractureEffect;
        std::string touchdownEffect;
    };

    struct FallingAtom
    {
        std::string filename;
        int32_t health = 0;
        PhysicParams physicParams{};
        std::string lifetimeEffect;
        std::string fractureEffect;
        std::string touchdownEffect;
        float effectScale = 0.0f;
    };

    struct Fragile
    {
        std::string filename;
        int32_t health = 0;
        std::string decayEffect;
        std::string effect;
        std::string effectHP;
        float effectScale = 0.0f;
        std::string matName;
    };

    struct Structure
    {
        std::string name;
    };

    static constexpr char kPath[] = "~res:/XML/destructibles.xml";

    /// Once; later calls do nothing.
    void Init();
    bool IsLoaded() const { return loaded; }

    /// The basename of the current battle's map file ("SaltFlats").
    void SetMapName(const std::string& name) { mapName = name; }
    const std::string& GetMapName() const { return mapName; }

    /// Of a map node named "<model>.sc2", on the current map; null when none is described.
    const Tree* GetTree(const Pelma::FastName& nodeName) const;
    const FallingAtom* GetFallingAtom(const Pelma::FastName& nodeName) const;
    const std::vector<Fragile>& GetFragiles() const { return fragiles; }

    /// ((floor(x / 100) + 127) << 8) | (floor(z / 100) + 127): the server's chunk of 100 m.
    static uint32_t ChunkIDFromPosition(const NQ::Vector3& position);
    static void DecodeFallenDestructible(uint16_t value, int& index, float& yaw, int& strength);
    static void DecodeFallenTreeDestructible(uint32_t value, int& index, float& yaw, float& pitch, int& strength);
    static void DecodeDestructibleModule(uint16_t value, int& index, int& module, bool& flag);

protected:
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;

private:
    std::vector<Tree> trees;
    std::vector<FallingAtom> fallingAtoms;
    std::vector<Fragile> fragiles;
    std::vector<Structure> structures;
    std::unique_ptr<Tree> tree;
    std::unique_ptr<FallingAtom> fallingAtom;
    std::unique_ptr<Fragile> fragile;
    std::unique_ptr<Structure> structure;
    std::string mapName;
    bool loaded = false;
};
