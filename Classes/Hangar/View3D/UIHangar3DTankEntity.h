#pragma once

#include "Engine/Core/Base/WeakPtr.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Scene/Entity.h"

class VehicleDescr;

/// The vehicle in the hangar, put together from the parts in its model file that are installed on it.
/// A part that the file lacks is left out.
class UIHangar3DTankEntity final : public Pelma::Entity
{
public:
    /// Model files come from the cache of that scene.
    explicit UIHangar3DTankEntity(Pelma::Scene* scene);

    /// Takes the present model away. True when a file must still be loaded; else the new model stands already.
    bool PrepareForLoadingVehicle(VehicleDescr* descr, bool isDestroyed);
    void LoadVehicle();
    void UnloadVehicle();

    bool HasVehicle() const { return vehicle != nullptr; }

private:
    ~UIHangar3DTankEntity() override;

    void ReleaseModelFile();
    void SetupHull();
    void SetupTurret(const Pelma::Vector3& hullPosition);
    void SetupGun(Entity& turretRotator);
    void SetupChassis();
    void SetupWheels(Entity& chassisPoint);
    /// Null when the file has no such node.
    Pelma::RefPtr<Entity> ClonePart(const std::string& node, std::string_view newName = {}) const;
    Pelma::RefPtr<Entity> CloneBody(const std::string& node, std::string_view newName) const;

    Pelma::WeakPtr<Pelma::Scene> fileCache; // the scene owns this entity, and may be dying with it
    Pelma::RefPtr<VehicleDescr> vehicle;
    Pelma::FilePath modelPath;
    Pelma::RefPtr<Entity> modelRoot;
    bool destroyed = false;
};
