#pragma once

#include "Classes/Common/Maps/ArenaMap.h"
#include "Libs/connection/BasicTypes.h"
#include "Libs/entity_server/AreaDestructibles.h"

#include <optional>
#include <vector>

namespace DevServer
{
/// The map's columns, trees and fragiles, and what has become of them. The client hears of them chunk by chunk (100 m
/// a side), each chunk an AreaDestructibles entity whose lists only grow: nothing stands up again.
class Destructibles
{
public:
    using Kind = ArenaMapData::Destructible::Kind;

    struct Chunk
    {
        std::uint16_t id = 0;
        EntityID entity = 0;
        NQ::Vector3 centre; ///< on the ground
        ServerSide::AreaDestructibles::Properties state;
    };

    /// The chunks take entity ids from `firstEntity` on.
    Destructibles(const ArenaMap& map, EntityID firstEntity);

    const std::vector<Chunk>& Chunks() const { return chunks; }
    bool IsStanding(std::uint32_t key) const;
    const ArenaMapData::Destructible* Find(std::uint32_t key) const;

    /// A column or a tree falls towards `yaw` (about y, 0 along z); a fragile breaks. The chunk whose state changed,
    /// or null when the key names nothing that still stands.
    const Chunk* KnockOver(std::uint32_t key, float yaw);

    /// The first standing thing that a hull of `radius` at `position` touches.
    std::optional<std::uint32_t> Touching(const NQ::Vector3& position, float radius) const;
    /// The first standing thing that the segment passes through, nearest `from`, and how far along it lies (0 to 1).
    std::optional<std::pair<std::uint32_t, float>> OnSegment(const NQ::Vector3& from, const NQ::Vector3& to) const;

    /// The packed forms of the client's lists.
    static std::uint16_t PackFallenColumn(int index, float yaw, int strength);
    static std::uint32_t PackFallenTree(int index, float yaw, float pitchLimit, int strength);
    /// The chunk of a point in the server's world.
    static std::uint16_t ChunkOf(float x, float z);

private:
    struct Entry
    {
        const ArenaMapData::Destructible* descriptor;
        bool standing = true;
    };

    Chunk* ChunkWithId(std::uint16_t id);

    std::vector<Entry> entries;
    std::vector<Chunk> chunks;
};
} // namespace DevServer
