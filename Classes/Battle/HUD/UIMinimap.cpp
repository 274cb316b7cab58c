/*
 * Draws the battle map and keeps a marker on it for each known vehicle. Markers live in `entries`,
 * keyed by vehicle id: an entry with a vehicle pointer is moved by Refresh once a second, one
 * without is placed by the far position updates. Arena and presence callbacks create, recolour,
 * detach and erase markers, while MapPosition turns world coordinates into picture coordinates for
 * all of them. The picture's size must be settled before the mapping is parsed, and the mapping
 * before anything is placed. Turning the map turns the whole control, so tagged children are
 * turned back by the same angle.
 */
#include "Classes/Battle/HUD/UIMinimap.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Notifications/ChatCommandAnimationManager.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

using Pelma::Color;
using Pelma::RefPtr;
using Pelma::UIControl;
using Pelma::UIControlBackground;
using Pelma::Vector2;

namespace
{
constexpr float PI = std::numbers::pi_v<float>;
/// The in-battle sound rule of the first enemy seen.
constexpr std::uint32_t FIRST_ENEMY_SOUND = 2;
/// The pictures are drawn for a tablet's screen, 768 units high; a lower screen draws them smaller in the same share
/// of its height, so that the team lists, the minimap with its letters and the score strip fit side by side.
constexpr float kPictureScreenHeight = 768.0f;
const Color TEAM_KILLER{0.0f, 0.0f, 175.0f / 255.0f, 1.0f};

// Frame 0 stands for a class that can't be told: a null at any step from the info down to the tank
// ends there, as does a class without a case of its own.
int ClassFrame(const ArenaVehicleInfo* info)
{
    const VehicleDescr* descr = info != nullptr ? info->vehicleDescr.Get() : nullptr;
    const Tank* tank = descr != nullptr && descr->type != nullptr ? descr->type->tank : nullptr;
    switch (tank != nullptr ? tank->tankClass : Tank::UnknownClass)
    {
    case Tank::LightTank:
        return 1;
    case Tank::MediumTank:
        return 2;
    case Tank::HeavyTank:
        return 3;
    default:
        return 0;
    }
}

// The control isn't sized from its sprite; the centred alignment puts the picture around the
// control's position, so that position is the map point itself whatever the frame's dimensions.
RefPtr<UIControl> PointMarker()
{
    auto marker = Pelma::MakeRef<UIControl>();
    marker->SetTag(UIMinimap::kUprightTag);
    marker->SetInputEnabled(false);
    marker->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    marker->GetBackground()->SetPerPixelAccuracyType(UIControlBackground::PER_PIXEL_ACCURACY_ENABLED);
    return marker;
}

void Detach(UIControl* control)
{
    if (control != nullptr && control->GetParent() != nullptr)
    {
        control->GetParent()->RemoveControl(control);
    }
}
} // namespace

FirstEncounterAnimation::FirstEncounterAnimation()
{
    SetName("FirstEncounterAnimation");
    SetSprite("~res:/Gfx/UI/BattleScreenHUD/MinimapFirstEncounterAnimation", 0);
    SetSizeFromBg(false);
    SetPivotPoint(GetSize() / 2.0f);
    SetInputEnabled(false);
}

void FirstEncounterAnimation::StartAnimation()
{
    // A restart must begin from the large, clear state, so whatever an earlier run left queued is
    // dropped before scale and colour are reset.
    StopAnimations();
    SetScale({3.0f, 3.0f});
    GetBackground()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    ColorAnimation(Color::White, 0.5f, Pelma::Interpolation::EasyIn, 1);
    ScaleAnimation({1.0f, 1.0f}, 0.5f);
    WaitAnimation(0.5f, 0);
    Pelma::Animation* fade = ColorAnimation({1.0f, 1.0f, 1.0f, 0.0f}, 0.2f);
    fade->SetRepeatCount(3);
    fade->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, &FirstEncounterAnimation::OnAnimationEnd});
}

