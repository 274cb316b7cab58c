/*
 * Keeps the two teams' kill scores and shows them around the battle clock, with a strip of vehicle
 * icons hung under each score text. When a battle is attached, the scores are summed from the
 * arena's vehicle records and the control subscribes to the arena; from then on each reported kill
 * adjusts one score and both texts are rewritten. The clock and the strips receive the same game
 * logic through OnGameLogicChange. Icons take their colour from the vehicle record and are sorted
 * as they are added, so the strips stay ordered from the start.
 */
#include "Classes/Battle/HUD/BattleStatusControl.h"

#include "Classes/Battle/HUD/UIBattleTimer.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>

using Pelma::Color;
using Pelma::RefPtr;
using Pelma::UIControl;
using Pelma::UIControlBackground;
using Pelma::Vector2;

namespace
{
float StatusScale()
{
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<float>("HUD", "Battle status control scale")
                                              : 1.0f;
}

/// The class's place in the strip and its icon's frame.
std::pair<int, int> ClassOrderAndFrame(const ArenaVehicleInfo* info)
{
    // A gap anywhere in the chain of record, description, type and tank ends as UnknownClass,
    // which gives -1 for both numbers. The place and the frame are independent: a heavy tank
    // stands first but uses frame 3.
    const VehicleDescr* descr = info != nullptr ? info->vehicleDescr.Get() : nullptr;
    const Tank* tank = descr != nullptr && descr->type != nullptr ? descr->type->tank : nullptr;
    switch (tank != nullptr ? tank->tankClass : Tank::UnknownClass)
    {
    case Tank::HeavyTank:
        return {0, 3};
    case Tank::MediumTank:
        return {1, 2};
    case Tank::AT_SPG:
        return {2, 0};
    case Tank::LightTank:
        return {3, 1};
    default:
        return {-1, -1};
    }
}
} // namespace

ShortTankPanel::ShortTankPanel(const ArenaVehicleInfo* record)
    : TankPanel(record)
{
    SetName("ShortTankPanel");
    SetInputEnabled(false);
    std::tie(classOrder, classFrame) = ClassOrderAndFrame(record);
    // A self-propelled gun has no icon of its own and borrows the first frame; it sorts before the others.
    SetSprite("~res:/Gfx/UI/BattleScreenHUD/CountingTank", std::max(classFrame, 0));
    GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);
    const Pelma::Sprite* sprite = GetBackground()->GetSprite();
    // The scale is read once here, so an icon that already exists keeps its size when the option
    // changes. Without a sprite the size is zero.
    SetSize((sprite != nullptr ? sprite->GetSize() : Vector2()) * StatusScale());
    UpdateBgSprite();
}

void ShortTankPanel::UpdateBgSprite()
{
    GameplayUtils::MarkerColors colours{};
    // Life and team killing are read from the record at each call, while side and squad are kept
    // in the icon. The record therefore has to be up to date before a setter asks for a new
    // colour. A missing record counts as a dead vehicle.
    GameplayUtils::SetupMarkerColors(colours, !enemy, info != nullptr && info->isAlive, squad,
                                     info != nullptr && info->isTeamKiller);
    GetBackground()->SetShader(Pelma::RenderSystem2D::TEXTURE_MUL_FLAT_COLOR);
    GetBackground()->SetColor(GameplayUtils::MarkerColor(colours[5]));
}

void ShortTankPanel::SetIsPlayerTeam()
{
    enemy = false;
    UpdateBgSprite();
}

void ShortTankPanel::SetPrebattle(int /*squadNumber*/, bool playerSquad)
{
    squad = playerSquad;
    UpdateBgSprite();
}

void ShortTankPanel::SetIsTeamKiller()
{
    // A dead vehicle's icon keeps the colour it has.
    if (info != nullptr && info->isAlive)
    {
        UpdateBgSprite();
    }
}

ShortTeamPanel::ShortTeamPanel(bool isPlayerTeam, UIBox::eHorGrowDirection growth, UIBox::eFillDirection fill)
    : UIHorizontalBox({}, 0.0f, growth, UIBox::GROW_VCENTER, fill, ALIGNMENT_CENTER, true, true)
    , VisualTeamPanel(isPlayerTeam)
{
    SetName("ShortTeamPanel");
    SetInputEnabled(false);
}

