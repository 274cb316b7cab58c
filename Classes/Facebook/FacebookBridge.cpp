/*
 * Runs each Facebook action as an operation: a fixed list of steps, the callback and whatever the
 * action posts. Begin stores the operation and PerformNextStep walks its list, skipping steps
 * whose result is already there, and RunStep hands the current one to the platform implementation.
 * A call of PerformNextStep with Success moves on, any other code ends the operation through
 * Finish, which reports to the callback. There is one operation slot, shared by all the actions.
 * The user's details are kept beside it, in memory and in the saved application data.
 */
#include "Classes/Facebook/FacebookBridge.h"

#include "Classes/Facebook/FacebookBridgeImpl.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Core/Threads/Thread.h"
#include "Engine/Render/Image.h"

#include <array>

using namespace Pelma;

// The values index kStepNames, so a new step needs its name at the same position there.
enum class FacebookBridge::Step : std::int32_t
{
    None = 0,
    CreateSession = 1,
    Login = 2,
    RequestUserInfo = 3,
    RefreshPermissions = 4,
    RequestPublishPermissions = 5,
    ShowInvitationDialog = 6,
    PostImage = 7,
    PostNewTank = 8,
    Finish = 9,
};

// The walk has no bounds check and relies on Finish to stop it, so every list must contain Finish.
// ImagePosting fills all seven slots; a longer list needs a larger array. Slots after Finish are
// zero, which is None.
struct FacebookBridge::StepList
{
    const char* name;
    std::array<Step, 7> steps; ///< up to `Finish`
};

const FacebookBridge::StepList FacebookBridge::InitSteps = {
    "Init", {Step::CreateSession, Step::RequestUserInfo, Step::RefreshPermissions, Step::Finish}};
// CreateSession and Login count as done by the same test, so a session that comes up logged in
// makes the Login step drop out.
const FacebookBridge::StepList FacebookBridge::LoginSteps = {
    "Login", {Step::CreateSession, Step::Login, Step::RequestUserInfo, Step::RefreshPermissions, Step::Finish}};
const FacebookBridge::StepList FacebookBridge::InvitationSteps = {"Invitation",
                                                                  {Step::CreateSession, Step::Login,
                                                                   Step::RequestUserInfo, Step::RefreshPermissions,
                                                                   Step::ShowInvitationDialog, Step::Finish}};
const FacebookBridge::StepList FacebookBridge::ImagePostingSteps = {
    "ImagePosting",
    {Step::CreateSession, Step::Login, Step::RequestUserInfo, Step::RefreshPermissions, Step::RequestPublishPermissions,
     Step::PostImage, Step::Finish}};
const FacebookBridge::StepList FacebookBridge::TankPostingSteps = {
    "TankPosting",
    {Step::CreateSession, Step::Login, Step::RequestUserInfo, Step::RefreshPermissions, Step::RequestPublishPermissions,
     Step::PostNewTank, Step::Finish}};
// Unlike TankPosting, this has neither Login nor RequestPublishPermissions, so a post that the
// player did not ask for does not ask for them either. Where the login or the permission is
// lacking, RunStep fails the operation at PostNewTank.
const FacebookBridge::StepList FacebookBridge::TankAutopostingSteps = {
    "TankAutoposting",
    {Step::CreateSession, Step::RequestUserInfo, Step::RefreshPermissions, Step::PostNewTank, Step::Finish}};

namespace
{
constexpr const char* kStepNames[] = {"None",
                                      "CreateSession",
                                      "Login",
                                      "RequestUserInfo",
                                      "RefreshPermissions",
                                      "RequestPublishPermissions",
                                      "ShowInvitationDialog",
                                      "PostImage",
                                      "PostNewTank",
                                      "Finish"};
// Indexed by the numeric value of FacebookResultCode, so the order has to follow that enum.
constexpr const char* kResultNames[] = {"Success", "Cancelled", "Failed"};

constexpr char kUserIdKey[] = "userId";
constexpr char kUserEmailKey[] = "userEmail";
constexpr char kUserNameKey[] = "userName";
/// Despite its name, the id of a game account.
constexpr char kLastAccountKey[] = "lastLoggedFacebookUserId";
} // namespace

