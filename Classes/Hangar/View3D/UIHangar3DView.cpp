/*
 * Shows a vehicle inside a hangar scene and passes touches to a camera that orbits it. The hangar
 * and the vehicle come on separate paths: SetHangarScene fills the hangar root and hangs the tank
 * entity on a spawn point, while SelectTank changes the model inside that same entity, so either
 * may come first. A model that needs a file is loaded from a timer callback, and both ways of
 * showing one end in OnTankShown. Touches run through the gesture capture into the orbit, which
 * Update then advances.
 */
#include "Classes/Hangar/View3D/UIHangar3DView.h"

#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Hangar/View3D/HangarFanfares.h"
#include "Classes/Hangar/View3D/HangarOrbitCamera.h"
#include "Classes/Hangar/View3D/UIHangar3DTankEntity.h"
#include "Classes/UICommon/Wait/LoadingControl.h"
#include "Classes/Utils/Rendering/FlexFOVCamera.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Sound/SoundEvent.h"

using namespace Pelma;

namespace
{
RefPtr<BaseObject> CreateUIHangar3DView()
{
    return MakeRef<UIHangar3DView>();
}
const ObjectRegistrator registrator("UIHangar3DView", CreateUIHangar3DView, typeid(UIHangar3DView));

constexpr float kLoadDelay = 0.1f; // lets the indicator appear before the load holds up a frame
constexpr float kFirstFov = 50.0f;
constexpr float kNearPlane = 0.5f;
constexpr float kFarPlane = 2500.0f;
} // namespace

UIHangar3DView::UIHangar3DView()
    : UI3DView(Rect(0, 0, 400, 300))
    , hangarRoot(MakeRef<Entity>())
    , gestures(MakeRef<DragPinchCapture>(0.0f))
    , loadingIndicator(MakeRef<LoadingControl>())
{
    SetMultiInput(true);
    SetExclusiveInput(true, false);

    SetScene(MakeRef<Scene>().Get());
    GetScene()->AddNode(hangarRoot);
    tank = MakeRef<UIHangar3DTankEntity>(GetScene());
    fanfares = std::make_unique<HangarFanfares>(*hangarRoot);
    SetUpCamera();
}

// Defaulted here because the header only declares HangarFanfares, and unique_ptr needs the full
// type to delete it.
UIHangar3DView::~UIHangar3DView() = default;

void UIHangar3DView::SetUpCamera()
{
    const auto camera = MakeRef<FlexFOVCamera>();
    camera->SetUp({0.0f, 0.0f, 1.0f});
    camera->SetupPerspective(kFirstFov, 1.0f, kNearPlane, kFarPlane);
    GetScene()->AddCamera(camera.Get());
    GetScene()->SetCurrentCamera(camera.Get());

    orbit = MakeRef<HangarOrbitCamera>(camera, [this] { return tank->HasVehicle(); });
    gestures->SetPinchStep(0.0f);
    gestures->AddDragListener(orbit.Get());
    gestures->AddPinchListener(orbit.Get());
    gestures->AddTouchTapListener(orbit.Get());
}

void UIHangar3DView::SetCoveredOnTheRight(float width)
{
    const float viewWidth = GetSize().x;
    // The free part's centre lies half the covered width left of the view's centre, given as a
    // share of the view's width: a panel of 200 in a view of 800 gives 200 / 1600 = 0.125. A view
    // without width gives 0 instead of a division by zero.
    orbit->SetFrameShift(viewWidth > 0.0f ? width / (2.0f * viewWidth) : 0.0f);
}

void UIHangar3DView::SelectTank(VehicleDescr* descr, bool destroyed)
{
    if (descr == nullptr)
    {
        tank->UnloadVehicle();
    }
    else if (tank->PrepareForLoadingVehicle(descr, destroyed))
    {
        loadingIndicator->SetDescription(LocalizedString("Loading..."));
        if (GetParent())
        {
            loadingIndicator->Show(GetParent());
        }
        loadTimer.Start(kLoadDelay, false, {this, &UIHangar3DView::LoadTank});
    }
    else
    {
        OnTankShown();
    }
}

