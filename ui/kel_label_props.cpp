/*
 * Builds the label's class info: its name, parent class, factory, three plain picture fields and
 * the text properties. Entries that have a setter route every write through it, so a loaded or
 * scripted value rewraps or re-places the lines like a direct call. FieldOrd and FieldProp entries
 * name only the field.
 */
#include "ui/kel_label.h"

namespace gw {

namespace {

using L = TKelLabel;
constexpr TKelPropKind kInt = TKelPropKind::Integer;

void AddTextProps(std::vector<TKelPropInfo>& props) {
    props.push_back(MemberText<L>("FontName", &L::FontName, &L::SetFontName));
    // The label stores the caption as wide text. This entry reads and writes it through the UTF-8
    // accessors and tags it as WideText.
    props.push_back(TextProp<L>(
        "Caption", [](const L& l) { return l.Caption(); }, [](L& l, const std::string& v) { l.SetCaption(v); },
        TKelPropKind::WideText));
    props.push_back(MemberOrd<L, uint8_t>("Alpha", TKelPropKind::Byte, &L::Alpha, &L::SetAlpha));
    props.push_back(MemberOrd<L, int>("Color", kInt, &L::Color, &L::SetColor));
    props.push_back(MemberOrd<L, int>("MouseOverColor", kInt, &L::MouseOverColor, &L::SetMouseOverColor));
    props.push_back(MemberOrd<L, TKelTextAlignment>("Alignment", TKelPropKind::Enumeration, &L::Alignment,
                                                    &L::SetAlignment, {"taLeft", "taCenter", "taRight", "taJustify"}));
    props.push_back(MemberOrd<L, TKelTextLayout>("Layout", TKelPropKind::Enumeration, &L::Layout, &L::SetLayout,
                                                 {"tlTop", "tlCenter", "tlBottom"}));
    props.push_back(MemberOrd<L, int>("TextShiftLeft", kInt, &L::TextShiftLeft, &L::SetTextShiftLeft));
    props.push_back(MemberOrd<L, int>("TextShiftTop", kInt, &L::TextShiftTop, &L::SetTextShiftTop));
    props.push_back(MemberOrd<L, int>("LineSpace", kInt, &L::LineSpace, &L::SetLineSpace));
    // These two have no setter, so writing them does not re-place any lines.
    props.push_back(FieldOrd<L, int>("TextDownShiftLeft", kInt, &L::TextDownShiftLeft));
    props.push_back(FieldOrd<L, int>("TextDownShiftTop", kInt, &L::TextDownShiftTop));
    props.push_back(MemberOrd<L, bool>("Floating", TKelPropKind::Boolean, &L::Floating, &L::SetFloating));
    props.push_back(MemberOrd<L, int>("CharShiftAngle", kInt, &L::CharShiftAngle, &L::SetCharShiftAngle));
}

}  // namespace

const TKelClassInfo& TKelLabel::StaticClass() {
    // Built once, on the first call, by initializing a function-local static from a lambda. Every
    // later call returns the same object.
    static const TKelClassInfo info = [] {
        TKelClassInfo c;
        c.Name = "TKelLabel";
        c.Parent = &TKelInterfaceObject::StaticClass();
        // The factory returns a default-constructed label owned by the caller.
        c.Create = [] { return std::make_unique<TKelLabel>(); };
        c.Props.push_back(FieldProp<L>("MouseOverPicture", &L::MouseOverPicture));
        c.Props.push_back(FieldProp<L>("MouseDownPicture", &L::MouseDownPicture));
        c.Props.push_back(FieldProp<L>("MouseDownBumpMapPicture", &L::MouseDownBumpMapPicture));
        AddTextProps(c.Props);
        return c;
    }();
    return info;
}

}  // namespace gw
