/*
 * Places four corner sprites round the screen box of a vehicle and swaps their frames as the aim
 * moves on or off it. SetTankModel chooses the vehicle, and Update2dPosition has to be called
 * again whenever the vehicle or the camera moves, since it projects the model into a box once per
 * call. FrameBox then hides the control or lays out the corners from that box.
 */
#include "Classes/Battle/HUD/UIAutoAimControl.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"

namespace
{
/// Frames 0 to 3 are the corners of a vehicle under the aim, 4 to 7 the same corners otherwise.
constexpr int OFF_AIM_FRAMES = 4;

// The marker type is the index, so the order of the sprites must follow the values of eMarkerType.
const char* SpriteOf(UIAutoAimControl::eMarkerType type)
{
    static const char* const sprites[] = {"~res:/Gfx/UI/BattleScreenHUD/TankAutoAimMarker",
                                          "~res:/Gfx/UI/BattleScreenHUD/TankPotentialAutoAimMarker",
                                          "~res:/Gfx/UI/BattleScreenHUD/TankQuellanAimMarker"};
    return sprites[type];
}
} // namespace

UIAutoAimControl::UIAutoAimControl(eMarkerType type, const Pelma::Rect& area)
    : UIControl(Pelma::Rect(0.0f, 0.0f, 200.0f, 120.0f))
    , markerType(type)
    , viewport(area)
{
    SetName("UIAutoAimControl");
    SetInputEnabled(false);
    for (int i = 0; i < 4; ++i)
    {
        auto corner = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, kCorner, kCorner));
        corner->SetInputEnabled(false);
        // Frames 0 to 3 match the initial targetUnderAim of true; SetTargetUnderAim relies on
        // this, as it skips a value that has not changed.
        corner->SetSprite(SpriteOf(markerType), i);
        corners[static_cast<size_t>(i)] = corner;
        AddControl(corner.Get());
    }
}

UIAutoAimControl::~UIAutoAimControl() = default;

void UIAutoAimControl::SetTankModel(TankModel* model)
{
    tankModel = model;
    vehicleId = model != nullptr ? model->GetVehicleId() : -1;
}

void UIAutoAimControl::SetTargetUnderAim(bool underAim)
{
    if (underAim == targetUnderAim)
    {
        return;
    }
    targetUnderAim = underAim;
    for (int i = 0; i < 4; ++i)
    {
        corners[static_cast<size_t>(i)]->SetSprite(SpriteOf(markerType), underAim ? i : OFF_AIM_FRAMES + i);
    }
}

void UIAutoAimControl::Update2dPosition(GameScene* scene)
{
    // The box starts inside out. If there is no scene or model, or the projection leaves it as it
    // is, its maxima stay below 0 and FrameBox hides the control.
    Pelma::Vector4 box{1000000.0f, 1000000.0f, -1000000.0f, -1000000.0f};
    if (scene != nullptr && tankModel)
    {
        GameplayUtils::GetViewportCoordsForTank(tankModel->GetBulletTank(), scene->GetCamera(), viewport, box);
    }
    FrameBox(box);
}

void UIAutoAimControl::FrameBox(Pelma::Vector4 box)
{
    if (box.z <= 0.0f || box.w <= 0.0f)
    {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    if (const float width = box.z - box.x; width < kMinimumFrame)
    {
        // Half of what is missing goes to either side, which keeps the centre: a width of 20 grows
        // by 14 on the left and 14 on the right to reach 48.
        box.x -= (kMinimumFrame - width) / 2.0f;
        box.z += (kMinimumFrame - width) / 2.0f;
    }
    if (const float height = box.w - box.y; height < kMinimumFrame)
    {
        box.y -= (kMinimumFrame - height) / 2.0f;
        box.w += (kMinimumFrame - height) / 2.0f;
    }
    SetPosition({box.x, box.y});
    SetSize({box.z - box.x, box.w - box.y});
    const float w = GetSize().x;
    const float h = GetSize().y;
    // In a box wider than the minimum the corners sit at its edges: at 100 wide they start at 0
    // and 76. At the minimum of 48 they meet in the middle, at 0 and 24. The height works the same
    // way.
    const float left = w > kMinimumFrame ? 0.0f : w / 2.0f - kCorner;
    const float right = w > kMinimumFrame ? w - kCorner : w / 2.0f;
    const float top = h > kMinimumFrame ? 0.0f : h / 2.0f - kCorner;
    const float bottom = h > kMinimumFrame ? h - kCorner : h / 2.0f;
    corners[0]->SetPosition({left, top});
    corners[1]->SetPosition({right, top});
    corners[2]->SetPosition({left, bottom});
    corners[3]->SetPosition({right, bottom});
}
