#pragma once

namespace Pelma
{
class Texture;

/// Whoever can paint a render target again after the GPU has lost its contents.
class TextureInvalidater
{
public:
    virtual ~TextureInvalidater() = default;

    virtual void InvalidateTexture(Texture* texture) = 0;
    /// The texture has been given this invalidater.
    virtual void AddTexture(Texture* texture) = 0;
    /// The texture has been given another, or is being destroyed.
    virtual void RemoveTexture(Texture* texture) = 0;
};
} // namespace Pelma
