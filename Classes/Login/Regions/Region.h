#pragma once

#include "Engine/Core/Base/BaseObject.h"

/// One login server of a region.
struct PeripheryHost
{
    Pelma::String name;
    /// "host" or "host:port".
    Pelma::String url;
    Pelma::int32 peripheryId = 0;
};

/// The addresses of the maker's other products, by index.
using GameUrls = Pelma::Map<Pelma::int32, Pelma::String>;

/// A group of servers with its own accounts. Every read of the configuration makes new regions, so whoever keeps one
/// beyond a call retains it.
struct Region final : Pelma::BaseObject
{
    /// Null when there is none. Of two hosts with one id, the later.
    const PeripheryHost* FindHost(Pelma::int32 peripheryId) const;

    Pelma::String name;
    /// Such as "eu" or "us".
    Pelma::String realm;
    /// Only public regions report analytics events.
    bool isPublic = false;
    Pelma::Vector<PeripheryHost> hosts;

    /// The availability service.
    Pelma::String csis;
    /// The portal, without a closing slash.
    Pelma::String kvxwn;
    Pelma::String forumQuery;
    Pelma::String supportQuery;
    Pelma::String news;
    Pelma::String facebook;
    Pelma::String partnerAnalytics;
    GameUrls gameUrls;
};
