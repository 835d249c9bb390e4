/*
 * Loads fonts from text into the engine's object list and finds them by name. The constructor
 * registers TKelFont with the global class registry so LoadFontText can construct one by class
 * name. Each child tag of the first parsed tag is then applied as a property: the tag name is the
 * property and its text is the value. Lookup and picture listing walk the same object list.
 */
#include "ui/kel_font_engine.h"

#include <iterator>

#include "core/kel_class_reg.h"
#include "core/kel_exception.h"
#include "core/kel_parser.h"

namespace gw {

TKelFontEngine::TKelFontEngine() : batch_(kGlyphBatchSize) { TKelClassReg::Global().Register(TKelFont::StaticClass()); }

TKelFont& TKelFontEngine::LoadFont(std::istream& stream) {
    // The whole stream is read into one string before parsing.
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return LoadFontText(text);
}

TKelFont& TKelFontEngine::LoadFontText(std::string_view text) {
    TKelParser parser;
    parser.LoadFromText(text);
    const TKelXMLTag* root = parser.GetTag(0);
    if (root == nullptr) {
        throw KelException("[TKelFontEngine.LoadFont] Font file does not has tags!");
    }
    std::unique_ptr<TKelObject> object = TKelClassReg::Global().Construct("TKelFont");
    // The reference is taken before the unique_ptr is moved into AddObject, since the pointer is
    // empty after the move.
    auto& font = dynamic_cast<TKelFont&>(*object);
    font.Engine = this;
    AddObject(std::move(object));
    for (int i = 0; i < root->TagCount(); ++i) {
        const TKelXMLTag& property = *root->GetTag(i);
        SetObjectProp(font, property.Name, property.Text);
    }
    return font;
}

IKelFont* TKelFontEngine::FindFont(const std::string& name) { return Font(name); }

TKelFont* TKelFontEngine::Font(const std::string& name) const {
    // An empty name gives null without any lookup. A name that belongs to some other kind of
    // object also gives null.
    return name.empty() ? nullptr : dynamic_cast<TKelFont*>(FindObject(name));
}

std::string TKelFontEngine::GetPictureNames() const {
    std::string names;
    for (int i = 0; i < Count(); ++i) {
        const auto* font = dynamic_cast<const TKelFont*>(Object(i));
        if (font != nullptr && !font->Picture().empty()) {
            // Names are joined with CRLF and no trailing separator, and fonts without a picture
            // are skipped. Fonts with pictures "a" and "b" give "a\r\nb".
            names += names.empty() ? font->Picture() : "\r\n" + font->Picture();
        }
    }
    return names;
}

}  // namespace gw
