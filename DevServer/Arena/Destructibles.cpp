/*
 * Keeps a standing flag for each destructible of the map and, per chunk, the packed records of
 * what has fallen. A key holds the chunk id in its upper 16 bits and the index within the chunk in
 * its lower 16, which links an entry to its chunk. The constructor fills both lists; after that
 * KnockOver alone changes them, and the searches pass over what is down. Entries point into the
 * map's data, so the map must outlive this object.
 */
#include "DevServer/Arena/Destructibles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using NQ::Vector3;

namespace DevServer
{
namespace
{
constexpr float kChunkSize = 100.f;
// Shifts columns and rows so that -127 to 128 fit a byte: column -1 is stored as 126.
constexpr int kChunkOffset = 127;
constexpr float kPi = std::numbers::pi_v<float>;
/// How far a tree that falls on its own turns over: it lies flat.
constexpr float kTreeFallPitch = kPi / 2.f;
/// How hard a knock the client shows.
constexpr int kStrength = 1;

/// A yaw as six bits over the whole turn.
int PackYaw(float yaw)
{
    const float turns = (yaw + kPi) / (2.f * kPi);
    // Dropping the whole turns accepts any yaw. Yaw 0 is half a turn and gives 32; a value just
    // under a full turn can round up to 64, which the mask brings back to 0.
    return static_cast<int>(std::lround((turns - std::floor(turns)) * 64.f)) & 0x3F;
}
} // namespace

Destructibles::Destructibles(const ArenaMap& map, EntityID firstEntity)
{
    for (const ArenaMapData::Destructible& destructible : map.GetData().destructibles)
    {
        entries.push_back({&destructible});
        const auto chunk = static_cast<std::uint16_t>(destructible.key >> 16);
        // The first thing met in a chunk creates it, so entity ids run on without gaps in order of
        // first appearance.
        if (!ChunkWithId(chunk))
        {
            const int column = (chunk >> 8) - kChunkOffset;
            const int row = (chunk & 0xFF) - kChunkOffset;
            const float x = (float(column) + 0.5f) * kChunkSize;
            const float z = (float(row) + 0.5f) * kChunkSize;
            chunks.push_back({chunk, firstEntity + EntityID(chunks.size()), Vector3(x, map.GetHeight(x, z), z), {}});
        }
    }
}

std::uint16_t Destructibles::ChunkOf(float x, float z)
{
    // Floor, not truncation, keeps points just below zero out of chunk 0. For x -50 and z 250 the
    // bytes are 126 and 129, so the id is 32385.
    const int column = static_cast<int>(std::floor(x / kChunkSize)) + kChunkOffset;
    const int row = static_cast<int>(std::floor(z / kChunkSize)) + kChunkOffset;
    return static_cast<std::uint16_t>((column << 8) | (row & 0xFF));
}

std::uint16_t Destructibles::PackFallenColumn(int index, float yaw, int strength)
{
    // Eight bits of index, six of yaw, two of strength. Index 3, yaw 0 and strength 1 give 768 +
    // 128 + 1 = 897. An index above 255 would lose its upper bits.
    return static_cast<std::uint16_t>((index & 0xFF) << 8 | PackYaw(yaw) << 2 | (strength & 3));
}

std::uint32_t Destructibles::PackFallenTree(int index, float yaw, float pitchLimit, int strength)
{
    const float turns = (pitchLimit + kPi) / (2.f * kPi);
    // Pitch takes the low 16 bits, as a fraction of a turn starting at minus half a turn: a
    // quarter turn over is 0.75, or 49152.
    const auto pitch = static_cast<std::uint32_t>(std::lround((turns - std::floor(turns)) * 65536.f)) & 0xFFFF;
    return std::uint32_t(index & 0xFF) << 24 | std::uint32_t(PackYaw(yaw)) << 18 | std::uint32_t(strength & 3) << 16 |
           pitch;
}

Destructibles::Chunk* Destructibles::ChunkWithId(std::uint16_t id)
{
    const auto found = std::ranges::find(chunks, id, &Chunk::id);
    return found != chunks.end() ? &*found : nullptr;
}

const ArenaMapData::Destructible* Destructibles::Find(std::uint32_t key) const
{
    const auto found = std::ranges::find(entries, key, [](const Entry& entry) { return entry.descriptor->key; });
    return found != entries.end() ? found->descriptor : nullptr;
}

bool Destructibles::IsStanding(std::uint32_t key) const
{
    const auto found = std::ranges::find(entries, key, [](const Entry& entry) { return entry.descriptor->key; });
    // An unknown key answers false, just like a fallen thing.
    return found != entries.end() && found->standing;
}

const Destructibles::Chunk* Destructibles::KnockOver(std::uint32_t key, float yaw)
{
    const auto found = std::ranges::find(entries, key, [](const Entry& entry) { return entry.descriptor->key; });
    // A second knock returns null, so no thing is recorded twice in its chunk's lists.
    if (found == entries.end() || !found->standing)
    {
        return nullptr;
    }
    found->standing = false;
    // Not null, since the constructor made a chunk for each entry. The returned address also
    // holds, as no chunks are added later.
    Chunk& chunk = *ChunkWithId(static_cast<std::uint16_t>(key >> 16));
    const int index = static_cast<int>(key & 0xFFFF);
    switch (found->descriptor->kind)
    {
    case Kind::Column:
        chunk.state.fallenColumns.push_back(PackFallenColumn(index, yaw, kStrength));
        break;
    case Kind::Tree:
        chunk.state.fallenTrees.push_back(PackFallenTree(index, yaw, kTreeFallPitch, kStrength));
        break;
    case Kind::Fragile:
        chunk.state.destroyedFragiles.push_back(static_cast<std::uint8_t>(index));
        break;
    }
    return &chunk;
}

std::optional<std::uint32_t> Destructibles::Touching(const Vector3& position, float radius) const
{
    for (const Entry& entry : entries)
    {
        const ArenaMapData::Destructible& thing = *entry.descriptor;
        const float dx = position.x - thing.foot.x;
        const float dz = position.z - thing.foot.z;
        const float reach = radius + thing.radius;
        // Compares circles on the ground plane and ignores height. Radii 2 and 0.5 touch at a
        // distance of 2.4, as 5.76 is below 6.25. The first match in the map's order wins, not the
        // nearest.
        if (entry.standing && dx * dx + dz * dz < reach * reach)
        {
            return thing.key;
        }
    }
    return std::nullopt;
}

std::optional<std::pair<std::uint32_t, float>> Destructibles::OnSegment(const Vector3& from, const Vector3& to) const
{
    std::optional<std::pair<std::uint32_t, float>> nearest;
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    // Zero for an upright segment, which is then tested at its start alone instead of dividing by
    // zero.
    const float lengthSquared = dx * dx + dz * dz;
    for (const Entry& entry : entries)
    {
        const ArenaMapData::Destructible& thing = *entry.descriptor;
        if (!entry.standing)
        {
            continue;
        }
        // The closest approach of the segment to the upright axis, on the ground plane.
        const float along =
            lengthSquared > 0.f
                ? std::clamp(((thing.foot.x - from.x) * dx + (thing.foot.z - from.z) * dz) / lengthSquared, 0.f, 1.f)
                : 0.f;
        // Interpolates height as well: from (0, 2, 0) to (10, 0, 0), a foot at x 4 and z 0 gives
        // 0.4 along and a height of 1.2, the one height checked against the thing.
        const Vector3 point = from + (to - from) * along;
        const float ox = point.x - thing.foot.x;
        const float oz = point.z - thing.foot.z;
        const bool within = ox * ox + oz * oz <= thing.radius * thing.radius;
        const bool atHeight = point.y >= thing.foot.y && point.y <= thing.foot.y + thing.height;
        // Nearness is judged by the closest approach to the axis, not by where the segment enters
        // the radius; on a tie the earlier entry stays.
        if (within && atHeight && (!nearest || along < nearest->second))
        {
            nearest = std::pair{thing.key, along};
        }
    }
    return nearest;
}
} // namespace DevServer
