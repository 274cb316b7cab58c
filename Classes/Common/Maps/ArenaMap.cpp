/*
 * Answers questions about a square battlefield, such as its height, slope, ground material, water
 * depth and obstacles, and supplies the maps by name. ArenaMaps::Get loads a map's archive, or
 * makes a flat field if that fails, and keeps the result for later calls. The ArenaMap constructor
 * drops grids whose size does not match, so the queries need only test whether a grid is empty.
 */
#include "Classes/Common/Maps/ArenaMap.h"

#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Data/YamlParser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

using NQ::Vector3;

ArenaMap::ArenaMap(ArenaMapData mapData)
    : data(std::move(mapData))
{
    // Heights lie on the corners of cells and materials on the cells: 3 samples a side need 9
    // heights and 4 materials, and a field of size 100 then has cells of 50.
    const bool gridFits =
        data.samplesPerSide >= 2 && data.heights.size() == size_t(data.samplesPerSide) * size_t(data.samplesPerSide);
    if (!gridFits)
    {
        // Empty heights tell GetHeight and GetNormal that the ground is level at 0.
        data.samplesPerSide = 0;
        data.heights.clear();
    }
    // Without a height grid no cells are expected, so materials are dropped too. GetMaterial can
    // thus rely on at least two samples a side whenever there are materials.
    const size_t cells = gridFits ? size_t(data.samplesPerSide - 1) * size_t(data.samplesPerSide - 1) : 0;
    if (data.materials.size() != cells)
    {
        data.materials.clear();
    }
    cellSize = gridFits ? data.size / float(data.samplesPerSide - 1) : data.size;
}

bool ArenaMap::Contains(float x, float z) const
{
    return x >= data.minX && x <= data.minX + data.size && z >= data.minZ && z <= data.minZ + data.size;
}

Vector3 ArenaMap::ClampToField(const Vector3& point) const
{
    // The height is left alone. The field's size must not be negative, as std::clamp needs ordered
    // limits.
    return {std::clamp(point.x, data.minX, data.minX + data.size), point.y,
            std::clamp(point.z, data.minZ, data.minZ + data.size)};
}

float ArenaMap::SampleAt(int column, int row) const
{
    // Indexes past the border repeat the border sample. Samples are stored row by row, with rows
    // following z. The grid must not be empty.
    const int last = data.samplesPerSide - 1;
    return data
        .heights[size_t(std::clamp(row, 0, last)) * size_t(data.samplesPerSide) + size_t(std::clamp(column, 0, last))];
}

/// Where a point falls in the grid: the cell's south-west sample and the fractions across the cell.
struct ArenaMap::GridPoint
{
    // GetHeight and GetNormal unpack these fields by position, so their order matters.
    int column = 0;
    int row = 0;
    float across = 0.f; // along x
    float up = 0.f;     // along z
};

ArenaMap::GridPoint ArenaMap::Locate(float x, float z) const
{
    // A point outside the field is taken to its nearest edge. Callers must first check that there
    // are heights.
    const float u = std::clamp((x - data.minX) / cellSize, 0.f, float(data.samplesPerSide - 1));
    const float v = std::clamp((z - data.minZ) / cellSize, 0.f, float(data.samplesPerSide - 1));
    GridPoint point;
    // The far edge belongs to the last cell, so that a neighbour always exists: with 3 samples a
    // side, u = 2 gives column 1 and a fraction of 1.
    point.column = std::min(int(u), data.samplesPerSide - 2);
    point.row = std::min(int(v), data.samplesPerSide - 2);
    point.across = u - float(point.column);
    point.up = v - float(point.row);
    return point;
}

float ArenaMap::GetHeight(float x, float z) const
{
    if (data.heights.empty())
    {
        return 0.f;
    }
    const auto [column, row, fu, fv] = Locate(x, z);
    // Blends along x on both edges of the cell, then along z. With corners sw 0, se 10, nw 20, ne
    // 30 and fractions 0.5 and 0.25, south is 5, north is 25 and the height is 10.
    const float south = SampleAt(column, row) * (1.f - fu) + SampleAt(column + 1, row) * fu;
    const float north = SampleAt(column, row + 1) * (1.f - fu) + SampleAt(column + 1, row + 1) * fu;
    return south * (1.f - fv) + north * fv;
}

Vector3 ArenaMap::GetNormal(float x, float z) const
{
    if (data.heights.empty())
    {
        return {0.f, 1.f, 0.f};
    }
    // The slopes of the interpolated surface itself, within the cell.
    const auto [column, row, fu, fv] = Locate(x, z);
    const float sw = SampleAt(column, row), se = SampleAt(column + 1, row);
    const float nw = SampleAt(column, row + 1), ne = SampleAt(column + 1, row + 1);
    // The slope along x differs between the south and north edges, so it is blended by the
    // position along z; dz does the same the other way round.
    const float dx = ((se - sw) * (1.f - fv) + (ne - nw) * fv) / cellSize;
    const float dz = ((nw - sw) * (1.f - fu) + (ne - se) * fu) / cellSize;
    // A surface with slopes dx and dz has the normal (-dx, 1, -dz): a slope of 1 along x gives
    // about (-0.71, 0.71, 0).
    Vector3 normal(-dx, 1.f, -dz);
    normal.normalise();
    return normal;
}

