#pragma once

/// Whoever slides the carousel's filter in and out.
class FilterControlHandler
{
public:
    virtual bool IsFilterOpen() const = 0;
    virtual void ShowFilter(bool animated) = 0;
    virtual void HideFilter(bool animated) = 0;

protected:
    ~FilterControlHandler() = default;
};
