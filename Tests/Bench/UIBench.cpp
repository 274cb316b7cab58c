/*
 * Measures what the UI costs per frame and prints three figures: draw calls and text shapings for
 * a screen crowded with cards, and how much dearer a frame gets when a scrolled list grows from 20
 * rows to 10'000. Both measurements begin with a fresh screen from ShowEmptyScreen and drive the
 * engine through Core::ProcessFrame, so main has to start the application first. The exit code
 * tells whether any content problem was recorded on the way.
 */
#include "Engine/Application/Core.h"
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"

#include <chrono>
#include <iostream>

using namespace Pelma;

namespace
{
// The local pointer ends with the function, so the returned reference relies on the control system
// keeping the screen it was given.
UIScreen& ShowEmptyScreen()
{
    const auto screen = MakeRef<UIScreen>();
    UIControlSystem::Instance()->SetScreen(screen.Get());
    Core::Instance()->ProcessFrame();
    return *screen;
}

/// Sixty cards of five controls each: a panel, a plain bar, an icon and two labels in different fonts.
void MeasureCrowdedScreen()
{
    constexpr int kCards = 60;
    constexpr int kColumns = 6;
    const char* const icons[] = {"Gold", "Credits", "Experience", "Star"};

    UIScreen& screen = ShowEmptyScreen();
    for (int index = 0; index < kCards; ++index)
    {
        UIControl* card = screen.AddControl(UIYamlLoader::CreateFromTheme("Panel"));
        // Six cards to a row, 168 apart across and 76 down, so card 7 lands at (168, 76). The
        // last, 59, ends at (1000, 756), within the 1024 by 768 that main registers.
        card->SetRect(Rect(index % kColumns * 168, index / kColumns * 76, 160, 72));
        card->AddControl(UIYamlLoader::CreateFromTheme("Line"))->SetPosition({0, 36});
        UIControl* icon = card->AddControl(UIYamlLoader::CreateFromTheme("Icon"));
        icon->SetSprite(std::string("~res:/Gfx/UI/Icons/") + icons[index % std::size(icons)]);
        icon->SetRect({8, 8, 24, 24});
        for (const auto& [prototype, top] : {std::pair("Heading", 4.0f), std::pair("Note", 38.0f)})
        {
            UIStaticText* label = card->AddControl(UIYamlLoader::CreateFromTheme<UIStaticText>(prototype));
            label->SetRect({40, top, 112, 32});
            label->SetText(L"Tank " + std::to_wstring(index));
        }
    }

    Core::Instance()->ProcessFrame();
    // The frame before has met the new labels for the first time, so the difference covers only
    // what an unchanged screen shapes again.
    const uint64_t shapings = TextBlock::GetShapingCount();
    Core::Instance()->ProcessFrame();
    std::cout << "ui_draw_calls " << Gpu::Instance()->GetCounters().drawCalls << '\n'
              << "ui_shapings_per_frame " << TextBlock::GetShapingCount() - shapings << '\n';
}

class Rows final : public UIListDelegate
{
public:
    explicit Rows(int count)
        : count(count)
    {
    }

    int ElementsCount(UIList*) override { return count; }

    RefPtr<UIListCell> CellAtIndex(UIList* list, int index) override
    {
        RefPtr<UIListCell> cell = list->GetReusableCell("");
        // Only when the list has no cell to reuse is one built from the theme. A reused cell may
        // hold another row's text, so the text is set in both cases.
        cell = cell ? cell : UIYamlLoader::CreateFromTheme<UIListCell>("Cell");
        // As many digits in every row, so that only the length of the list differs.
        cell->SetText(L"Row " + std::to_wstring(10'000 + index));
        return cell;
    }

    const int count;
};

/// The processor's seconds for a frame in which the list scrolls through its last twenty rows.
double MeasureListFrame(int rowCount)
{
    constexpr int kFrames = 400;
    constexpr int kRowsScrolled = 20;
    constexpr int kViewHeight = 10 * UIListDelegate::kDefaultCellSize;
    constexpr int kTravel = kRowsScrolled * UIListDelegate::kDefaultCellSize - kViewHeight;

    Rows rows(rowCount);
    UIList* list = ShowEmptyScreen().AddControl(MakeRef<UIList>(Rect(0, 0, 320, kViewHeight)));
    list->SetDelegate(&rows);
    Core::Instance()->ProcessFrame();

    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
    {
        // The offset wraps within ten rows, the twenty scrolled less the ten in view, so the view
        // stays inside the list. With 20 rows it starts at row 0, with 10'000 at row 9'980.
        list->SetScrollPosition((rowCount - kRowsScrolled) * UIListDelegate::kDefaultCellSize + frame * 7 % kTravel);
        Core::Instance()->ProcessFrame();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // The list stays on the screen after the return, while rows does not, so the pointer to it is
    // withdrawn first.
    list->SetDelegate(nullptr);
    return elapsed.count() / kFrames;
}

void MeasureListGrowth()
{
    constexpr int kRounds = 25;

    double shortList = 1;
    double longList = 1;
    for (int round = 0; round < kRounds; ++round)
    {
        // Other work on the machine can only lengthen a round, so the shortest is kept. Taking the
        // two lengths in turn exposes both to the same conditions.
        shortList = std::min(shortList, MeasureListFrame(20));
        longList = std::min(longList, MeasureListFrame(10'000));
    }
    // Near 1 when a frame costs the same whatever the length of the list; 2 would mean that the
    // long one takes twice the time.
    std::cout << "ui_list_growth " << longList / shortList << '\n';
}
} // namespace

/// Runs whole frames with no GPU attached: draw calls are counted, and the times are those of the engine alone.
int main()
{
    Core core;
    VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
    FontManager::Instance()->LoadFontsForLocale("en");
    core.SetApplicationCore(MakeRef<ApplicationCore>());
    core.StartApplication();

    MeasureCrowdedScreen();
    MeasureListGrowth();
    return ContentProblems::GetAll().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