void FirstEncounterAnimation::OnAnimationEnd()
{
    // Detaching doesn't destroy the flash: the minimap holds its own reference in `firstEncounter`
    // and attaches the same control again next time.
    Detach(this);
}

UIMinimap::UIMinimap(const Vector2& position, const Pelma::AABBox2& allySpawn, const std::string& name)
    : UIControl(Pelma::Rect(position, Vector2()))
    , mapName(name)
    , firstEncounter(Pelma::MakeRef<FirstEncounterAnimation>())
{
    SetName("UIMinimap");
    chatAnimations = std::make_unique<ChatCommandAnimationManager>(
        this, "~res:/Gfx/UI/BattleScreenHUD/NotificationsAboveVoduv", false);
    // This sets the size and pivot, which the position shift, the mapping and the clip rectangle
    // below all read, so it has to come first.
    SetAlwaysOnScreenEnabled(false);
    // The pivot is the picture's centre, so the given top left corner is moved by half the size: a
    // corner at (10, 500) with a 240 by 240 picture becomes (130, 620).
    SetPosition(GetPosition() + GetSize() / 2.0f);
    ParseMappingToBigMap();

    if (!allySpawn.IsEmpty())
    {
        const Vector2 centre = allySpawn.GetCenter();
        // The longer axis decides which edge the allies are on; a tie goes to the vertical one. A
        // centre of (-300, 50) is at the left edge and gives -PI / 2, (20, 350) is at the top and
        // gives PI, and (20, -350) is already at the bottom and gives 0. An empty box leaves the
        // angle at 0.
        if (std::abs(centre.x) > std::abs(centre.y))
        {
            respawnAtBottomAngle = centre.x < 0.0f ? -PI / 2.0f : PI / 2.0f;
        }
        else
        {
            respawnAtBottomAngle = centre.y > 0.0f ? PI : 0.0f;
        }
    }

    lookDirection = Pelma::MakeRef<UIControl>();
    lookDirection->SetName("lookDirection");
    lookDirection->SetSprite("~res:/Gfx/UI/BattleScreenHUD/MinimapLookDirection", 0);
    lookDirection->SetSizeFromBg(false);
    // The pivot is the middle of the bottom edge, so the cone turns around its tip, which Refresh
    // puts on the followed vehicle.
    lookDirection->SetPivotPoint({lookDirection->GetSize().x / 2.0f, lookDirection->GetSize().y});
    lookDirection->SetInputEnabled(false);
    // The cone reaches far beyond the followed vehicle: near an edge of the map it is cut at the picture's edge, as the
    // health bar cuts its fill, rather than drawn over the team lists beside the minimap.
    lookDirectionClip = Pelma::MakeRef<UIControl>(Pelma::Rect(Vector2(), GetSize()));
    lookDirectionClip->SetName("lookDirectionClip");
    lookDirectionClip->SetClipContents(true);
    lookDirectionClip->SetInputEnabled(false);
    lookDirectionClip->AddControl(lookDirection.Get());
    AddControl(lookDirectionClip.Get());

    playerChatAnchor = Pelma::MakeRef<UIControl>();
    playerChatAnchor->SetName("playerChatAnchor");
    playerChatAnchor->SetTag(kUprightTag);
    playerChatAnchor->SetInputEnabled(false);
    AddControl(playerChatAnchor.Get());

    SetRect(GetRect());
    SetInputEnabled(false, false);
    SetDebugDraw(GameOptions::Instance() != nullptr &&
                 GameOptions::GetOptionValue<bool>("General", "Show controls' debug rects"));
}

UIMinimap::~UIMinimap()
{
    // Done here while the object is still a UIMinimap: virtual calls made from a base class
    // destructor would no longer reach its own OnGameLogicLeaves.
    SetGameLogic(nullptr);
}

