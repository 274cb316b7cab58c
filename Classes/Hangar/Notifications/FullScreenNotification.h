#pragma once

#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/UI/UIControl.h"

/// A congratulation that covers the whole hangar until the player closes it. Shown before anything else.
class FullScreenNotification : public HangarNotification
{
public:
    const char* GetType() const override { return "FullScreenNotification"; }
    uint32_t GetVariant() const override { return VARIANT_FULL_SCREEN; }
    int GetPriority() const override { return 0; }
    bool IsBlocking() override { return true; }
    SystemMessages::SysMessage* GetRelatedSysMessage() const override { return message.Get(); }
    void OnShown() override;

    /// Builds the dialog, which sends `closeMessage` with this notification as caller once the player closes it.
    Pelma::RefPtr<Pelma::UIControl> ShowCustom(const Pelma::Message& closeMessage);
    /// For the close buttons of the dialogs.
    Pelma::Message GetCloseMessage() { return {this, &FullScreenNotification::OnCloseBtn}; }
    void OnCloseBtn(Pelma::BaseObject* caller, void* userData, void* callerData);

    /// The package of the three dialogs.
    static constexpr char LAYOUT[] = "~res:/UI/Screens/Hangar/PopupFullScreenNotification.yaml";

protected:
    /// The message may be null, for what the client pushes itself.
    explicit FullScreenNotification(SystemMessages::SysMessage* message)
        : message(message)
    {
    }

    /// A copy of the prototype of that name, with its close button wired; null when the package lacks it.
    Pelma::RefPtr<Pelma::UIControl> TakePrototype(const char* name);
    virtual Pelma::RefPtr<Pelma::UIControl> ConstructDlg() = 0;

private:
    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);
    Pelma::UIControl* Background() const;

    Pelma::RefPtr<SystemMessages::SysMessage> message;
    Pelma::Message closeMessage;
    Pelma::RefPtr<Pelma::UIControl> dialog;
};

class PremiumBoughtNotification final : public FullScreenNotification
{
public:
    PremiumBoughtNotification(SystemMessages::SysMessage* message, int days)
        : FullScreenNotification(message)
        , days(days)
    {
    }

    int GetDays() const { return days; }
    /// Of the premium icon, by the number of days.
    static int IconFrame(int days);

private:
    Pelma::RefPtr<Pelma::UIControl> ConstructDlg() override;

    int days;
};

class PremiumTankNotification final : public FullScreenNotification
{
public:
    PremiumTankNotification(SystemMessages::SysMessage* message, ItemCompactDescr vehicle)
        : FullScreenNotification(message)
        , vehicle(vehicle)
    {
    }

    ItemCompactDescr GetVehicle() const { return vehicle; }

private:
    Pelma::RefPtr<Pelma::UIControl> ConstructDlg() override;

    ItemCompactDescr vehicle;
};

class HangarTutorialCompleteNotification final : public FullScreenNotification
{
public:
    explicit HangarTutorialCompleteNotification(SystemMessages::SysMessage* message)
        : FullScreenNotification(message)
    {
    }

private:
    Pelma::RefPtr<Pelma::UIControl> ConstructDlg() override;
    void OnQuestsButton();
};