void UIHangar3DView::LoadTank()
{
    tank->LoadVehicle();
    OnTankShown();
}

void UIHangar3DView::OnTankShown()
{
    loadingIndicator->Hide();
    orbit->RestartIdleIfLeftAlone();
}

void UIHangar3DView::SetHangarScene(const std::string& path)
{
    if (path == scenePath)
    {
        return;
    }
    // Must run before the path changes, because it releases the old scene by the stored path.
    RemoveHangarScene();
    scenePath = path;
    if (scenePath.empty())
    {
        return;
    }

    hangar = hangarRoot->AddNode(GetScene()->GetRootNode(scenePath));
    FindHangarSounds();
    FindTankSpawn(*hangarRoot);
    // A hangar without a marked spawn point, or one that could not be loaded, still gets a place
    // for the tank: an empty entity at the root.
    if (!spawnPoint)
    {
        spawnPoint = hangarRoot->AddNode(MakeRef<Entity>());
    }
    spawnPoint->AddNode(tank);
}

void UIHangar3DView::RemoveHangarScene()
{
    if (scenePath.empty())
    {
        return;
    }
    tank->RemoveFromParent();
    // A spawn point made by SetHangarScene hangs on the root, outside the hangar, so removing the
    // hangar alone would leave it behind. The exchanged reference keeps it alive through the call.
    std::exchange(spawnPoint, nullptr)->RemoveFromParent();
    hangarRoot->RemoveNode(std::exchange(hangar, nullptr));
    GetScene()->ReleaseRootNode(scenePath);
    ambience.clear();
}

void UIHangar3DView::FindHangarSounds()
{
    for (const Entity* entity : hangarRoot->GetChildEntitiesWithComponent(SoundComponent::kType))
    {
        const SoundComponent& sounds = *entity->GetComponent<SoundComponent>();
        for (uint32 index = 0; index < sounds.GetEventsCount(); ++index)
        {
            if (SoundEvent* event = sounds.GetSoundEvent(index);
                event->IsParameterExists(SfxSystem::SOUND_PARAM_AMBIENT_HOVER))
            {
                ambience.emplace_back(event);
            }
        }
    }
    SetHangarSoundsHovered(false);
}

void UIHangar3DView::FindTankSpawn(Entity& entity)
{
    // An entity with custom properties ends the descent whether or not it is a spawn point, so
    // nothing below it is searched. With several spawn points the last one visited wins.
    if (const KeyedArchive* properties = entity.GetCustomProperties())
    {
        entity.SetDebugFlags(0);
        if (properties->GetString("type") == "spawnpoint")
        {
            spawnPoint = &entity;
        }
        return;
    }
    for (const RefPtr<Entity>& child : entity.GetChildren())
    {
        FindTankSpawn(*child);
    }
}

void UIHangar3DView::SetHangarSoundsHovered(bool hovered)
{
    for (const RefPtr<SoundEvent>& event : ambience)
    {
        event->SetParameterValue(SfxSystem::SOUND_PARAM_AMBIENT_HOVER, hovered ? 1.0f : 0.0f);
    }
}

void UIHangar3DView::OnDevOptionsChanged()
{
    orbit->Reset(HangarCameraTuning::FromOptions());
}

void UIHangar3DView::OnFanfares(BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    fanfares->Start();
}

void UIHangar3DView::EndFanfares()
{
    fanfares->End();
}

void UIHangar3DView::DidAppear()
{
    UI3DView::DidAppear();
    orbit->StartIdle();
}

void UIHangar3DView::WillDisappear()
{
    orbit->Freeze();
}

void UIHangar3DView::Input(UIEvent* event)
{
    gestures->Input(event);
    if (event->phase == UIEvent::PHASE_ENDED)
    {
        orbit->OnTouchUp();
    }
}

void UIHangar3DView::InputCancelled(UIEvent* event)
{
    gestures->InputCancelled(event);
    orbit->OnInputCancelled();
}

void UIHangar3DView::Update(float timeElapsed)
{
    UI3DView::Update(timeElapsed);
    // Gestures go first, so what they report in this update reaches the orbit before it moves.
    gestures->Update(timeElapsed);
    orbit->Update(timeElapsed);
}
