#include "Engine/UI/Screens/UIScreen.h"

#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

namespace Pelma
{
namespace
{
/// Groups of one count downwards, out of the way of the ids that the game picks.
int lastOwnGroupId = -1;

std::vector<UIScreen*> loadedScreens;
} // namespace

UIScreen::UIScreen(const Rect& rect)
    : UIControl(rect == Rect() ? UIControlSystem::GetVirtualScreenRect() : rect)
    , ownGroupId(--lastOwnGroupId)
    , groupId(ownGroupId)
{
}

UIScreen::~UIScreen()
{
    if (loaded)
    {
        std::erase(loadedScreens, this);
    }
}

void UIScreen::RemoveFromGroup()
{
    groupId = ownGroupId;
}

void UIScreen::UnloadGroup()
{
    UnloadWhere([group = groupId](const UIScreen* screen) { return screen->groupId == group; });
}

void UIScreen::UnloadWhere(const Function<bool(const UIScreen*)>& matches)
{
    // Chosen beforehand, because screens change their groups as they unload.
    std::vector<RefPtr<UIScreen>> chosen;
    std::copy_if(loadedScreens.rbegin(), loadedScreens.rend(), std::back_inserter(chosen), matches);
    for (const RefPtr<UIScreen>& screen : chosen)
    {
        screen->Unload();
    }
}

void UIScreen::Load()
{
    if (!loaded)
    {
        LoadResources();
        loaded = true;
        loadedScreens.push_back(this);
    }
}

void UIScreen::Unload()
{
    if (loaded)
    {
        loaded = false;
        std::erase(loadedScreens, this);
        UnloadResources();
    }
}
} // namespace Pelma