// The argument has no effect; the call loads the map's picture and fits it to the screen. On a
// screen 576 units high the factor is 576 / 768 = 0.75, so a 240 unit picture becomes 180. Scales,
// labels and the clip are computed from this size and don't follow a later change by themselves.
void UIMinimap::SetAlwaysOnScreenEnabled(bool /*enabled*/)
{
    SetSprite("~res:/Gfx/UI/BattleScreenHUD/minimap/" + mapName + "/MiniMapSmall", 0);
    SetSizeFromBg(false);
    const float screenHeight = Pelma::UIControlSystem::GetVirtualScreenRect().dy;
    if (screenHeight > 0.0f && screenHeight < kPictureScreenHeight)
    {
        GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
        SetSize(GetSize() * (screenHeight / kPictureScreenHeight));
    }
    SetPivotPoint(GetSize() / 2.0f);
}

void UIMinimap::ParseMappingToBigMap()
{
    const Pelma::YamlNode root = Pelma::YamlParser::Load(kMappingFile);
    const Pelma::YamlNode* entry = root.Get(mapName);
    if (entry == nullptr)
    {
        entry = root.Get("default");
    }
    // Without any entry the offsets stay 0 and the scales 1, so positions are still computed, only
    // not fitted to the picture.
    if (entry == nullptr)
    {
        Pelma::Logger::Error("UIMinimap: %s has neither %s nor a default", kMappingFile, mapName.c_str());
        return;
    }
    const Vector2 size = (*entry)["size"].AsVector2();
    const Pelma::Vector4 margins = (*entry)["margins"].AsVector4();
    // Margins are percentages of the size, in the order left, top, right, bottom. For a size of
    // 1000 with margins of 10, left is 100, offsetX is 500 - 100 = 400 and the visible width is
    // 800; a 200 unit picture then has a scaleX of 0.25, and world x from -400 to 400 covers 0 to
    // 200.
    const float left = size.x * margins.x / 100.0f;
    const float top = size.y * margins.y / 100.0f;
    const float right = size.x * margins.z / 100.0f;
    const float bottom = size.y * margins.w / 100.0f;
    offsetX = size.x / 2.0f - left;
    offsetY = size.y / 2.0f - top;
    const float width = size.x - left - right;
    const float height = size.y - top - bottom;
    // Margins that leave no width or height give a scale of 0, which avoids the division and
    // gathers all points on one line.
    scaleX = width > 0.0f ? GetSize().x / width : 0.0f;
    scaleY = height > 0.0f ? GetSize().y / height : 0.0f;
}

Vector2 UIMinimap::MapPosition(const Vector2& world) const
{
    // World y grows upwards and the picture's y downwards, hence the reversed subtraction. With
    // both offsets 400 and both scales 0.25, the world point (0, 200) lands at (100, 50).
    return {(world.x + offsetX) * scaleX, (offsetY - world.y) * scaleY};
}

std::wstring UIMinimap::SquareName(const Vector2& onMinimap) const
{
    // Rows use the side taken from the width too, so the names fit a square picture. With a width
    // of 240 the side is 40, and (90, 130) gives column index 2 and row index 3, which is "D3".
    const float side = GetSize().x / kSquares;
    const auto clampIndex = [side](float value) {
        // A zero side would divide by zero, so it yields index 0. The clamp brings points beyond
        // the edges to the nearest square: -5 floors to -1 and becomes 0.
        return side > 0.0f ? std::clamp(static_cast<int>(std::floor(value / side)), 0, kSquares - 1) : 0;
    };
    const std::wstring row(1, static_cast<wchar_t>(L'A' + clampIndex(onMinimap.y)));
    const std::wstring column(1, static_cast<wchar_t>(L'1' + clampIndex(onMinimap.x)));
    wchar_t name[8];
    std::swprintf(name, std::size(name), L"%ls%ls", row.c_str(), column.c_str());
    return name;
}

void UIMinimap::SetBaseFlag(const Vector2& position)
{
    // Only the first call places a flag; later ones neither move nor replace it.
    if (!baseFlag)
    {
        baseFlag = CreateAndPlaceMarker("~res:/Gfx/UI/BattleScreenHUD/MinimapFlags", 0, position);
    }
}

