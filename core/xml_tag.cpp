/*
 * Builds, searches, copies and serialises the element tree used by the XML reader. Each tag owns
 * its children and attributes through unique pointers, so the raw pointers it hands out stay valid
 * until the owner clears, deletes or destroys them, and every child made by AddTag gets this tag
 * as parent. ParseTagString turns one element's inner markup into a name and attributes. FindTag
 * and FindAttribute split a small query into a name, a quoted part, an index and, for tags, a
 * parenthesised attribute query, then test the candidates in order. Assign deep-copies a subtree,
 * and AppendTagText writes it back out in the saved layout.
 */
#include "core/xml_tag.h"

#include <charconv>

#include "core/game_error.h"
#include "core/xml_text.h"

namespace gw {

namespace {

// Saved documents always end their lines with CR LF, whatever the platform.
const char* const kCrLf = "\r\n";
// Texts this long or longer are written on a line of their own.
constexpr size_t kInlineTextLimit = 80;

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Removes the first occurrence of `part` enclosed in `open`/`close` from `query`.
std::string RemoveEnclosed(std::string query, const std::string& part, const char* open,
                           const char* close) {
    // An empty part removes nothing, so in a query such as Item[] the brackets stay part of the
    // name and can only match a tag named that way.
    if (part.empty()) {
        return query;
    }
    const std::string enclosed = open + part + close;
    const size_t found = query.find(enclosed);
    if (found != std::string::npos) {
        query.erase(found, enclosed.size());
    }
    return query;
}

// The index of a query when it is a valid integer in 0..count-1, else -1 (search all).
int QueryIndex(const std::string& text, int count) {
    if (text.empty()) {
        return -1;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars rejects a leading plus sign and overflow. With count 3, "2" gives 2, while "3",
    // "2x" and "-1" each give -1.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0 || value >= count) {
        return -1;
    }
    return value;
}

// Parts of a query: name, quoted part, bracketed index.
struct QueryParts {
    std::string name;
    std::string quoted;
    std::string index;
};

// For example, Item"sword"[2] gives the name Item, the quoted part sword and the index 2. Each
// part is taken from its first pair of delimiters.
QueryParts SplitQuery(std::string_view query) {
    QueryParts parts;
    parts.index = ExtractBetween(query, "[", "]", 1);
    parts.quoted = ExtractBetween(query, "\"", "\"", 1);
    // The quoted part is removed before the index, and only its first occurrence is removed.
    parts.name = RemoveEnclosed(std::string(query), parts.quoted, "\"", "\"");
    parts.name = RemoveEnclosed(parts.name, parts.index, "[", "]");
    return parts;
}

}  // namespace

std::string XmlAttribute::AttributeText() const { return " " + Name + "=\"" + Value + "\""; }

XmlTag::XmlTag(std::string name, XmlTag* parent, std::string text)
    : Name(std::move(name)), Text(std::move(text)), parent_(parent) {}

XmlTag::~XmlTag() = default;

XmlTag* XmlTag::AddTag(std::string name, std::string text) {
    // The child lives on the heap, so the returned pointer survives later growth of the vector.
    subTags_.push_back(std::make_unique<XmlTag>(std::move(name), this, std::move(text)));
    return subTags_.back().get();
}

XmlAttribute* XmlTag::AddAttribute(std::string name, std::string value) {
    attributes_.push_back(std::make_unique<XmlAttribute>(
        XmlAttribute{std::move(name), std::move(value)}));
    return attributes_.back().get();
}

XmlTag* XmlTag::AddTagByString(std::string_view content) {
    // The child is added before parsing, so a failed parse still leaves it in the tree with
    // whatever was read.
    XmlTag* tag = AddTag({});
    try {
        tag->ParseTagString(content);
    } catch (const GameError&) {
        // Already logged; the reader drops the rest of this one tag and goes on.
    }
    return tag;
}

void XmlTag::ParseTagString(std::string_view content) {
    // Only a plain space ends the name. Markup without one, such as Item, becomes a bare name with
    // no attributes.
    const size_t space = content.find(' ');
    if (space == std::string_view::npos) {
        Name = std::string(content);
        return;
    }
    Name = std::string(content.substr(0, space));
    // Worked example for Item id="1" kind="a b": the name is Item and pos starts at 4. The '=' at
    // 7 gives the name id and the quotes at 8 and 10 give the value 1, so pos becomes 11. The next
    // '=' at 16 gives kind and the quotes at 17 and 21 give "a b". pos is then 22, the length, and
    // the loop ends.
    size_t pos = space;  // 0-based index where the next attribute name starts
    while (pos < content.size()) {
        const size_t equals = content.find('=', pos);
        if (equals == std::string_view::npos) {
            throw GameError(
                "[TKelXMLTag.AddTagByString] Expected Attribute name but found nothing! Tag name: " +
                Quoted(Name) + ".");
        }
        const std::string attrName = Trim(content.substr(pos, equals - pos));
        const size_t open = content.find('"', equals);
        // The message names the quote that is missing: the opening one when none follows the '=',
        // otherwise the closing one.
        const char* which = open == std::string_view::npos ? "open" : "closed";
        const size_t close =
            open == std::string_view::npos ? open : content.find('"', open + 1);
        if (close == std::string_view::npos) {
            throw GameError(std::string("[TKelXMLTag.AddTagByString] Expected ") + which +
                               " \" in Attribute value but found nothing! Tag name: " +
                               Quoted(Name) + ", Attribute name: " + Quoted(attrName) + ".");
        }
        // The value runs to the next double quote, so it may hold spaces, '=' or '>'.
        AddAttribute(attrName, std::string(content.substr(open + 1, close - open - 1)));
        pos = close + 1;
    }
}

void XmlTag::DeleteTag(int index) {
    if (index >= 0 && index < TagCount()) {
        // This destroys the whole subtree, and any pointer into it becomes invalid. An index out
        // of range does nothing.
        subTags_.erase(subTags_.begin() + index);
    }
}

void XmlTag::ClearTags() { subTags_.clear(); }

void XmlTag::ClearAttributes() { attributes_.clear(); }

XmlTag* XmlTag::GetTag(int index) const {
    return index >= 0 && index < TagCount() ? subTags_[static_cast<size_t>(index)].get() : nullptr;
}

XmlAttribute* XmlTag::GetAttribute(int index) const {
    return index >= 0 && index < AttributeCount() ? attributes_[static_cast<size_t>(index)].get()
                                                  : nullptr;
}

XmlTag* XmlTag::LastTag() const { return subTags_.empty() ? nullptr : subTags_.back().get(); }

// Compares exactly, case included, and returns the first of any children that share the name.
XmlTag* XmlTag::TagByName(std::string_view name) const {
    for (const auto& tag : subTags_) {
        if (tag->Name == name) {
            return tag.get();
        }
    }
    return nullptr;
}

XmlAttribute* XmlTag::AttributeByName(std::string_view name) const {
    for (const auto& attr : attributes_) {
        if (attr->Name == name) {
            return attr.get();
        }
    }
    return nullptr;
}

XmlAttribute* XmlTag::FindAttribute(std::string_view query) const {
    if (attributes_.empty()) {
        return nullptr;
    }
    const QueryParts parts = SplitQuery(query);
    const int only = QueryIndex(parts.index, AttributeCount());
    // A valid index narrows the scan to that one entry. An invalid or missing index scans every
    // entry, so with three attributes Kind[7] finds the first Kind.
    const int first = only < 0 ? 0 : only;
    const int last = only < 0 ? AttributeCount() - 1 : only;
    for (int i = first; i <= last; ++i) {
        const XmlAttribute* attr = attributes_[static_cast<size_t>(i)].get();
        if ((parts.name.empty() || attr->Name == parts.name) &&
            (parts.quoted.empty() || attr->Value == parts.quoted)) {
            return attributes_[static_cast<size_t>(i)].get();
        }
    }
    return nullptr;
}

XmlTag* XmlTag::FindTag(std::string_view query) const {
    if (subTags_.empty()) {
        return nullptr;
    }
    // The parenthesised part is cut out before the rest is split, so quotes and brackets inside it
    // belong to the attribute query. For example, Image(Kind"big")[0] tests only the first child:
    // it must be named Image and have a Kind attribute equal to big.
    const std::string attrQuery = ExtractBetween(query, "(", ")", 1);
    const QueryParts parts = SplitQuery(RemoveEnclosed(std::string(query), attrQuery, "(", ")"));
    const int only = QueryIndex(parts.index, TagCount());
    const int first = only < 0 ? 0 : only;
    const int last = only < 0 ? TagCount() - 1 : only;
    for (int i = first; i <= last; ++i) {
        XmlTag* tag = subTags_[static_cast<size_t>(i)].get();
        if ((parts.name.empty() || tag->Name == parts.name) &&
            (parts.quoted.empty() || tag->Text == parts.quoted) &&
            (attrQuery.empty() || tag->FindAttribute(attrQuery) != nullptr)) {
            return tag;
        }
    }
    return nullptr;
}

void XmlTag::Assign(const XmlTag* source) {
    if (source == nullptr || source == this) {
        return;
    }
    // The temporary copy is a root, so copying into it never takes this branch again.
    if (IsAncestorOf(source)) {
        // Clearing our children would free the source; copy it out first.
        XmlTag copy;
        copy.Assign(source);
        Assign(&copy);
        return;
    }
    // This tag keeps its own parent. Only its content is replaced.
    ClearAttributes();
    ClearTags();
    Name = source->Name;
    Text = source->Text;
    for (const auto& attr : source->attributes_) {
        AddAttribute(attr->Name, attr->Value);
    }
    for (const auto& child : source->subTags_) {
        // Each copied child gets this tag as parent through AddTag and is filled recursively.
        AddTag({})->Assign(child.get());
    }
}

bool XmlTag::IsAncestorOf(const XmlTag* tag) const {
    // The walk starts at the tag's parent, so a tag does not count as its own ancestor.
    for (const XmlTag* up = tag->Parent(); up != nullptr; up = up->Parent()) {
        if (up == this) {
            return true;
        }
    }
    return false;
}

std::string XmlTag::TagText(int level) const {
    std::string out;
    AppendTagText(out, level);
    return out;
}

void XmlTag::AppendTagText(std::string& out, int level) const {
    // A negative level is written with no indent.
    const std::string indent(static_cast<size_t>(level > 0 ? level : 0), '\t');
    out += indent + "<" + Name;
    for (const auto& attr : attributes_) {
        out += attr->AttributeText();
    }
    if (subTags_.empty() && Text.empty()) {
        out += " />";
        out += kCrLf;
        return;
    }
    out += ">";
    // The length is measured before encoding, and text of 80 bytes or more goes on its own lines.
    // Example: Item with id="1", the text Sword and level 1 gives a tab, then <Item
    // id="1">Sword</Item>, then CR LF.
    const bool inlineText = !Text.empty() && Text.size() < kInlineTextLimit;
    const std::string_view breakText = inlineText ? "" : kCrLf;
    // Long text is indented like its tag, not one level deeper.
    const std::string_view textIndent = inlineText ? std::string_view() : std::string_view(indent);
    out += breakText;
    if (!Text.empty()) {
        out += textIndent;
        out += XMLEncode(Text);
        out += breakText;
    }
    for (const auto& child : subTags_) {
        child->AppendTagText(out, level + 1);
    }
    // When there is no inline text, the closing tag starts its own line at the tag's indent.
    out += textIndent;
    out += "</" + Name + ">" + kCrLf;
}

}  // namespace gw
