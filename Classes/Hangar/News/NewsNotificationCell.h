#pragma once

#include "Classes/Hangar/News/ControlWithEventNotPressedInside.h"
#include "Classes/NQ/Account/Messages/SystemMessages.h"

#include <string>

namespace OC
{
class Val;
}

namespace Pelma
{
class UIStaticText;
}

/// A row of the notifications tab: one system message in a sentence, with its icon. Its parts come from a layout;
/// the battle and the invoice have cells of their own. Made from layouts as "NewsNotificationCell".
class NewsNotificationCell : public ControlWithEventNotPressedInside
{
public:
    /// The frames of "IconsNotifications".
    enum eIconFrame
    {
        ICON_DEFEAT = 0,
        ICON_VICTORY = 1,
        ICON_DRAW = 2,
        ICON_MONEY = 3,
        ICON_SYSTEM = 4,
        ICON_INVOICE = 5,
    };

    using ControlWithEventNotPressedInside::ControlWithEventNotPressedInside;

    virtual void SetSysMessage(const SystemMessages::SysMessage* message);
    virtual void FindControls();

    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

    /// Places the control 10 units after the end of its parent's text.
    static void AlignAfterParent(Pelma::UIControl* control);
    /// The time in the device's date and time format, as "%x %X" writes it.
    static std::wstring FormatDateTime(long time);

protected:
    using Formatter = void (NewsNotificationCell::*)(const OC::Val& data);

    void FormatServerReboot(const OC::Val& data);
    void FormatServerRebootCancelled(const OC::Val& data);
    void FormatAdminTextMessage(const OC::Val& data);
    void FormatGiftReceived(const OC::Val& data);
    void FormatPremiumBought(const OC::Val& data);
    void FormatPremiumExtended(const OC::Val& data);
    void FormatPremiumExpired(const OC::Val& data);
    void FormatServerDowntimeCompensation(const OC::Val& data);
    void FormatTankBought(const OC::Val& data);
    void FormatPremiumExpiriesSoon(const OC::Val& data);
    void FormatStringWithDate(const std::string& key, long time);
    void SetDescription(const std::wstring& text);
    void SetIconFrame(int frame);

    void OnShowDetailsTouchDown();
    void OnShowDetailsNotPressedInside();
    void OnSeeTankInHangarPressed(Pelma::BaseObject* caller, void* userData, void* callerData);

    Pelma::UIStaticText* description = nullptr;
    Pelma::UIControl* showDetails = nullptr;
    Pelma::UIControl* image = nullptr;
    Pelma::UIControl* imageBack = nullptr;
};
