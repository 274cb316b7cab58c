/*
 * Turns camera, ammunition and gun state into the aiming overlay of the battle screen. Attaching
 * to the battle subscribes to the camera's mode events and to ammo reports, and detaching takes
 * back the same subscriptions. A mode event sets the arcade flag, which the clip layout, the frame
 * update and the drawing all read to choose their look. Ammo reports are reduced to one count of
 * shots in the clip, from which the icons are laid out again. Each frame in the sniper look, the
 * gun's angular distances to its limits become pixel offsets from the aim point.
 */
#include "Classes/Battle/HUD/UISightCursor.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Gpu/Texture.h"

#include <algorithm>
#include <cmath>

using Pelma::Color;
using Pelma::Vector2;

namespace
{
constexpr char SIGHT_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/SightCursor";
constexpr char SNIPER_SIGHT_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/SightCursorSniper";
constexpr char LIMITS_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/UgnUvn";
constexpr char BULLET_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/BulletSmall";
// A y above the control's top edge, where the pitch marks wait until they have a place to show.
constexpr float OUT_OF_VIEW = -100.0f;
// Radii in pixels of the arc of clip icons around the centre, one for each look.
constexpr float ARCADE_ARC = 70.0f;
constexpr float SNIPER_ARC = 130.0f;
constexpr float DEGREE = Pelma::kDegToRad;
/// Pixels from a yaw limit at which its mark is wholly green.
constexpr float YAW_MARK_RANGE = 700.0f;

// The pivot decides which edge of the mark touches the limit: the callers pass the edge that faces
// the allowed range, so later code can place a mark at the limit itself without correcting for its
// size. Marks start hidden because the arcade look shows none.
Pelma::RefPtr<Pelma::UIControl> MakeMark(const Pelma::Rect& rect, int frame, const Vector2& pivot)
{
    auto mark = Pelma::MakeRef<Pelma::UIControl>(rect);
    mark->SetSprite(LIMITS_SPRITE, frame);
    mark->SetPivotPoint(pivot);
    mark->SetInputEnabled(false);
    mark->SetVisible(false);
    return mark;
}
} // namespace

UISightCursor::UISightCursor(const Pelma::Rect& rect)
    : UIControl(rect)
{
    SetName("UISightCursor");
    const Vector2 size = GetSize();
    BuildTube();

    arcadeSight = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, size.x, size.y));
    arcadeSight->SetName("arcadeSight");
    arcadeSight->SetSprite(SIGHT_SPRITE, 0);
    AddControl(arcadeSight.Get());

    sniperSight = Pelma::MakeRef<Pelma::UIControl>();
    sniperSight->SetName("sniperSight");
    sniperSight->SetSprite(SNIPER_SIGHT_SPRITE, 0);
    sniperSight->SetSizeFromBg(true);
    sniperSight->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    sniperSight->SetPosition(size / 2.0f);
    sniperSight->SetVisible(false);
    AddControl(sniperSight.Get());

    const Pelma::RefPtr<Pelma::Sprite> limits = Pelma::Sprite::Create(LIMITS_SPRITE);
    // Without the sprite the marks get a zero size but still exist, so later code can use them
    // with no null checks.
    const Vector2 mark = limits ? limits->GetSize() : Vector2();
    leftYawMark = MakeMark({0.0f, size.y / 2.0f, mark.x, mark.y}, 2, {0.0f, mark.y / 2.0f});
    rightYawMark = MakeMark({0.0f, size.y / 2.0f, mark.x, mark.y}, 3, {mark.x, mark.y / 2.0f});
    upperPitchMark = MakeMark({size.x / 2.0f, OUT_OF_VIEW, mark.x, mark.y}, 0, {mark.x / 2.0f, mark.y});
    lowerPitchMark = MakeMark({size.x / 2.0f, OUT_OF_VIEW, mark.x, mark.y}, 1, {mark.x / 2.0f, 0.0f});
    for (Pelma::UIControl* control :
         {leftYawMark.Get(), rightYawMark.Get(), upperPitchMark.Get(), lowerPitchMark.Get()})
    {
        AddControl(control);
    }
    SetInputEnabled(false, true);
}

UISightCursor::~UISightCursor()
{
    // Detaching happens here because virtual calls still reach this class's overrides and its
    // members are still alive; in a base destructor neither would hold.
    SetGameLogic(nullptr);
}