FacebookBridge::FacebookBridge()
    : impl(MakeRef<FacebookBridgeImpl>(*this))
{
}

FacebookBridge::~FacebookBridge() = default;

void FacebookBridge::Init(Callback callback)
{
    Begin({.steps = &InitSteps, .callback = std::move(callback)});
}

void FacebookBridge::Login(Callback callback)
{
    Begin({.steps = &LoginSteps, .callback = std::move(callback)});
}

void FacebookBridge::ShowInvitationDialog(Callback callback)
{
    Begin({.steps = &InvitationSteps,
           .callback = std::move(callback),
           .invitationText = LocalizedString("Facebook_invitation_message")});
}

void FacebookBridge::PostImage(const RefPtr<Image>& image, Callback callback)
{
    Begin({.steps = &ImagePostingSteps, .callback = std::move(callback), .image = image});
}

void FacebookBridge::PostNewTank(const std::string& tankUrl, bool askedByUser, Callback callback)
{
    Begin({.steps = askedByUser ? &TankPostingSteps : &TankAutopostingSteps,
           .callback = std::move(callback),
           .tankUrl = tankUrl});
}

void FacebookBridge::Logout()
{
    user = {};
    // The whole archive goes, the remembered game account included, so the next ValidateUser takes
    // whichever account it is given.
    ApplicationData().DeleteKey(GameOptions::FACEBOOK_STATE);
    GameOptions::Instance()->SaveApplicationData();
    impl->Logout();
}

bool FacebookBridge::IsFacebookAvailable() const
{
    return impl->IsFacebookAvailable();
}

bool FacebookBridge::IsLoggedIn() const
{
    return impl->IsLoggedIn();
}

bool FacebookBridge::HasPublishPermissions() const
{
    return impl->HasPublishPermissions();
}

std::string FacebookBridge::GetAccessToken() const
{
    return impl->GetAccessToken();
}

// Ties the saved Facebook state to one game account. With nothing stored, account 7 is recorded; a
// later call with 7 changes nothing, while a call with 9 logs out and clears the record, and the
// next call with 9 records 9.
void FacebookBridge::ValidateUser(std::uint64_t accountId)
{
    KeyedArchive& state = *ApplicationData().GetOrCreateArchive(GameOptions::FACEBOOK_STATE);
    if (!state.IsKeyExists(kLastAccountKey))
    {
        state.SetUInt64(kLastAccountKey, accountId);
        GameOptions::Instance()->SaveApplicationData();
    }
    else if (state.GetUInt64(kLastAccountKey, uint64(state.GetInt64(kLastAccountKey))) != accountId)
    {
        Logout();
    }
}

void FacebookBridge::SaveUserInfo(const FacebookUserInfo& info)
{
    // Off the main thread the call is queued again with its own arguments, so the user and the
    // archive are written on the main thread.
    if (!Thread::IsMainThread())
    {
        JobManager::CreateMainJob({this, &FacebookBridge::SaveUserInfo, info});
        return;
    }
    user = info;
    KeyedArchive& state = *ApplicationData().GetOrCreateArchive(GameOptions::FACEBOOK_STATE);
    state.SetString(kUserIdKey, user.id);
    state.SetString(kUserEmailKey, user.email);
    state.SetWideString(kUserNameKey, user.name);
    GameOptions::Instance()->SaveApplicationData();
}

void FacebookBridge::LoadUserInfo()
{
    // Without a login the saved details are not taken over. Once a saved id is loaded,
    // IsAlreadyDone lets later operations skip RequestUserInfo.
    if (const KeyedArchive* state = ApplicationData().GetArchive(GameOptions::FACEBOOK_STATE); state && IsLoggedIn())
    {
        user = {state->GetString(kUserIdKey), state->GetString(kUserEmailKey), state->GetWideString(kUserNameKey)};
    }
}

