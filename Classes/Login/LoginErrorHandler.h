#pragma once

#include "Classes/ScreenId.h"
#include "Libs/connection/LogOnStatus.h"

#include <map>
#include <string>

class LoginManager;

/// Decides what the player sees after a failed log-on.
class LoginErrorHandler
{
public:
    explicit LoginErrorHandler(LoginManager* loginManager);

    /// `text` is what the server, or the connection itself, had to say.
    void HandleLoginError(const LogOnStatus& status, const std::string& text);
    /// Offers another try.
    void HandleLoginAppFailed(const LogOnStatus& status, const std::string& text);

    /// Shows the screen, with the message if it is the login screen or the entry screen.
    static void ShowOnScreen(ScreenId screen, const std::wstring& message);

private:
    using Handler = void (LoginErrorHandler::*)(const LogOnStatus& status, const std::string& text);

    void InitLogOnStatusHandlers();
    void HandleLogOnFailed(const LogOnStatus& status, const std::string& text);
    void HandleInvalidPassword(const LogOnStatus& status, const std::string& text);
    void HandleLoginRejectedBan(const LogOnStatus& status, const std::string& text);
    void HandleLoginCustomDefinedError(const LogOnStatus& status, const std::string& text);
    void HandleActivating(const LogOnStatus& status, const std::string& text);
    void HandleBadDigest(const LogOnStatus& status, const std::string& text);

    /// Goes back to where the attempt began.
    void RequestToShowLogin(const std::wstring& message);
    void OnUpdateApp();
    void OnShowIntroScreen();

    std::map<LogOnStatus::Status, Handler> statusHandlers;
    LoginManager* loginManager;
};
