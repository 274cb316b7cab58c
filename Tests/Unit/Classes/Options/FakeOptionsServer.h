/*
 * Replaces the remote store of options in tests: loads are only counted, and each save is unpacked
 * into a named section that a test can inspect. The availability it reports is a plain field.
 */
#pragma once

#include "Classes/Options/Remote/RemoteOptionsSerializer.h"
#include "Classes/Options/Store/OptionsStoreType.h"

#include <gtest/gtest.h>

#include <utility>

/// Records the requests; the test answers them through the two callbacks.
class FakeOptionsServer final : public RemoteOptionsSerializer
{
public:
    using Section = std::pair<std::string, OptionTexts>;

    void LoadClientOptions() override { ++loads; }

    void SaveClientOptions(const std::vector<std::string>& keys, const std::vector<std::string>& values) override
    {
        // The first key names the section, so keys {"Tablet", "a"} go with values {"1"}. On a
        // mismatch the assertion returns before anything is recorded or read past the end.
        ASSERT_EQ(keys.size(), values.size() + 1);
        Section& section = saved.emplace_back(keys[0], OptionTexts());
        for (std::size_t index = 0; index < values.size(); ++index)
        {
            section.second[keys[index + 1]] = values[index];
        }
    }

    bool SynchronizeAvalable() const override { return available; }

    bool available = true;
    int loads = 0;
    std::vector<Section> saved;
};
