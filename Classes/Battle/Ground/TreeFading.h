#pragma once

#include "Engine/Core/Math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Pelma
{
class Camera;
class Entity;
class NMaterial;
class PolygonGroup;
} // namespace Pelma

/// One tree or bush of the map, and the materials of its levels of detail that fade.
struct TreeInfo
{
    enum Marks : int32_t
    {
        FADING = 1,
        CUT = 2,
    };

    /// The centre and extents of the first leaf batch, and its distinct vertices, in the tree's own space.
    void FindCenter();
    void BatchLeaves(const Pelma::PolygonGroup& group);

    Pelma::Entity* entity = nullptr;
    std::vector<Pelma::NMaterial*> fading;
    std::vector<const Pelma::PolygonGroup*> fadingGroups;
    int32_t marks = 0;
    Pelma::Vector3 leafCenter;
    Pelma::Vector3 leafSize;
    std::vector<Pelma::Vector3> leafPoints;
};

/// Makes trees and bushes near the camera see-through, and cuts away the leaves that the camera comes very close to.
/// Only the trees near the camera are looked at each frame; the others are checked every 2 s. Main thread.
class TreeFading
{
public:
    struct Settings
    {
        float minAlpha = 0.1f;       ///< in the sniper view
        float minAlphaArcade = 0.4f; ///< in the others
        float minDistance = 5.0f;
        float maxDistance = 15.0f;
    };

    /// Collects the trees below the entity; they start in the list of close trees.
    void EnableTrees(Pelma::Entity* entity);
    /// From the options' group "Trees fade".
    void ReadSettings();
    void SetSettings(const Settings& settings);

    /// Each frame: the close trees, and every 2 s the far ones.
    void Update(float timeElapsed, const Pelma::Camera& camera, bool sniper);
    void UpdateCloseTrees(const Pelma::Camera& camera, bool sniper);
    void UpdateFarTrees(const Pelma::Vector3& cameraPosition);

    const std::vector<TreeInfo>& GetTrees() const { return trees; }
    const std::vector<int>& GetCloseTrees() const { return closeTrees; }
    const std::vector<int>& GetFarTrees() const { return farTrees; }
    /// The alpha of a tree's first fading material, 1 when it has none.
    static float GetAlpha(const TreeInfo& tree);

private:
    static void PrepareTreeMaterial(Pelma::NMaterial& material);
    void Collect(Pelma::Entity* entity);

    std::vector<TreeInfo> trees;
    std::vector<int> closeTrees;
    std::vector<int> farTrees;
    float farTimer = 2.0f;
    std::vector<float> scratch;
    Settings settings;
    float minDistanceSquared = 25.0f;
    float maxDistanceSquared = 225.0f;
    float span = 10.0f;
};
