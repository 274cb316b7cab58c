#pragma once

#include "Engine/Core/Base/BaseObject.h"

#include <atomic>

/// Walks the portal's sign-in pages as a browser would, following refreshes and submitting forms, and leaves the
/// session's cookies in the cookie file.
class KVXPageWalk final : public Pelma::BaseObject
{
public:
    using FormFields = Pelma::Vector<std::pair<Pelma::String, Pelma::String>>;

    static constexpr char COOKIE_FILE[] = "~doc:/auth_cookies.txt";

    KVXPageWalk(Pelma::String portal, Pelma::String signInAddress, Pelma::String userAgent);

    /// Blocks.
    void Run();
    /// From any thread. The walk ends with the page under way, and leaves the cookie file alone.
    void Abandon() { isAbandoned = true; }

    /// After the walk; empty when the portal has not set one.
    const Pelma::String& GetCsrfToken() const { return csrfToken; }

    /// The named inputs of the page's first form, up to its submit button.
    static FormFields GetFormInputFields(std::string_view page);

private:
    Pelma::String Fetch();
    /// False at the end of the walk.
    bool FollowPage(std::string_view page);
    bool FollowRefresh(std::string_view refresh);
    bool FollowForm(std::string_view form);

    const Pelma::String portal;
    const Pelma::String userAgent;
    std::atomic<bool> isAbandoned = false;

    // The next request.
    Pelma::String address;
    bool isPost = false;
    FormFields fields;

    Pelma::String csrfToken;
};
