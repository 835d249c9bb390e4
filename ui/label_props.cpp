/*
 * Registers Label under the script name "TKelLabel", derived from InterfaceObject, with the
 * properties that can be read and written by name. StaticClass builds this description once, on
 * its first call, from the three picture-name fields plus the text properties that AddTextProps
 * appends. Most properties go through Label's getters and setters, so writing one by name runs the
 * same setter code as a direct call.
 */
#include "ui/label.h"

namespace gw {

namespace {

using L = Label;
constexpr PropKind kInt = PropKind::Integer;

void AddTextProps(std::vector<PropInfo>& props) {
    props.push_back(MemberText<L>("FontName", &L::FontName, &L::SetFontName));
    // Caption goes through lambdas because the label stores UTF-16 while the property exchanges
    // UTF-8 text through Caption and SetCaption.
    props.push_back(TextProp<L>(
        "Caption", [](const L& l) { return l.Caption(); }, [](L& l, const std::string& v) { l.SetCaption(v); },
        PropKind::WideText));
    props.push_back(MemberOrd<L, uint8_t>("Alpha", PropKind::Byte, &L::Alpha, &L::SetAlpha));
    props.push_back(MemberOrd<L, int>("Color", kInt, &L::Color, &L::SetColor));
    props.push_back(MemberOrd<L, int>("MouseOverColor", kInt, &L::MouseOverColor, &L::SetMouseOverColor));
    // The names are listed in the same order as the enum's values.
    props.push_back(MemberOrd<L, TextAlignment>("Alignment", PropKind::Enumeration, &L::Alignment,
                                                    &L::SetAlignment, {"taLeft", "taCenter", "taRight", "taJustify"}));
    props.push_back(MemberOrd<L, TextLayout>("Layout", PropKind::Enumeration, &L::Layout, &L::SetLayout,
                                                 {"tlTop", "tlCenter", "tlBottom"}));
    props.push_back(MemberOrd<L, int>("TextShiftLeft", kInt, &L::TextShiftLeft, &L::SetTextShiftLeft));
    props.push_back(MemberOrd<L, int>("TextShiftTop", kInt, &L::TextShiftTop, &L::SetTextShiftTop));
    props.push_back(MemberOrd<L, int>("LineSpace", kInt, &L::LineSpace, &L::SetLineSpace));
    // The text-down shifts are plain public fields with no setter, so a write only takes effect at
    // the next Draw.
    props.push_back(FieldOrd<L, int>("TextDownShiftLeft", kInt, &L::TextDownShiftLeft));
    props.push_back(FieldOrd<L, int>("TextDownShiftTop", kInt, &L::TextDownShiftTop));
    props.push_back(MemberOrd<L, bool>("Floating", PropKind::Boolean, &L::Floating, &L::SetFloating));
    props.push_back(MemberOrd<L, int>("CharShiftAngle", kInt, &L::CharShiftAngle, &L::SetCharShiftAngle));
}

}  // namespace

const ClassInfo& Label::StaticClass() {
    // A function-local static, so the description is built on the first call and shared by all
    // later ones.
    static const ClassInfo info = DescribeClass<Label>(
        "TKelLabel", &InterfaceObject::StaticClass(), [](std::vector<PropInfo>& props) {
            props.push_back(FieldProp<L>("MouseOverPicture", &L::MouseOverPicture));
            props.push_back(FieldProp<L>("MouseDownPicture", &L::MouseDownPicture));
            props.push_back(FieldProp<L>("MouseDownBumpMapPicture", &L::MouseDownBumpMapPicture));
            AddTextProps(props);
        });
    return info;
}

}  // namespace gw
