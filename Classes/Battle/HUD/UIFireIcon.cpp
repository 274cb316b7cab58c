/*
 * Drives the burning indicator from three inputs: the damage model reports when a fire starts or
 * ends, equipment updates reveal that an extinguishing item was spent, and a timer then ends the
 * display. The extinguisher's visibility doubles as state: while it is set, the end of the fire
 * leaves the hiding to the timer, and the next fire clears it. Both sources are subscribed when a
 * battle attaches and dropped when it leaves.
 */
#include "Classes/Battle/HUD/UIFireIcon.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Render/2D/Sprite.h"

namespace
{
constexpr char FIRE_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/DamagedModulesdmFire";

float HudOption(const char* key)
{
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<float>("HUD", key) : 0.0f;
}
} // namespace

UIFireIcon::UIFireIcon()
    : glow(Pelma::MakeRef<Pelma::UIControlBackground>())
{
    SetName("UIFireIcon");
    SetInputEnabled(false);
    glow->SetSprite(FIRE_SPRITE, 0);
    SetSprite(FIRE_SPRITE, 1);
    // The size has to come from the sprite first, because the pivot is computed from it.
    SetSizeFromBg(false);
    SetPivotPoint(GetSize() / 2.0f);
    extinguisher = Pelma::MakeRef<Pelma::UIControl>();
    extinguisher->SetName("extinguisher");
    extinguisher->SetSprite("~res:/Gfx/UI/BattleScreenHUD/DamagedModulesExtinguisher", 0);
    extinguisher->SetSizeFromBg(false);
    extinguisher->SetPivotPoint(extinguisher->GetSize() / 2.0f);
    extinguisher->SetInputEnabled(false);
    extinguisher->SetVisible(false);
    AddControl(extinguisher.Get());
    SetVisible(false);
}

UIFireIcon::~UIFireIcon()
{
    timer.Stop();
    // Detaching while this is still a UIFireIcon lets the virtual leave handler run here; from a
    // base destructor the call would no longer reach it.
    SetGameLogic(nullptr);
}

void UIFireIcon::OnDevOptionsChanged(const GameOptions& options)
{
    // The shifts ship as whole numbers.
    const auto shiftX = static_cast<float>(options.Get<std::int32_t>({"Extinguisher shift X from fire icon", "HUD"}));
    const auto shiftY = static_cast<float>(options.Get<std::int32_t>({"Extinguisher shift Y from fire icon", "HUD"}));
    extinguisher->SetPosition({GetSize().x / 2.0f + shiftX, GetSize().y / 2.0f + shiftY});
    SetDebugDraw(options.Get<bool>({"Show controls' debug rects", "General"}), true);
}

void UIFireIcon::BurningUpdated(bool burning)
{
    if (burning)
    {
        extinguisher->SetVisible(false);
        SetVisible(true);
        // A timer left from an earlier extinguisher would otherwise hide the icon in the middle of
        // the new fire.
        timer.Stop();
        StopAnimations();
        // A stopped pulse can leave the glow half faded, so the new one starts again from full
        // alpha.
        glow->SetColor(Pelma::Color::White);
        Animate(&glow->color, Pelma::Color(1.0f, 1.0f, 1.0f, 0.0f), HudOption("Fire icon animation time"),
                Pelma::Interpolation::Linear, 0)
            ->SetRepeatCount(Pelma::Animation::kRepeatForever);
        return;
    }
    if (!extinguisher->GetVisible())
    {
        Hide();
    }
}

void UIFireIcon::UpdateEquipment(const EquipmentType& equipment)
{
    const Equipment* definition = equipment.GetDefinition();
    if (definition == nullptr)
    {
        return;
    }
    const auto id = definition->GetEquipmentID();
    bool used = false;
    if (id == Equipment::HandExtinguisher || id == Equipment::AutoExtinguisher || id == Equipment::LargeRecoverKit)
    {
        used = equipment.count == 0;
    }
    else if (id == Equipment::SmallRecoverKit)
    {
        used = equipment.stage == EQUIPMENT_STAGES::COOLDOWN;
    }
    else
    {
        return;
    }
    // An item seen for the first time counts as already used, so its first report just records a
    // state. Counts of 1 and then 0 store false and then true, and the second report shows the
    // extinguisher if the icon is visible.
    const auto known = usedStates.find(id);
    const bool wasUsed = known == usedStates.end() || known->second;
    usedStates[id] = used;
    if (GetVisible() && !wasUsed && used)
    {
        extinguisher->SetVisible(true);
        timer.Start(HudOption("Extinguisher animation time"), false);
    }
}

void UIFireIcon::OnTimer(Timer* fired)
{
    if (fired == &timer)
    {
        Hide();
    }
}

void UIFireIcon::Hide()
{
    StopAnimations();
    SetVisible(false);
}

void UIFireIcon::Draw(const Pelma::UIGeometricData& geometry)
{
    // The glow is not added as a child control, so it gets its parent colour by hand, and it is
    // drawn first to lie behind the icon.
    glow->SetParentColor(GetBackground()->GetColor());
    glow->Draw(geometry);
    UIControl::Draw(geometry);
}

void UIFireIcon::OnGameLogicComes()
{
    listenedModules = gameLogic->GetDamagedModules();
    if (listenedModules != nullptr)
    {
        listenedModules->AddDelegate(this);
        // The model tells of the devices it knows, but not of a fire that burns already.
        if (listenedModules->IsBurning())
        {
            BurningUpdated(true);
        }
    }
    gameLogic->AddEquipmentChangeListener(this);
}

void UIFireIcon::OnGameLogicLeaves()
{
    if (listenedModules != nullptr)
    {
        listenedModules->RemoveDelegate(this);
        listenedModules = nullptr;
    }
    gameLogic->RemoveEquipmentChangeListener(this);
}