uint8_t ArenaMap::GetMaterial(float x, float z) const
{
    if (data.materials.empty())
    {
        return defaultMaterial;
    }
    const int cellsPerSide = data.samplesPerSide - 1;
    // Materials are not blended; the whole cell has one. The clamp gives points on or beyond an
    // edge the outermost cell.
    const int column = std::clamp(int((x - data.minX) / cellSize), 0, cellsPerSide - 1);
    const int row = std::clamp(int((z - data.minZ) / cellSize), 0, cellsPerSide - 1);
    return data.materials[size_t(row) * size_t(cellsPerSide) + size_t(column)];
}

float ArenaMap::GetWaterDepth(float x, float z) const
{
    // Ground above the water gives 0 instead of a negative depth: a level of 5 over ground at 3
    // gives 2, over ground at 6 gives 0.
    return data.waterLevel ? std::max(0.f, *data.waterLevel - GetHeight(x, z)) : 0.f;
}

const ArenaMapData::Obstacle* ArenaMap::FindObstacle(const Vector3& point, float margin) const
{
    // The first match in list order is returned, not the nearest. The margin widens the box on
    // every side.
    for (const ArenaMapData::Obstacle& obstacle : data.obstacles)
    {
        const Vector3 offset = point - obstacle.centre;
        const float s = std::sin(obstacle.yaw), c = std::cos(obstacle.yaw);
        // Into the box's frame: its z axis is the world's turned by the yaw.
        const float localX = offset.x * c - offset.z * s;
        // At a yaw of a quarter turn the sine is 1 and the cosine 0, so an offset of 1 along the
        // world's x becomes 1 along the box's z. Height needs no turning, as the yaw leaves y
        // unchanged.
        const float localZ = offset.x * s + offset.z * c;
        if (std::fabs(localX) <= obstacle.halfExtents.x + margin &&
            std::fabs(offset.y) <= obstacle.halfExtents.y + margin &&
            std::fabs(localZ) <= obstacle.halfExtents.z + margin)
        {
            return &obstacle;
        }
    }
    return nullptr;
}

const ArenaMapData::TeamPlaces& ArenaMap::GetTeam(int team) const
{
    // Teams are numbered from 1, and any number other than 2 gives the first team.
    return data.teams[team == 2 ? 1 : 0];
}

