#pragma once

/// Renderer switches that developers set at run time and that live until the client exits.
class GraphicsOptions
{
public:
    static GraphicsOptions& Instance()
    {
        static GraphicsOptions options;
        return options;
    }

    bool GetReloadShadersMode() const { return reloadShadersMode; }
    void SetReloadShadersMode(bool enabled) { reloadShadersMode = enabled; }

private:
    GraphicsOptions() = default;

    bool reloadShadersMode = false;
};
