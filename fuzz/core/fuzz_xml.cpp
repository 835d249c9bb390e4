// Reads arbitrary bytes as an XML document, writes it back and reads that again, and runs the
// queries with the input as query text: nothing may crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_error.h"
#include "core/xml_parser.h"
#include "core/text_helpers.h"
#include "core/xml_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    gw::XmlParser doc;
    doc.LoadFromText(text);
    gw::XmlParser again;
    again.LoadFromText(doc.SaveToText());
    if (doc.TagCount() > 0) {
        doc.FindTag(text);
        doc.GetTag(0)->FindAttribute(text);
    }
    gw::XmlTag tag;
    try {
        tag.ParseTagString(text);
    } catch (const gw::GameError&) {
    }
    gw::StrToFloatZero(text);
    gw::GetAttrValue(text, "name");
    gw::GetWord(text, 3);
    gw::ExtractBetween(text, "\"", "\"", size % 7 + 1);
    return 0;
}
