#pragma once

#include "Engine/Core/Data/XMLParser.h"

/// What the availability service says of one periphery.
struct CSISStatusItem
{
    static constexpr Pelma::int32 RECOMMENDED = 1;
    static constexpr Pelma::int32 NOT_RECOMMENDED = 0;

    Pelma::String type;
    /// The periphery's id.
    Pelma::int32 name = 0;
    Pelma::int32 availability = -1;
    Pelma::String status;
};

/// Reads the reply of the availability service: every element named "item", at any depth.
class CSISReader final : private Pelma::XMLParserDelegate
{
public:
    static Pelma::Vector<CSISStatusItem> Read(const void* bytes, std::size_t size);

private:
    void OnElementStarted(const Pelma::String& elementName, const Pelma::String&, const Pelma::String&,
                          const Pelma::Map<Pelma::String, Pelma::String>&) override;
    void OnElementEnded(const Pelma::String& elementName, const Pelma::String&, const Pelma::String&) override;
    void OnFoundCharacters(const Pelma::String& chars) override { text += chars; }

    Pelma::Vector<CSISStatusItem> items;
    Pelma::Vector<Pelma::String> openElements;
    Pelma::String text;
};