void UISightCursor::SetLimits(bool hasTurretRotator, const YawLimits& limits)
{
    yawLimits = limits;
    // A single real limit is enough to keep the marks. Only the flag changes here; visibility
    // follows at the next sniper mode event or half sphere report.
    noYawMarks = hasTurretRotator && limits.left < kNoLimit && limits.right < kNoLimit;
}

void UISightCursor::SetMarkerInViewHalfSphere(bool inView)
{
    markerInView = inView;
    // In the arcade look the value is only stored, since the marks must stay hidden there.
    if (!arcadeLook)
    {
        ShowPitchMarks(inView);
        ShowYawMarks(inView && !noYawMarks);
    }
}

void UISightCursor::SetTargetUnderAim(bool underAim)
{
    // Both sights take the frame, so a change of look keeps the right state without a new report.
    arcadeSight->SetSpriteFrame(underAim ? 1 : 0);
    sniperSight->SetSpriteFrame(underAim ? 1 : 0);
}

void UISightCursor::ShowYawMarks(bool show)
{
    leftYawMark->SetVisible(show);
    rightYawMark->SetVisible(show);
}

void UISightCursor::ShowPitchMarks(bool show)
{
    upperPitchMark->SetVisible(show);
    lowerPitchMark->SetVisible(show);
}

void UISightCursor::OnArcadeMode()
{
    sniperSight->SetVisible(false);
    arcadeSight->SetVisible(true);
    ShowYawMarks(false);
    ShowPitchMarks(false);
    // Set before the icons are laid out, because their arc radius depends on it.
    arcadeLook = true;
    UpdateSpritesAndFrames();
}

void UISightCursor::OnSniperMode()
{
    sniperSight->SetVisible(true);
    arcadeSight->SetVisible(false);
    ShowYawMarks(!noYawMarks);
    ShowPitchMarks(true);
    arcadeLook = false;
    UpdateSpritesAndFrames();
}

void UISightCursor::OnGameLogicComes()
{
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        camera->GetEvents()->AddEvent(GameCamera::EVENT_ARCADE_MODE, {this, &UISightCursor::OnArcadeMode});
        camera->GetEvents()->AddEvent(GameCamera::EVENT_SNIPER_MODE, {this, &UISightCursor::OnSniperMode});
    }
    gameLogic->AddAmmoChangeListener(this);
    const ClientArena* arena = gameLogic->GetClientArena();
    const ArenaVehicleInfo* own = arena != nullptr ? arena->GetVehicleInfo(arena->GetPlayerVehicleId()) : nullptr;
    const Gun* gun = own != nullptr && own->vehicleDescr ? own->vehicleDescr->gun : nullptr;
    if (gun == nullptr)
    {
        return;
    }
    // The counts are raised to at least 1 before the cast, as a negative one would turn into a
    // huge unsigned number and the icon loop would follow it.
    SetClip(static_cast<std::uint32_t>(std::max(gun->clip.count, 1)),
            static_cast<std::uint32_t>(std::max(gun->burst.count, 1)));
}

void UISightCursor::SetClip(std::uint32_t shots, std::uint32_t burst)
{
    clipSize = shots;
    // The burst is the loop's step and a divisor later, so it must never be 0.
    burstSize = std::max(burst, 1U);
    if (clipSize < 2)
    {
        return;
    }
    // A last, incomplete burst gets an icon too: 10 shots in bursts of 3 pass through 0, 3, 6 and
    // 9, which gives four icons.
    for (std::uint32_t total = 0; total < clipSize; total += burstSize)
    {
        auto icon = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, 20.0f, 20.0f));
        icon->SetName("bullet" + std::to_string(bulletIcons.size()));
        // The pivot is the middle of the 20 by 20 icon, so it sits on the arc by its centre and
        // turns about it.
        icon->SetPivotPoint({10.0f, 10.0f});
        icon->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
        icon->SetInputEnabled(false);
        AddControl(icon.Get());
        bulletIcons.push_back(icon);
    }
    shotsInClip = 0;
    UpdateSpritesAndFrames();
}

void UISightCursor::OnGameLogicLeaves()
{
    if (GameCamera* camera = gameLogic->GetCamera())
    {
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_ARCADE_MODE, {this, &UISightCursor::OnArcadeMode});
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_SNIPER_MODE, {this, &UISightCursor::OnSniperMode});
    }
    ammunition.clear();
    gameLogic->RemoveAmmoChangeListener(this);
}

