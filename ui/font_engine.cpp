/*
 * Creates fonts from XML font files and looks them up by name for the text controls. Loading
 * constructs a TKelFont through the class registry, where the constructor registers the class, and
 * sets each property from the children of the first element.
 */
#include "ui/font_engine.h"

#include <iterator>

#include "core/class_registry.h"
#include "core/game_error.h"
#include "core/xml_parser.h"

namespace gw {

FontEngine::FontEngine() : batch_(kGlyphBatchSize) { ClassRegistry::Global().Register(Font::StaticClass()); }

Font& FontEngine::LoadFont(std::istream& stream) {
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return LoadFontText(text);
}

Font& FontEngine::LoadFontText(std::string_view text) {
    XmlParser parser;
    parser.LoadFromText(text);
    const XmlTag* root = parser.GetTag(0);
    if (root == nullptr) {
        throw GameError("[TKelFontEngine.LoadFont] Font file does not has tags!");
    }
    std::unique_ptr<NamedObject> object = ClassRegistry::Global().Construct("TKelFont");
    // The reference stays valid after the move because the engine takes over the same object.
    auto& font = dynamic_cast<Font&>(*object);
    font.Engine = this;
    // The font is added before its properties are set, so a failing property leaves a partly set
    // font in the engine.
    AddObject(std::move(object));
    for (int i = 0; i < root->TagCount(); ++i) {
        const XmlTag& property = *root->GetTag(i);
        SetObjectProp(font, property.Name, property.Text);
    }
    return font;
}

UiFont* FontEngine::FindFont(const std::string& name) { return ResolveFont(name); }

Font* FontEngine::ResolveFont(const std::string& name) const {
    // An empty name, or an object of another class under the name, gives nullptr.
    return name.empty() ? nullptr : dynamic_cast<Font*>(FindObject(name));
}

std::string FontEngine::GetPictureNames() const {
    std::string names;
    for (int i = 0; i < Count(); ++i) {
        const auto* font = dynamic_cast<const Font*>(Object(i));
        if (font != nullptr && !font->Picture().empty()) {
            // Example: pictures "a" and "b" give "a\r\nb", with no trailing separator.
            names += names.empty() ? font->Picture() : "\r\n" + font->Picture();
        }
    }
    return names;
}

}  // namespace gw
