/*
 * Provides the loading entry points of the interface engine. Each one reads a document into the
 * engine's parser and hands it to a fresh loader. Interface files get a full Load, and language
 * files get a property pass with recording. RestoreProperties writes the recorded values back onto
 * their objects.
 */
#include "core/kel_exception.h"
#include "ui/kel_interface_engine.h"
#include "ui/kel_interface_loader.h"

namespace gw {

// The loader reads the document from the parser, which holds only the latest one read, so reading
// must come before loading.
void TKelInterfaceEngine::LoadFromStream(std::istream& stream) {
    parser_->LoadFromStream(stream);
    TKelInterfaceLoader(*this).Load();
}

void TKelInterfaceEngine::LoadFromText(std::string_view text) {
    parser_->LoadFromText(text);
    TKelInterfaceLoader(*this).Load();
}

void TKelInterfaceEngine::LoadOverlay(const std::string& fileName) {
    parser_->LoadFromFile(fileName);
    TKelInterfaceLoader(*this).ApplyProperties(true);
}

void TKelInterfaceEngine::LoadOverlayText(std::string_view text) {
    parser_->LoadFromText(text);
    TKelInterfaceLoader(*this).ApplyProperties(true);
}

void TKelInterfaceEngine::RestoreProperties() {
    for (int i = 0; i < Count(); ++i) {
        TKelObject& object = *Object(i);
        // For each object, every record is scanned and matched by object name. Records missing
        // either attribute are skipped, and matching records are applied in list order.
        for (int k = 0; k < modProps_->TagCount(); ++k) {
            const TKelXMLTag& record = *modProps_->GetTag(k);
            const TKelParserAttribute* name = record.AttributeByName("Object");
            const TKelParserAttribute* prop = record.AttributeByName("Prop");
            if (name == nullptr || prop == nullptr || name->Value != object.Name()) {
                continue;
            }
            try {
                SetObjectProp(object, prop->Value, record.Text);
            } catch (const KelException&) {
                // The recorded text was read from the property, so this only fails for a
                // property whose meaning changed since; the others are still restored.
            }
        }
    }
}

std::string TKelInterfaceEngine::GetInfo() const {
    return "KelInterfaceInfo:\r\n\t\t" + InfoText +
           "\r\n\t\tKelInterfaceEngine: V3.07 (27.09.05)\r\n\t\tKelInterfaceClasses: V3.12 (27.09.05)";
}

}  // namespace gw
