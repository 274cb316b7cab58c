#pragma once

#include "Engine/Core/Base/BaseObject.h"

#include <cstdint>
#include <optional>

class HangarContext;
class HangarMainController;
class UIHangarMenuController;
class UrlRequestQueue;

/// Fills the garage's side menu with rows. What all its kinds share is the support row, whose badge counts the player's
/// tickets on the support site.
class HangarBaseMenu : public Pelma::BaseObject
{
public:
    static constexpr std::uint32_t SUPPORT_TAG = 1;

    HangarBaseMenu(HangarMainController* mainController, UIHangarMenuController* menuList);
    ~HangarBaseMenu() override;

protected:
    HangarContext* GetHangarContext() const;
    void AddSupportMenuItem();

    Pelma::RefPtr<UIHangarMenuController> menuList;
    HangarMainController* mainController; // owns this

private:
    void RequestSupportInfo();
    void OnResumed() { RequestSupportInfo(); }
    void OnSupportInfoReceived(Pelma::BaseObject* caller);
    void OnSupportPressed();
    static void OpenSupport(Pelma::BaseObject* caller, void* userData, void* authData);

    Pelma::RefPtr<UrlRequestQueue> requests;
    std::optional<double> lastSupportRequest; ///< in seconds
    /// The player has gone to the support site, so the count is asked for on the return, however soon.
    bool forceSupportRequest = false;
};
