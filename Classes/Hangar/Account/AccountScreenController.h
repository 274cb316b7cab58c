#pragma once

#include "Classes/Lobby/LobbyBaseController.h"

#include <cstdint>
#include <optional>

class AccountCompletionController;
class NicknameChangeController;
class SocialNetworksController;

namespace OC
{
class Val;
}

/// The account screen's one page: the account's creation date and region in the header, and three blocks, each with
/// a controller of its own. It keeps the account's sign-in methods current, asking the server when it is made and
/// each time the game comes back to the foreground.
class AccountScreenController final : public LobbyBaseController
{
public:
    explicit AccountScreenController(LobbyBaseScreen* screen);
    ~AccountScreenController() override;

    void Activate(Pelma::UIControl* contentControl) override;
    void Deactivate() override;

    /// The sign-in methods as a reply of the server gives them; nothing when it has another shape.
    static std::optional<uint32_t> ReadAuthMethods(const OC::Val& reply);

private:
    void FillHeader();
    void RequestAuthMethods();
    void OnTxaAuthMethodsReceived(Pelma::BaseObject* caller, void* userData, void* response);
    void OnForeground();
    void OnAuthDataCollected();

    Pelma::RefPtr<NicknameChangeController> nicknameController;
    Pelma::RefPtr<SocialNetworksController> externalsController;
    Pelma::RefPtr<AccountCompletionController> completionController;
    Pelma::RefPtr<Pelma::UIControl> content;
    Pelma::RefPtr<Pelma::UIControl> header;
};
