#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// One attribute of a tag. The value is kept exactly as it stood between the quotes: entities
// are neither decoded on reading nor encoded on writing.
struct XmlAttribute {
    std::string Name;
    std::string Value;

    // " name="value"", as written inside a tag.
    std::string AttributeText() const;
};

// An element of an XML tree: name, decoded text, owned children and attributes in document
// order (duplicate names allowed). Indices are ints because callers pass -1 and other
// out-of-range values freely; those simply find nothing.
class XmlTag {
public:
    explicit XmlTag(std::string name = {}, XmlTag* parent = nullptr, std::string text = {});
    virtual ~XmlTag();
    XmlTag(const XmlTag&) = delete;
    XmlTag& operator=(const XmlTag&) = delete;

    std::string Name;
    std::string Text;

    // Not owned; nullptr for a root.
    XmlTag* Parent() const { return parent_; }

    int TagCount() const { return static_cast<int>(subTags_.size()); }
    int AttributeCount() const { return static_cast<int>(attributes_.size()); }

    // Appends a new child whose parent is this tag; returns it.
    XmlTag* AddTag(std::string name, std::string text = {});
    XmlAttribute* AddAttribute(std::string name, std::string value);
    // Parses one element's inner markup (name and attributes) into a new child and returns it.
    // A malformed attribute list is logged and ends the parsing of this one tag: the child keeps
    // its name and the attributes read before the error.
    XmlTag* AddTagByString(std::string_view content);
    // Fills this tag's name and attributes from inner markup; throws GameError with the
    // reader's message on a malformed attribute list (what was read before the error stays).
    void ParseTagString(std::string_view content);

    void DeleteTag(int index);
    void ClearTags();
    void ClearAttributes();

    XmlTag* GetTag(int index) const;
    XmlAttribute* GetAttribute(int index) const;
    XmlTag* LastTag() const;
    XmlTag* TagByName(std::string_view name) const;
    XmlAttribute* AttributeByName(std::string_view name) const;

    // name"value"[index]: the first attribute matching every given part, or nullptr.
    XmlAttribute* FindAttribute(std::string_view query) const;
    // name"text"[index](attribute query): the first child matching every given part, or nullptr.
    XmlTag* FindTag(std::string_view query) const;

    // Deep copy of name, text, attributes and children; nothing happens for nullptr or self.
    void Assign(const XmlTag* source);

    // The tag and its subtree as written to a file, indented by `level` tabs, CR LF line ends.
    std::string TagText(int level) const;
    // TagText appended to `out`, so a whole document is built in one string.
    void AppendTagText(std::string& out, int level) const;

private:
    bool IsAncestorOf(const XmlTag* tag) const;

    XmlTag* parent_;
    std::vector<std::unique_ptr<XmlTag>> subTags_;
    std::vector<std::unique_ptr<XmlAttribute>> attributes_;
};

}  // namespace gw
