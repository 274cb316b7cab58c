#pragma once

#include "Classes/Hangar/Notifications/HangarNotification.h"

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

protected:
    /// The message may be null, for what the client pushes itself.
    explicit FullScreenNotification(SystemMessages::SysMessage* message)
        : message(message)
    {
    }

private:
    Pelma::RefPtr<SystemMessages::SysMessage> message;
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
    ItemCompactDescr vehicle;
};

class HangarTutorialCompleteNotification final : public FullScreenNotification
{
public:
    explicit HangarTutorialCompleteNotification(SystemMessages::SysMessage* message)
        : FullScreenNotification(message)
    {
    }
};