// The position is converted once, here, so the marker doesn't follow a later change of the
// mapping. The returned pointer carries no ownership: the local reference ends with the call and
// the parent keeps the marker alive.
UIControl* UIMinimap::CreateAndPlaceMarker(const std::string& sprite, int frame, const Vector2& position)
{
    RefPtr<UIControl> marker = PointMarker();
    marker->SetSprite(sprite, frame);
    marker->SetPosition(MapPosition(position));
    AddControl(marker.Get());
    return marker.Get();
}

void UIMinimap::AddAlliesSpawnArea(int index, const Pelma::AABBox2& box)
{
    // Both teams share one sprite and indices start at 1: ally areas 1 to 4 take frames 0 to 3,
    // and enemy areas continue from frame 4.
    CreateAndPlaceMarker("~res:/Gfx/UI/BattleScreenHUD/MinimapRespawn", index - 1, box.GetCenter());
}

void UIMinimap::AddEnemySpwanArea(int index, const Pelma::AABBox2& box)
{
    CreateAndPlaceMarker("~res:/Gfx/UI/BattleScreenHUD/MinimapRespawn", index + 3, box.GetCenter());
}

void UIMinimap::AddCustomMarker(const Pelma::Vector3& position, UIControl* control)
{
    if (control == nullptr)
    {
        return;
    }
    control->SetPosition(MapPosition({position.x, position.y}));
    AddControl(control);
    customMarkers.emplace_back(control);
}

void UIMinimap::RemoveCustomMarker(UIControl* control)
{
    const auto found = std::find(customMarkers.begin(), customMarkers.end(), control);
    if (found == customMarkers.end())
    {
        return;
    }
    // Erasing drops the list's reference, so this one keeps the control alive until it has been
    // detached. A control that isn't in the list, or was removed already, never gets this far.
    const RefPtr<UIControl> keep = *found;
    customMarkers.erase(found);
    Detach(keep.Get());
}

void UIMinimap::SetDebugDraw(bool enabled, bool hierarchic)
{
    UIControl::SetDebugDraw(enabled, hierarchic);
    if (lookDirection)
    {
        lookDirection->SetDebugDraw(enabled, hierarchic);
    }
}

void UIMinimap::SetRespawnIsAlwaysAtBottom(bool atBottom)
{
    SetAngle(atBottom ? respawnAtBottomAngle : 0.0f);
    // Labels are rebuilt after the turn because the side on which the digits stand depends on the
    // angle.
    ResetMapSquareLabels();
    for (const auto& child : GetChildren())
    {
        // Turning a child by the opposite angle cancels the map's turn. Only direct children are
        // visited, so the look direction inside its clip isn't touched, and the player's arrow
        // gets its heading back at the next Refresh.
        if (child->GetTag() == kUprightTag)
        {
            child->SetAngle(-GetAngle());
        }
    }
}

// Rebuilds all labels from the current size, angle and option. The old ones are removed before the
// option is checked, so switching it off clears them.
void UIMinimap::ResetMapSquareLabels()
{
    for (const auto& label : squareLabels)
    {
        Detach(label.Get());
    }
    squareLabels.clear();
    if (GameOptions::Instance() == nullptr || !GameOptions::Instance()->hud.showMinimapSquares)
    {
        return;
    }
    const RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(16.0f, true, 0);
    const float fontSize = font ? font->GetSize() : 16.0f;
    const float side = GetSize().x / kSquares;
    const auto add = [this, &font](const Vector2& size, const Vector2& position, const std::wstring& text) {
        auto label = Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(Vector2(), size));
        label->SetPivotPoint(size / 2.0f);
        label->SetPosition(position);
        label->SetTag(kUprightTag);
        label->SetInputEnabled(false);
        label->SetFont(font.Get());
        label->SetText(text);
        label->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
        // A shadow keeps the white letters legible over bright sand and sky.
        label->SetShadowColor(Pelma::Color(0.0f, 0.0f, 0.0f, 0.8f));
        label->SetShadowOffset({1.0f, 1.0f});
        label->SetAngle(-GetAngle());
        label->SetVisible(labelsVisible);
        AddControl(label.Get());
        squareLabels.push_back(label);
    };
    for (int i = 0; i < kSquares; ++i)
    {
        add({fontSize, side}, {GetSize().x + fontSize / 2.0f, side * static_cast<float>(i) + side / 2.0f},
            std::wstring(1, static_cast<wchar_t>(L'A' + i)));
    }
    // Digits stand below the unturned picture and above its own top edge otherwise; after a turn
    // by PI that edge is the lowest on the screen. With a height of 240 and a font of 16, y is 248
    // or -8. The exact comparison works because SetRespawnIsAlwaysAtBottom assigns a literal 0.
    const float y = GetAngle() == 0.0f ? GetSize().y + fontSize / 2.0f : -fontSize / 2.0f;
    for (int j = 0; j < kSquares; ++j)
    {
        add({side, fontSize}, {side * static_cast<float>(j) + side / 2.0f, y},
            std::wstring(1, static_cast<wchar_t>(L'1' + j)));
    }
}

