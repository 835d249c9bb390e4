#pragma once

namespace gw {

// Adds the interface classes to the program's class registry, so that interface files can
// create them by name. Safe to call more than once.
void RegisterInterfaceClasses();

}  // namespace gw
