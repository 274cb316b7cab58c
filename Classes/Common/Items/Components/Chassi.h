#pragma once

#include "Classes/Common/Items/Components/Armor.h"
#include "Classes/Common/Items/Components/VehicleModule.h"
#include "Classes/Common/Items/Effects/Effect.h"
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/Polygon2.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/Strings/FastName.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ChassiParsingData;

/// A row of equal wheels whose nodes are named by a template and a running number.
struct WheelGroup
{
    bool isLeft = false;
    std::string nameTemplate;
    int32_t count = Unset::INT;
    int32_t startIndex = Unset::INT;
    float radius = Unset::FLOAT;
};

struct Wheel
{
    bool isLeft = false;
    std::string name;
    float radius = Unset::FLOAT;
};

struct Wheels
{
    float lodDist = Unset::FLOAT;
    std::vector<WheelGroup> groups;
    std::vector<Wheel> wheels;
};

struct ChassiProperties
{
    /// The marks that the tracks leave on the ground.
    struct Traces
    {
        float lodDist = Unset::FLOAT;
        std::string bufferPrefs;
        std::string textureSet;
        float centerOffset = Unset::FLOAT;
        Pelma::Vector2 size{Unset::FLOAT, Unset::FLOAT};
    };

    struct Tracks
    {
        float lodDist = Unset::FLOAT;
        std::string leftMaterial;
        std::string rightMaterial;
        float textureScale = Unset::FLOAT;
    };

    /// Owned by `VehicleCache`; null when there is none of that name.
    struct Effects
    {
        float lodDist = Unset::FLOAT;
        const Effect* dust = nullptr;
        const Effect* mud = nullptr;
        const Effect* mudWave = nullptr;
    };

    Pelma::FastName soundPC;
    Pelma::FastName soundNPC;
    std::map<std::string, std::string> models;
    Traces traces;
    Tracks tracks;
    Effects effects;
    ArmorMap armor;

    Pelma::Vector3 hullPosition; ///< y is up, as in every position of the definitions
    Pelma::Vector2 topRightCarryingPoint;
    std::vector<Pelma::Triangle2> carryingTriangles;
    std::array<float, 2> drivingWheelSizes = {0.0f, 0.0f};
    float navmeshGirth = 0.0f;

    float maxLoad = 0.0f; ///< kilograms
    float climbAngleCos = Unset::FLOAT;
    std::array<float, 3> terrainResistance = {Unset::FLOAT, Unset::FLOAT, Unset::FLOAT}; ///< firm, medium, soft
    float specificFriction = Unset::FLOAT;
    float brakeForce = 0.0f;                 ///< newtons
    float rotationSpeed = 0.0f;              ///< radians a second
    std::optional<float> rotationSpeedLimit; ///< as the file gives it
    bool rotationIsAroundCenter = false;
    float movementDispersionFactor = Unset::FLOAT; ///< per metre a second
    float rotationDispersionFactor = Unset::FLOAT; ///< per radian a second
};

/// The running gear.
class Chassi final : public VehicleModule, public ChassiProperties
{
public:
    Chassi();

    void CopyDataFrom(const VehicleComponent* source) override;
    ChassiParsingData* GetParsingData() const;

    Wheels wheels;
    Pelma::AABBox3 boundingBox;
};
