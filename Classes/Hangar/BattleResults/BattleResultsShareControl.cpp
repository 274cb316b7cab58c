/*
 * Draws the result of one battle into an image. MakePicture is the way in: it creates the control,
 * loads the fixed layout, cancels the screen's scale, lets FillWithData put in the texts and the
 * vehicle, draws the control once into an off-screen texture and reads the pixels back.
 * FillWithData finds its controls by name, so the layout must be loaded before it runs, and it
 * leaves the row of medals to FillRibbon.
 */
#include "Classes/Hangar/BattleResults/BattleResultsShareControl.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/BattleResults/BattleResultAchievementDescr.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/Hangar/Carousel/TankCellFormatter.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/RenderTargetScope.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlBackground.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

namespace
{
/// The picture's layout is the tablet's on every device: it is a picture, not a screen.
constexpr char kLayout[] = "~res:/UI/Tablet/BattleResultsShare.yaml";
const Vector2 kMedalSize(80.0f, 100.0f);
/// Frames of the ribbon by outcome.
constexpr int kVictoryFrame = 0;
constexpr int kDrawFrame = 1;
constexpr int kDefeatFrame = 2;
/// Where the nations begin in the sprite of "Back".
constexpr int kNationFrameBase = 4;
// The daily factor is stored in tenths: 10 is a factor of one, 20 a factor of two.
constexpr int kDailyFactorOfOne = 10;

// Alpha is the only colour channel in this mask, so a clear under this state leaves red, green and
// blue as they were drawn.
constexpr uint32_t kWriteAlphaOnly = RenderStateData::STATE_DEPTH_TEST | RenderStateData::STATE_DEPTH_WRITE |
                                     RenderStateData::STATE_CULL | RenderStateData::STATE_COLORMASK_ALPHA;

// A null control, or one that is not a text, is passed over: the cast gives null for both.
void SetText(UIControl* control, const WideString& text)
{
    if (auto* label = dynamic_cast<UIStaticText*>(control))
    {
        label->SetText(text, Vector2());
    }
}
} // namespace

BattleResultsShareControl::BattleResultsShareControl(HangarContext* context)
    : UIControl(Rect())
    , hangarContext(context)
{
}

BattleResultsShareControl::~BattleResultsShareControl()
{
    hangarContext.Reset();
}

void BattleResultsShareControl::FillWithData(const BattleResultsStructs::FullResultData* data)
{
    // Null results leave the layout's own content in place.
    if (!data)
    {
        return;
    }
    const BattleResultsStructs::PersonalInfo& info = data->personal;
    const ControlBinder ui(this);

    // The outcome as the data have it: the developers' override is for the screen, not for what is posted.
    std::string suffix = "_Lose";
    int frame = kDefeatFrame;
    // Team 0 stands for nobody, so it is tested before the comparison with the player's team.
    // Defeat is what remains: winner 2 with the player in team 1 keeps "_Lose" and frame 2.
    if (data->common.winnerTeam == 0)
    {
        suffix = "_Tie";
        frame = kDrawFrame;
    }
    else if (data->common.winnerTeam == info.team)
    {
        suffix = "_Win";
        frame = kVictoryFrame;
    }
    SetText(ui.Get("ResultText"), LocalizedString("#battle_results:Result" + suffix));
    FillRibbon(*data, frame);

    // The pay goes by the premium state in the battle's record, whereas the account type further
    // down goes by the account today.
    SetText(ui.Get("Credits/Value"),
            ConversionUtils::CurrencyFormat(UIBattleResultsHelpers::CalculateEarnedCredits(info, info.isPremium)));
    SetText(ui.Get("Experience/Value"),
            ConversionUtils::CurrencyFormat(UIBattleResultsHelpers::CalculateEarnedExperience(info, info.isPremium)));
    // The cast comes before the division, which would otherwise drop the tenths. A stored 10 gives
    // exactly 1 and hides the modifier; a stored 20 shows "(x2)".
    const float factor = static_cast<float>(info.dailyXPFactor10) / kDailyFactorOfOne;
    UIControl* modifier = ui.Get("Experience/Modifier");
    modifier->SetVisible(factor != 1.0f);
    SetText(modifier, Format(L"(x%.0f)", static_cast<double>(factor)));
    SetText(ui.Get("Damage/Value"), ConversionUtils::CurrencyFormat(info.damageDealt));
    SetText(ui.Get("Frags/Value"), Format(L"%d", info.kills));

    // The player's own entry may be absent from the list; the name helper then gets null.
    const auto player = data->players.find(info.accountDBID);
    SetText(ui.Get("UserName"),
            UIBattleResultsHelpers::GetPlayerName(player != data->players.end() ? &player->second : nullptr));
    // The account as it is now, not as it was in the battle.
    AccountRepository* account = hangarContext ? hangarContext->GetAccountRepository() : nullptr;
    // Without an account or its stats the player is shown with a base account and the vehicle as
    // not elite.
    const StatsData* stats = account ? account->GetStatsData() : nullptr;
    const bool premium = stats && stats->IsPremiumAccount();
    SetText(ui.Get("AccountType"), LocalizedString(premium ? "hangar premium" : "hangar base account"));
    SetText(ui.Get("Status"), UIBattleResultsHelpers::GetVehicleDeathReasonText(data, &info));

    TankCellFormatter formatter(ui.Get("Tank"), "Name", "Icon", "Class", "Level", "Elite");
    formatter.SetupNationControl("Back", kNationFrameBase);
    const VehicleType* type =
        VehicleCache::Instance() ? VehicleCache::Instance()->GetVehicle(info.typeCompDescr) : nullptr;
    formatter.FormatTankCell(type, stats && stats->IsEliteVehicle(info.typeCompDescr));
}

