#pragma once

#include "Classes/Login/Regions/Region.h"

namespace Pelma
{
class YamlNode;
}

/// What a regions file says. See Docs/Portal.md for its keys.
struct RegionsConfiguration
{
    /// What holds for all regions, or is their default.
    struct Common
    {
        Pelma::String realmDetect;
        Pelma::String facebook;
        Pelma::String partnerAnalytics;
        Pelma::String dlc;
        Pelma::String appleAppStore;
        Pelma::String forumQuery;
        Pelma::String supportQuery;
        bool isPublic = false;
        GameUrls gameUrls;
    };

    static bool HasRegions(const Pelma::YamlNode& root);

    /// Replaces the regions. A common address that the file does not name stays as it was.
    void Read(const Pelma::YamlNode& root);

    Common common;
    Pelma::Vector<Pelma::RefPtr<Region>> regions;
};
