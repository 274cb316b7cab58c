/*
 * Offers the player premium at a special price after an excellent battle. The constructor places
 * the offer button; a tap opens the dialog with the rewards as they are and as they would be.
 * Buying either leads to the dialog for missing gold or sends the request, whose answer closes the
 * offer, marks it as accepted and refreshes the screen. The button and both dialogs are made on
 * first use and kept; closing only takes them off their parent. The button also goes when the
 * account gains premium in another way.
 */
#include "Classes/Hangar/BattleResults/ExcellentBattleController.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Account/Stats/StatsRequester.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/UICommon/UIFormatter/UIFormat.h"
#include "Classes/UICommon/Wait/LoadingControl.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Align.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <limits>

using namespace Pelma;

namespace
{
/// The button waits, then slides in from one width to the right of its place.
constexpr float kSlideDelay = 0.5f;
constexpr float kSlideSeconds = 1.0f;
// The length in days of the pack whose regular price the offer is compared with.
constexpr int kPremiumDay = 1;
/// What the shop data say of a price they do not give.
constexpr int kAbsentPrice = std::numeric_limits<int32_t>::max();

// Null when the screen, its context or the repository is missing; the callers treat that as having
// no account.
AccountRepository* Account(BattleResultsScreen* screen)
{
    HangarContext* context = screen ? screen->GetHangarContext() : nullptr;
    return context ? context->GetAccountRepository() : nullptr;
}

RefPtr<UIControl> LoadInto(const std::string& layout)
{
    // The holder only carries the loaded controls. Callers take the child they want into a
    // reference of their own and detach it before the holder goes out of scope.
    const RefPtr<UIControl> holder = MakeRef<UIControl>();
    UIYamlLoader::Load(holder.Get(), GetPathToUIYaml(layout));
    return holder;
}
} // namespace

ExcellentBattleController::ExcellentBattleController(BattleResultsScreen* screen, UIControl* parent,
                                                     BattleResultsStructs::FullResultData* data)
    : screen(screen)
    , parentControl(parent)
    , battleResultData(data)
{
    Init();
}

ExcellentBattleController::~ExcellentBattleController()
{
    // First of all, so that no account event comes in while the controls are taken down.
    subscriptions.Clear();
    // No tap may reach a controller that is gone.
    for (const RefPtr<UIControl>& control : {offerButton, offerDialog, notEnoughGoldDialog})
    {
        if (control)
        {
            control->RemoveFromParent();
        }
    }
    if (loadingControl)
    {
        // A request may still be under way; the overlay must not stay behind without anyone to
        // hide it.
        loadingControl->Hide();
    }
}

void ExcellentBattleController::Init()
{
    UIControl* button = GetExcellentBattleButton();
    if (button && !button->GetParent() && parentControl)
    {
        parentControl->AddControl(button);
        parentControl->UpdateChildrenLayout();
        // Taken after the layout pass, which gives the button its final place. Both animation
        // methods return to this rectangle and never to the current position, which may be in the
        // middle of a slide.
        buttonRect = Rect(button->GetPosition() - button->GetPivotPoint(), button->GetSize());
    }
    loadingControl = MakeRef<LoadingControl>();
    if (AccountRepository* account = Account(screen.Get()))
    {
        subscriptions.Add(account->GetStatsData(), STATS_EVENT_ACCOUNT_ATTRS,
                          Message(this, &ExcellentBattleController::OnAccountTypeUpdated));
    }
}

void ExcellentBattleController::StartAnimation()
{
    if (!offerButton)
    {
        return;
    }
    // Clears what is left of an earlier slide, so that a second start does not queue behind it.
    offerButton->StopAnimations();
    // A position refers to the pivot, while the rectangle holds the upper left corner, so the
    // pivot is added.
    const Vector2 rest = buttonRect.GetPosition() + offerButton->GetPivotPoint();
    // With a resting x of 600 and a width of 200 the button starts at 800, waits half a second and
    // takes one second to slide back to 600.
    offerButton->SetPosition(rest + Vector2(buttonRect.dx, 0.0f));
    offerButton->WaitAnimation(kSlideDelay, 0);
    offerButton->PositionAnimation(rest, kSlideSeconds, Interpolation::EasyInEasyOut, 0);
}

