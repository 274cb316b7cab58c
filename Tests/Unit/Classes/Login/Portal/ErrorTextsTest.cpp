/*
 * Runs ranges of numeric codes through their text lookups, and turns names and form errors from
 * the portal into codes and texts. Many lookups have no expectation beside them: a missing text
 * ends up in ContentProblems, which must be empty at the end of the test.
 */
#include "Classes/Login/LoginConstants.h"
#include "Classes/Login/Portal/KVXCommonAPI.h"
#include "Classes/Utils/Url/HttpStatus.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using namespace testing;
using namespace KVXCommonAPI;

using ErrorTextsTest = Testing::EngineTest;

TEST_F(ErrorTextsTest, EveryFailureHasAnEnglishText)
{
    const WideString unknown = LocalizedString("LogOnStatus_UNKNOWN_ERROR");
    for (int status = 0; status <= 255; ++status)
    {
        // The old value shows that the call overwrites the text even for a status it does not
        // know.
        WideString text = L"stale";
        LoginConstants::GetStatusText(LogOnStatus(status), text);
        const bool isNamed = status <= 7 || (status >= 64 && status <= 90) || (status >= 246 && status <= 254);
        // Status 4 has a name but shares the text for unknown errors. So 8 and 4 both give that
        // text, while 64 has its own.
        EXPECT_EQ(text == unknown, !isNamed || status == 4) << status;
    }
    for (int code = 0; code <= 42; ++code)
    {
        const String key = GetErrorDescription(ErrorCode(code));
        // The known codes are 1 to 41, and the loop goes one past each end.
        EXPECT_EQ(key == "KVX_Error_Undefined", code == 0 || code == 42) << code;
        LocalizedString(key);
    }
    for (int status = 0; status < 600; ++status)
    {
        LocalizedString(HttpStatus::GetStatusDescription(status));
    }
    EXPECT_THAT(ContentProblems::GetAll(), IsEmpty());
}

TEST_F(ErrorTextsTest, CodesHaveThePortalsNumbers)
{
    // Two names share code 5, and case matters: "timeout" is 11 while "Timeout" is unknown and
    // gives 0.
    const std::pair<const char*, int> cases[] = {
        {"invalid_form", 1}, {"txa_conflicted_login", 5},    {"txa_login_already_taken", 5}, {"timeout", 11},
        {"Timeout", 0},      {"txa_uid_not_registered", 28}, {"can_not_request", 41},        {"", 0}};
    for (const auto& [name, code] : cases)
    {
        EXPECT_EQ(GetErrorCodeByString(name), ErrorCode(code)) << name;
    }
    EXPECT_EQ(GetErrorDescription(ErrorCode(5)), "KVX_Error_txa_conflicted_login");

    EXPECT_EQ(GetStatusByString("OK"), Status::Error);
    EXPECT_THAT(log.Errors(), ElementsAre("unknown status code: OK"));
}

TEST_F(ErrorTextsTest, FormErrorsAreLocalisedWhereThereIsAText)
{
    // "invalid" has a text for this field and "odd" is passed on as it is. A value that is no list
    // and an empty list leave no entry.
    const YamlNode byField = YamlParser::Parse(R"({"cap": ["invalid", "odd"], "name": "no list", "login": []})");
    EXPECT_EQ(GetFormErrorsFromYamlNode(&byField),
              (FormErrors{{"cap", {LocalizedString("Registration_cap_invalid"), L"odd"}}}));

    // Lists without field names are joined into one entry, in their order.
    const YamlNode unnamed = YamlParser::Parse(R"([["a"], ["b", "c"]])");
    EXPECT_EQ(GetFormErrorsFromYamlNode(&unnamed), (FormErrors{{"", {L"a", L"b", L"c"}}}));
    EXPECT_THAT(GetFormErrorsFromYamlNode(nullptr), IsEmpty());
    EXPECT_THAT(ContentProblems::GetAll(), IsEmpty());
}