void UISightCursor::OnAmmoAdded(const AmmoType& ammo)
{
    ammunition[ammo.index] = ammo;
}

void UISightCursor::OnAmmoQuantityChanged(const AmmoType& ammo)
{
    // A negative quantity counts as empty; cast directly, it would light every icon.
    shotsInClip = static_cast<std::uint32_t>(std::max(ammo.quantityInClip, 0));
    UpdateSpritesAndFrames();
}

void UISightCursor::OnCurrentAmmoChanged(int index, bool /*hasShells*/)
{
    const auto found = ammunition.find(index);
    // Looked up with find, so an unknown index reads as an empty clip and adds no entry to the
    // map.
    shotsInClip = found != ammunition.end() ? static_cast<std::uint32_t>(std::max(found->second.quantityInClip, 0)) : 0;
    UpdateSpritesAndFrames();
}

void UISightCursor::UpdateSpritesAndFrames()
{
    if (clipSize < 2)
    {
        return;
    }
    const float radius = arcadeLook ? ARCADE_ARC : SNIPER_ARC;
    const std::uint32_t bursts = shotsInClip / burstSize;
    Color loaded{1.0f, 0.0f, 0.0f, 1.0f};
    // A full clip is green however few bursts it holds: 4 shots in bursts of 2 are only two
    // bursts, yet green. Otherwise three whole bursts or more are green, two yellow, fewer red.
    if (shotsInClip == clipSize || bursts >= 3)
    {
        loaded = {0.0f, 1.0f, 0.0f, 1.0f};
    }
    else if (bursts == 2)
    {
        loaded = {1.0f, 1.0f, 0.0f, 1.0f};
    }
    const Vector2 centre = GetSize() / 2.0f;
    // Icons stand 5 degrees apart, so 2.5 degrees per burst is half the row, and 90 degrees points
    // straight down. For 8 shots in bursts of 2 the row starts at 98 and goes on to 93, 88 and 83,
    // from left to right.
    float angle = (2.5f * (static_cast<float>(clipSize) / static_cast<float>(burstSize)) + 90.0f - 2.0f) * DEGREE;
    std::uint32_t total = 0;
    for (const auto& icon : bulletIcons)
    {
        // A burst counts as loaded while one shot of it is left: with 5 shots in bursts of 2, the
        // icons starting at 0, 2 and 4 are lit. The row empties from the right.
        const bool isLoaded = total < shotsInClip;
        icon->SetSprite(BULLET_SPRITE, isLoaded ? 1 : 0);
        icon->GetBackground()->SetColor(isLoaded ? loaded : Color::White);
        icon->SetPosition({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
        icon->SetAngle(angle - 90.0f * DEGREE);
        icon->SetVisible(true);
        total += burstSize;
        if (total >= clipSize)
        {
            break;
        }
        angle -= 5.0f * DEGREE;
    }
}

void UISightCursor::Update(float timeElapsed)
{
    UIControl::Update(timeElapsed);
    // The tank model serves only as a switch here; the angles come from the gun rotator.
    if (arcadeLook || tankModel == nullptr || !markerInView || gameLogic == nullptr)
    {
        return;
    }
    const VehicleGunRotator* rotator = gameLogic->GetVehicleGunRotator();
    const GameCamera* camera = gameLogic->GetCamera();
    if (rotator == nullptr || camera == nullptr)
    {
        return;
    }
    const Vector2 size = GetSize();
    // The camera's aspect is height over width.
    const float horizontal = camera->GetFOV() * DEGREE;
    const float vertical = horizontal * camera->GetAspect();
    // With the aim point off to the side, the pitch marks are parked out of view. The initial aim
    // position of -1 falls under this too, until a real one is set.
    if (aimPosition.x < 0.0f || aimPosition.x > size.x)
    {
        upperPitchMark->SetPosition({size.x / 2.0f, OUT_OF_VIEW});
        lowerPitchMark->SetPosition({size.x / 2.0f, OUT_OF_VIEW});
    }
    else
    {
        const float pitch = rotator->GetShownGunPitch();
        const auto [upper, lower] = rotator->CalcPitchLimitsCurrent();
        // Pixels per radian are the control's height over the vertical field of view. At 1000
        // pixels per radian, a pitch of -0.1 and an upper limit of -0.3 put the mark 200 pixels
        // above the aim point.
        upperPitchMark->SetPosition({size.x / 2.0f, aimPosition.y - (pitch - upper) * size.y / vertical});
        lowerPitchMark->SetPosition({size.x / 2.0f, aimPosition.y - (pitch - lower) * size.y / vertical});
    }
    if (noYawMarks)
    {
        return;
    }
    const float yaw = rotator->GetShownTurretYaw();
    const float toLeft = (yaw - yawLimits.left) * size.x / horizontal;
    // Within the sector this is negative, so subtracting it below places the mark to the right of
    // the aim point.
    const float toRight = (yaw - yawLimits.right) * size.x / horizontal;
    leftYawMark->SetPosition({aimPosition.x - toLeft, size.y / 2.0f});
    rightYawMark->SetPosition({aimPosition.x - toRight, size.y / 2.0f});
    // Maps 0 to green at half opacity and 1 to opaque red. With the right limit 350 pixels away,
    // toRight is -350 and the nearness 0.5, giving an even mix at 0.75 alpha.
    const auto tint = [](float nearness) {
        const float k = std::clamp(nearness, 0.0f, 1.0f);
        return Color(k, 1.0f - k, 0.0f, (k + 1.0f) / 2.0f);
    };
    leftYawMark->GetBackground()->SetColor(tint((YAW_MARK_RANGE - toLeft) / YAW_MARK_RANGE));
    rightYawMark->GetBackground()->SetColor(tint((toRight + YAW_MARK_RANGE) / YAW_MARK_RANGE));
}

// Runs once, from the constructor, so the triangles keep the size the control had then. They stay
// in the control's own coordinates.
void UISightCursor::BuildTube()
{
    tube = Pelma::Sprite::Create("~res:/Gfx/UI/BattleScreenHUD/tube");
    const Pelma::Texture* texture = tube ? tube->GetTexture() : nullptr;
    if (texture == nullptr || tube->GetFrameCount() == 0)
    {
        return;
    }
    // The frame's top left, top right and bottom left corners: its dark corner and the two ends of its fade.
    const Pelma::PixelRect& area = tube->GetFrameArea(0);
    const std::array<Vector2, 3> corners = {
        texture->GetTextureCoordinates({static_cast<float>(area.x), static_cast<float>(area.y)}),
        texture->GetTextureCoordinates({static_cast<float>(area.x + area.dx), static_cast<float>(area.y)}),
        texture->GetTextureCoordinates({static_cast<float>(area.x), static_cast<float>(area.y + area.dy)})};
    const float w = GetSize().x;
    const float h = GetSize().y;
    const float hh = h / 2.0f;
    // Each triple starts at a screen corner, then goes along the horizontal edge, then the
    // vertical one. That order matches the three texture corners picked by i % 3, so the dark
    // corner always lands on the screen's corner.
    const std::array<Vector2, 12> points = {Vector2(0, 0),      Vector2(hh, 0), Vector2(0, hh),     Vector2(w, 0),
                                            Vector2(w - hh, 0), Vector2(w, hh), Vector2(0, h),      Vector2(hh, h),
                                            Vector2(0, h - hh), Vector2(w, h),  Vector2(w - hh, h), Vector2(w, h - hh)};
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        tubeGeometry.push_back({points[i], corners[i % 3], Pelma::Color::White});
    }
}

void UISightCursor::Draw(const Pelma::UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    // Geometry exists only if the tube's texture was found, so this check also covers the texture
    // used below.
    if (arcadeLook || tubeGeometry.empty())
    {
        return;
    }
    const Vector2 origin = geometry.GetUnrotatedRect().GetPosition();
    // A copy is moved, because adding the origin to the stored vertices would shift them further
    // with every frame.
    std::vector<Pelma::Vertex2D> placed = tubeGeometry;
    for (Pelma::Vertex2D& vertex : placed)
    {
        vertex.position += origin;
    }
    Pelma::RenderSystem2D* renderer = Pelma::RenderSystem2D::Instance();
    // Sprites still batched by the children must go out first, or they could end up over the dark
    // corners.
    renderer->Flush();
    renderer->DrawTriangles(placed, tube->GetTexture());
}