void ExcellentBattleController::StopAnimation()
{
    if (offerButton)
    {
        offerButton->StopAnimations();
        // Puts the button at its final place, wherever the slide was interrupted.
        offerButton->SetPosition(buttonRect.GetPosition() + offerButton->GetPivotPoint());
    }
}

void ExcellentBattleController::OnAccountTypeUpdated()
{
    const AccountRepository* account = Account(screen.Get());
    if (offerButton && account && account->GetStatsData()->IsPremiumAccount())
    {
        // Only detached: the reference stays, so the animation methods can still be called.
        offerButton->RemoveFromParent();
    }
}

UIControl* ExcellentBattleController::GetExcellentBattleButton()
{
    // Made once. A further call gives the same button, and its handlers are not added a second
    // time.
    if (offerButton)
    {
        return offerButton.Get();
    }
    const RefPtr<UIControl> holder = LoadInto("ExcellentBattleButton.yaml");
    offerButton = RefPtr(holder->FindByName("button"));
    if (!offerButton)
    {
        return nullptr;
    }
    // Detached from the temporary holder, so that Init finds it without a parent and can add it to
    // the page.
    offerButton->RemoveFromParent();
    if (auto* caption = offerButton->FindByName<UIStaticText>("increaseReward"))
    {
        // "Increase the reward", with the bonus in its own look in the middle of the sentence.
        const TextStyle style = TextStyle::CreateFromStaticText(caption);
        // The counted reference keeps the bonus alive between its removal from the caption and its
        // use in the sentence.
        RefPtr<UIStaticText> bonus(caption->FindByName<UIStaticText>("bonus"));
        if (bonus)
        {
            bonus->RemoveFromParent();
            bonus->SetText(LocalizedString("#battle_results:Excellent_Battle/bonus"), Vector2(-1.0f, 0.0f));
        }
        // The translated sentence decides where the bonus stands, so the word order may differ
        // between languages.
        const RefPtr<UIControl> rich = UIFormat(LocalizedString("#battle_results:Excellent_Battle/increase_reward"),
                                                {{L"bonus", bonus.Get()}}, style);
        // The sentence keeps the caption's place and alignment: it is only as large as its words.
        const Rect area = caption->GetRect();
        // Corner of the caption, plus the offset that its alignment gives, plus the pivot. A
        // sentence 200 wide, centred in a caption 300 wide, starts 50 from the caption's left
        // edge.
        rich->SetPosition(area.GetPosition() + AlignInBox(caption->GetTextAlign(), rich->GetSize(), area.GetSize()) +
                          rich->GetPivotPoint());
        // Takes over the caption's name, so that a lookup by that name still finds the text.
        rich->SetName("increaseReward");
        // Otherwise the text could catch taps meant for the button beneath it.
        rich->SetInputEnabled(false);
        // Inserted before the caption is removed, since the caption marks the place in the drawing
        // order.
        offerButton->InsertChildAbove(rich.Get(), caption);
        offerButton->RemoveControl(caption);
    }
    offerButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                          Message(this, &ExcellentBattleController::OnExcellentBattle));
    offerButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OPEN));
    return offerButton.Get();
}

// Made on the first tap and kept, so the figures and the price are those of that moment. Needs the
// battle result.
UIControl* ExcellentBattleController::GetExcellentBattleDialog()
{
    if (offerDialog)
    {
        return offerDialog.Get();
    }
    const RefPtr<UIControl> holder = LoadInto("ExcellentBattleDialog.yaml");
    offerDialog = RefPtr(holder->FindByName("dialog"));
    if (!offerDialog)
    {
        return nullptr;
    }
    offerDialog->RemoveFromParent();
    if (auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE))
    {
        if (UIControl* art = garage->GetHangarBackgroundArt())
        {
            // A copy, because a control has one parent and the garage keeps its own art. It goes
            // behind the dialog's other controls.
            const RefPtr<UIControl> clone = art->Clone();
            offerDialog->AddControl(clone.Get());
            offerDialog->BringChildBack(clone.Get());
        }
    }
    const BattleResultsStructs::PersonalInfo& info = battleResultData->personal;
    const BattleResultsStructs::ExcellentBattleInfo& offer = info.excellentBattle;
    const ControlBinder ui(offerDialog.Get());
    ui.SetText("xpValueBase/text", ConversionUtils::CurrencyFormat(info.xp));
    // The offer holds only what premium would add: 800 experience with an offer of 400 is shown as
    // 1200.
    ui.SetText("xpValuePrem/text", ConversionUtils::CurrencyFormat(info.xp + offer.xp));
    ui.SetText("creditsValueBase/text", ConversionUtils::CurrencyFormat(info.credits));
    ui.SetText("creditsValuePrem/text", ConversionUtils::CurrencyFormat(info.credits + offer.credits));
    InitOfferPrice();
    ui.OnTap("btnClose", Message(this, &ExcellentBattleController::OnSpecialOfferClose), SOUND_BUTTON_CLOSE);
    ui.OnTap("btnBuy", Message(this, &ExcellentBattleController::OnSpecialOfferBuy), SOUND_BUTTON_OK);
    return offerDialog.Get();
}

