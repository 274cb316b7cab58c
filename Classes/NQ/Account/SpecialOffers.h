#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The offers that the server has made in this session.
class SpecialOffers
{
public:
    struct Offer
    {
        std::int32_t id = 0;
        std::string data; ///< values with commas between them
    };

    /// Raises PLAYER_EVENT_SPECIAL_OFFER, unless the offer is known already.
    void SetSpecialOffer(std::int32_t offerId, const std::string& data);

    /// The newest last.
    const std::vector<Offer>& GetOffers() const { return offers; }

private:
    std::vector<Offer> offers;
};
