#pragma once

#include <string>

#include "core/kel_parser.h"

namespace gw {

class TKelInterfaceEngine;
class TKelObject;

// Builds the engine's objects from the interface document its parser holds, and applies the
// properties of interface and language documents. A malformed document never throws: the
// creation of objects stops at the first bad element and the objects before it stay.
class TKelInterfaceLoader {
public:
    explicit TKelInterfaceLoader(TKelInterfaceEngine& engine);

    // Everything after reading: version info, screen size, objects, parents, controls,
    // properties, tab lists, redraw state.
    void Load();
    // Applies the "p" elements of every "o" to the object named by its "Name"; with recording,
    // the value from before the first change is kept in the engine's changed-property list.
    void ApplyProperties(bool record);

private:
    void CreateObjects();
    void CreateOne(TKelXMLTag& object);
    void ApplyDefaultLine(const std::string& line);
    void ApplyObject(const TKelXMLTag& object, bool record);
    void Record(const TKelObject& object, const std::string& prop);

    TKelInterfaceEngine& engine_;
    TKelParser& document_;
};

}  // namespace gw
