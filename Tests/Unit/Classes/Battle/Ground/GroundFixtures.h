#pragma once

#include "Classes/Battle/Ground/CollisionTypes.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Scene/Components/CustomPropertiesComponent.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Landscape/Landscape.h"

#include <cmath>

namespace Testing
{
/// Gentle hills over the usual map box, -300 to 300 across and 0 to 200 up, 385 samples a side.
inline Pelma::RefPtr<Pelma::Landscape> MakeHills()
{
    constexpr int kSize = 385;
    Pelma::Vector<Pelma::uint16> samples(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
    {
        for (int x = 0; x < kSize; ++x)
        {
            const float height = 20.0f + 8.0f * std::sin(x * 0.05f) * std::cos(y * 0.04f) + 0.03f * x;
            samples[x + y * kSize] = static_cast<Pelma::uint16>(height / 200.0f * 65535.0f);
        }
    }
    auto landscape = Pelma::MakeRef<Pelma::Landscape>();
    landscape->BuildLandscape({{-300, -300, 0}, {300, 300, 200}}, kSize, std::move(samples), nullptr);
    return landscape;
}

inline void SetCollisionType(Pelma::Entity& entity, int type)
{
    entity.GetOrCreateComponent<Pelma::CustomPropertiesComponent>()->GetArchive()->SetInt32(kCollisionTypeKey, type);
}

/// A closed box whose faces look outwards, as a solid map object's must.
inline Pelma::RefPtr<Pelma::Entity> MakeBox(const Pelma::AABBox3& box, int collisionType)
{
    Pelma::Vector<Pelma::PolygonGroup::Vertex> vertices;
    for (const Pelma::Vector3& corner : box.GetCorners())
    {
        Pelma::PolygonGroup::Vertex vertex;
        vertex.position = corner;
        vertices.push_back(vertex);
    }
    // Corner i has max x for bit 0, max y for bit 1, max z for bit 2; each face counter-clockwise seen from outside.
    const Pelma::Vector<Pelma::uint16> indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                                  2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    auto polygons = Pelma::MakeRef<Pelma::PolygonGroup>();
    polygons->SetData(std::move(vertices), indices);
    auto object = Pelma::MakeRef<Pelma::RenderObject>();
    object->AddRenderBatch(
        {polygons, Pelma::MakeRef<Pelma::NMaterial>(Pelma::FastName("wall"), Pelma::NMaterial::Surface())});
    auto entity = Pelma::MakeRef<Pelma::Entity>("building.sc2");
    entity->AddComponent(std::make_unique<Pelma::RenderComponent>(object));
    SetCollisionType(*entity, collisionType);
    return entity;
}
/// A vehicle's tree as its visual has it: a "hull" with a LOD component whose collision batch, at LOD 2, is a box
/// 6 m long, 3 m wide and 2 m high standing on the origin, and a "turret" 1 m high on top of it.
inline Pelma::RefPtr<Pelma::Entity> MakeVehicleTree()
{
    auto visual = Pelma::MakeRef<Pelma::Entity>("vehicle");
    const auto part = [&](const char* name, const Pelma::AABBox3& box) {
        Pelma::RefPtr<Pelma::Entity> entity = MakeBox(box, CollisionType::None);
        entity->SetName(name);
        entity->RemoveComponent(Pelma::CustomPropertiesComponent::kType);
        auto object = Pelma::MakeRef<Pelma::RenderObject>();
        Pelma::RenderBatch batch = entity->GetRenderObject()->GetRenderBatches()[0];
        batch.lodIndex = 2;
        object->AddRenderBatch(batch);
        entity->GetComponent<Pelma::RenderComponent>()->SetRenderObject(object.Get());
        entity->AddComponent(std::make_unique<Pelma::LodComponent>());
        return visual->AddNode(entity);
    };
    part("hull", {{-1.5f, -3, 0}, {1.5f, 3, 2}});
    part("turret", {{-1, -1, 2}, {1, 1, 3}});
    return visual;
}
} // namespace Testing
