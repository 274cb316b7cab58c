#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Nations.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Classes/NQ/Account/Messages/SystemMessages.h"
#include "Classes/NQ/Account/Shop/ShopPrices.h"
#include "Engine/Core/Base/BaseObject.h"

#include <string>

/// One thing the hangar tells the player. The queue orders them by priority, the popup shows them by variant.
class HangarNotification : public Pelma::BaseObject
{
public:
    /// Bits: what a notification is shown as, and what a screen lets the popup show.
    enum Variant : uint32_t
    {
        VARIANT_SLIDE_IN = 1,
        VARIANT_CREW_DIALOG = 2,
        VARIANT_SYSTEM_DIALOG = 4,
        VARIANT_FULL_SCREEN = 8,
    };

    /// Also the name of the slide-in control that shows it.
    virtual const char* GetType() const = 0;
    virtual uint32_t GetVariant() const { return VARIANT_SLIDE_IN; }
    /// The smaller, the sooner.
    virtual int GetPriority() const = 0;
    virtual bool IsSquadNotification() const { return false; }
    /// Shown, or used up without being shown.
    virtual void OnShown() {}
    virtual SystemMessages::SysMessage* GetRelatedSysMessage() const { return nullptr; }
    /// Holds the hangar until the player closes it.
    virtual bool IsBlocking() { return false; }
};

/// A notification made from a system message, which it marks handled once shown.
class SysMessageNotification : public HangarNotification
{
public:
    SystemMessages::SysMessage* GetRelatedSysMessage() const override { return message.Get(); }
    void OnShown() override;

protected:
    explicit SysMessageNotification(SystemMessages::SysMessage* message)
        : message(message)
    {
    }

private:
    Pelma::RefPtr<SystemMessages::SysMessage> message;
};

/// One with a dialog of a title, a text and a button. Nothing makes one yet; the popup can show it.
class SystemDialogNotification : public HangarNotification
{
public:
    uint32_t GetVariant() const override { return VARIANT_SYSTEM_DIALOG; }
    virtual std::wstring GetDialogText() const = 0;
};

class FinanceOperationNotification final : public SysMessageNotification
{
public:
    enum OpType
    {
        OP_GOLD = 0,
        OP_CREDITS = 1,
        OP_PREMIUM_DAYS = 2,
        OP_FREE_XP = 3,
    };

    FinanceOperationNotification(OpType operation, int amount, SystemMessages::SysMessage* message)
        : SysMessageNotification(message)
        , operation(operation)
        , amount(amount)
    {
    }

    const char* GetType() const override { return "FinanceOperation"; }
    int GetPriority() const override { return 5; }

    OpType GetOperation() const { return operation; }
    int GetAmount() const { return amount; }

private:
    OpType operation;
    int amount;
};

class TankReceivedNotification final : public SysMessageNotification
{
public:
    TankReceivedNotification(ItemCompactDescr vehicle, SystemMessages::SysMessage* message)
        : SysMessageNotification(message)
        , vehicle(vehicle)
    {
    }

    const char* GetType() const override { return "TankReceivedNotification"; }
    int GetPriority() const override { return 5; }

    ItemCompactDescr GetVehicle() const { return vehicle; }

private:
    ItemCompactDescr vehicle;
};

class PremiumAccountExpiryNotification final : public SysMessageNotification
{
public:
    /// The time is the server's, in seconds since 1970; 0 when the account has expired.
    PremiumAccountExpiryNotification(bool expired, int expiryTime, SystemMessages::SysMessage* message)
        : SysMessageNotification(message)
        , expired(expired)
        , expiryTime(expiryTime)
    {
    }

    const char* GetType() const override { return "PremiumAccountExpiry"; }
    int GetPriority() const override { return 5; }
    /// Also remembers when, so that the account warns again only a day later.
    void OnShown() override;

    bool IsExpired() const { return expired; }
    int GetExpiryTime() const { return expiryTime; }

private:
    bool expired;
    int expiryTime;
};

class NewFriendshipNotification final : public HangarNotification
{
public:
    /// The address of the player who asks, as the chat reports it.
    explicit NewFriendshipNotification(const std::string& key)
        : key(key)
    {
    }

    const char* GetType() const override { return "NewFriendship"; }
    int GetPriority() const override { return 5; }

    const std::string& GetKey() const { return key; }

private:
    std::string key;
};

class BonusAvailableNotification final : public HangarNotification
{
public:
    explicit BonusAvailableNotification(int multiplier)
        : multiplier(multiplier)
    {
    }

    const char* GetType() const override { return "BonusAvailableNotification"; }
    int GetPriority() const override { return 5; }

    int GetMultiplier() const { return multiplier; }

private:
    int multiplier;
};

class TutorialLessonCompleteNotification final : public HangarNotification
{
public:
    TutorialLessonCompleteNotification(TutorialIds::Enum lesson, const ShopPrices::TutorialLessonBonus& bonus,
                                       Nations::eNationId nation)
        : lesson(lesson)
        , bonus(bonus)
        , nation(nation)
    {
    }

    const char* GetType() const override { return "TutorialLessonCompleteNotification"; }
    int GetPriority() const override { return 5; }

    TutorialIds::Enum GetLesson() const { return lesson; }
    const ShopPrices::TutorialLessonBonus& GetBonus() const { return bonus; }
    Nations::eNationId GetNation() const { return nation; }

private:
    TutorialIds::Enum lesson;
    ShopPrices::TutorialLessonBonus bonus;
    Nations::eNationId nation;
};

class SquadInviteNotification final : public HangarNotification
{
public:
    SquadInviteNotification(int prebattleId, int peripheryId)
        : prebattleId(prebattleId)
        , peripheryId(peripheryId)
    {
    }

    const char* GetType() const override { return "SquadInvite"; }
    int GetPriority() const override { return 4; }
    bool IsSquadNotification() const override { return true; }

    int GetPrebattleId() const { return prebattleId; }
    int GetPeripheryId() const { return peripheryId; }

private:
    int prebattleId;
    int peripheryId;
};

class SquadCreatedNotification final : public HangarNotification
{
public:
    const char* GetType() const override { return "SquadCreated"; }
    int GetPriority() const override { return 4; }
    bool IsSquadNotification() const override { return true; }
};

/// Shown as a dialog of the crew screens.
class CrewNotification : public HangarNotification
{
public:
    uint32_t GetVariant() const override { return VARIANT_CREW_DIALOG; }
    int GetPriority() const override { return 2; }
    bool IsBlocking() override { return true; }
};

class NewSkillLevelNotification final : public CrewNotification
{
public:
    explicit NewSkillLevelNotification(const SkillID& skill)
        : skill(skill)
    {
    }

    const char* GetType() const override { return "NewSkillLevel"; }
    const SkillID& GetSkill() const { return skill; }

private:
    SkillID skill;
};

class MaxMasteryNotification final : public CrewNotification
{
public:
    explicit MaxMasteryNotification(const ItemCompactDescr& vehicle)
        : vehicle(vehicle)
    {
    }

    const char* GetType() const override { return "MaxMastery"; }
    ItemCompactDescr GetVehicle() const { return vehicle; }

private:
    ItemCompactDescr vehicle;
};

/// Texts of the administrator's and the server's announcements.
struct AdminMessageNotification
{
    /// The text in the game's language, from the zlib of a pickled text or dictionary of texts.
    static std::wstring ExtractAdminTextMsg(const OC::Val& payload);
};

struct AdminRebootNotification
{
    /// The restart at the given time (seconds since 1970), in the device's date and time format.
    static std::wstring FormatServerReboot(const OC::Val& time);
};
