/*
 * Finds controls in the live control tree by a path and describes them as JSON. FindAll takes the
 * path a step at a time: Search collects the matches of a step within the current trees, and the
 * children of those matches become the trees of the next step. FindVisible narrows the result to
 * one control that is on screen, or throws. The functions return plain pointers and keep nothing
 * alive, so a result is good until a frame changes the tree.
 */
#include "Engine/Desktop/Driver/ControlQuery.h"

#include "Engine/Application/Driver/DriverCommand.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/Controls/UIWebView.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlHelpers.h"
#include "Engine/UI/UIControlSystem.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace Pelma::ControlQuery
{
namespace
{
using Controls = std::vector<UIControl*>;

const UIStaticText* GetLabel(const UIControl& control)
{
    const auto* button = dynamic_cast<const UIButton*>(&control);
    return button ? button->GetCurrentTextControl() : dynamic_cast<const UIStaticText*>(&control);
}

/// What the player reads on it, so a password comes out masked.
std::optional<std::wstring> GetText(const UIControl& control)
{
    if (const auto* field = dynamic_cast<const UITextField*>(&control))
    {
        return field->GetVisibleText();
    }
    if (const auto* page = dynamic_cast<const UIWebView*>(&control))
    {
        return UTF8Utils::EncodeToWideString(page->GetPlainText());
    }
    const UIStaticText* label = GetLabel(control);
    // No label gives nullopt, which differs from a label whose text is empty.
    return label ? std::optional(label->GetText()) : std::nullopt;
}

bool Matches(const UIControl& control, std::string_view step)
{
    if (step.starts_with('@'))
    {
        // An optional without a value equals no string, so "@" alone matches controls whose text
        // is empty and not those without text.
        return GetText(control) == UTF8Utils::EncodeToWideString(step.substr(1));
    }
    return step.starts_with(':') ? GetClassName(control) == step.substr(1) : control.GetName() == step;
}

void Collect(UIControl& control, std::string_view step, Controls& found)
{
    // The trees of a later step can lie within one another, so a control may be reached twice; it
    // is kept once, at its first place.
    if (Matches(control, step) && std::find(found.begin(), found.end(), &control) == found.end())
    {
        found.push_back(&control);
    }
    for (const RefPtr<UIControl>& child : control.GetChildren())
    {
        Collect(*child, step, found);
    }
}

Controls KeepVisible(Controls controls)
{
    std::erase_if(controls, [](const UIControl* control) { return !control->IsOnScreen(); });
    return controls;
}

Controls Search(const Controls& trees, std::string_view step)
{
    // "Item[2]" is split at the last '[' into "Item" and 2. A text step is left whole, since its
    // text may itself end in ']'.
    const size_t bracket = step.starts_with('@') || !step.ends_with(']') ? step.npos : step.rfind('[');
    Controls found;
    for (UIControl* tree : trees)
    {
        Collect(*tree, step.substr(0, bracket), found);
    }
    if (bracket == step.npos)
    {
        return found;
    }
    // Hidden matches go before the index is applied, so they take no number.
    found = KeepVisible(std::move(found));
    // The view need not end in a zero, but strtoul stops at the ']' that is known to close the
    // step.
    const size_t index = std::strtoul(step.data() + bracket + 1, nullptr, 10);
    // An index past the end finds nothing: with two visible matches, "[2]" gives an empty list.
    return index < found.size() ? Controls{found[index]} : Controls{};
}

Controls GetChildrenOf(const Controls& parents)
{
    Controls children;
    for (const UIControl* parent : parents)
    {
        for (const RefPtr<UIControl>& child : parent->GetChildren())
        {
            children.push_back(child.Get());
        }
    }
    return children;
}

Json ToJson(const Color& color)
{
    return Json::Array({color.r, color.g, color.b, color.a});
}
} // namespace

std::vector<UIControl*> FindAll(std::string_view path)
{
    for (Controls trees = GetRoots();;)
    {
        // "Shop/@a/b" is the step "Shop" and then the text "a/b", because a text step takes the
        // rest.
        const size_t slash = path.starts_with('@') ? path.npos : path.find('/');
        Controls found = Search(trees, path.substr(0, slash));
        if (slash == path.npos)
        {
            return found;
        }
        // Starting below the matches keeps one control from serving as two steps in a row.
        trees = GetChildrenOf(found);
        path.remove_prefix(slash + 1);
    }
}

UIControl& FindVisible(std::string_view path)
{
    const Controls all = FindAll(path);
    const Controls visible = KeepVisible(all);
    if (visible.empty())
    {
        throw DriverError(std::string(path) + (all.empty() ? " does not exist" : " is hidden"));
    }
    // Search order is drawing order, with popups after the screen, so the last match lies on top.
    return *visible.back();
}

std::vector<UIControl*> GetRoots()
{
    const UIControlSystem* system = UIControlSystem::Instance();
    Controls roots = {system->GetScreen(), system->GetPopupContainer()};
    std::erase(roots, nullptr);
    return roots;
}

std::string GetClassName(const UIControl& control)
{
    // __cxa_demangle returns memory from malloc, hence std::free; on failure it returns null, and
    // the name becomes empty.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(control).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled ? demangled.get() : "";
    // Scopes inside template arguments must not count: "Pelma::List<Pelma::Item>" is cut at '<'
    // for the search and gives "List<Pelma::Item>".
    const size_t scopeEnd = name.substr(0, name.find('<')).rfind(':');
    return std::string(scopeEnd == name.npos ? name : name.substr(scopeEnd + 1));
}

Vector2 GetCentre(const UIControl& control)
{
    return control.GetGeometricData().ToOuter(control.GetSize() / 2.0f);
}

// What a control lacks, such as a sprite or a label, is written as an empty Json, so the keys up
// to "text_color" are present whatever the control's kind.
Json Describe(const UIControl& control, bool withChildren)
{
    const Rect rect = control.GetGeometricData().GetBoundingRect();
    const UIControlBackground* background = control.GetCurrentBackground();
    const Sprite* sprite = background->GetSprite();
    const std::optional<std::wstring> text = GetText(control);
    const UIStaticText* label = GetLabel(control);

    Json::Members members = {
        {"name", control.GetName()},
        {"type", GetClassName(control)},
        {"path", UIControlHelpers::GetControlPath(&control)},
        {"tag", control.GetTag()},
        {"rect", Json::Array({rect.x, rect.y, rect.dx, rect.dy})},
        {"angle", control.GetAngle()},
        {"visible", control.IsOnScreen()},
        {"state", control.GetState()},
        {"disabled", control.GetDisabled()},
        {"selected", control.GetSelected()},
        {"focused", UIControlSystem::Instance()->GetFocusedControl() == &control},
        {"color", ToJson(background->GetColor())},
        {"sprite", sprite ? Json(sprite->GetPath().GetStringValue()) : Json()},
        {"frame", background->GetFrame()},
        {"text", text ? Json(*text) : Json()},
        {"text_size", label ? Json::Array({label->GetTextSize().x, label->GetTextSize().y}) : Json()},
        {"text_color", label ? ToJson(label->GetTextColor()) : Json()},
    };
    if (const auto* page = dynamic_cast<const UIWebView*>(&control))
    {
        std::vector<Json> pictures;
        for (const auto& [address, size] : page->GetPictures())
        {
            pictures.push_back(Json(address));
        }
        members.emplace_back("pictures", Json::Array(pictures));
    }
    if (withChildren)
    {
        std::vector<Json> children;
        for (const RefPtr<UIControl>& child : control.GetChildren())
        {
            children.push_back(Describe(*child, true));
        }
        members.emplace_back("children", Json::Array(children));
    }
    return Json::Object(members);
}
} // namespace Pelma::ControlQuery
