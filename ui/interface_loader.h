#pragma once

#include <string>

#include "core/xml_parser.h"

namespace gw {

class InterfaceEngine;
class NamedObject;

// Builds the engine's objects from the interface document its parser holds, and applies the
// properties of interface and language documents. A malformed document never throws: the
// creation of objects stops at the first bad element and the objects before it stay.
class InterfaceLoader {
public:
    explicit InterfaceLoader(InterfaceEngine& engine);

    // Everything after reading: version info, screen size, objects, parents, controls,
    // properties, tab lists, redraw state.
    void Load();
    // Applies the "p" elements of every "o" to the object named by its "Name"; with recording,
    // the value from before the first change is kept in the engine's changed-property list.
    void ApplyProperties(bool record);

private:
    void CreateObjects();
    void CreateOne(XmlTag& object);
    void ApplyDefaultLine(const std::string& line);
    void ApplyObject(const XmlTag& object, bool record);
    void Record(const NamedObject& object, const std::string& prop);

    InterfaceEngine& engine_;
    XmlParser& document_;
};

}  // namespace gw