void UIMinimap::OnDevOptionsChanged(const GameOptions* options)
{
    // Null options configure the animations with zeros.
    const auto option = [options](const char* key) {
        return options != nullptr ? options->Get<float>({key, "Battle notifications"}) : 0.0f;
    };
    chatAnimations->ConfigureAnimations(option("Animation min alpha minimap"), option("Animation glow max alpha"),
                                        option("Animation blast max scale"));
    // The labels take their switch from GameOptions::Instance(), not from `options`.
    ResetMapSquareLabels();
}

void UIMinimap::OnGameLogicComes()
{
    vehicles = gameLogic->GetVehiclesInBattle();
    arena = gameLogic->GetClientArena();
    if (arena != nullptr)
    {
        arena->AddDelegate(this);
        arena->AddFarPositionsUpdateDelegate(this);
    }
    if (vehicles != nullptr)
    {
        vehicles->AddVehiclePresenceDelegate(this);
    }
    gameLogic->AddPostMortemListener(this);
    // Needs `arena` for the player's id and `vehicles` for the pointer, so both are fetched first.
    AddPlayerControls();
    if (vehicles != nullptr)
    {
        const VehicleGameLogic* own = vehicles->GetPlayerVehicle();
        // Vehicles already in sight are passed through the same path as newcomers. The loop walks
        // a copy, so it doesn't depend on the list staying unchanged during the calls.
        for (VehicleGameLogic* vehicle : std::vector(vehicles->GetVisibleVehicles()))
        {
            if (vehicle != own && vehicle->IsAlive())
            {
                OnVehicleEnterWorld(vehicle);
            }
        }
    }
}

void UIMinimap::OnGameLogicLeaves()
{
    if (arena != nullptr)
    {
        arena->RemoveDelegate(this);
        arena->RemoveFarPositionsUpdateDelegate(this);
    }
    if (vehicles != nullptr)
    {
        vehicles->RemoveVehiclePresenceDelegate(this);
    }
    gameLogic->RemovePostMortemListener(this);
    vehicles = nullptr;
    arena = nullptr;
    // Markers and entries outlive the game logic, but vehicle pointers must not: Refresh and the
    // far updates take a non-null pointer for a vehicle that can be read.
    for (auto& [id, entry] : entries)
    {
        entry.vehicle = nullptr;
    }
}

void UIMinimap::OnGameLogicChange(GameLogicFacade* facade)
{
    if (chatAnimations->GetGameLogic() != facade)
    {
        chatAnimations->SetGameLogic(facade);
    }
}

void UIMinimap::AddPlayerControls()
{
    const std::int32_t own = arena != nullptr ? arena->GetPlayerVehicleId() : 0;
    // Creates the entry on the first call and finds it on later ones, so a new game logic reuses
    // the arrow and only renews its vehicle pointer.
    Entry& entry = entries[own];
    if (!entry.marker)
    {
        entry.marker = PointMarker();
        entry.marker->SetName("player");
        entry.marker->SetSprite("~res:/Gfx/UI/BattleScreenHUD/MinimapPlayer", 0);
        entry.marker->GetBackground()->SetColor(Color::White);
    }
    ShowMarker(entry.marker.Get());
    entry.vehicle = vehicles != nullptr ? vehicles->GetPlayerVehicle() : nullptr;
}

