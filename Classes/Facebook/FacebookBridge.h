#pragma once

#include "Classes/Facebook/FacebookResultCode.h"
#include "Engine/Core/Base/Function.h"

#include <cstdint>
#include <string>

class FacebookBridgeImpl;

namespace Pelma
{
class Image;
}

struct FacebookUserInfo
{
    std::string id;
    std::string email;
    std::wstring name;
};

/// Signs in to the social network and shares on it. `AppContext` owns it.
/// An operation is a fixed list of steps that ends at the first failure. One runs at a time: starting another drops
/// it, and its callback is never called.
class FacebookBridge final : public Pelma::BaseObject
{
public:
    using Callback = Pelma::Function<void(FacebookResultCode)>;

    FacebookBridge();
    ~FacebookBridge() override;

    /// Reopens the session of an earlier run without asking the user; fails when there is none.
    void Init(Callback callback);
    void Login(Callback callback);
    void ShowInvitationDialog(Callback callback);
    void PostImage(const Pelma::RefPtr<Pelma::Image>& image, Callback callback);
    /// A post that the user has not asked for never brings up the log-in or a request for permission.
    void PostNewTank(const std::string& tankUrl, bool askedByUser, Callback callback);
    void Logout();

    bool IsFacebookAvailable() const;
    bool IsLoggedIn() const;
    bool HasPublishPermissions() const;
    /// Never log it.
    std::string GetAccessToken() const;
    const std::string& GetUserId() const { return user.id; }
    const std::string& GetUserEmail() const { return user.email; }
    const std::wstring& GetUserName() const { return user.name; }

    /// After each log-on, with the session's account id: signs the user out when the account is another than before.
    void ValidateUser(std::uint64_t accountId);

    // For the platform side. The first and the last may be called on any thread.
    void SaveUserInfo(const FacebookUserInfo& info);
    void LoadUserInfo();
    /// Changes whenever an operation starts or ends; an answer that was asked for under another number is stale.
    std::uint32_t GetOperationNumber() const { return operationNumber; }
    void PerformNextStep(FacebookResultCode code, const std::wstring& message = {});

private:
    enum class Step : std::int32_t;
    struct StepList;

    struct Operation
    {
        const StepList* steps = nullptr;
        std::size_t position = 0; ///< of the next step
        Step lastStep{};
        Callback callback{};
        std::string tankUrl{};
        Pelma::RefPtr<Pelma::Image> image = nullptr;
        std::wstring invitationText{};
    };

    static const StepList InitSteps;
    static const StepList LoginSteps;
    static const StepList InvitationSteps;
    static const StepList ImagePostingSteps;
    static const StepList TankPostingSteps;
    static const StepList TankAutopostingSteps;

    void Begin(Operation next);
    bool IsAlreadyDone(Step step) const;
    void RunStep(Step step);
    void Finish(FacebookResultCode code);

    Pelma::RefPtr<FacebookBridgeImpl> impl;
    Operation operation;
    std::uint32_t operationNumber = 0;
    FacebookUserInfo user;
};