TankPanel* ShortTeamPanel::AddTankPanel(const ArenaVehicleInfo* info)
{
    auto icon = Pelma::MakeRef<ShortTankPanel>(info);
    AddControl(icon.Get());
    // Sorting after each addition lets vehicles arrive in any order.
    Sort();
    return icon.Get();
}

bool ShortTeamPanel::Compare(const UIControl* a, const UIControl* b)
{
    const auto* first = dynamic_cast<const ShortTankPanel*>(a);
    const auto* second = dynamic_cast<const ShortTankPanel*>(b);
    if (first == nullptr || second == nullptr)
    {
        return false;
    }
    // Life outweighs class: a living light tank, place 3, comes before a dead heavy one, place 0.
    // Between two living or two dead vehicles the smaller place wins.
    const bool firstAlive = first->GetInfo() != nullptr && first->GetInfo()->isAlive;
    const bool secondAlive = second->GetInfo() != nullptr && second->GetInfo()->isAlive;
    if (firstAlive == secondAlive)
    {
        return first->GetClassOrder() < second->GetClassOrder();
    }
    return firstAlive;
}

void ShortTeamPanel::Sort()
{
    StackChildrenInOrder(this, Compare);
    Invalidate();
}

BattleStatusControl::BattleStatusControl(const Vector2& position, bool training)
    : UIControl(Pelma::Rect(position, Vector2()))
{
    SetName("BattleStatusControl");
    SetInputEnabled(false);
    const float s = StatusScale();
    // The clock is made first because its width decides where the scores stand. Its pivot is at
    // half its width, so x 0 of this control is the middle of the clock.
    timer = Pelma::MakeRef<UIBattleTimer>(training, Pelma::Rect());
    timer->SetSize({timer->GetSize().x - 18.0f, timer->GetSize().y});
    timer->SetPivotPoint({timer->GetSize().x / 2.0f, 0.0f});
    timer->SetScale({s, s});

    allyStrip = Pelma::MakeRef<ShortTeamPanel>(true, UIBox::GROW_LEFT, UIBox::FILL_REVERSED);
    enemyStrip = Pelma::MakeRef<ShortTeamPanel>(false, UIBox::GROW_RIGHT, UIBox::FILL_IN_ORDER);
    SetDebugDrawColor({0.0f, 1.0f, 1.0f, 1.0f});
    allyStrip->SetDebugDrawColor({0.0f, 0.0f, 1.0f, 1.0f});
    enemyStrip->SetDebugDrawColor({0.0f, 0.0f, 1.0f, 1.0f});

    const RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(20.0f * s, true, 1);
    allyScoreText = CreateScoreText(font.Get());
    allyScoreText->SetName("allyScore");
    allyScoreText->SetTextColor({0.0f, 1.0f, 0.0f, 1.0f});
    allyScoreText->GetBackground()->SetAlign(Pelma::ALIGN_RIGHT | Pelma::ALIGN_BOTTOM);
    // The strip is a child of the score text, so it moves with the text and is shown or left out
    // together with it.
    allyScoreText->AddControl(allyStrip.Get());
    allyStrip->SetPosition({0.0f, allyScoreText->GetSize().y * 0.5f - 2.0f});

    enemyScoreText = CreateScoreText(font.Get());
    enemyScoreText->SetName("enemyScore");
    enemyScoreText->GetBackground()->SetModification(Pelma::ESM_HFLIP);
    enemyScoreText->SetTextColor({1.0f, 0.0f, 0.0f, 1.0f});
    enemyScoreText->GetBackground()->SetAlign(Pelma::ALIGN_LEFT | Pelma::ALIGN_BOTTOM);
    enemyScoreText->AddControl(enemyStrip.Get());
    enemyStrip->SetPosition({enemyScoreText->GetSize().x, enemyScoreText->GetSize().y * 0.5f - 2.0f});

    // In training the texts and their strips are still created but not attached, so the code that
    // writes scores and passes on the game logic needs no special case.
    if (!training)
    {
        AddControl(allyScoreText.Get());
        AddControl(enemyScoreText.Get());
    }
    AddControl(timer.Get());
    // Half the clock's width on screen, less a small overlap. With a width of 100 and a scale of
    // 1.5 this is 98 * 1.5 * 0.5 = 73.5; the enemy score starts there, and an ally score 52.5 wide
    // starts at -126, so that it ends at -73.5.
    const float half = (timer->GetSize().x - 2.0f) * timer->GetScale().x * 0.5f;
    allyScoreText->SetPosition({-(allyScoreText->GetSize().x + half), 0.0f});
    enemyScoreText->SetPosition({half, 0.0f});
    SetSize({GetSize().x, timer->GetSize().y * s});
}

