#pragma once

#include "Classes/Common/Items/Price.h"
#include "Engine/UI/UIControl.h"

#include <string>
#include <vector>

class UIHangarParamsTable;

class UIAvatarMasteryControlDelegate
{
public:
    virtual ~UIAvatarMasteryControlDelegate() = default;

    virtual void SchoolWithMasterySelected(int mastery) = 0;
    virtual void UpgradeMastery() = 0;
    virtual void ShowSkills() = 0;
};

/// The training page: the crew's mastery, the schools above it with their prices, and what the chosen school does to
/// the vehicle. Each school cell's tag is the mastery that it trains to.
class UICrewMasteryControl final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetDelegate(UIAvatarMasteryControlDelegate* newDelegate) { delegate = newDelegate; }
    void SetHeaderTank(const std::string& nameKey);
    /// Offers the schools above this mastery, spread evenly, and selects the first.
    void SetCrewMastery(int mastery);
    void UpdateCrewProgress(int current, int target);
    /// -1 clears the selection.
    void SelectSchoolWithMastery(int mastery);
    void SetSchoolPrice(int mastery, const Price& price, float discount);
    void SetSelectedSchoolPrice(const Price& price);
    void RemoveAllParams();
    void AddParam(const std::string& key, float current, float next, int decimals, bool higherIsBetter);
    void ArrangeParams();
    void HideInterface() {}
    void Disable();
    void Enable();
    void ShowNotEnoughMoneyDialog(const Price& price);

    const std::vector<Pelma::UIControl*>& GetOfferedSchools() const { return schools; }

    void LoadFromYamlNodeCompleted() override;

private:
    void OnSchoolTouched(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnTrain();
    void OnSkills();
    Pelma::UIControl* SchoolContainer() const;

    UIAvatarMasteryControlDelegate* delegate = nullptr;
    std::vector<Pelma::UIControl*> schools; // children of the school container
    Pelma::RefPtr<UIHangarParamsTable> table;
    int mastery = 0;
};
