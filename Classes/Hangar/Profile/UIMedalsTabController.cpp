/*
 * Sorts a player's achievements into one list of those owned and a list for each group, and builds
 * the controls that show them. Setting a record fills the lists and then calls Refresh, which
 * shows either a single grid of owned medals or a column of group headers. A tap on a header
 * builds or removes the grid just below it, so a closed group costs no item controls. Each grid
 * has clones of the profile screen's prototype, whose taps carry an id back to this class to open
 * the medal's details. After any change of what is shown, the scroll container has to be fitted to
 * it again.
 */
#include "Classes/Hangar/Profile/UIMedalsTabController.h"

#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Profile/AchievementGrid.h"
#include "Classes/Hangar/Profile/ProfileScreen.h"
#include "Classes/Hangar/Profile/UIAchievementGroupHeader.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <algorithm>
#include <array>

using namespace Pelma;

namespace
{
using Section = DossierAchievements::eSection;

// One section of achievements as a group in the column. A group's place in the array is also its
// header's tag, so the order here is the order on screen.
struct Group
{
    const char* key; ///< also its string key and its header's name
    Section section;
    float itemHeight;
};

/// By the tag of the group's header.
constexpr std::array<Group, 6> kGroups = {{
    {"PROFILE_BATTLE_HERO", Section::SECTION_BATTLE_HEROES, 160},
    {"PROFILE_TITLES_OF_HONOR", Section::SECTION_TITLES_OF_HONOR, 160},
    {"PROFILE_EPIC_ACHIEVEMENTS", Section::SECTION_EPIC, 160},
    {"PROFILE_COMMEMORATIVE_ACHIEVEMENTS", Section::SECTION_COMMEMORATIVE, 160},
    {"PROFILE_STEP_ACHIEVEMENTS", Section::SECTION_STEP, 190},
    {"PROFILE_PLATOON_ACHIEVEMENTS", Section::SECTION_PLATOON, 190},
}};

/// Medals that nobody should be shown as missing: they were given out for tests and by luck.
constexpr std::array<const char*, 3> kHiddenUnlessOwned = {"memberBetaTest", "androidTest", "luckyDevil"};

constexpr float kItemWidth = 170;
constexpr float kOwnedItemHeight = 190;
constexpr float kHeaderHeight = 60;
constexpr float kGroupsGap = 10;
constexpr float kGroupsBottomMargin = 30;
constexpr uint32_t kBestRank = 1;
const Color kDimLabel(0.64f, 0.72f, 0.80f, 1.0f);

const DossierAchievements& Achievements()
{
    return Dossiers::Instance()->GetAchievements();
}

bool IsHiddenUnlessOwned(const std::string& name)
{
    return std::ranges::find(kHiddenUnlessOwned, name) != kHiddenUnlessOwned.end();
}

// A control that is not a static text is left as it is.
void SetLabelColor(UIControl* label, const Color& color)
{
    if (auto* text = dynamic_cast<UIStaticText*>(label))
    {
        text->SetTextColor(color);
    }
}
} // namespace

// Order

float UIMedalsTabController::AchievementComparator::ProgressRatio(const std::string& name) const
{
    // The share of the way to the next rank: 30 of 120 gives 0.25. Without a record, without
    // progress or with a target of 0 the result is 0, which puts the achievement behind those
    // under way and avoids a division by zero.
    uint32_t current = 0;
    uint32_t target = 0;
    if (!record || !record->GetAchievementProgress(name, current, target) || target == 0 || current == 0)
    {
        return 0;
    }
    return static_cast<float>(current) / static_cast<float>(target);
}

