/*
 * Keeps the badge of a garage button in step with the quest slots. Setting a context moves the
 * button's subscription to that context's slots manager. A history event, a new context and the
 * button becoming visible all end in UpdateBadge, which counts afresh.
 */
#include "Classes/Lobby/Quests/UIHangarQuestsButton.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Lobby/Quests/QuestsSlotsManager.h"
#include "Classes/UICommon/Indicators/UIUnreadIcon.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIHangarQuestsButton);

UIHangarQuestsButton::UIHangarQuestsButton(const Rect& rect)
    : UIButton(rect)
{
}

UIHangarQuestsButton::~UIHangarQuestsButton()
{
    // The manager would otherwise keep a message that points at a destroyed button.
    Unsubscribe();
}

void UIHangarQuestsButton::Unsubscribe()
{
    if (QuestsSlotsManager* slots = context ? context->GetQuestsSlotsManager() : nullptr)
    {
        slots->RemoveEvent(QuestsSlotsManager::EVENT_HISTORY_CHANGED, {this, &UIHangarQuestsButton::UpdateBadge});
    }
}

void UIHangarQuestsButton::SetHangarContext(HangarContext* newContext)
{
    if (newContext == context.Get())
    {
        return;
    }
    // Must run before the new context is stored, because Unsubscribe finds the old manager through
    // `context`.
    Unsubscribe();
    context = newContext;
    if (QuestsSlotsManager* slots = context ? context->GetQuestsSlotsManager() : nullptr)
    {
        slots->AddEvent(QuestsSlotsManager::EVENT_HISTORY_CHANGED, {this, &UIHangarQuestsButton::UpdateBadge});
    }
    UpdateBadge();
}

void UIHangarQuestsButton::WillBecomeVisible()
{
    UIButton::WillBecomeVisible();
    UpdateBadge();
}

void UIHangarQuestsButton::UpdateBadge()
{
    const QuestsSlotsManager* slots = context ? context->GetQuestsSlotsManager() : nullptr;
    // No context or no manager counts as 0, and 12 changed slots show as 9.
    const int count = slots ? std::min(slots->GetSlotsCountWithChanges(), MAX_SHOWN_COUNT) : 0;
    if (auto* indicator = FindByName<UIUnreadIcon>("Indicator"))
    {
        indicator->SetIconColor(UIUnreadIcon::RED_COLOR);
        indicator->SetCount(count);
    }
}