// Stores the new marker in `entries` as well as returning it, but doesn't attach it; callers use
// ShowMarker for that. When it returns null no entry has been made, and they skip the vehicle.
RefPtr<UIControl> UIMinimap::CreateMarker(const ArenaVehicleInfo* info)
{
    if (info == nullptr || arena == nullptr)
    {
        return nullptr;
    }
    RefPtr<UIControl> marker = PointMarker();
    marker->SetName("vehicle" + std::to_string(info->vehicleId));
    marker->SetAngle(-GetAngle());
    // Index 0 counts as no squad; without the test against it, two vehicles that both have 0 would
    // be coloured as squad mates.
    const int squad = arena->GetPrebattleIndex(info->vehicleId);
    GameplayUtils::MarkerColors colours{};
    GameplayUtils::SetupMarkerColors(colours, info->team == arena->GetPlayerTeamId(), true,
                                     squad != 0 && squad == arena->GetPrebattleIndex(arena->GetPlayerVehicleId()),
                                     info->isTeamKiller);
    marker->GetBackground()->SetColor(GameplayUtils::MarkerColor(colours[5]));
    marker->SetSprite("~res:/Gfx/UI/BattleScreenHUD/MinimapTank", ClassFrame(info));
    entries[info->vehicleId].marker = marker;
    return marker;
}

void UIMinimap::ShowMarker(UIControl* marker)
{
    if (marker->GetParent() == nullptr)
    {
        // Markers go under the clip so that the look direction is drawn over them. One that is
        // already attached keeps its place.
        InsertChildBelow(marker, lookDirectionClip.Get());
    }
}

Vector2 UIMinimap::Ground(const VehicleGameLogic* vehicle)
{
    const Pelma::Vector3 position = vehicle->GetPosition();
    return {position.x, position.y};
}

void UIMinimap::OnVehicleEnterWorld(VehicleGameLogic* vehicle)
{
    if (vehicle == nullptr)
    {
        return;
    }
    const std::int32_t id = vehicle->GetEntityId();
    // The player's arrow is made by AddPlayerControls, so only the pointer is renewed here, even
    // for a dead vehicle.
    if (arena != nullptr && id == arena->GetPlayerVehicleId())
    {
        entries[id].vehicle = vehicle;
        return;
    }
    if (!vehicle->IsAlive())
    {
        return;
    }
    auto found = entries.find(id);
    if (found == entries.end())
    {
        if (!CreateMarker(arena != nullptr ? arena->GetVehicleInfo(id) : nullptr))
        {
            return;
        }
        found = entries.find(id);
    }
    found->second.vehicle = vehicle;
    found->second.marker->SetPosition(MapPosition(Ground(vehicle)));
    ShowMarker(found->second.marker.Get());

    if (arena == nullptr || vehicles == nullptr || vehicle->GetTeamId() == arena->GetPlayerTeamId())
    {
        return;
    }
    // The flash belongs to an enemy that is alone in sight, so it comes again whenever the last
    // live enemy has gone and a new one enters. If two live enemies are already visible when the
    // game logic arrives, each sees the other and neither gets it.
    const bool otherEnemy =
        std::any_of(vehicles->GetVisibleVehicles().begin(), vehicles->GetVisibleVehicles().end(),
                    [this, vehicle](const VehicleGameLogic* other) {
                        return other != vehicle && other->IsAlive() && other->GetTeamId() != arena->GetPlayerTeamId();
                    });
    if (!otherEnemy)
    {
        // The flash may still hang on an earlier enemy's marker. As a child of the new marker it
        // moves along with it.
        Detach(firstEncounter.Get());
        found->second.marker->AddControl(firstEncounter.Get());
        firstEncounter->StartAnimation();
        if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
        {
            sounds->Play(FIRST_ENEMY_SOUND);
        }
    }
}

