/*
 * Tests the Facebook bridge against a scripted social network that runs locally and records the
 * calls made to it. A test usually scripts the network, starts an operation with Collect as its
 * callback, and lets Settle move time on and return the result codes. The recorded calls then show
 * which steps the operation took and in what order. Bridge and network share the session, and the
 * options keep the login state between bridges.
 */
#include "Classes/Facebook/FacebookBridge.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/Render/Image.h"
#include "Platform/Kits/LocalSocialNetwork.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using namespace testing;
using enum FacebookResultCode;

namespace
{
class FacebookBridgeTest : public Testing::UITest
{
protected:
    FacebookBridge::Callback Collect()
    {
        // Clearing the record here means that the calls listed later belong to the operation about
        // to start. For that, Collect has to be called as the operation's argument and not
        // earlier.
        network.ClearCalls();
        return [this](FacebookResultCode code) { results.push_back(code); };
    }

    /// What the callbacks have been told, once the operation has had its time.
    std::vector<FacebookResultCode> Settle()
    {
        // Long enough for a whole log-in, which has not yet answered after 0.9 seconds. The
        // results are moved out, so a second Settle reports just what is new.
        Advance(1.5f);
        return std::exchange(results, {});
    }

    void LogIn()
    {
        bridge->Login(Collect());
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_THAT(Settle(), ElementsAre(Success));
    }

    MapsList maps;
    GameOptions options;
    LocalSocialNetwork network;
    // Declared after the network and the options, so the bridge is built once they exist and
    // destroyed before them.
    RefPtr<FacebookBridge> bridge = MakeRef<FacebookBridge>();
    std::vector<FacebookResultCode> results;
};
} // namespace

TEST_F(FacebookBridgeTest, ALoginIsReopenedInTheNextRunWithoutAskingAgain)
{
    // There is no earlier login to reopen, so Init fails instead of asking the user.
    bridge->Init(Collect());
    EXPECT_THAT(Settle(), ElementsAre(Failed));

    network.Script("{id: 77, email: zoe@example.org, name: Zo\xC3\xAB}");
    bridge->Login(Collect());
    Advance(0.9f);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(Settle(), ElementsAre(Success));
    EXPECT_THAT(network.GetCallNames(),
                ElementsAre("CreateSession", "OpenInteractively", "RequestMe", "RefreshPermissions"));
    EXPECT_THAT(network.GetCalls()[0].arguments, ElementsAre(Pair("permissions", "email public_profile")));
    const std::string token = bridge->GetAccessToken();
    EXPECT_THAT(token, StartsWith("77."));

    // A fresh session and a new bridge play the next run of the game. The Collect below clears
    // this call from the record, so the CreateSession listed afterwards is the bridge's own.
    network.CreateSession({});
    bridge = MakeRef<FacebookBridge>();
    bridge->Init(Collect());
    EXPECT_THAT(Settle(), ElementsAre(Success));
    // Neither OpenInteractively nor RequestMe is called, so the id, email and name checked below
    // come from what the first bridge saved.
    EXPECT_THAT(network.GetCallNames(), ElementsAre("CreateSession", "OpenFromCachedToken", "RefreshPermissions"));
    EXPECT_EQ(bridge->GetAccessToken(), token);
    EXPECT_EQ(bridge->GetUserId(), "77");
    EXPECT_EQ(bridge->GetUserEmail(), "zoe@example.org");
    EXPECT_EQ(bridge->GetUserName(), L"Zo\u00EB");
    EXPECT_FALSE(log.Contains(token));
}

TEST_F(FacebookBridgeTest, AStepThatDoesNotSucceedEndsTheOperation)
{
    // The invitation needs a login first, and the cases break it at successive steps: the login
    // itself, the query for the user, the permissions. Both kinds of cancelling give Cancelled,
    // the rest Failed. Since no case leaves the user logged in, the next one starts from the
    // beginning again.
    const std::pair<const char*, FacebookResultCode> cases[] = {
        {"{login: cancel}", Cancelled},
        {"{login: systemCancel}", Cancelled},
        {"{login: notAllowed}", Failed},
        {"{login: fail}", Failed},
        {"{login: accept, failing: [RequestMe]}", Failed},
        {"{failing: [RefreshPermissions]}", Failed},
    };
    for (const auto& [script, code] : cases)
    {
        network.Script(script);
        bridge->ShowInvitationDialog(Collect());
        EXPECT_THAT(Settle(), ElementsAre(code)) << script;
        EXPECT_FALSE(bridge->IsLoggedIn()) << script;
        EXPECT_THAT(network.GetCallNames(), Not(Contains("ShowRequestDialog"))) << script;
    }

    // With no step set to fail, the same call now gets through the login and reaches the dialog.
    network.Script("{failing: []}");
    bridge->ShowInvitationDialog(Collect());
    EXPECT_THAT(Settle(), ElementsAre(Success));
    EXPECT_EQ(network.GetCalls().back().arguments.at("title"), "Tarvo");
}

