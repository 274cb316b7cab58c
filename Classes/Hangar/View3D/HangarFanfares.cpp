/*
 * Loads particle effects below a stage and plays them with music between Start and End. The
 * constructor clones the effects once, and the references kept here let End take them out of the
 * stage and a later Start put them back without loading again. The standing effects stay in place,
 * while each rocket runs on its own timer, which moves it, starts it and sets itself again until
 * End stops it.
 */
#include "Classes/Hangar/View3D/HangarFanfares.h"

#include "Classes/Framework/Sound/SfxSystem.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Scene.h"

using namespace Pelma;

namespace
{
constexpr char kGlow[] = "~res:/3d/FX/glow_hangar.sc2";
constexpr char kFountain[] = "~res:/3d/FX/hangar/fireworks.sc2";
constexpr char kRocket[] = "~res:/3d/FX/hangar/fireworks2.sc2";

constexpr std::pair<const char*, Vector3> kStandingEffects[] = {
    {kGlow, {0, 0, 0}},      {kFountain, {4, 2, 0}},   {kFountain, {4, -3, 0}},
    {kFountain, {-4, 2, 0}}, {kFountain, {-4, -3, 0}},
};
// Needs an entry for each of the `rockets`, as the constructor uses their index here. A rocket
// leaves this place at its first firing.
constexpr Vector3 kRocketRests[] = {{2, -2, 3.3f}, {-2, 2, 3.3f}};

float PickFirstDelay()
{
    return Random::RandFloat(0.1f, 1.0f);
}

float PickNextDelay()
{
    return Random::RandFloat(5.0f, 12.0f);
}

Vector3 PickPlaceInTheAir()
{
    return {Random::RandFloat(-4.0f, 4.0f), Random::RandFloat(-4.0f, 4.0f), Random::RandFloat(3.0f, 4.5f)};
}

RefPtr<Entity> LoadEffect(Entity& stage, const char* path, const Vector3& position)
{
    const Entity* root = stage.GetScene()->GetRootNode(path);
    if (root == nullptr)
    {
        return nullptr;
    }
    // The fountains ask for the same path four times, and each needs a copy that it can place for
    // itself.
    Entity* effect = stage.AddNode(root->Clone());
    effect->SetLocalTransform(Matrix4::MakeTranslation(position));
    return effect;
}

/// Only the first effect of a tree is played.
ParticleEffectComponent* FindParticles(const Entity& entity)
{
    // The entity itself comes first, then one child's whole branch before the next, until
    // something is found.
    ParticleEffectComponent* found = entity.GetComponent<ParticleEffectComponent>();
    for (auto child = entity.GetChildren().begin(); !found && child != entity.GetChildren().end(); ++child)
    {
        found = FindParticles(**child);
    }
    return found;
}

void StartEffect(const RefPtr<Entity>& effect)
{
    if (ParticleEffectComponent* particles = effect ? FindParticles(*effect) : nullptr)
    {
        particles->Start();
    }
}

void StopEffect(const RefPtr<Entity>& effect)
{
    if (ParticleEffectComponent* particles = effect ? FindParticles(*effect) : nullptr)
    {
        particles->Stop(true);
    }
}
} // namespace

HangarFanfares::HangarFanfares(Entity& stage)
    : stage(stage)
{
    for (const auto& [path, position] : kStandingEffects)
    {
        standingEffects.push_back(LoadEffect(stage, path, position));
    }
    for (std::size_t i = 0; i < rockets.size(); ++i)
    {
        rockets[i].effect = LoadEffect(stage, kRocket, kRocketRests[i]);
    }
}

void HangarFanfares::Start()
{
    for (const RefPtr<Entity>& effect : standingEffects)
    {
        stage.AddNode(effect);
        StartEffect(effect);
    }
    for (Rocket& rocket : rockets)
    {
        if (stage.AddNode(rocket.effect))
        {
            ShowFireworks(rocket, PickFirstDelay());
        }
    }
    SfxSystem::Instance()->PlayMusic(SfxSystem::AFTERSHOT_MUSIC_BUY);
}

void HangarFanfares::End()
{
    for (const RefPtr<Entity>& effect : standingEffects)
    {
        StopEffect(effect);
        stage.RemoveNode(effect.Get());
    }
    for (Rocket& rocket : rockets)
    {
        // Stopped before the effect leaves the stage, or a pending firing would start it
        // afterwards and set the timer again.
        rocket.timer.Stop();
        StopEffect(rocket.effect);
        stage.RemoveNode(rocket.effect.Get());
    }
}

// Each firing sets the timer for the next, so the pauses vary: 0.1 to 1 s before the first, 5 to
// 12 s before the others.
void HangarFanfares::ShowFireworks(Rocket& rocket, float afterSeconds)
{
    rocket.timer.Start(afterSeconds, false, Message([this, &rocket] {
                           rocket.effect->SetLocalTransform(Matrix4::MakeTranslation(PickPlaceInTheAir()));
                           StartEffect(rocket.effect);
                           ShowFireworks(rocket, PickNextDelay());
                       }));
}