// Mixing two rules can make a circle. Take step achievements S1 (weight 1, ratio 0.1) and S2
// (weight 3, ratio 0.9) and another one, N, of weight 2: S1 goes before N and N before S2 by
// weight, yet S2 goes before S1 by progress.
bool UIMedalsTabController::AchievementComparator::operator()(const AchievementListData& a,
                                                              const AchievementListData& b) const
{
    // Reached when exactly one of the two is owned; the owned one goes first, whatever the
    // weights.
    if ((a.value == 0) != (b.value == 0))
    {
        return a.value != 0;
    }
    if (Achievements().IsAchievementInSection(a.name, Section::SECTION_STEP) &&
        Achievements().IsAchievementInSection(b.name, Section::SECTION_STEP))
    {
        return ProgressRatio(a.name) > ProgressRatio(b.name);
    }
    return Achievements().GetAchievementWeight(a.name) < Achievements().GetAchievementWeight(b.name);
}

void UIMedalsTabController::SortAchievements(std::vector<AchievementListData>& list, const AchievementDescr* record)
{
    // Insertion sort: each element moves back only past those that must follow it, so an order that mixes two
    // rules still gives every element a definite place, and nothing is read out of bounds.
    const AchievementComparator before(record);
    // Everything before index i is already in place. With S1, N, S2 from the circle above, S2 is
    // compared with N first, does not go before it and stays last, without ever meeting S1. Equal
    // elements keep their order because the comparison is strict. A list of none or one skips the
    // loop.
    for (std::size_t i = 1; i < list.size(); ++i)
    {
        // Taken out first, so that the shifts below can overwrite its slot.
        AchievementListData moving = std::move(list[i]);
        std::size_t j = i;
        for (; j > 0 && before(moving, list[j - 1]); --j)
        {
            list[j] = std::move(list[j - 1]);
        }
        list[j] = std::move(moving);
    }
}

// The tab

UIMedalsTabController::UIMedalsTabController(UIControl* content)
    : UIProfileController(content)
{
    const ControlBinder ui(content);
    switchControl = ui.Get("switch");
    switchControl->AddEvent(UIControl::EVENT_VALUE_CHANGED, {this, &UIMedalsTabController::OnSwitch});
    switchControl->AddEvent(UIControl::EVENT_VALUE_CHANGED, {UISounds::Instance(), &UISounds::TriggerSwitch});

    medalsView = ui.Get<UIScrollView>("medalsView");
    if (auto* bar = ui.Find<UIScrollBar>("scrollBar"))
    {
        bar->SetDelegate(medalsView);
    }

    // Loaded once and cloned for each group in Refresh, which saves reading the layout again for
    // every header.
    groupHeaderPrototype = MakeRef<UIAchievementGroupHeader>();
    UIYamlLoader::Load(groupHeaderPrototype.Get(), GetPathToUIYaml("AchievementGroupHeader.yaml"));
    groupHeaderPrototype->SetRect({0, 0, content->GetSize().x, kHeaderHeight});

    // Kept by a counted reference of its own, because Refresh takes it out of the scroll container
    // while the owned medals are shown and puts it back later.
    groupsBox = MakeRef<UIVerticalBox>(Rect(), 0, UIBox::GROW_HCENTER, UIBox::GROW_DOWN, UIBox::FILL_IN_ORDER,
                                       UIVerticalBox::ALIGNMENT_CENTER, true, true);
    groupsBox->SetGap(kGroupsGap);
    groupsBox->SetMargins(0, kGroupsBottomMargin);
    groupsBox->SetSize({content->GetSize().x, 0});
    groupsBox->SetName("medalsGroups");
}

UIMedalsTabController::~UIMedalsTabController() = default;

const std::vector<UIMedalsTabController::AchievementListData>& UIMedalsTabController::GetGroupAchievements(
    const std::string& key) const
{
    // Static, so the reference returned for an unknown key stays valid after the call.
    static const std::vector<AchievementListData> none;
    const auto found = groupAchievements.find(key);
    return found == groupAchievements.end() ? none : found->second;
}

