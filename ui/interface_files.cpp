/*
 * Loads interface documents into the engine and undoes overlays. Each load first fills the
 * engine's parser, then a fresh InterfaceLoader reads from it. A full load builds the objects and
 * applies their properties. An overlay only applies properties, and records each changed
 * property's earlier value in modProps_, which RestoreProperties writes back.
 */
#include "core/game_error.h"
#include "ui/interface_engine.h"
#include "ui/interface_loader.h"

namespace gw {

void InterfaceEngine::LoadFromStream(std::istream& stream) {
    parser_->LoadFromStream(stream);
    // The loader reads whatever the parser now holds, so parsing must come first.
    InterfaceLoader(*this).Load();
}

void InterfaceEngine::LoadFromText(std::string_view text) {
    parser_->LoadFromText(text);
    InterfaceLoader(*this).Load();
}

void InterfaceEngine::LoadOverlay(const std::string& fileName) {
    parser_->LoadFromFile(fileName);
    // Passing true records the value a property had before its first overlay change, so
    // RestoreProperties can bring it back.
    InterfaceLoader(*this).ApplyProperties(true);
}

void InterfaceEngine::LoadOverlayText(std::string_view text) {
    parser_->LoadFromText(text);
    InterfaceLoader(*this).ApplyProperties(true);
}

void InterfaceEngine::RestoreProperties() {
    for (int i = 0; i < Count(); ++i) {
        NamedObject& object = *Object(i);
        for (int k = 0; k < modProps_->TagCount(); ++k) {
            const XmlTag& record = *modProps_->GetTag(k);
            const XmlAttribute* name = record.AttributeByName("Object");
            const XmlAttribute* prop = record.AttributeByName("Prop");
            if (name == nullptr || prop == nullptr || name->Value != object.Name()) {
                continue;
            }
            try {
                SetObjectProp(object, prop->Value, record.Text);
            } catch (const GameError&) {
                // The recorded text was read from the property, so this only fails for a
                // property whose meaning changed since; the others are still restored.
            }
        }
    }
}

std::string InterfaceEngine::GetInfo() const {
    return "KelInterfaceInfo:\r\n\t\t" + InfoText +
           "\r\n\t\tKelInterfaceEngine: V3.07 (27.09.05)\r\n\t\tKelInterfaceClasses: V3.12 (27.09.05)";
}

}  // namespace gw
