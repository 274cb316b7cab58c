#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Price.h"

#include <array>
#include <map>
#include <vector>

namespace OC
{
class Val;
}

/// The figures of the shop. An amount that the server has not given holds `Unset::INT`.
struct ShopPrices
{
    static constexpr int VEHICLE_LEVELS = 10;
    static constexpr int TUTORIAL_LESSONS = 18;

    struct PremiumCost
    {
        int32_t days = Unset::INT;
        int32_t cost = Unset::INT; ///< gold
    };

    struct SlotBatch
    {
        int32_t slots = 0;
        int32_t price = 0; ///< gold
    };

    /// So much vehicle experience is made free for so much gold.
    struct FreeXPConversion
    {
        int32_t xp = 25;
        int32_t gold = 1;
    };

    struct SetMasteryCost
    {
        int32_t id = 0;
        std::array<Price, VEHICLE_LEVELS> prices; ///< from level 1
    };

    struct DropSkillsCost
    {
        int32_t index = 0;
        float xpReuseFraction = 0.0f;
        Price price;
    };

    /// The share of its price that an item is sold for.
    struct SellPriceModifs
    {
        float other = 1.0f;
        float equipment = 1.0f;
        float optionalDevice = 1.0f;
        float shell = 1.0f;
    };

    struct TutorialLessonBonus
    {
        using ByNation = std::array<int32_t, Nations::COUNT>;
        static constexpr ByNation NONE = {Unset::INT, Unset::INT, Unset::INT, Unset::INT, Unset::INT, Unset::INT};

        int32_t gold = Unset::INT;
        int32_t premium = Unset::INT;
        int32_t slots = Unset::INT;
        ByNation xp = NONE;
        ByNation freeXP = NONE;
        ByNation credits = NONE;
        std::vector<int32_t> shells;
    };

    /// Takes over the server's shop data. What they do not mention is emptied, but for the sell factors, the exchange
    /// rate, the daily bonus, the crew's costs and the lessons. Throws half way when they have the wrong shape.
    void Read(const OC::Val& data);

    int32_t rev = 0;
    std::map<ItemCompactDescr, Price> itemPrices;
    std::vector<PremiumCost> premiumCosts;
    PremiumCost specialPremiumCost;
    SellPriceModifs sellPriceModifs;
    int32_t exchangeRate = 400; ///< credits for one gold
    FreeXPConversion freeXPConversion;
    std::vector<SlotBatch> slotsPrices;
    float dailyXPFactor = 2.0f;
    std::vector<uint32_t> dailyXPTimes; ///< the hours, in UTC, at which the daily bonus comes back

    std::map<int32_t, SetMasteryCost> setMasteryCosts; ///< by the mastery that it buys
    std::map<int32_t, int32_t> gradeUpSkillCosts;      ///< by skill level
    float freeXPtoAvatarXP = 0.0f;
    std::map<int32_t, DropSkillsCost> dropSkillsCosts;
    std::array<TutorialLessonBonus, TUTORIAL_LESSONS> tutorialBonuses;

    // What these cost when nothing is on offer.
    std::map<ItemCompactDescr, Price> defaultItemPrices;
    std::vector<PremiumCost> defaultPremiumCosts;
    int32_t defaultExchangeRate = 0;
    FreeXPConversion defaultFreeXPConversion;
    std::vector<SlotBatch> defaultSlotsPrices;
    std::map<int32_t, SetMasteryCost> defaultSetMasteryCosts;
};
