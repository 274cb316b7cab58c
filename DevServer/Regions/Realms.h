#pragma once

#include <string>
#include <vector>

namespace DevServer
{
/// A region of the game, with login hosts, a portal address and accounts of its own: an account is known only in the
/// region it was made in.
struct Realm
{
    const char* region; ///< as the region list names it
    const char* name;   ///< the realm of the region list, which also names the region's portal address
    const char* hostPrefix;
    bool hasEveryHost; ///< as many login hosts as the settings ask for, else one
};

inline constexpr Realm kRealms[] = {{"North America", "us", "NA", false}, {"Europe", "eu", "EU", true}};

/// The realm of the accounts that were made before there were several, and of requests that name none.
inline constexpr const char* kFirstRealm = kRealms[0].name;

/// The realm that a request names, or the first for one that names none.
inline std::string RealmOrFirst(const std::string& realm)
{
    return realm.empty() ? std::string(kFirstRealm) : realm;
}

inline std::vector<std::string> RealmNames()
{
    std::vector<std::string> names;
    for (const Realm& realm : kRealms)
    {
        names.emplace_back(realm.name);
    }
    return names;
}
} // namespace DevServer
