#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// One attribute of a tag. The value is kept exactly as it stood between the quotes: entities
// are neither decoded on reading nor encoded on writing.
struct TKelParserAttribute {
    std::string Name;
    std::string Value;

    // " name="value"", as written inside a tag.
    std::string AttributeText() const;
};

// An element of an XML tree: name, decoded text, owned children and attributes in document
// order (duplicate names allowed). Indices are ints because callers pass -1 and other
// out-of-range values freely; those simply find nothing.
class TKelXMLTag {
public:
    explicit TKelXMLTag(std::string name = {}, TKelXMLTag* parent = nullptr, std::string text = {});
    virtual ~TKelXMLTag();
    TKelXMLTag(const TKelXMLTag&) = delete;
    TKelXMLTag& operator=(const TKelXMLTag&) = delete;

    std::string Name;
    std::string Text;

    // Not owned; nullptr for a root.
    TKelXMLTag* Parent() const { return parent_; }

    int TagCount() const { return static_cast<int>(subTags_.size()); }
    int AttributeCount() const { return static_cast<int>(attributes_.size()); }

    // Appends a new child whose parent is this tag; returns it.
    TKelXMLTag* AddTag(std::string name, std::string text = {});
    TKelParserAttribute* AddAttribute(std::string name, std::string value);
    // Parses one element's inner markup (name and attributes) into a new child and returns it.
    // A malformed attribute list is logged and ends the parsing of this one tag: the child keeps
    // its name and the attributes read before the error.
    TKelXMLTag* AddTagByString(std::string_view content);
    // Fills this tag's name and attributes from inner markup; throws KelException with the
    // reader's message on a malformed attribute list (what was read before the error stays).
    void ParseTagString(std::string_view content);

    void DeleteTag(int index);
    void ClearTags();
    void ClearAttributes();

    TKelXMLTag* GetTag(int index) const;
    TKelParserAttribute* GetAttribute(int index) const;
    TKelXMLTag* LastTag() const;
    TKelXMLTag* TagByName(std::string_view name) const;
    TKelParserAttribute* AttributeByName(std::string_view name) const;

    // name"value"[index]: the first attribute matching every given part, or nullptr.
    TKelParserAttribute* FindAttribute(std::string_view query) const;
    // name"text"[index](attribute query): the first child matching every given part, or nullptr.
    TKelXMLTag* FindTag(std::string_view query) const;

    // Deep copy of name, text, attributes and children; nothing happens for nullptr or self.
    void Assign(const TKelXMLTag* source);

    // The tag and its subtree as written to a file, indented by `level` tabs, CR LF line ends.
    std::string TagText(int level) const;
    // TagText appended to `out`, so a whole document is built in one string.
    void AppendTagText(std::string& out, int level) const;

private:
    bool IsAncestorOf(const TKelXMLTag* tag) const;

    TKelXMLTag* parent_;
    std::vector<std::unique_ptr<TKelXMLTag>> subTags_;
    std::vector<std::unique_ptr<TKelParserAttribute>> attributes_;
};

}  // namespace gw