BattleStatusControl::~BattleStatusControl()
{
    // Done here because once this destructor has finished, virtual calls no longer reach this
    // class's handlers, and the arena would be left with a delegate that is gone.
    SetGameLogic(nullptr);
}

RefPtr<Pelma::UIStaticText> BattleStatusControl::CreateScoreText(Pelma::Font* font)
{
    const float s = StatusScale();
    auto text = Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect());
    text->SetInputEnabled(false);
    text->SetFont(font);
    text->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    text->SetTextColor(Color::White);
    text->SetShadowColor({0.0f, 0.0f, 0.0f, 0.5f});
    text->SetShadowOffset({1.0f, 1.0f});
    text->SetSprite("~res:/Gfx/UI/BattleScreenHUD/VoduvBackground", 0);
    text->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    text->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);
    text->SetPivotPoint({0.0f, 3.0f});
    const Pelma::Sprite* sprite = text->GetBackground()->GetSprite();
    // The 3 units of extra height are not scaled: at scale 2 with a sprite 24 high the text is 70
    // wide and 51 high.
    text->SetSize({35.0f * s, s * (sprite != nullptr ? sprite->GetSize().y : 24.0f) + 3.0f});
    return text;
}

void BattleStatusControl::OnBattleScoreChanged()
{
    allyScoreText->SetText(std::to_wstring(allyScore));
    enemyScoreText->SetText(std::to_wstring(enemyScore));
}

void BattleStatusControl::OnGameLogicComes()
{
    // The sums below are added on top, so a second attachment must start from zero.
    allyScore = 0;
    enemyScore = 0;
    arena = gameLogic->GetClientArena();
    const std::int32_t playerTeam = gameLogic->GetPlayerTeamId();
    if (arena != nullptr)
    {
        for (const auto& [id, info] : arena->GetVehiclesMap())
        {
            // An unknown count is a marker and not a number of kills, so it must not enter the
            // sum.
            if (info->kills == ArenaVehicleInfo::KILLS_UNKNOWN)
            {
                continue;
            }
            (info->team == playerTeam ? allyScore : enemyScore) += info->kills;
        }
        arena->AddDelegate(this);
    }
    OnBattleScoreChanged();
    gameLogic->AddPostMortemListener(allyStrip->GetLogic());
}

void BattleStatusControl::OnGameLogicLeaves()
{
    // The arena is remembered from the attachment, so the delegate is taken from the same one it
    // was given to.
    if (arena != nullptr)
    {
        arena->RemoveDelegate(this);
        arena = nullptr;
    }
    gameLogic->RemovePostMortemListener(allyStrip->GetLogic());
}

void BattleStatusControl::OnGameLogicChange(GameLogicFacade* facade)
{
    for (GameLogicAware* part :
         std::initializer_list<GameLogicAware*>{timer.Get(), allyStrip->GetLogic(), enemyStrip->GetLogic()})
    {
        // A part that already has this facade is left alone, so it isn't attached a second time.
        if (part->GetGameLogic() != facade)
        {
            part->SetGameLogic(facade);
        }
    }
}

void BattleStatusControl::OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer,
                                          std::uint8_t /*reason*/, bool live)
{
    // Suicides change neither score, and a kill needs both records to be judged.
    if (!live || victim == nullptr || killer == nullptr || victim->vehicleId == killer->vehicleId ||
        gameLogic == nullptr)
    {
        return;
    }
    int& score = killer->team == gameLogic->GetPlayerTeamId() ? allyScore : enemyScore;
    // Killing a team mate costs the killer's team a point: from 3, an ally who destroys an enemy
    // makes it 4, one who destroys an ally makes it 2. A score can thus fall below zero.
    score += killer->team == victim->team ? -1 : 1;
    OnBattleScoreChanged();
}