// Rebuilds the lists from the record and shows them. A null record is allowed: ordinary
// achievements then get the value 0, no rare ones are listed, and the list of owned ones is empty.
void UIMedalsTabController::SetPlayerDossierDescr(DossierDescr* record)
{
    // Has to come first, because ShowsOwnRecord below and the grids built by Refresh read the
    // record that the base class keeps.
    UIProfileController::SetPlayerDossierDescr(record);
    // The mode starts as owned only and changes only through the switch, so hiding the switch
    // keeps another player's tab in that mode. The view and its scroll bar then move up into the
    // freed space.
    if (!ShowsOwnRecord())
    {
        const ControlBinder ui(GetContent());
        ui.SetVisible("switchContainer", false);
        for (const char* name : {"medalsView", "scrollBar"})
        {
            if (UIControl* control = ui.Find(name))
            {
                control->SetAnchorDistance(UIControl::Anchor::Top, 0, false);
            }
        }
        GetContent()->ApplyAlignSettingsForChildren();
    }

    ownedAchievements.clear();
    groupAchievements.clear();
    for (const Group& group : kGroups)
    {
        // Indexing creates the entry, so a group has its list even when nothing gets into it.
        std::vector<AchievementListData>& list = groupAchievements[group.key];
        for (const std::string& name : Achievements().GetSectionAchievements(group.section))
        {
            const uint32_t value = record ? record->GetAchievementValue(name) : 0;
            if (value == 0 && IsHiddenUnlessOwned(name))
            {
                continue;
            }
            list.push_back(
                {name, value, Achievements().IsStepAchievement(name), Achievements().IsSeriesAchievement(name), false});
            if (value != 0)
            {
                ownedAchievements.push_back(list.back());
            }
        }
        // Rare achievements come as ids in a list of their own rather than as values by name. One
        // that is not held is left out altogether, so it never appears in grey.
        const std::vector<uint32_t> held = record ? record->GetRareAchievements() : std::vector<uint32_t>();
        for (const std::string& name : Achievements().GetSectionRareAchievements(group.section))
        {
            if (std::ranges::find(held, Achievements().GetRareAchievementId(name)) != held.end())
            {
                list.push_back({name, 1, false, false, true});
                ownedAchievements.push_back(list.back());
            }
        }
        // Sorted after both the ordinary and the rare ones are in, so that the two kinds are
        // ordered together.
        SortAchievements(list, record);
    }
    // This list spans the sections, so here step achievements meet others and the comparator's two
    // rules do mix.
    SortAchievements(ownedAchievements, record);
    Refresh();
}

void UIMedalsTabController::OnDisappear()
{
    medalsView->SetScrollPosition(medalsView->GetScrollPosition());
}

// Gives the container the size of what it holds. The view's content size is recalculated after
// that, since it would otherwise still reflect the earlier content.
void UIMedalsTabController::FitContainerTo(const UIControl* shown)
{
    UIControl* container = medalsView->GetContainer();
    container->SetRect(Rect(container->GetPosition(), shown->GetSize()));
    medalsView->RecalculateContentSize();
}

void UIMedalsTabController::PlaceGroups()
{
    // The column has to be laid out before its size is read, as headers or grids have just been
    // added or removed. It grows sideways from its centre, so its x is the middle of the view: 500
    // for a width of 1000.
    groupsBox->Invalidate();
    groupsBox->SetPosition({medalsView->GetSize().x * 0.5f, 0});
    FitContainerTo(groupsBox.Get());
}

