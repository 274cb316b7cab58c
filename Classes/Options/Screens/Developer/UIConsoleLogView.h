#pragma once

#include "Engine/UI/Controls/UIList.h"

/// The list of a developer console: log lines that can be kept scrolled to the end. Its owner sets the delegate,
/// appends rows and then asks for the end with `scrollToEnd`. Layouts make one as "UIConsoleLogView".
class UIConsoleLogView : public Pelma::UIList
{
public:
    explicit UIConsoleLogView(const Pelma::Rect& rect = {}, eListOrientation orientation = ORIENTATION_VERTICAL);

    void Update(float timeElapsed) override;

    /// Shows the end of the content at the next update; cleared then.
    bool scrollToEnd = false;

protected:
    ~UIConsoleLogView() override = default;
};

Pelma::RefPtr<UIConsoleLogView> CreateUIConsoleLogView();
