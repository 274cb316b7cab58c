/*
 * Stores an offer before raising the event, so listeners find it; a repeated id is ignored even if
 * its data differ.
 */
#include "Classes/NQ/Account/SpecialOffers.h"

#include "Classes/NQ/Account/AccountSingleton.h"

#include <algorithm>

void SpecialOffers::SetSpecialOffer(std::int32_t offerId, const std::string& data)
{
    if (std::ranges::find(offers, offerId, &Offer::id) == offers.end())
    {
        offers.push_back({offerId, data});
        AccountSingleton::Instance()->GetPlayerEvents().PerformEvent(PLAYER_EVENT_SPECIAL_OFFER);
    }
}