// Builds the view anew from the lists, without reading the record's sections again. Groups that
// were open come back closed, because the column is emptied and filled with fresh headers. While
// the owned medals are shown the column is left untouched, and it catches up with a new record the
// next time it is needed.
void UIMedalsTabController::Refresh()
{
    UIControl* container = medalsView->GetContainer();
    container->RemoveAllControls();
    if (ownedOnly)
    {
        const RefPtr<UIControl> grid = CreateContainerWithAchievements(ownedAchievements, kOwnedItemHeight);
        container->AddControl(grid.Get());
        FitContainerTo(grid.Get());
    }
    else
    {
        groupsBox->RemoveAllControls();
        for (std::size_t tag = 0; tag < kGroups.size(); ++tag)
        {
            const Group& group = kGroups[tag];
            const RefPtr header = groupHeaderPrototype->CloneAs<UIAchievementGroupHeader>();
            // OnGroupToggle finds the group again by this tag.
            header->SetTag(static_cast<int>(tag));
            const ControlBinder parts(header.Get());
            parts.SetText("Title", LocalizedString(group.key));
            header->ApplyAlignSettingsForChildren();
            header->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UIMedalsTabController::OnGroupToggle});
            header->SetName(group.key);
            const std::vector<AchievementListData>& list = groupAchievements[group.key];
            // Owned out of listed: 3 held of 12 reads "3/12". A rare achievement adds one to both
            // numbers, since it is listed only when held.
            const auto owned = std::ranges::count_if(list, [](const AchievementListData& e) { return e.value != 0; });
            parts.SetText("Count", Format(L"%d/%d", static_cast<int>(owned), static_cast<int>(list.size())));
            parts.Get("Arrow")->SetSpriteFrame(UIHangarHelpers::ICONS_SMALL_FRAME_DOWN);
            groupsBox->AddControl(header.Get());
        }
        container->AddControl(groupsBox.Get());
        PlaceGroups();
        medalsView->ScrollToTop();
    }
    medalsView->ScrollToTop();
}

// Opens or closes one group and leaves the others as they are. The grid is made on opening and
// thrown away on closing.
void UIMedalsTabController::OnGroupToggle(BaseObject* caller)
{
    auto* header = dynamic_cast<UIAchievementGroupHeader*>(caller);
    // The tag is used as an index into the groups, so it is checked against both ends first.
    if (!header || header->GetTag() < 0 || header->GetTag() >= static_cast<int>(kGroups.size()))
    {
        return;
    }
    const Group& group = kGroups[header->GetTag()];
    header->SetExpanded(!header->IsExpanded());
    ControlBinder(header).Get("Arrow")->SetSpriteFrame(header->IsExpanded() ? UIHangarHelpers::ICONS_SMALL_FRAME_UP
                                                                            : UIHangarHelpers::ICONS_SMALL_FRAME_DOWN);
    // Remembered before the column changes height and put back at the end, so that the list does
    // not jump to another place under the player's finger.
    const Vector2 scroll = medalsView->GetScrollPosition();
    if (header->IsExpanded())
    {
        const RefPtr<UIControl> grid = CreateContainerWithAchievements(groupAchievements[group.key], group.itemHeight);
        groupsBox->InsertChildAbove(grid.Get(), header); // just after it in the column
        UISounds::Instance()->PlayButtonOpen();
    }
    else
    {
        // The grid of an open group is the child right after its header. In the column H0, G0, H1,
        // closing H0 finds G0 behind it and removes it. The checks stop at the end of the children
        // and at another header, so a group without a grid loses nothing and its neighbour stays.
        const auto& children = groupsBox->GetChildren();
        const auto at = std::ranges::find_if(children, [header](const RefPtr<UIControl>& c) { return c == header; });
        if (at != children.end() && at + 1 != children.end() &&
            !dynamic_cast<UIAchievementGroupHeader*>((at + 1)->Get()))
        {
            groupsBox->RemoveControl((at + 1)->Get());
        }
        UISounds::Instance()->PlayButtonClose();
    }
    PlaceGroups();
    medalsView->SetScrollPosition(scroll);
}