int ExcellentBattleController::OfferPrice() const
{
    const AccountRepository* account = Account(screen.Get());
    // Without an account the price is the largest int and not 0, so that a missing price never
    // looks like a gift.
    return account ? account->GetShopData()->specialPremiumCost.cost : kAbsentPrice;
}

int ExcellentBattleController::RegularPrice() const
{
    if (const AccountRepository* account = Account(screen.Get()))
    {
        for (const ShopPrices::PremiumCost& pack : account->GetShopData()->premiumCosts)
        {
            if (pack.days == kPremiumDay)
            {
                // The first pack of one day decides. A cost of 0 is replaced by the default as
                // well, because Discount divides by this price.
                return pack.cost != 0 ? pack.cost : kDefaultDayPrice;
            }
        }
    }
    return kDefaultDayPrice;
}

float ExcellentBattleController::Discount(int regularPrice, int offerPrice)
{
    // The share of the regular price that is saved: 250 against 200 gives 0.2. The regular price
    // must not be 0, and an offer above it gives a negative share.
    return static_cast<float>(regularPrice - offerPrice) / static_cast<float>(regularPrice);
}

void ExcellentBattleController::InitOfferPrice()
{
    const ControlBinder ui(offerDialog.Get());
    UIControl* price = ui.Get("price");
    auto* cost = ui.Get<UIStaticText>("price/txtCost");
    UIControl* discount = ui.Get("price/discount");
    UIControl* offerPrice = ui.Get("price/offerPrice");
    UIControl* icon = ui.Get("price/offerPrice/icon");
    const int offer = OfferPrice();
    ui.SetText("price/offerPrice/text", ConversionUtils::CurrencyFormat(offer));
    if (auto* label = dynamic_cast<UIDiscountLabel*>(discount))
    {
        label->SetValue(Discount(RegularPrice(), offer));
    }
    // The row is centred on what it shows: from the end of the caption's text to the gold icon.
    offerPrice->SystemUpdate(0.0f);
    // The price group was updated just before, so that its icon already stands behind the new
    // text. The caption's text sits at the right end of its control, so its visible start is the
    // right edge less the text width: a control at 0, 200 wide, with a text of 120 starts at 80.
    const float left = cost->GetRect().x + cost->GetSize().x - cost->GetTextSize().x;
    // The icon's place counts from the price group, so the two are added: 220 + 60 + 20 gives 300.
    const float right = offerPrice->GetRect().x + icon->GetRect().x + icon->GetSize().x;
    // In a row 400 wide the middle of 80 and 300 is 190, so the parts move right by 10.
    const float shift = price->GetSize().x / 2.0f - (left + right) / 2.0f;
    for (UIControl* part : {static_cast<UIControl*>(cost), discount, offerPrice})
    {
        // One shift for all three parts keeps the distances between them.
        part->SetPosition(part->GetPosition() + Vector2(shift, 0.0f));
    }
}

void ExcellentBattleController::ShowOver(UIControl* dialog)
{
    // A dialog that is already on the screen is not added again, so repeated taps do nothing.
    if (dialog && screen && !dialog->GetParent())
    {
        screen->AddControl(dialog);
        // Its anchors are worked out against the screen only once it is a child of it.
        screen->UpdateChildrenLayout();
    }
}

void ExcellentBattleController::OnExcellentBattle()
{
    ShowOver(GetExcellentBattleDialog());
}

void ExcellentBattleController::OnSpecialOfferClose()
{
    if (offerDialog)
    {
        offerDialog->RemoveFromParent();
    }
}

