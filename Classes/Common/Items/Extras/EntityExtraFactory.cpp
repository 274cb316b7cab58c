/*
 * Picks the class of an extra by its configured class name and hands the definition over to it.
 */
#include "Classes/Common/Items/Extras/EntityExtraFactory.h"

#include "Classes/Common/Items/Extras/FireEntityExtra.h"
#include "Classes/Common/Items/Extras/TrackHealthEntityExtra.h"
#include "Classes/Common/Items/Lookup.h"

std::unique_ptr<EntityExtra> EntityExtraFactory::CreateEntityExtra(std::string_view className, int32_t index,
                                                                   ExtraSrc source)
{
    using Kind = EntityExtra::Kind;
    // The order must follow `EntityExtra::Kind`, as the position found becomes the kind:
    // "DamageMarker" is at 3.
    constexpr const char* CLASS_NAMES[] = {"EntityExtra", "Fire", "ShowShooting", "DamageMarker", "TrackHealth"};

    switch (const Kind kind = IndexOfName(CLASS_NAMES, className, Kind::Plain))
    {
    case Kind::Fire:
        return std::make_unique<FireEntityExtra>(index, std::move(source));
    case Kind::DamageMarker:
        return std::make_unique<DamageMarkerEntityExtra>(kind, index, std::move(source));
    case Kind::TrackHealth:
        return std::make_unique<TrackHealthEntityExtra>(kind, index, std::move(source));
    // "ShowShooting" has no class of its own here, but the object keeps that kind and so differs
    // from a plain extra.
    default:
        return std::make_unique<EntityExtra>(kind, index, std::move(source));
    }
}
