#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <string>

class FacebookBridge;

/// What outlives every session and is handed down to it. `GameCore` owns the one that the game has.
class AppContext final : public Pelma::BaseObject
{
public:
    AppContext();

    FacebookBridge* GetFacebookBridge() const { return facebookBridge.Get(); }

    /// Picks the text to show wherever the server sends one in several languages.
    const std::string& GetServerLanguageCode() const { return serverLanguageCode; }
    /// Once the texts of another language are loaded.
    void LocaleChanged();

private:
    ~AppContext() override;

    Pelma::RefPtr<FacebookBridge> facebookBridge;
    std::string serverLanguageCode;
};
