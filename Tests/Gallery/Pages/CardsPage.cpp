/*
 * Fills the page in a single pass once its layout has loaded: four vehicle cells that the layout
 * already holds, then a column of texts and amount rows created here. The items are initialised
 * first, because the cells and the sale text look vehicles up by name. Nothing is updated
 * afterwards.
 */
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/Carousel/UIBigVehicleCell.h"
#include "Classes/Hangar/Format/UITarvoFlowLayoutBuilder.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Tests/Gallery/Pages/VehicleNamed.h"

using namespace Pelma;
using namespace UIHangarHelpers;

/// The ways in which the lobby's screens show a vehicle or an amount.
class CardsPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        items.Init();
        FindByName<UIBigVehicleCell>("plain")->ApplyVehicle(VehicleNamed("germany:Auger"), 1);
        FindByName<UIBigVehicleCell>("premium")->ApplyVehicle(VehicleNamed("ussr:Firebird"), 1);
        FindByName<UIBigVehicleCell>("bonus")->ApplyVehicle(VehicleNamed("usa:Marshal"), 2);
        // The id is written out by hand instead of being looked up by name, so this cell receives
        // an id that no lookup has confirmed.
        FindByName<UIBigVehicleCell>("unknown")->ApplyVehicle({ItemType::Vehicle, Nations::USSR, 999}, 1);

        auto* texts = FindByName<UIVerticalBox>("texts");
        texts->SetHorGrowDirection(UIBox::GROW_RIGHT);
        texts->SetHorAlignment(UIVerticalBox::ALIGNMENT_LEFT);
        // The two flags are set one at a time: neither for Plain, the first for Elite and the
        // second for Premium.
        texts->AddControl(CreateTankName(Tank::LightTank, 1, false, false, L"Plain"));
        texts->AddControl(CreateTankName(Tank::HeavyTank, 8, true, false, L"Elite"));
        texts->AddControl(CreateTankName(Tank::AT_SPG, 10, false, true, L"Premium"));
        // A placeholder is tied to its value by the name before the colon, and the word after the
        // colon selects how the value is shown. 12500 thus goes to %(price) as credits.
        texts->AddControl(UITarvoFormat(L"%(tank) was sold for %(price) on %(time)", "tank:TankType",
                                        VehicleCache::Instance()->GetVehicle(VehicleNamed("ussr:Siskin")),
                                        "price:Credits", 12500, "time:UnixTime", 1'700'000'000));
        // The same amounts are repeated at each icon size, so the rows differ in nothing else.
        for (const eCurrencyIconSize size : {CURRENCY_ICON_SMALL, CURRENCY_ICON_BIG, CURRENCY_ICON_HUGE})
        {
            texts->AddControl(CreateAmounts(size));
        }
        // Called once, after the last control has been added.
        texts->Invalidate();
    }

private:
    static RefPtr<UIControl> CreateAmounts(eCurrencyIconSize size)
    {
        UITarvoFlowLayoutBuilder builder;
        builder.SetHorizontalGap(24);
        builder.AddGold(250, size);
        // The one negative amount, which shows how a loss looks among gains.
        builder.AddCredits(-48000, size);
        builder.AddFreeXP(1200, size);
        builder.AddXP(5866, size);
        builder.AddCrewXP(730, size);
        return builder.Build();
    }

    Items items;
};

PELMA_REGISTER_CLASS(CardsPage);
