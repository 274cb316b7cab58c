#pragma once

#include "Classes/Framework/Sound/SoundId.h"
#include "Engine/UI/UIControl.h"

#include <string>
#include <string_view>

/// Connects a screen's code to its layout. It only borrows the root, so make one wherever it is needed.
///
///     const ControlBinder ui = ControlBinder::Load(this, "Crew.yaml");
///     members = ui.Get<UIList>("members");
///     ui.SetText("header/title", LocalizedString("crew/title"));
///     ui.OnTap("train", {this, &CrewScreen::OnTrain});
///     ui.OnTap("header/back", {this, &CrewScreen::OnBack}, SOUND_BUTTON_CLOSE);
///
/// Each step of a path is looked for anywhere below the one before; the empty path is the root. Everywhere but in
/// `Find`, a control that is missing or of another class is a content problem.
class ControlBinder
{
public:
    explicit ControlBinder(Pelma::UIControl* root)
        : root(root)
    {
    }

    /// Loads the layout of this name, in its form for the kind of device, into `root`.
    static ControlBinder Load(Pelma::UIControl* root, const std::string& layoutName);

    /// For a part that the layout may leave out: null then.
    template <class T = Pelma::UIControl>
    T* Find(std::string_view path) const
    {
        return dynamic_cast<T*>(Resolve(path));
    }

    /// For a part that must be there. A hidden stand-in takes the place of a missing one, so the result is never null.
    template <class T = Pelma::UIControl>
    T* Get(std::string_view path) const
    {
        if (T* control = Find<T>(path))
        {
            return control;
        }
        const Pelma::RefPtr<T> standIn = Pelma::MakeRef<T>();
        AdoptStandIn(standIn.Get(), path);
        return standIn.Get();
    }

    /// Plays the sound and then calls the handler on every tap. Returns the control.
    Pelma::UIControl* OnTap(std::string_view path, const Pelma::Message& handler,
                            std::uint32_t sound = SOUND_BUTTON_OK) const;
    /// Calls the handler for a back key that no child of the root has taken. Replaces the root's input hook.
    void OnBackKey(const Pelma::Message& handler) const;

    /// For a label, a button or a text field.
    void SetText(std::string_view path, const std::wstring& text) const;
    void SetVisible(std::string_view path, bool visible) const;

private:
    Pelma::UIControl* Resolve(std::string_view path) const;
    void ReportMissing(std::string_view path) const;
    void AdoptStandIn(Pelma::UIControl* standIn, std::string_view path) const;

    Pelma::UIControl* root;
};

/// A handler for a control's event that plays this sound from where the control is.
Pelma::Message SoundMessage(std::uint32_t sound);

/// Keeps the back key from everything behind the control, for as long as that is visible.
void SwallowBackKey(Pelma::UIControl* control);
