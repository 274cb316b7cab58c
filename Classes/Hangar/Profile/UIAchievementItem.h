#pragma once

#include "Engine/UI/Controls/UIButton.h"

class AchievementDescr;
class UIAchievementIcon;
class UIBox;
class UIProgressBar;

/// One achievement: its picture, and as asked a count or series on it, a title, and the progress towards the next.
class UIAchievementItem final : public Pelma::UIButton
{
public:
    using UIButton::UIButton;

    static Pelma::RefPtr<UIAchievementItem> CreateFromYaml(const Pelma::Vector2& size);
    /// Either record may be null. Of the progress, the series and the count, the first that applies is shown.
    static void InitializeItem(UIAchievementItem* item, const std::string& name, const AchievementDescr* values,
                               const AchievementDescr* compareValues, bool showTitle, bool showProgress,
                               bool showSeries, bool showCount);
    /// 0 unless the achievement has ranks and the record has earned one.
    static std::uint32_t GetRank(const std::string& name, const AchievementDescr* values);

    /// Leaves only the picture. Call the setters next, and then `Refresh`.
    void Reset();
    void SetAchievementIcon(const Pelma::FilePath& path, int frame);
    void SetAchievementIconSize(const Pelma::Vector2& size);
    void SetAchievementIconDisabled(bool disabled);
    void SetTitle(const std::wstring& text);
    void SetCount(unsigned count);
    void SetSeries(unsigned series);
    void SetProgress(unsigned current, unsigned target, unsigned difference);
    void Refresh();

    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

private:
    void LinkEmbeddedControls();
    void ShowProgress(const std::string& name, const AchievementDescr& values, const AchievementDescr* compareValues);

    // All below this control.
    UIBox* content = nullptr;
    UIAchievementIcon* image = nullptr;
    Pelma::UIStaticText* titleText = nullptr;
    Pelma::UIStaticText* countText = nullptr;
    Pelma::UIStaticText* seriesText = nullptr;
    UIProgressBar* progressBar = nullptr;
    UIBox* progressBox = nullptr;
    Pelma::UIStaticText* progressValueText = nullptr;
    UIBox* diffBox = nullptr;
};