namespace ArenaMaps
{
namespace
{
// The flat field's places: each team's seven spawns stand in a row before its base, in the team's own half.
constexpr float kBaseDistance = 230.f; // of each base's centre from the field's centre
constexpr float kBaseRadius = 40.f;
constexpr float kSpawnDistance = 180.f; // of each row of spawns from the field's centre
constexpr float kSpawnSpacing = 20.f;
constexpr int kSpawnsPerTeam = 7;
constexpr float kNorth = 0.f;         // yaw facing +z
constexpr float kSouth = 3.14159265f; // yaw facing -z

// The side is -1 for the half towards -z and 1 for the half towards +z.
ArenaMapData::TeamPlaces MakeTeam(float side, float yaw)
{
    ArenaMapData::TeamPlaces places;
    places.base = {{0.f, 0.f, side * kBaseDistance}, kBaseRadius};
    for (int i = 0; i < kSpawnsPerTeam; ++i)
    {
        // Centres the row on x = 0: the seven spawns stand at -60, -40 and so on up to 60.
        const float across = (float(i) - float(kSpawnsPerTeam - 1) / 2.f) * kSpawnSpacing;
        places.spawns.push_back({{across, 0.f, side * kSpawnDistance}, yaw});
    }
    return places;
}
} // namespace

ArenaMapData MakeFlatField(const std::string& name)
{
    ArenaMapData data;
    data.name = name;
    // The field is centred on the origin, from which MakeTeam measures its distances.
    data.minX = -kFlatFieldSize / 2.f;
    data.minZ = -kFlatFieldSize / 2.f;
    data.size = kFlatFieldSize;
    // The first team stands in the south facing north and the second in the north facing south, so
    // they face each other. No heights are set, which makes the ground level.
    data.teams = {MakeTeam(-1.f, kNorth), MakeTeam(1.f, kSouth)};
    return data;
}

namespace
{
template <class T>
std::vector<T> Values(const Pelma::KeyedArchive& archive, const char* key)
{
    const Pelma::Vector<Pelma::uint8> bytes = archive.GetByteArray(key);
    // Trailing bytes that do not fill a whole value are dropped. The bytes are copied as they are,
    // so they must be in the machine's own byte order.
    std::vector<T> values(bytes.size() / sizeof(T));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
    return values;
}

} // namespace

std::optional<ArenaMapData> LoadShipped(const std::string& name)
{
    const Pelma::String path = Pelma::YamlParser::Load(Pelma::FilePath("~res:/maps.yaml"))[name].AsString("");
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind(".sc2");
    // The last test also keeps the length dot - slash - 1 below from wrapping round. A path
    // "a/b.sc2" leads to "~res:/3d/Maps/a/tarvo/b.arena".
    if (path.empty() || slash == Pelma::String::npos || dot == Pelma::String::npos || dot < slash)
    {
        return std::nullopt;
    }
    const auto archive = Pelma::MakeRef<Pelma::KeyedArchive>();
    const Pelma::String stem = path.substr(slash + 1, dot - slash - 1);
    if (!archive->Load(Pelma::FilePath("~res:/3d/Maps/" + path.substr(0, slash + 1) + "tarvo/" + stem + ".arena")))
    {
        return std::nullopt;
    }
    ArenaMapData data;
    data.name = name;
    data.minX = archive->GetFloat("minX");
    data.minZ = archive->GetFloat("minZ");
    data.size = archive->GetFloat("size");
    // The grid's dimensions are not compared with the arrays here; the ArenaMap constructor does
    // that.
    data.samplesPerSide = static_cast<int>(archive->GetUInt32("samplesPerSide"));
    data.heights = Values<float>(*archive, "heights");
    data.materials = Values<uint8_t>(*archive, "materials");
    if (archive->IsKeyExists("waterLevel"))
    {
        data.waterLevel = archive->GetFloat("waterLevel");
    }
    const std::vector<float> boxes = Values<float>(*archive, "obstacles");
    // Seven floats make one obstacle: centre, half extents and yaw. An incomplete last group is
    // ignored.
    for (std::size_t i = 0; i + 7 <= boxes.size(); i += 7)
    {
        data.obstacles.push_back(
            {{boxes[i], boxes[i + 1], boxes[i + 2]}, {boxes[i + 3], boxes[i + 4], boxes[i + 5]}, boxes[i + 6]});
    }
    const std::vector<uint32_t> keys = Values<uint32_t>(*archive, "destructibleKeys");
    const std::vector<float> destructibles = Values<float>(*archive, "destructibles");
    // Keys and properties are parallel arrays, six floats to a key, and reading stops at the
    // shorter one. A float could not hold every 32-bit key exactly.
    for (std::size_t i = 0; i < keys.size() && 6 * i + 6 <= destructibles.size(); ++i)
    {
        const float* entry = &destructibles[6 * i];
        // The kind is stored as a float, so it is rounded and not truncated.
        const auto kind = static_cast<ArenaMapData::Destructible::Kind>(std::lround(entry[0]));
        data.destructibles.push_back({keys[i], kind, {entry[1], entry[2], entry[3]}, entry[4], entry[5]});
    }
    for (const int team : {1, 2})
    {
        ArenaMapData::TeamPlaces& places = data.teams[team - 1];
        const std::vector<float> spawns = Values<float>(*archive, ("spawns" + std::to_string(team)).c_str());
        for (std::size_t i = 0; i + 4 <= spawns.size(); i += 4)
        {
            places.spawns.push_back({{spawns[i], spawns[i + 1], spawns[i + 2]}, spawns[i + 3]});
        }
        const std::vector<float> base = Values<float>(*archive, ("base" + std::to_string(team)).c_str());
        // Any other length leaves the base at its default, which does not make the load fail.
        if (base.size() == 4)
        {
            places.base = {{base[0], base[1], base[2]}, base[3]};
        }
    }
    // A field needs an extent and a spawn for both teams; otherwise Get uses the flat field.
    if (data.size <= 0.f || data.teams[0].spawns.empty() || data.teams[1].spawns.empty())
    {
        return std::nullopt;
    }
    return data;
}

const ArenaMap& Get(const std::string& name)
{
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<ArenaMap>> maps;
    // Held during the load as well, so threads asking for the same map get one instance, while
    // requests for other maps wait too.
    const std::lock_guard lock(mutex);
    // Entries are never removed, and each map lives behind its own pointer, so a returned
    // reference stays valid while other maps are added.
    std::unique_ptr<ArenaMap>& map = maps[name];
    if (!map)
    {
        std::optional<ArenaMapData> shipped = LoadShipped(name);
        // A name that cannot be loaded keeps its flat field, and loading is not tried again.
        map = std::make_unique<ArenaMap>(shipped ? std::move(*shipped) : MakeFlatField(name));
    }
    return *map;
}

} // namespace ArenaMaps