// Places one item per entry and returns the grid without adding it anywhere. The number of columns
// follows from the width of the medals view, while the grid and its dividers span the width of the
// content.
RefPtr<UIControl> UIMedalsTabController::CreateContainerWithAchievements(const std::vector<AchievementListData>& list,
                                                                         float itemHeight)
{
    const float gridWidth = GetContent()->GetSize().x;
    const auto grid = MakeRef<UIControl>(Rect(0, 0, gridWidth, 0));
    grid->SetName("container");
    grid->SetInputEnabled(false, false);
    const AchievementGrid places(medalsView->GetSize().x, kItemWidth, itemHeight);
    const ProfileScreen* screen = GetProfileScreen();
    UIAchievementItem* prototype = screen ? screen->GetAchievementItemPrototype() : nullptr;
    const DossierDescr* record = GetPlayerDossierDescr();

    // Without the profile screen or its prototype no items are made, but the grid still gets the
    // height for the whole list.
    for (std::size_t i = 0; prototype && i < list.size(); ++i)
    {
        const AchievementListData& entry = list[i];
        const RefPtr item = prototype->CloneAs<UIAchievementItem>();
        item->SetSize({kItemWidth, itemHeight});
        item->SetPosition(places.PositionOf(i));
        item->SetTag(static_cast<int>(i));
        item->SetName(Format("Medal%d", static_cast<int>(i)));
        item->SetAchievementIconDisabled(entry.value == 0);
        item->SetTitle(Achievements().GetAchievementTitleByName(entry.name, entry.value));
        item->SetAchievementIcon(Achievements().GetAchievementIconPathByName(entry.name, entry.value), 0);
        // The tap carries a rare id here and a database index in the other branch. The two are
        // separate numberings, so each has its own handler to turn the number back into a name.
        if (entry.isRare)
        {
            item->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                           {this, &UIMedalsTabController::OnRareAchievementTap,
                            ToMessageData(Achievements().GetRareAchievementId(entry.name))});
        }
        else
        {
            std::string series;
            uint32_t current = 0;
            uint32_t target = 0;
            // At most one figure is shown, and the first rule that fits decides. An achievement
            // that is not boolean shows its count. An owned series shows the value of its record,
            // which is kept under another name. A step achievement shows its progress unless it
            // has rank 1, the best: at rank 3 with 40 of 100 it shows 40 and 100, at rank 1
            // nothing.
            if (!Achievements().IsBooleanAchievement(entry.name))
            {
                item->SetCount(entry.value);
            }
            else if (entry.isSeries && entry.value != 0 && Achievements().GetSeriesRecordName(entry.name, series))
            {
                // The achievement's own value says only that it is held; the length comes from the
                // series record.
                item->SetSeries(record ? record->GetAchievementValue(series) : 0);
            }
            else if (entry.isStep && entry.value != kBestRank && record &&
                     record->GetAchievementProgress(entry.name, current, target) && current != 0)
            {
                item->SetProgress(current, target, 0);
            }
            item->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                           {this, &UIMedalsTabController::OnAchievementTap,
                            ToMessageData(Dossiers::Instance()->GetAchievementDbIndexByName(entry.name))});
        }
        item->Refresh();
        grid->AddControl(item.Get());
    }
    // The height is known from the number of entries, and the dividers go in after the items.
    grid->SetSize({gridWidth, places.HeightFor(list.size())});
    places.AddDividers(grid.Get(), screen ? screen->GetDividerPrototype() : nullptr, list.size(), gridWidth);
    return grid;
}

void UIMedalsTabController::OnAchievementTap(BaseObject*, void* dbIndex, void*)
{
    if (ProfileScreen* screen = GetProfileScreen())
    {
        screen->ShowAchievement(Dossiers::Instance()->GetAchievementNameByDbIndex(FromMessageData<int32_t>(dbIndex)),
                                nullptr);
    }
}

void UIMedalsTabController::OnRareAchievementTap(BaseObject*, void* rareId, void*)
{
    if (ProfileScreen* screen = GetProfileScreen())
    {
        screen->ShowAchievement(Achievements().GetRareAchievementNameById(FromMessageData<uint32_t>(rareId)), nullptr);
    }
}

// Flips the flag instead of reading the control, so the switch and the label colours in the layout
// have to start out in the state for owned medals.
void UIMedalsTabController::OnSwitch()
{
    ownedOnly = !ownedOnly;
    const ControlBinder ui(GetContent());
    SetLabelColor(ui.Get("labelOwned"), ownedOnly ? Color::White : kDimLabel);
    SetLabelColor(ui.Get("labelAll"), ownedOnly ? kDimLabel : Color::White);
    Refresh();
}
