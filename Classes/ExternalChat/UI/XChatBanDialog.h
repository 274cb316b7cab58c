/*
 * Declares a popup that takes a nick through Show, a day count through the spinner callback and a
 * reason through a text field. Its listener gets one call for a ban and another for a warning.
 * XChatBanApplied carries the nick, reason and moderator but no duration, so a listener that needs
 * the length of the ban has GetDays for it.
 */
#pragma once

#include "Classes/UICommon/Numeric/UINumericSpinnerDelegate.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Base/RefPtr.h"

#include <memory>
#include <string>

class CommonInputField;

namespace Pelma
{
class UIControl;
class UIStaticText;
class UITextField;
class UITextFieldDelegate;
} // namespace Pelma

/// Lets a moderator ban the chosen player from the chat for some days, with a reason, or only warn him.
class XChatBanDialog final : public UINumericSpinnerDelegate
{
public:
    class Listener
    {
    public:
        virtual void XChatBanApplied(const std::string& nick, const std::string& reason,
                                     const std::string& moderator) = 0;
        virtual void XChatWarningApplied(const std::string& nick) = 0;

    protected:
        // Protected and not virtual, so the dialog can't delete its listener through this
        // interface; ownership stays with whoever made it.
        ~Listener() = default;
    };

    // 24 hours of 60 minutes, so three days come to 4320.
    static constexpr std::int64_t kMinutesInDay = 1440;

    XChatBanDialog(Pelma::UIControl* root, Pelma::UITextFieldDelegate* delegate, Listener* listener);
    // Must be defined where CommonInputField is a complete type, because `reason` deletes one and
    // this header merely forward-declares it.
    ~XChatBanDialog() override;

    void Show(const std::string& nick);
    bool IsShown() const;
    int GetDays() const { return days; }

    void SpinnerValueChanged(UINumericSpinner* spinner, int delta, bool isDrag) override;

    bool TextFieldKeyPressed(Pelma::UITextField* field, int location, int length, const std::wstring& replacement);
    void TextFieldShouldReturn(Pelma::UITextField* field);

private:
    void OnCloseTap();
    void OnBanBtn();
    void OnWarningBtn();
    void ShowDays();

    Pelma::RefPtr<Pelma::UIControl> popup;
    Pelma::UIStaticText* nickText;
    Pelma::UIControl* root;
    Listener* listener;
    int days = 0;
    Pelma::UIStaticText* periodText;
    std::unique_ptr<CommonInputField> reason;
    Pelma::Message closeTap;
};