void ExcellentBattleController::OnSpecialOfferBuy()
{
    AccountRepository* account = Account(screen.Get());
    if (!account)
    {
        return;
    }
    // Negative when the gold falls short: 150 gold against a price of 200 gives -50, and the
    // dialog is told 50. Exactly the price is enough.
    const int missing = account->GetStatsData()->GetGold() - OfferPrice();
    if (missing < 0)
    {
        ShowOver(GetNotEnoughMoneyDialog(-missing));
        return;
    }
    // Shown before the request is sent, as the answer is what hides it.
    loadingControl->Show(screen.Get());
    // An answer after the screen has let this go reaches nothing; the overlay goes with the screen's controls.
    const WeakPtr<ExcellentBattleController> self(this);
    account->GetStatsRequester()->BuySpecialOfferPremium(battleResultData->personal.excellentBattle.arenaID,
                                                         [self](const CommandResponse* response) {
                                                             // The weak pointer is null once the controller is
                                                             // gone, so a late answer is dropped; a strong one
                                                             // would keep the controller alive for as long as the
                                                             // request runs.
                                                             if (ExcellentBattleController* controller = self.Get())
                                                             {
                                                                 controller->OnRequestCompleted(response);
                                                             }
                                                         });
}

void ExcellentBattleController::OnRequestCompleted(const CommandResponse* response)
{
    // The refresh below rebuilds the page, which lets this go.
    const RefPtr<ExcellentBattleController> keep(this);
    loadingControl->Hide();
    // The offer closes on failure too; the button stays on the page, and a tap opens the same
    // dialog again.
    OnSpecialOfferClose();
    // No response counts as a failure. Neither marks the offer or refreshes the page.
    if (!response || response->result != AccountResults::RES_SUCCESS || !screen)
    {
        return;
    }
    const uint64_t arena = battleResultData->arenaUniqueID;
    if (AccountRepository* account = Account(screen.Get()))
    {
        // Marked before the refresh, so that the page is rebuilt with the offer already taken.
        account->GetBattleResultsCache()->MarkAcceptedSpecialOffer(arena);
    }
    screen->RequestRefresh(arena);
}

UIControl* ExcellentBattleController::GetNotEnoughMoneyDialog(int missingGold)
{
    if (notEnoughGoldDialog)
    {
        return notEnoughGoldDialog.Get();
    }
    // Covers the screen's own rectangle; without a screen the dialog has an empty one.
    const Rect area = screen ? Rect(screen->GetPosition() - screen->GetPivotPoint(), screen->GetSize()) : Rect();
    notEnoughGoldDialog = MakeRef<UIControl>(area);
    const ControlBinder ui = ControlBinder::Load(notEnoughGoldDialog.Get(), "ShopNotEnoughGoldDialog.yaml");
    UIControl* purchase = ui.Get("PurchaseButton");
    purchase->SetVisible(true);
    // Side by side with the way to the shop.
    UIControl* cancel = ui.Get("CancelButton");
    // The centre anchor has to go first, or it would compete with the right one for the button's
    // place.
    cancel->SetAnchorEnabled(UIControl::Anchor::HCenter, false);
    // The same distance from the right as the purchase button has from the left, which makes the
    // two mirror each other.
    cancel->SetAnchor(UIControl::Anchor::Right, purchase->GetAnchorDistance(UIControl::Anchor::Left));
    // The amount travels inside the message as its data pointer and is turned back into an int by
    // the handler.
    purchase->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                       Message(this, &ExcellentBattleController::OnPurchaseGoldPressed, ToMessageData(missingGold)));
    purchase->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OPEN));
    ui.OnTap("CancelButton", Message(this, &ExcellentBattleController::OnCancelPurchaseGoldPressed),
             SOUND_BUTTON_CLOSE);
    return notEnoughGoldDialog.Get();
}

void ExcellentBattleController::OnPurchaseGoldPressed(BaseObject*, void* amount, void*)
{
    notEnoughGoldDialog->RemoveFromParent();
    // The dialog is off the screen before the shop opens, so it is not there on the way back. The
    // shop is told the missing amount and the screen that it was opened from.
    ShopScreen::Open(ShopScreen::RESOURCE_GOLD, FromMessageData<int>(amount), BattleResultsScreen::SCREEN_ID);
}

void ExcellentBattleController::OnCancelPurchaseGoldPressed()
{
    notEnoughGoldDialog->RemoveFromParent();
}