void UIMinimap::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    if (vehicle == nullptr)
    {
        return;
    }
    const auto found = entries.find(vehicle->GetEntityId());
    if (found == entries.end() || found->second.vehicle == nullptr)
    {
        return;
    }
    const VehicleGameLogic* own = vehicles != nullptr ? vehicles->GetPlayerVehicle() : nullptr;
    if (own != nullptr && own != vehicle)
    {
        const Vector2 a = Ground(vehicle);
        const Vector2 b = Ground(own);
        // A vehicle lost close to the player loses its marker at once; a farther one keeps it at
        // the last place until the next far update decides. With the player at (0, 0), one at
        // (400, -300) is detached and one at (500, 0) stays. Both axes must be within the limit.
        if (std::abs(a.x - b.x) < kNearLeave && std::abs(a.y - b.y) < kNearLeave)
        {
            Detach(found->second.marker.Get());
        }
    }
    // The entry itself stays, so the marker can be reused when the vehicle is seen again.
    found->second.vehicle = nullptr;
}

// Works in two passes: first all markers without a visible vehicle are detached, except the
// player's, then those named in the update are attached again and moved. If 7 and 9 are known but
// unseen and the update holds only 9, then 7 disappears and 9 shows at its new place.
void UIMinimap::OnFarPositionsUpdated(const std::map<std::uint32_t, Vector2>& positions)
{
    const std::int32_t own = arena != nullptr ? arena->GetPlayerVehicleId() : 0;
    for (auto& [id, entry] : entries)
    {
        if (id != own && entry.vehicle == nullptr)
        {
            Detach(entry.marker.Get());
        }
    }
    for (const auto& [id, position] : positions)
    {
        const auto key = static_cast<std::int32_t>(id);
        auto found = entries.find(key);
        // A visible vehicle is placed by Refresh from its own position, so the far one is ignored.
        if (found != entries.end() && found->second.vehicle != nullptr)
        {
            continue;
        }
        if (found == entries.end())
        {
            if (!CreateMarker(arena != nullptr ? arena->GetVehicleInfo(key) : nullptr))
            {
                continue;
            }
            found = entries.find(key);
        }
        ShowMarker(found->second.marker.Get());
        found->second.marker->SetPosition(MapPosition(position));
    }
}

void UIMinimap::OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* /*killer*/,
                                std::uint8_t /*reason*/, bool /*live*/)
{
    // The player's arrow survives death, since Refresh places the look direction and the chat
    // anchor from its entry.
    if (victim == nullptr || (arena != nullptr && victim->vehicleId == arena->GetPlayerVehicleId()))
    {
        return;
    }
    const auto found = entries.find(victim->vehicleId);
    if (found == entries.end() || !found->second.marker)
    {
        return;
    }
    UIControl* marker = found->second.marker.Get();
    marker->StopAnimations();
    // Turns black in 1 second, holds for 0.5 and fades in 0.3, about 1.8 seconds in all. The entry
    // stays in the map until the end handler removes it.
    marker->ColorAnimation(Color::Black, 1.0f);
    marker->WaitAnimation(0.5f, 0);
    marker->ColorAnimation({0.0f, 0.0f, 0.0f, 0.0f}, 0.3f)
        ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, &UIMinimap::OnTankDeathAnimationEnd});
}

void UIMinimap::OnTankDeathAnimationEnd(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* callerData)
{
    // A void pointer has to be cast back to the type it was made from before the dynamic_cast can
    // find the control; going straight to UIControl could give a wrong address.
    const auto* marker = dynamic_cast<UIControl*>(static_cast<Pelma::AnimatedObject*>(callerData));
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
    {
        if (entry->second.marker.Get() == marker)
        {
            // Detached first, because erasing drops the entry's reference. Erasing also
            // invalidates the iterator, so the loop has to end here.
            Detach(entry->second.marker.Get());
            entries.erase(entry);
            return;
        }
    }
}

