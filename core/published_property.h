#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_error.h"

namespace gw {

class NamedObject;

// The run-time kinds a published property can have. Integer covers colours; Byte is 0..255;
// WideText is held as 16-bit characters but read and written as UTF-8 text.
enum class PropKind { String, Integer, Byte, Boolean, Enumeration, WideText };

// The property system's conversion error: an unknown property name, a text that does not
// convert, an identifier outside the enumeration.
class PropertyError : public GameError {
public:
    using GameError::GameError;
};

// One published property: its name, kind, the identifiers of an enumeration, and accessors.
// Text kinds use GetText/SetText; the ordinal kinds (integer, byte, Boolean, enumeration) use
// GetOrd/SetOrd with the enumeration's ordinal or 0/1 for a Boolean.
struct PropInfo {
    std::string Name;
    PropKind Kind = PropKind::String;
    std::vector<std::string> Idents;
    std::function<std::string(const NamedObject&)> GetText;
    std::function<void(NamedObject&, const std::string&)> SetText;
    std::function<int64_t(const NamedObject&)> GetOrd;
    std::function<void(NamedObject&, int64_t)> SetOrd;

    // Writes the property of `object` from its text form; throws PropertyError when the
    // text does not convert.
    void WriteText(NamedObject& object, const std::string& value) const;
    // The property's value as text: enumerations by identifier, Booleans "True"/"False".
    std::string ReadText(const NamedObject& object) const;
};

// Conversions shared by the property system (exposed for the loaders and their tests).
int64_t PropTextToInt(std::string_view text, int64_t low, int64_t high);
bool PropTextToBool(std::string_view text);
int64_t PropTextToEnum(std::string_view text, const std::vector<std::string>& idents);
bool SameTextNoCase(std::string_view a, std::string_view b);

// Builders for the property tables of the classes. `C` is the publishing class; the accessors
// receive the object already cast to it (the tables are only consulted for objects of C or a
// descendant).
template <class C, class Get, class Set>
PropInfo TextProp(std::string name, Get get, Set set, PropKind kind = PropKind::String) {
    PropInfo p;
    p.Name = std::move(name);
    p.Kind = kind;
    p.GetText = [get](const NamedObject& o) { return std::string(get(static_cast<const C&>(o))); };
    p.SetText = [set](NamedObject& o, const std::string& v) { set(static_cast<C&>(o), v); };
    return p;
}

template <class C, class Get, class Set>
PropInfo OrdProp(std::string name, PropKind kind, Get get, Set set,
                     std::vector<std::string> idents = {}) {
    PropInfo p;
    p.Name = std::move(name);
    p.Kind = kind;
    p.Idents = std::move(idents);
    p.GetOrd = [get](const NamedObject& o) { return static_cast<int64_t>(get(static_cast<const C&>(o))); };
    p.SetOrd = [set](NamedObject& o, int64_t v) { set(static_cast<C&>(o), v); };
    return p;
}

// A string property written straight into a field (no setter effects).
template <class C>
PropInfo FieldProp(std::string name, std::string C::*field) {
    return TextProp<C>(
        std::move(name), [field](const C& c) { return c.*field; },
        [field](C& c, const std::string& v) { c.*field = v; });
}

// An ordinal property read by a member function and written through a setter member function.
template <class C, class T>
PropInfo MemberOrd(std::string name, PropKind kind, T (C::*get)() const, void (C::*set)(T),
                       std::vector<std::string> idents = {}) {
    return OrdProp<C>(
        std::move(name), kind, [get](const C& c) { return (c.*get)(); },
        [set](C& c, int64_t v) { (c.*set)(static_cast<T>(v)); }, std::move(idents));
}

// An ordinal property written straight into a field.
template <class C, class T>
PropInfo FieldOrd(std::string name, PropKind kind, T C::*field, std::vector<std::string> idents = {}) {
    return OrdProp<C>(
        std::move(name), kind, [field](const C& c) { return c.*field; },
        [field](C& c, int64_t v) { c.*field = static_cast<T>(v); }, std::move(idents));
}

// A string property read by a member function and written through a setter member function.
template <class C>
PropInfo MemberText(std::string name, const std::string& (C::*get)() const,
                        void (C::*set)(const std::string&)) {
    return TextProp<C>(
        std::move(name), [get](const C& c) { return (c.*get)(); },
        [set](C& c, const std::string& v) { (c.*set)(v); });
}

}  // namespace gw
