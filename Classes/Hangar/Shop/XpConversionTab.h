/*
 * Declares the shop tab that trades the experience of elite vehicles for gold, along with the row
 * control of its vehicle list and an animation that sends a message at each step. One object is
 * the delegate of both the list and the numeric fields, so list callbacks, typed or dragged
 * amounts and account updates all arrive in XpConversionTab. Its rows carry the data of the list:
 * one VehicleXp per entry, with the experience and whether the vehicle takes part. The tab owns
 * its fields and subscriptions but holds its screen only by a plain pointer.
 */
#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Hangar/Carousel/TankCellFormatter.h"
#include "Classes/Hangar/Shop/ShopTabHelpers.h"
#include "Classes/UICommon/Numeric/UINumericTextFieldDelegate.h"
#include "Classes/Utils/ScopedSubscriptions.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Animation/LinearAnimation.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/UI/Controls/UIListDelegate.h"

#include <memory>
#include <optional>
#include <vector>

// Forward declarations are enough for these three, as the header uses them only through pointers.
class ShopScreen;
class VehicleType;
struct CommandResponse;

namespace Pelma
{
class UIList;
class UIStaticText;
} // namespace Pelma

/// Moves a float like `LinearAnimation`, and runs a message after every step.
template <class T>
class LinearAnimationWithCallback final : public Pelma::LinearAnimation<T>
{
public:
    // The message is kept by value, so a temporary may be passed, but the object it calls has to
    // stay alive for as long as the animation runs.
    LinearAnimationWithCallback(Pelma::AnimatedObject* owner, T* variable, const T& endValue, float seconds,
                                const Pelma::Message& step)
        : Pelma::LinearAnimation<T>(owner, variable, endValue, seconds)
        , step(step)
    {
    }

    void Update(float timeElapsed) override
    {
        // The base class moves the variable first, so the receiver of the message already sees the
        // new value. Swapped round, it would lay things out one step behind.
        Pelma::LinearAnimation<T>::Update(timeElapsed);
        step(this);
    }

private:
    Pelma::Message step;
};

/// One row of the list of elite vehicles: the vehicle, its experience and the row's check box.
class EliteXPTankCell final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void Setup(const VehicleType* vehicle, int experience);
    bool IsSelected() const { return selected; }
    // Only stores the flag; this call alone does not touch the row's check box.
    void SetRowSelected(bool value) { selected = value; }

    Pelma::RefPtr<Pelma::UIControl> Clone() override;
    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

private:
    void MakeFormatter();

    bool selected = false;
    // Owned by this one cell: a clone cannot share it and needs a formatter of its own.
    std::unique_ptr<TankCellFormatter> formatter;
};

/// The shop's tab that frees the experience of elite vehicles for gold, in whole steps of the shop's rate. The player
/// picks the vehicles in a list that slides out, and the ones left out are remembered for the account.
class XpConversionTab final : public Pelma::AnimatedObject,
                              public Pelma::UIListDelegate,
                              public UINumericTextFieldDelegate
{
public:
    struct VehicleXp
    {
        ItemCompactDescr vehicle;
        int experience = 0;
        // A new entry takes part by default, whereas the flag of a fresh EliteXPTankCell starts as
        // false, so a cell has to be given the value of its entry.
        bool selected = true;
    };

    XpConversionTab(ShopScreen* screen, Pelma::UIControl* content);
    ~XpConversionTab() override;

    /// Presets the conversion to that much experience, in whole steps and no more than the vehicles have.
    void SetEliteXpAmount(int experience);
    void ShowTextFieldsKostil();

    int GetExperience() const;
    int GetGold() const;
    // This is the live vector, not a copy: a reference or iterator into it may dangle once the tab
    // rebuilds its rows.
    const std::vector<VehicleXp>& GetRows() const { return rows; }

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellWidth(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

    void NumericTextFieldStartValueChange(NumericField* controller, bool byKeyboard) override;
    void NumericTextFieldValueChanged(NumericField* controller, int value, bool dragging) override;
    void NumericTextFieldIdle(NumericField* controller) override;
    void NumericTextFieldEndValueChange(NumericField* controller) override;
    int NumericTextFieldGetNewValue(NumericField* controller, int value, int delta, bool typed) override;
    void NumericTextFieldKeyboardShown(NumericField* controller, const Pelma::Rect& keyboard) override;
    void NumericTextFieldKeyboardHidden(NumericField* controller) override;

private:
    void OnSelectAllPressed();
    void OnShowVoduvPressed();
    void OnButtonPressed(Pelma::BaseObject* sender);
    void OnShopSynced();
    void UpdateVehicleFreeXpMap();
    void OnFreeXpUpdated() { UpdateFinalData(); }
    void OnMoneyUpdated() { UpdateFinalData(); }
    void OnRequestCompleted(const CommandResponse* response);
    void UpdateFinalData();
    void RecalculateMaxEliteXp();
    void RecalculateEliteXpFromMaxEliteXp();
    void UpdateExchangeContainerRect();
    void SaveSettings();
    void Follow(NumericField* changed);
    void ShowSelectAll();

    /// Whole steps only: the gold rounded up, the experience down.
    int GoldForXp(int experience) const;
    int XpForGold(int gold) const;
    int XpLimit() const;
    int GoldLimit() const;
    std::string SettingsKey() const;

    std::vector<VehicleXp> rows;
    int selectedCount = 0;
    ShopTabHelpers::BalanceGuard balanceGuard;
    bool listOpen = false;
    // Each delegate call names the field it comes from, which lets a single delegate serve this
    // field and the gold one.
    std::unique_ptr<NumericField> xpField;
    std::unique_ptr<NumericField> goldField;
    Pelma::RefPtr<Pelma::UIControl> footerContainer;
    Pelma::RefPtr<Pelma::UIControl> mainControl;
    Pelma::RefPtr<Pelma::UIControl> hint;
    Pelma::RefPtr<Pelma::UIControl> convertButton;
    Pelma::RefPtr<Pelma::UIStaticText> afterTransferGoldText;
    Pelma::RefPtr<Pelma::UIStaticText> afterTransferXpText;
    Pelma::RefPtr<Pelma::UIControl> noXpVoduvLabel;
    Pelma::RefPtr<Pelma::UIStaticText> totalEliteXpText;
    Pelma::RefPtr<Pelma::UIStaticText> exchangeCostText;
    Pelma::RefPtr<Pelma::UIStaticText> exchangeDiscretionText;
    Pelma::RefPtr<Pelma::UIStaticText> exchangeDiscretionEliteText;
    Pelma::RefPtr<Pelma::UIList> eliteVoduvList;
    Pelma::RefPtr<Pelma::UIControl> rowPrototype;
    Pelma::RefPtr<Pelma::UIControl> selectAllCheckbox;
    Pelma::RefPtr<Pelma::UIControl> tankListContainer;
    // Both steps are zero until they are set, so code that divides by one of them must run later
    // than that or test for zero.
    int xpStep = 0;
    int goldStep = 0;
    int availableXp = 0;
    float listOffset = 0;
    Pelma::Color normalColor = Pelma::Color::White;
    Pelma::RefPtr<Pelma::UIControl> content;
    // Not owned, unlike the controls above: the screen has to outlive the tab.
    ShopScreen* screen;
    // As the last member it is destroyed first, while the fields and controls above still exist.
    // Keep it at the end.
    ScopedSubscriptions subscriptions;
};
