#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Facebook/FacebookResultCode.h"
#include "Classes/NQ/Account/Stats/StatsDiffListener.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Math/Color.h"

#include <cstdint>
#include <set>
#include <string>

class HangarContext;
struct ShopPrices;
class VehicleProperties;
class ShowcaseScreen;
class UIShoppingAssistant;
class VehicleDescr;
struct CommandResponse;

namespace Pelma
{
class UIButton;
class UIControl;
class UIStaticText;
} // namespace Pelma

/// The deal panel of the showcase for one vehicle. From where the vehicle stands on the account it offers its
/// research, its purchase, the training of the new crew, its sale, or the celebration of a purchase; it colours what
/// the player cannot pay and turns the action into a trip to the shop for the difference.
class UIHangarShowcaseController final : public Pelma::BaseObject, public StatsDiffListener
{
public:
    enum eState : uint32_t
    {
        STATE_RESEARCH = 0,
        STATE_PURCHASE = 1,
        STATE_CREW_TRAINING = 2,
        STATE_CONGRATULATION_REQUESTED = 3,
        STATE_SALE = 4,
        STATE_CONGRATULATION = 5,
    };

    UIHangarShowcaseController(ShowcaseScreen* screen, Pelma::UIControl* root);
    ~UIHangarShowcaseController() override;

    /// Takes the vehicle, works out its state and fills the panel.
    void Setup(VehicleDescr* descr);
    /// Fills the panel for the state as it is.
    void Setup();
    void CancelShowcase();

    bool IsLoading() const { return loading; }
    bool IsShared() const { return shared; }
    uint32_t GetState() const { return state; }
    /// Empty when no vehicle is shown.
    ItemCompactDescr GetShowcaseVehicle() const;
    /// While the research is offered: whether the vehicle's own experience falls short and free experience covers it.
    bool ResearchNeedsFreeXP() const;

    void OnUnlocksUpdated(const std::set<ItemCompactDescr>& unlocked) override;

    /// The crew options and the sharing of a new vehicle.
    void SetupTraining();
    void SetSelectedTraining(Pelma::UIControl* option);
    void PostVehicleOnFacebook(bool automatic);

    /// Set by the screen. The first gets the bought vehicle's descriptor (`AsVoidPointer`) as its caller data.
    Pelma::Message purchaseDoneMessage;
    Pelma::Message sellDoneMessage;
    Pelma::Message celebrationMessage;

    /// What a sale brings, in credits: the vehicle, what it carries (shells and consumables), its devices.
    struct SaleValue
    {
        int64_t vehicle = 0;
        int64_t equipment = 0;
        int64_t optionalDevices = 0;
    };
    /// Null properties give nothing. A currency that an item is not priced in counts as nothing.
    static SaleValue ComputeSaleValue(const VehicleDescr* descr, const VehicleProperties* properties,
                                      const ShopPrices& shop);

private:
    /// The research's cost and the experience of the vehicle that it comes from.
    struct ResearchCost
    {
        int64_t cost = 0;
        int64_t own = 0;
        int64_t free = 0;
    };
    ResearchCost GetResearchCost() const;
    HangarContext* GetContext() const;
    Pelma::UIControl* DialogParent() const;

    void SetupResearch();
    void SetupPurchase();
    void SetupSale();
    void SetupCongratulation();

    void SetupValue(Pelma::UIControl* slot, const std::string& key, int64_t amount, bool shortfall, int iconFrame);
    void SetupOnlyTextValue(Pelma::UIControl* slot, const std::string& key);
    void ShowMessage(const std::string& key);
    void SetupButton(const std::string& key, int frame, const Pelma::Message& message);
    void HideButton();
    void HideSlots();

    void OnShopSynced();
    void OnMoneyUpdate();
    void OnLocksUpdate();
    void OnSalesLeftUpdate();
    void OnResearchVehicle();
    void OnResearchFinished();
    void OnPurchaseVehicle();
    void OnPurchaseIsDone(Pelma::BaseObject* caller, void* userData, void* bought);
    void OnSellVehicle();
    void OnShopXP(Pelma::BaseObject* caller, void* amount, void* callerData);
    void OnShopCredits(Pelma::BaseObject* caller, void* amount, void* callerData);
    void OnShopGold(Pelma::BaseObject* caller, void* amount, void* callerData);
    void OnShopSlot();
    void OnToHangar();

    void OnMasterySelected(Pelma::BaseObject* option, void* userData, void* callerData);
    void OnTrainAvatar(Pelma::BaseObject* caller, void* level, void* callerData);
    void OnTrainingFinishedByTimer(Timer* timer, float elapsed);
    void OnTrainingFinishedByResponse(const CommandResponse* response);
    void OnTrainingFinished();
    void OnShareButtonPressed();
    void OnFacebookAutosharingCompleted(FacebookResultCode code);
    void OnFacebookManualSharingCompleted(FacebookResultCode code);
    void FacebookAutobindingCallback(bool ok);
    bool IsShowcaseCurrent() const;

    Pelma::RefPtr<Pelma::UIControl> root;
    Pelma::RefPtr<Pelma::UIButton> actionButton;
    Pelma::RefPtr<Pelma::UIControl> toHangarButton;
    Pelma::RefPtr<Pelma::UIControl> dealInfo;
    Pelma::RefPtr<Pelma::UIStaticText> messageLine;
    Pelma::RefPtr<Pelma::UIControl> info1, info2, infoBig, price1, price2, priceBig;
    Pelma::RefPtr<Pelma::UIControl> trainingDialog, baseTraining, regimentSchool, tankAcademy;
    Pelma::RefPtr<Pelma::UIControl> congratsDialog;
    Pelma::UIControl* shareButton = nullptr;
    uint32_t state = STATE_RESEARCH;
    Timer trainingTimer;
    Pelma::RefPtr<VehicleDescr> vehicle;
    Pelma::RefPtr<UIShoppingAssistant> assistant;
    ShowcaseScreen* screen;
    const Pelma::Color normalColor = Pelma::Color::White;
    const Pelma::Color shortfallColor{1, 0, 0, 1};
    bool loading = false;
    bool shared = false;
};
