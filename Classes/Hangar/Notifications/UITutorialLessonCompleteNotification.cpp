/*
 * Fills a notification with the name of a finished lesson and a centred line for its reward.
 * Loading reads a text style from the `text` control inside `Reward`; Setup later builds the
 * reward line with that style, so loading has to come first. Setup and OnClosed both empty
 * `Reward`.
 */
#include "Classes/Hangar/Notifications/UITutorialLessonCompleteNotification.h"

#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UITutorialLessonCompleteNotification);

void UITutorialLessonCompleteNotification::LoadFromYamlNodeCompleted()
{
    UIControl* reward = FindByName("Reward");
    if (auto* text = reward ? reward->FindByName<UIStaticText>("text") : nullptr)
    {
        // Setup removes the children of `Reward`, this text among them, so the style has to be
        // kept apart from it.
        rewardStyle = TextStyle::CreateFromStaticText(text);
    }
}

int UITutorialLessonCompleteNotification::Setup(HangarNotification* notification)
{
    // The cast is unchecked, so the notification passed in must be of this type.
    const auto& lesson = *static_cast<TutorialLessonCompleteNotification*>(notification);
    if (auto* name = FindByName<UIStaticText>("LessonName"))
    {
        const std::string key =
            Format("#hangar_tutorial:task/%s/short", TutorialIds::TutorialLessonNames.at(lesson.GetLesson()));
        name->SetText(L"\"" + LocalizedString(key) + L"\"");
    }
    UIControl* reward = FindByName("Reward");
    if (reward)
    {
        reward->RemoveAllControls();
    }
    const char* part = nullptr;
    int amount = 0;
    UIHangarHelpers::GetPrimaryTutorialBonus(lesson.GetBonus(), lesson.GetNation(), part, amount);
    // Without a part there is no line to build. By now the lesson name is set and the old reward
    // line is gone.
    if (part == nullptr)
    {
        return SETUP_CONSUMED;
    }
    if (reward)
    {
        const RefPtr<UIControl> line = UITarvoFormat(
            rewardStyle, LocalizedString("#hangar_tutorial:hangar/task_reward"), std::string("reward:") + part, amount);
        if (line)
        {
            const Vector2 room = reward->GetSize();
            line->SetPosition({(room.x - line->GetSize().x) / 2, (room.y - line->GetSize().y) / 2});
            reward->AddControl(line.Get());
        }
    }
    return SETUP_SHOW;
}

void UITutorialLessonCompleteNotification::OnClosed()
{
    if (UIControl* reward = FindByName("Reward"))
    {
        reward->RemoveAllControls();
    }
}