void FacebookBridge::Begin(Operation next)
{
    operation = std::move(next);
    // Changes here and again in Finish, so a number noted during one operation does not match once
    // that operation has ended.
    ++operationNumber;
    // No step has run yet; Success merely gets the walk going at the first step.
    PerformNextStep(FacebookResultCode::Success);
}

void FacebookBridge::PerformNextStep(FacebookResultCode code, const std::wstring& message)
{
    // Results may arrive on another thread; moving them to the main one keeps the operation's
    // state free of locks.
    if (!Thread::IsMainThread())
    {
        JobManager::CreateMainJob({this, &FacebookBridge::PerformNextStep, code, message});
        return;
    }
    // Finish leaves an empty operation behind, so a result that comes in afterwards, with no new
    // operation begun, is dropped here.
    if (!operation.steps)
    {
        return;
    }
    // Cancelled is treated like Failed: the remaining steps are not run, and the callback receives
    // the code as it came.
    if (code != FacebookResultCode::Success)
    {
        Logger::Debug(message.empty() ? "Facebook error on %s" : "Facebook error on %s: %s",
                      kStepNames[int(operation.lastStep)], message);
        Finish(code);
        return;
    }

    // For a logged-in user with a known id and publish permission, TankPosting passes over the
    // first three steps and runs RefreshPermissions. The next Success passes over
    // RequestPublishPermissions and runs PostNewTank, and the one after that reaches Finish.
    // Finish does not count as done, so the loop cannot run past it.
    do
    {
        operation.lastStep = operation.steps->steps[operation.position++];
    } while (IsAlreadyDone(operation.lastStep));
    RunStep(operation.lastStep);
}

bool FacebookBridge::IsAlreadyDone(Step step) const
{
    switch (step)
    {
    case Step::CreateSession:
    case Step::Login:
        return IsLoggedIn();
    case Step::RequestUserInfo:
        return !user.id.empty();
    case Step::RequestPublishPermissions:
        return HasPublishPermissions();
    // RefreshPermissions and the posting steps have no lasting result to test, so they run each
    // time they are listed.
    default:
        return false;
    }
}

void FacebookBridge::RunStep(Step step)
{
    // The earlier steps can report Success and still leave the user without a login or permission,
    // so the state is tested again just before it is needed. The failure goes through
    // PerformNextStep, which logs the step and ends the operation.
    if (step == Step::ShowInvitationDialog && !IsLoggedIn())
    {
        return PerformNextStep(FacebookResultCode::Failed, L"Must be logged in");
    }
    if ((step == Step::PostImage || step == Step::PostNewTank) && !(IsLoggedIn() && HasPublishPermissions()))
    {
        return PerformNextStep(FacebookResultCode::Failed, L"Must be logged in with publish permissions");
    }

    switch (step)
    {
    case Step::CreateSession:
        return impl->CreateSession();
    case Step::Login:
        return impl->Login();
    case Step::RequestUserInfo:
        return impl->RequestUserInfo();
    case Step::RefreshPermissions:
        return impl->RefreshPermissions();
    case Step::RequestPublishPermissions:
        return impl->RequestPublishPermissions();
    case Step::ShowInvitationDialog:
        return impl->ShowRequestDialog(operation.invitationText);
    case Step::PostImage:
        return impl->PostImage(operation.image);
    case Step::PostNewTank:
        return impl->PostNewTank(operation.tankUrl);
    case Step::None:
    // Reaching the end of the list is what makes an operation a success.
    case Step::Finish:
        return Finish(FacebookResultCode::Success);
    }
}

void FacebookBridge::Finish(FacebookResultCode code)
{
    // Taken out first, so that the callback may start the next operation.
    const Operation finished = std::exchange(operation, {});
    ++operationNumber;

    // The lists are static objects, so comparing their addresses is enough to tell which operation
    // this was.
    const bool postedTank = finished.steps == &TankPostingSteps || finished.steps == &TankAutopostingSteps;
    Logger::Debug("Facebook operation: %s; %sresult=%s", finished.steps->name,
                  postedTank ? Format("tankUrl='%s'; ", finished.tankUrl) : "", kResultNames[int(code)]);
    finished.callback(code);
}