void BattleResultsShareControl::FillRibbon(const BattleResultsStructs::FullResultData& data, int frame)
{
    UIControl* ribbon = FindByName("Ribbon");
    if (!ribbon)
    {
        return;
    }
    // Only the vehicle's record is read, with its values after the battle, so a medal found in the
    // account's record alone is not on the ribbon.
    const auto medals = MakeRef<BattleResultVehicleAchievementDescr>(data.personal, true);
    std::vector<BattleResultsStructs::AchievementData> earned;
    UIBattleResultsHelpers::ExtractEarnedAchievementsByDescr(medals.Get(), earned);
    if (earned.empty())
    {
        // Taken out of the tree altogether, so an empty ribbon is neither laid out nor drawn.
        ribbon->RemoveFromParent();
        return;
    }
    ribbon->SetSpriteFrame(frame);
    UIControl* holder = ribbon->FindByName("Holder");
    // The item's layout is loaded once here and cloned for each medal below.
    const RefPtr<UIAchievementItem> prototype = UIAchievementItem::CreateFromYaml(kMedalSize);
    if (!holder || !prototype)
    {
        return;
    }
    const float width = prototype->GetSize().x;
    // The holder becomes as wide as the whole row before it is filled: for items 80 wide, three
    // medals make 240 and stand at 0, 80 and 160.
    holder->SetSize(Vector2(width * static_cast<float>(earned.size()), holder->GetSize().y));
    float x = 0.0f;
    for (const BattleResultsStructs::AchievementData& medal : earned)
    {
        const RefPtr<UIAchievementItem> item = prototype->CloneAs<UIAchievementItem>();
        UIAchievementItem::InitializeItem(item.Get(), medal.name, medals.Get(), nullptr, false, false, true, false);
        // A position refers to the pivot, so adding the pivot point puts the item's top left
        // corner at `x`.
        item->SetPosition(Vector2(x, 0.0f) + item->GetPivotPoint());
        holder->AddControl(item.Get());
        x += item->GetSize().x;
    }
    // Run only now, when the holder has its final width and all its items.
    ribbon->UpdateChildrenLayout();
}

RefPtr<Image> BattleResultsShareControl::MakePicture(HangarContext* context,
                                                     const BattleResultsStructs::FullResultData* data)
{
    const auto share = MakeRef<BattleResultsShareControl>(context);
    UIYamlLoader::Load(share.Get(), FilePath(kLayout));
    // Drawing into the target goes at the screen's scale; undone here, the picture fills the target at any scale.
    const float pixelsPerUnit = VirtualCoordinatesSystem::Instance()->GetVirtualToPhysicalFactor();
    // Set after loading, so that the picture's size wins over one given in the layout.
    share->SetSize(Vector2(kWidth, kHeight));
    // At a factor of 2 the scale is 0.5, so 1200 units cover 1200 pixels and not 2400.
    share->SetScale(Vector2(1.0f / pixelsPerUnit, 1.0f / pixelsPerUnit));
    share->FillWithData(data);

    const RefPtr<Texture> texture = Texture::CreateFBO(kWidth, kHeight, FORMAT_RGBA8888, Texture::DEPTH_NONE);
    if (!texture)
    {
        return nullptr;
    }
    {
        RenderManager* renderer = RenderManager::Instance();
        // Drawing goes to the texture until the closing brace; the pixels are read back only after
        // that.
        const RenderTargetScope scope(*texture);
        renderer->ClearWithColor(0, 0, 0, 1);
        // The control is on no screen, so nothing else would update or draw it; both steps are run
        // by hand, once.
        share->SystemUpdate(0.0f);
        share->SystemDraw(UIControlSystem::Instance()->GetBaseGeometricData());
        // Whatever was drawn half see-through, the posted picture is opaque.
        renderer->SetRenderState(RenderState::WithStateWord(RenderState::RENDERSTATE_2D_BLEND, kWriteAlphaOnly));
        // Under the alpha-only state a pixel left at alpha 0.5 becomes 1 and keeps its colour.
        renderer->ClearWithColor(0, 0, 0, 1);
    }
    return texture->CreateImageFromMemory();
}
