#pragma once

#include "Classes/Hangar/Crew/CrewController.h"
#include "Classes/Hangar/Crew/Exchange/UICrewXpExchangeControl.h"
#include "Classes/UICommon/Numeric/UINumericTextFieldDelegate.h"
#include "Classes/Utils/ScopedSubscriptions.h"

#include <memory>

class ConfiguredSkill;
struct CommandResponse;

/// What the two fields of the exchange may hold: free experience at most, and the crew experience that it buys.
/// A rate below 1, as before the shop has synchronised, allows nothing.
struct CrewXpExchangeLimits
{
    CrewXpExchangeLimits(int32_t need, float rate, int32_t balance);

    /// The crew experience of the least whole free experience that completes the level, as far as the balance goes.
    int32_t maxCrew = 0;
    int32_t maxFree = 0;
    /// The rate as a whole number: the crew field's step and its divisor; 0 when nothing may be exchanged.
    int32_t step = 0;

    /// The free experience that buys at least this much crew experience.
    int32_t FreeFor(int32_t crew) const;
    int32_t CrewFor(int32_t free, float rate) const;
};

/// Forced training: free experience becomes crew experience for the skill in training, at the shop's rate.
class CrewXpExchangeController final : public CrewController,
                                       public UCrewXpExchangeControlDelegate,
                                       public UINumericTextFieldDelegate
{
public:
    CrewXpExchangeController(CrewScreen* screen, ConfiguredSkill* skill);
    ~CrewXpExchangeController() override;

    void Activate(Pelma::UIControl* contentControl) override;
    void Deactivate() override;
    void OnAvatarDescrUpdated() override;
    void ConvertButtonPressed() override;

    void NumericTextFieldStartValueChange(NumericField* field, bool fromKeyboard) override;
    void NumericTextFieldValueChanged(NumericField* field, int value, bool isDrag) override;
    void NumericTextFieldIdle(NumericField* field) override;
    void NumericTextFieldEndValueChange(NumericField* field) override;
    int NumericTextFieldGetNewValue(NumericField* field, int value, int delta, bool typed) override;
    void NumericTextFieldKeyboardShown(NumericField* field, const Pelma::Rect& keyboard) override;
    void NumericTextFieldKeyboardHidden(NumericField* field) override;

private:
    void OnXpExchangeResponse(const CommandResponse* response);
    void OnShopSynced();
    void OnFreeXpUpdated();
    void ReadRate();
    void ReadBalance();
    CrewXpExchangeLimits Limits() const;
    void Follow(NumericField* changed);
    void Redraw();

    Pelma::RefPtr<UICrewXpExchangeControl> control;
    std::unique_ptr<NumericField> freeField;
    std::unique_ptr<NumericField> crewField;
    float rate = 0;
    int32_t balance = 0;
    Pelma::RefPtr<ConfiguredSkill> skill;
    ScopedSubscriptions subscriptions;
};
