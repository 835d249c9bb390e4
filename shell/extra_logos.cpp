/*
 * Reads the optional "AddLogo.xml" into one LogoEntry for each child of the root tag. The address
 * and the label are parsed apart and each is optional, so a child may give neither and still hold
 * its slot. The helpers turn any missing or malformed attribute into an absent value or an empty
 * string rather than an error. SettingsValueOf and LogoSlotOf parse the text forms that callers
 * meet later.
 */
#include "shell/extra_logos.h"

#include <charconv>

#include "core/game_error.h"
#include "core/xml_parser.h"

namespace gw {
namespace {

// A null tag, a missing attribute or text that is not wholly an int all give nullopt: "12px" and
// "" fail, and "-5" passes.
std::optional<int> NumberAttribute(const XmlTag* tag, std::string_view name) {
    const XmlAttribute* attribute = tag != nullptr ? tag->AttributeByName(name) : nullptr;
    if (attribute == nullptr) {
        return std::nullopt;
    }
    int value = 0;
    const std::string& text = attribute->Value;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Rejects the two dot names and any name holding '/', '\\' or ':', so "a.png" passes and
// "../a.png" fails.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

std::string PictureOf(const XmlTag& logo, std::string_view tagName) {
    const XmlTag* tag = logo.TagByName(tagName);
    // A missing or rejected picture becomes an empty string, not an error.
    return tag != nullptr && IsPlainFileName(tag->Text) ? tag->Text : std::string();
}

std::optional<LogoAddress> AddressOf(const XmlTag& logo) {
    const XmlTag* url = logo.TagByName("URL");
    if (url == nullptr) {
        return std::nullopt;
    }
    const XmlAttribute* source = url->AttributeByName("Source");
    // Only the exact Source value "registry" marks a settings address; a missing Source or any
    // other value means a link.
    return LogoAddress{url->Text, source != nullptr && source->Value == "registry"};
}

std::optional<LogoLabel> LabelOf(const XmlTag& logo) {
    const XmlTag* position = logo.TagByName("Position");
    const XmlTag* parent = logo.TagByName("Parent");
    const std::optional<int> x = NumberAttribute(position, "x");
    const std::optional<int> y = NumberAttribute(position, "y");
    // A label needs the tag itself named "Logo", plus a Parent and integer x and y. The caption
    // and colours stay empty or unset when absent.
    if (logo.Name != "Logo" || parent == nullptr || !x || !y) {
        return std::nullopt;
    }
    LogoLabel label;
    label.parent = parent->Text;
    label.x = *x;
    label.y = *y;
    label.picture = PictureOf(logo, "Picture");
    label.pictureMouseOn = PictureOf(logo, "PictureMouseOn");
    label.pictureMouseDown = PictureOf(logo, "PictureMouseDown");
    if (const XmlTag* caption = logo.TagByName("Caption")) {
        label.caption = caption->Text;
    }
    const XmlTag* colour = logo.TagByName("Color");
    label.captionColour = NumberAttribute(colour, "Caption");
    label.mouseOverColour = NumberAttribute(colour, "MouseOverCaption");
    return label;
}

}  // namespace

std::vector<LogoEntry> ParseLogoFile(std::string_view xml, const std::string& fileName) {
    XmlParser document;
    document.LoadFromText(xml);
    const XmlTag* root = document.GetTag(0);
    // A missing root and a childless root both throw.
    if (root == nullptr || root->TagCount() == 0) {
        throw GameError(fileName + " XML file does not has tags!");
    }
    std::vector<LogoEntry> entries;
    for (int i = 0; i < root->TagCount(); ++i) {
        const XmlTag& logo = *root->GetTag(i);
        // Every child is pushed, even with neither part, so index i stays equal to the slot
        // number.
        entries.push_back(LogoEntry{AddressOf(logo), LabelOf(logo)});
    }
    return entries;
}

std::pair<std::string, std::string> SettingsValueOf(const std::string& text) {
    // "H\\A.b.c" drops "H", then splits at the first dot into {"A", "b.c"}.
    const size_t hiveEnd = text.find('\\');
    if (hiveEnd == std::string::npos) {
        return {};
    }
    const std::string rest = text.substr(hiveEnd + 1);
    const size_t dot = rest.find('.');
    if (dot == std::string::npos) {
        return {};
    }
    return {rest.substr(0, dot), rest.substr(dot + 1)};
}

int LogoSlotOf(const std::string& controlName) {
    constexpr std::string_view kPrefix = "AddLogo";
    // The bare prefix "AddLogo", with nothing after it, is rejected as well.
    if (controlName.size() <= kPrefix.size() || controlName.compare(0, kPrefix.size(), kPrefix) != 0) {
        return -1;
    }
    int slot = -1;
    const char* first = controlName.data() + kPrefix.size();
    const char* last = controlName.data() + controlName.size();
    const auto [end, error] = std::from_chars(first, last, slot);
    // "AddLogo-1" parses to -1 and "AddLogo3x" leaves text behind; both give -1, as does an
    // overflowing number.
    return error == std::errc() && end == last && slot >= 0 ? slot : -1;
}

}  // namespace gw