void UIMinimap::OnTeamKiller(const ArenaVehicleInfo* info, bool /*live*/)
{
    if (info == nullptr || arena == nullptr || info->team != arena->GetPlayerTeamId() ||
        info->vehicleId == arena->GetPlayerVehicleId())
    {
        return;
    }
    // Recolours an existing marker only; one created later takes its colour from `isTeamKiller` in
    // CreateMarker.
    if (const auto found = entries.find(info->vehicleId); found != entries.end() && found->second.marker)
    {
        found->second.marker->GetBackground()->SetColor(TEAM_KILLER);
    }
}

void UIMinimap::OnBasePointsUpdated(const BasePointsInfo* info, bool /*live*/)
{
    if (!baseFlag || info == nullptr)
    {
        return;
    }
    const int teamFrame = arena != nullptr && info->team == arena->GetPlayerTeamId() ? 1 : 2;
    if (info->points != 0)
    {
        baseFlag->SetSpriteFrame(teamFrame);
    }
    else if (baseFlag->GetBackground()->GetFrame() == teamFrame)
    {
        baseFlag->SetSpriteFrame(0);
    }
}

void UIMinimap::OnChoosenInPostMortem(int chosen, int /*previousVehicleId*/)
{
    // Zero means that no vehicle is chosen and the player's own is followed. The view changes at
    // the next Refresh, not at once.
    chosenVehicleId = chosen;
}

UIControl* UIMinimap::GetChatCommandAnimatedControl(int vehicleId)
{
    if (arena != nullptr && vehicleId == arena->GetPlayerVehicleId())
    {
        // The arrow turns with the vehicle's heading, which would tilt the command's picture; the
        // anchor shares the followed position but stays upright.
        return playerChatAnchor.Get();
    }
    return GetMarker(vehicleId);
}

UIControl* UIMinimap::GetMarker(int vehicleId) const
{
    const auto found = entries.find(vehicleId);
    return found != entries.end() ? found->second.marker.Get() : nullptr;
}

void UIMinimap::Update(float timeElapsed)
{
    UIControl::Update(timeElapsed);
    if (gameLogic != nullptr)
    {
        if (const GameCamera* camera = gameLogic->GetCamera())
        {
            // The camera's angle is in degrees and the control's in radians. It is set on each
            // update, while positions wait for the countdown, which starts at 0 so that the first
            // update refreshes.
            lookDirection->SetAngle(camera->GetXAngle() * PI / 180.0f);
        }
        refreshCountdown -= timeElapsed;
        if (refreshCountdown <= 0.0f)
        {
            refreshCountdown = kRefreshSeconds;
            Refresh();
        }
    }
    // Labels show only while the unturned picture's top edge is on the screen: with a pivot of
    // 120, y = 120 gives 0 and shows them, y = 100 gives -20 and hides them.
    const bool visible = GetPosition().y - GetPivotPoint().y >= 0.0f;
    if (visible != labelsVisible)
    {
        labelsVisible = visible;
        for (const auto& label : squareLabels)
        {
            label->SetVisible(visible);
        }
    }
}

void UIMinimap::Refresh()
{
    const std::int32_t own = arena != nullptr ? arena->GetPlayerVehicleId() : 0;
    const std::int32_t followed = chosenVehicleId != 0 ? chosenVehicleId : own;
    for (auto& [id, entry] : entries)
    {
        // Without a vehicle pointer the marker keeps its last place. If that is the followed
        // vehicle, the look direction, the anchor and the square's name stay as they were too.
        if (entry.vehicle == nullptr || !entry.marker)
        {
            continue;
        }
        entry.marker->SetPosition(MapPosition(Ground(entry.vehicle)));
        if (id != followed)
        {
            continue;
        }
        lookDirection->SetPosition(entry.marker->GetPosition());
        playerChatAnchor->SetPosition(entry.marker->GetPosition());
        if (id == own && chosenVehicleId == 0)
        {
            // A heading of PI / 2 gives angle 0, the arrow as drawn. While another vehicle is
            // followed, the arrow keeps its last angle.
            entry.marker->SetAngle(entry.vehicle->GetDirection().z - PI / 2.0f);
        }
        if (positionListener != nullptr)
        {
            positionListener->OnPlayerCoordTextUpdate(SquareName(entry.marker->GetPosition()));
        }
    }
}
