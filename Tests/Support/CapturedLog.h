#pragma once

#include "Engine/Core/Base/Logger.h"

#include <mutex>

namespace Testing
{
/// Records what is logged, at every level and from any thread, for as long as it lives.
class CapturedLog final : private Pelma::LoggerOutput
{
public:
    using Lines = std::vector<std::string>;

    CapturedLog();
    ~CapturedLog() override;

    Lines All() const;
    Lines Warnings() const;
    Lines Errors() const;
    /// Whether any line holds the text.
    bool Contains(std::string_view text) const;
    void Clear();

private:
    void Output(Pelma::Logger::eLogLevel level, const char* text) override;
    Lines Between(Pelma::Logger::eLogLevel lowest, Pelma::Logger::eLogLevel highest) const;

    mutable std::mutex mutex;
    std::vector<std::pair<Pelma::Logger::eLogLevel, std::string>> lines;
    Pelma::Logger::eLogLevel levelBefore;
};
} // namespace Testing