TEST_F(FacebookBridgeTest, OnlyAPostThatTheUserAskedForRequestsPermission)
{
    LogIn();
    // With false the bridge may not ask for the missing publish permission, so the post fails and
    // leaves two lines in the log. With true it asks and then posts.
    bridge->PostNewTank("http://tanks/t1/", false, Collect());
    EXPECT_THAT(Settle(), ElementsAre(Failed));
    EXPECT_TRUE(log.Contains("Facebook error on PostNewTank: Must be logged in with publish permissions"));
    EXPECT_TRUE(log.Contains("Facebook operation: TankAutoposting; tankUrl='http://tanks/t1/'; result=Failed"));

    bridge->PostNewTank("http://tanks/t1/", true, Collect());
    EXPECT_THAT(Settle(), ElementsAre(Success));
    // An ASSERT, because the lines below index into the calls.
    ASSERT_THAT(network.GetCallNames(), ElementsAre("RefreshPermissions", "RequestPublishPermission", "PostStory"));
    EXPECT_THAT(network.GetCalls()[1].arguments,
                ElementsAre(Pair("audience", "friends"), Pair("permission", "publish_actions")));
    EXPECT_THAT(network.GetCalls()[2].arguments,
                ElementsAre(Pair("fb:explicitly_shared", "1"), Pair("path", "me/frwtarvo:obtain"),
                            Pair("tank", "http://tanks/t1/")));

    bridge->PostImage(Image::Create(4, 2), Collect());
    EXPECT_THAT(Settle(), ElementsAre(Success));
    // No permission is requested this time: the one granted for the tank is still in force.
    ASSERT_THAT(network.GetCallNames(), ElementsAre("RefreshPermissions", "PostImage"));
    // The stand-in keeps what was posted.
    EXPECT_THAT(network.GetCalls()[1].arguments, ElementsAre(Pair("file", "~doc:/SocialNetwork/post-1.png"),
                                                             Pair("path", "me/photos"), Pair("picture", "4x2")));
    EXPECT_TRUE(FilePath("~doc:/SocialNetwork/post-1.png").Exists());
}

TEST_F(FacebookBridgeTest, TheLateAnswerOfAReplacedOperationIsDropped)
{
    // Its query for the user fails, which would otherwise end the log-in that has taken its place.
    network.Script("{hold: true}");
    // Init is held at an answer when Login replaces it, so its callback must not run, not even
    // with a failure.
    bridge->Init([](FacebookResultCode) { FAIL(); });
    bridge->Login(Collect());
    // Lifting the hold lets the stale answer arrive while the log-in is under way.
    network.Script("{hold: false}");
    EXPECT_THAT(Settle(), ElementsAre(Success));
    EXPECT_TRUE(bridge->IsLoggedIn());
}

TEST_F(FacebookBridgeTest, ACallbackMayStartTheNextOperation)
{
    // Init fails for want of a session and starts the log-in from inside its own callback. Its own
    // code is not recorded, so the single Success is that of the log-in, which the end of Init
    // must not wipe out.
    bridge->Init([this](FacebookResultCode) { bridge->Login(Collect()); });
    EXPECT_THAT(Settle(), ElementsAre(Success));
}

TEST_F(FacebookBridgeTest, AnotherGameAccountSignsTheUserOut)
{
    LogIn();
    // The first call ties the login to game account 5; repeating the same account changes nothing.
    bridge->ValidateUser(5);
    bridge->ValidateUser(5);
    EXPECT_TRUE(bridge->IsLoggedIn());

    bridge->ValidateUser(6);
    EXPECT_FALSE(bridge->IsLoggedIn());
    EXPECT_EQ(bridge->GetUserId(), "");
    EXPECT_FALSE(options.GetApplicationData()->IsKeyExists("FacebookState"));

    LogIn();
    // The account is compared with the id in the saved state. With 6 written there, validating
    // account 6 keeps the login that the same call ended above.
    options.GetApplicationData()->GetArchive("FacebookState")->SetInt64("lastLoggedFacebookUserId", 6);
    bridge->ValidateUser(6);
    EXPECT_TRUE(bridge->IsLoggedIn());
}
