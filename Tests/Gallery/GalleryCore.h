#pragma once

#include "Engine/Application/ApplicationCore.h"
#include "Engine/Application/Driver/DriverCommand.h"
#include "Engine/Core/Base/Singleton.h"

namespace Pelma
{
class UIScreenTransition;
}

/// Shows controls without the game around them. Every layout in "~res:/UI/Gallery/" is a page; Docs/Testing.md says
/// how to add one.
class GalleryCore final : public Pelma::ApplicationCore, public Pelma::Singleton<GalleryCore>
{
public:
    static constexpr const char* kMenu = "Menu";

    GalleryCore();
    ~GalleryCore() override;

    /// In name order, without the menu.
    const std::vector<std::string>& GetPages() const { return pages; }
    /// False when there is no such page.
    bool OpenPage(const std::string& name, Pelma::UIScreenTransition* transition = nullptr);

    /// Records that something has happened, for a journey to read.
    static void Note(std::string text) { Instance()->notes.push_back(std::move(text)); }

    void OnAppStarted() override;
    void OnAppFinished() override;
    void Update(float timeElapsed) override;
    void OnSuspend() override;
    void OnResume() override;
    void OnBackground() override { Note("background"); }
    void OnForeground() override { Note("foreground"); }
    void OnDeviceLocked() override { Note("locked"); }

private:
    struct Services;

    void RegisterPages();

    std::unique_ptr<Services> services;
    std::vector<std::string> pages;
    std::vector<std::string> notes;
    Pelma::DriverCommand pageCommand;
    Pelma::DriverCommand notesCommand;
};
