#pragma once

#include "Engine/Core/Files/FilePath.h"
#include "Tests/Support/CapturedLog.h"

namespace Testing
{
/// A fresh device for one test: empty "~doc:/" and device folders, "~res:/" as built plus an empty overlay, the
/// English strings, no content problems and a captured log. Its end drops pending jobs and resets the clocks.
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// Both take a path below the root ("a/b.yaml"), create its folders, and return it with the root.
    Pelma::FilePath WriteResource(std::string_view path, std::string_view bytes) const;
    Pelma::FilePath WriteDocument(std::string_view path, std::string_view bytes) const;

    /// The native folder that holds all the rest and is deleted at the end.
    const Pelma::FilePath& GetScratchFolder() const { return scratch; }
    Pelma::FilePath GetOverlayFolder() const { return scratch + "overlay/"; }

    CapturedLog log;

private:
    Pelma::FilePath scratch;
};
} // namespace Testing
