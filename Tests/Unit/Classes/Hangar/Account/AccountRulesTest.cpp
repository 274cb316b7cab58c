/*
 * Checks four account rules that are plain static functions, so no hangar, screen or server is
 * needed. Three are tested by tables of input and expected result, the fourth by two whole
 * addresses.
 */
#include "Classes/Hangar/Account/AccountCompletionController.h"
#include "Classes/Hangar/Account/AccountScreenController.h"
#include "Classes/Hangar/Account/NicknameChangeController.h"
#include "Classes/Hangar/Account/SocialNetworksController.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Libs/pickle/Val.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint32_t kPassword = StatsData::AUTH_PASSWORD;
constexpr uint32_t kEmail = StatsData::AUTH_EMAIL;
constexpr uint32_t kGameCenter = StatsData::AUTH_GAME_CENTER;
constexpr uint32_t kGoogle = StatsData::AUTH_GOOGLE;
constexpr uint32_t kSocial = StatsData::AUTH_FACEBOOK;

OC::Val Reply(std::uint32_t state, std::vector<std::string> externals)
{
    return OC::Tab{{"state", state}, {"externals", OC::Arr::from(externals)}};
}
} // namespace

TEST(AccountScreenController, ReadsTheSignInMethodsFromTheServersReply)
{
    // No value means that the reply could not be read, which is not the same as 0, a good reply
    // with no methods. The second method row repeats one name and adds an unknown one: neither
    // changes the result. The last three rows lack the externals, are not a table, and have text
    // for a state.
    const struct
    {
        OC::Val reply;
        std::optional<uint32_t> methods;
    } cases[] = {
        // The password is bit 5 of the state; every other bit of it means nothing here.
        {Reply(0x20, {}), kPassword},
        {Reply(0x1F, {}), 0u},
        {Reply(0, {"email", "gamecenter", "google", "facebook"}), kEmail | kGameCenter | kGoogle | kSocial},
        {Reply(0x20, {"facebook", "facebook", "myspace"}), kPassword | kSocial},
        {OC::Tab{{"state", 0x20}}, std::nullopt},
        {OC::Arr::from(std::vector<std::string>{"email"}), std::nullopt},
        {OC::Tab{{"state", "x"}, {"externals", OC::Arr()}}, std::nullopt},
    };
    for (const auto& [reply, methods] : cases)
    {
        EXPECT_EQ(AccountScreenController::ReadAuthMethods(reply), methods);
    }
}

TEST(SocialNetworksController, KeepsTheLastWayToSignIn)
{
    // Password and email count as one way in only together, so adding both to Game Center makes
    // two. Having no method at all also counts as single.
    const struct
    {
        uint32_t methods;
        bool single;
    } cases[] = {
        {kGameCenter, true},
        {kGameCenter | kPassword, true}, // a password without a login is no way in
        {kGameCenter | kPassword | kEmail, false},
        {kGameCenter | kSocial, false},
        {kPassword | kEmail, true},
        {0, true},
    };
    for (const auto& [methods, single] : cases)
    {
        EXPECT_EQ(SocialNetworksController::IsSingleSignInMethod(methods), single) << methods;
    }
}

TEST(NicknameChangeController, ChecksTheNameBeforeItIsSent)
{
    // The problem is a text key, and an empty one means that the name is accepted. "a b" has three
    // characters and so passes the length check, which leaves the space as its fault. 24 letters
    // are accepted and 25 refused, with the same key as a wrong character.
    const struct
    {
        const wchar_t* name;
        const char* problem;
    } cases[] = {
        {L"", "Registration_required_field"},
        {L"ab", "Registration_name_min_length"}, // too short comes before the characters
        {L"a b", "logOnStatus_invalid_nickname"},
        {L"ab de", "logOnStatus_invalid_nickname"},
        {L"Tank_Ace_7", ""},
        {L"abcdefghijklmnopqrstuvwx", ""},
        {L"abcdefghijklmnopqrstuvwxy", "logOnStatus_invalid_nickname"},
    };
    for (const auto& [name, problem] : cases)
    {
        EXPECT_EQ(NicknameChangeController::CheckNickname(name), problem);
    }
}

TEST(AccountCompletionController, SignsInToThePasswordPageWithTheIdAndTokenEscaped)
{
    // Left unescaped, the & in the token would end it and add a second next parameter.
    EXPECT_EQ(AccountCompletionController::PasswordPageAddress("http://portal", "42", "a+b/c&next=/evil", true),
              "http://portal/id/signin/token/?account_id=42&token=a%2Bb%2Fc%26next%3D%2Fevil"
              "&next=/personal/password_reset/new");
    // The last argument picks the page. The # of this one is written as %23, or the browser would
    // take the rest as a fragment and not send it. An empty token keeps its parameter.
    EXPECT_EQ(AccountCompletionController::PasswordPageAddress("http://portal", "4 2", "", false),
              "http://portal/id/signin/token/?account_id=4%202&token=&next=/personal/%23password_change");
}
