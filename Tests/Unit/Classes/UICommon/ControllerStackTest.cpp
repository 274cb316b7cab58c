/*
 * Checks the order in which a controller stack activates, deactivates, destroys and announces its
 * pages, and how a top panel swaps its left content. Pages and the stack's listener write to one
 * shared journal, so a single string shows how their calls interleave. Taking the journal empties
 * it, so each expectation covers just the calls since the last one.
 */
#include "Classes/UICommon/Controller/ControllerStack.h"
#include "Classes/UICommon/Controller/TopPanelController.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class Page final : public AbstractController
{
public:
    Page(ControllerStack* stack, std::string name, std::string& journal)
        : AbstractController(stack)
        , name(std::move(name))
        , journal(journal)
    {
    }

    ~Page() override { journal += "~" + name + " "; }
    void Activate(UIControl*) override { journal += "+" + name + " "; }
    void Deactivate() override { journal += "-" + name + " "; }

private:
    std::string name;
    std::string& journal;
};

class Controllers : public Testing::UITest, public ControllerStackListener
{
protected:
    void OnPushController() override { journal += "push "; }
    void OnPopController() override { journal += "pop "; }
    void OnActivateController() override { journal += "active "; }

    RefPtr<Page> MakePage(const char* name) { return MakeRef<Page>(&stack, name, journal); }
    std::string TakeJournal() { return std::exchange(journal, {}); }

    // Declared before the stack, so it is still there when the stack is destroyed and its
    // remaining pages write their last entries.
    std::string journal;
    ControllerStack stack{this};
};
} // namespace

TEST_F(Controllers, OnePageIsLiveAndTheLastOutlivesItsPop)
{
    stack.PushController(MakePage("A").Get());
    stack.PushController(MakePage("B").Get());
    EXPECT_EQ(TakeJournal(), "push +A active push -A +B active ");

    // The old page is deactivated and destroyed before the new one is activated, and the listener
    // hears a push but no pop.
    stack.ReplaceController(MakePage("C").Get());
    EXPECT_EQ(TakeJournal(), "push -B ~B +C active ");

    // Null switches C off, the next call switches it on again, and the repeated one does nothing.
    // None of the three reaches the listener.
    stack.ActivateController(nullptr);
    stack.ActivateFirstController();
    stack.ActivateFirstController();
    EXPECT_EQ(TakeJournal(), "-C +C ");

    stack.GetActiveController()->HandleBack();
    EXPECT_EQ(TakeJournal(), "pop -C ~C +A active ");

    // A is the last page: two pops give one notice between them, and A stays active until
    // everything is removed.
    stack.PopController();
    stack.PopController();
    EXPECT_EQ(TakeJournal(), "pop ");
    stack.StopAndRemoveAllControllers();
    EXPECT_EQ(TakeJournal(), "-A ~A ");
}

TEST_F(Controllers, TitleComesBackInPlaceOfACustomControl)
{
    LoadLayout("leftContent (Group): {label (Label): {}}");
    const auto panel = MakeRef<TopPanelController>(screen.Get());
    panel->SwitchLeftContentToCustomControl(MakeRef<UIControl>().Get());
    EXPECT_EQ(screen->FindByName("label"), nullptr);

    panel->HideRightContent();
    panel->SetTitle(L"Crew");
    // A single child means that the label has replaced the custom control and does not stand
    // beside it.
    EXPECT_EQ(Find("leftContent")->GetChildren().size(), 1u);
    EXPECT_EQ(Find<UIStaticText>("label")->GetText(), L"Crew");
}
