#pragma once

#include <gloox/parser.h>
#include <gloox/tag.h>
#include <gloox/taghandler.h>

#include <memory>
#include <string>

namespace Testing
{
/// The element that the text holds, parsed as the library parses a stream; null for text that is not XML.
inline std::unique_ptr<gloox::Tag> ParseXml(std::string text)
{
    struct Keeper final : gloox::TagHandler
    {
        void handleTag(gloox::Tag* tag) override { kept.reset(tag->clone()); }
        std::unique_ptr<gloox::Tag> kept;
    } keeper;
    gloox::Parser parser(&keeper);
    return parser.feed(text) < 0 ? std::move(keeper.kept) : nullptr;
}
} // namespace Testing
