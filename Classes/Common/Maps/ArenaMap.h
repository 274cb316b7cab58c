#pragma once

#include "Libs/math/Vector3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What a battle knows of an arena's ground, shared by the client and the development server. Coordinates are metres
/// in the server's world, y up; the field is the square [minX, minX + size] x [minZ, minZ + size].
struct ArenaMapData
{
    /// A box standing on the ground that nothing drives or shoots through: a rock, a house, a wall.
    struct Obstacle
    {
        NQ::Vector3 centre;      ///< of the box
        NQ::Vector3 halfExtents; ///< along the box's own axes
        float yaw = 0.f;         ///< about y; 0 leaves the box's z along the world's
    };

    /// Scenery that a vehicle or a shell knocks over (a column, a tree) or breaks (a fragile), standing upright.
    struct Destructible
    {
        enum class Kind : uint8_t
        {
            Column = 0,
            Tree = 1,
            Fragile = 2,
        };

        uint32_t key = 0; ///< (100 m chunk << 16) | index within the chunk, as the client's node archive names it
        Kind kind = Kind::Column;
        NQ::Vector3 foot; ///< on the ground
        float radius = 0.f;
        float height = 0.f;
    };

    struct Circle
    {
        NQ::Vector3 centre;
        float radius = 0.f;
    };

    struct Spawn
    {
        NQ::Vector3 position;
        float yaw = 0.f; ///< the way a vehicle placed here faces
    };

    /// One per team, the first team's first. Spawns hold a place for each vehicle of the team; a base is the circle
    /// that the other team captures.
    struct TeamPlaces
    {
        std::vector<Spawn> spawns;
        Circle base;
    };

    std::string name;
    float minX = 0.f;
    float minZ = 0.f;
    float size = 0.f;

    /// Ground heights on a square grid of `samplesPerSide` x `samplesPerSide` points over the whole field, row by row
    /// from minZ, each row from minX. Fewer than two per side: flat at height 0.
    int samplesPerSide = 0;
    std::vector<float> heights;
    /// One material kind for each cell between four samples, in the same order; empty: all kind 0.
    std::vector<uint8_t> materials;

    /// The water's surface, where there is water: ground below it is under water.
    std::optional<float> waterLevel;

    std::vector<Obstacle> obstacles;
    std::vector<Destructible> destructibles;
    std::array<TeamPlaces, 2> teams;
};

/// Answers questions about one arena's ground. Queries change nothing and allocate nothing, so threads may share one.
class ArenaMap
{
public:
    /// A ground of material `defaultMaterial` everywhere that has no other.
    static constexpr uint8_t defaultMaterial = 0;

    explicit ArenaMap(ArenaMapData data);

    const ArenaMapData& GetData() const { return data; }
    const std::string& GetName() const { return data.name; }

    /// Whether a point lies over the field, edges included.
    bool Contains(float x, float z) const;
    /// The point moved to the nearest place over the field.
    NQ::Vector3 ClampToField(const NQ::Vector3& point) const;

    /// Interpolated between the samples; outside the field, that of the nearest edge.
    float GetHeight(float x, float z) const;
    /// The ground's upward unit normal.
    NQ::Vector3 GetNormal(float x, float z) const;
    uint8_t GetMaterial(float x, float z) const;

    /// How deep the water stands over the ground here; 0 on dry land.
    float GetWaterDepth(float x, float z) const;

    const std::vector<ArenaMapData::Obstacle>& GetObstacles() const { return data.obstacles; }
    /// Whether a point lies inside an obstacle, grown by `margin` on every side; the first such obstacle.
    const ArenaMapData::Obstacle* FindObstacle(const NQ::Vector3& point, float margin = 0.f) const;

    /// Team 1 or 2; any other team counts as team 1.
    const ArenaMapData::TeamPlaces& GetTeam(int team) const;

private:
    struct GridPoint;

    GridPoint Locate(float x, float z) const;
    float SampleAt(int column, int row) const;

    ArenaMapData data;
    float cellSize = 0.f;
};

/// The maps that battles are fought on, by the server's name of a map.
namespace ArenaMaps
{

/// The side of the flat field that stands in for a map that has no ground of its own yet.
constexpr float kFlatFieldSize = 600.f;

/// A flat square of kFlatFieldSize centred on the origin, dry, without obstacles: the first team spawns in the south
/// (-z) facing north, the second in the north facing south, each before its own base.
ArenaMapData MakeFlatField(const std::string& name);

/// The map of that name: the copy of a shipped map, or the flat field for a name without one.
const ArenaMap& Get(const std::string& name);

/// The copy of a shipped map, of a server name in "maps.yaml", that its generator leaves beside the scene
/// ("<folder>/tarvo/<map>.arena"): the ground, its materials and water, the solids and both teams' places. Empty for
/// a name without a map or a copy.
std::optional<ArenaMapData> LoadShipped(const std::string& name);

} // namespace ArenaMaps
