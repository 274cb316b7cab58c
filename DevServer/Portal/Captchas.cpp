/*
 * Serves a PNG of random characters for the registration and personal pages, and keeps the
 * expected answer under the request's session_key until a try takes it. Web requests and the
 * script command share the answers and the counter, so access to them holds the mutex.
 */
#include "DevServer/Portal/Captchas.h"

#include "Classes/Common/AccountProtocol/PortalPaths.h"
#include "DevServer/Portal/CaptchaPicture.h"
#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Support/Secrets.h"
#include "DevServer/Web/HttpServer.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace DevServer
{
namespace
{
constexpr std::size_t kAnswerLength = 5;
}

Captchas::Captchas(HttpServer& web, CommandRegistry& commands)
{
    for (const char* path : {PortalPaths::kRegistrationCaptchaPath, PortalPaths::kPersonalCaptchaPath})
    {
        web.Get(path, [this](const HttpRequest& request) {
            return HttpResponse::Content(DrawCaptcha(NewAnswer(request.Query("session_key"))), "image/png");
        });
    }
    commands.Add("captcha", "Gives the \"answer\" to the latest captcha, and the \"count\" of pictures served.",
                 [this](const json&, json& answer) {
                     const std::lock_guard lock(mutex);
                     answer["answer"] = latestAnswer;
                     answer["count"] = picturesServed;
                 });
}

std::string Captchas::NewAnswer(const std::string& sessionKey)
{
    std::string answer;
    while (answer.size() < kAnswerLength)
    {
        // The remainder stays within 0 to 7 for the eight characters: a key of 21 gives index 5,
        // the character 7.
        answer += kCaptchaAlphabet[RandomKey() % kCaptchaAlphabet.size()];
    }
    const std::lock_guard lock(mutex);
    ++picturesServed;
    return latestAnswer = answers[sessionKey] = answer;
}

bool Captchas::Solve(const std::string& sessionKey, const std::string& answer)
{
    const std::lock_guard lock(mutex);
    // Extracting removes the entry before the comparison, so a wrong try uses it up too; an
    // unknown key gives false.
    const auto expected = answers.extract(sessionKey);
    return expected && expected.mapped() == answer;
}
} // namespace DevServer
