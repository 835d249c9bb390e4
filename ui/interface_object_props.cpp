/*
 * Registers the reflected properties of InterfaceObject under the class name
 * "TKelInterfaceObject", with NamedObject's class info as its parent. StaticClass builds the info
 * once, on first call, by filling one property list in a fixed order: Style, then the position,
 * picture and alignment properties, then the event script and sound fields. Properties given a
 * getter and setter go through those members, so a write runs the setter. The rest read and write
 * the field through a member pointer. Enumeration properties carry the identifier texts that stand
 * for their values.
 */
#include "ui/interface_object.h"

namespace gw {

namespace {

using IO = InterfaceObject;
constexpr PropKind kInt = PropKind::Integer;
constexpr PropKind kEnum = PropKind::Enumeration;

void AddEventProps(std::vector<PropInfo>& props) {
    // All fifteen entries are plain string fields written through member pointers with no setter.
    // Each text is the property name and matches its field name.
    const std::pair<const char*, std::string IO::*> events[] = {
        {"OnDblClick", &IO::OnDblClick},         {"OnKeyDown", &IO::OnKeyDown},
        {"OnKeyPress", &IO::OnKeyPress},         {"OnKeyUp", &IO::OnKeyUp},
        {"OnMouseDown", &IO::OnMouseDown},       {"OnMouseMove", &IO::OnMouseMove},
        {"OnMouseUp", &IO::OnMouseUp},           {"OnMouseWheel", &IO::OnMouseWheel},
        {"SoundKeyDown", &IO::SoundKeyDown},     {"SoundKeyPress", &IO::SoundKeyPress},
        {"SoundKeyUp", &IO::SoundKeyUp},         {"SoundMouseDown", &IO::SoundMouseDown},
        {"SoundMouseMove", &IO::SoundMouseMove}, {"SoundMouseUp", &IO::SoundMouseUp},
        {"SoundMouseWheel", &IO::SoundMouseWheel},
    };
    // The event properties are appended in this table's order, after every geometry property.
    for (const auto& [name, field] : events) {
        props.push_back(FieldProp<IO>(name, field));
    }
}

void AddGeometryProps(std::vector<PropInfo>& props) {
    props.push_back(MemberOrd<IO, int>("Left", kInt, &IO::Left, &IO::SetLeft));
    props.push_back(MemberOrd<IO, int>("Top", kInt, &IO::Top, &IO::SetTop));
    props.push_back(MemberText<IO>("BumpMapPicture", &IO::BumpMapPicture, &IO::SetBumpMapPicture));
    // BlendingMode is the one entry in this function with no setter. Assigning it changes the
    // field and nothing else.
    props.push_back(FieldOrd<IO, BlendMode>(
        "BlendingMode", kEnum, &IO::BlendingMode,
        {"bmNormal", "bmAddBlend", "bmMulBlend", "bmAvrBlend", "bmAddBump", "bmMulBump", "bmAvrBump"}));
    props.push_back(MemberOrd<IO, AutoSizeMode>("AutoSize", kEnum, &IO::AutoSize, &IO::SetAutoSize,
                                                {"asNone", "asPicture", "asCaption"}));
    props.push_back(MemberText<IO>("Picture", &IO::Picture, &IO::SetPicture));
    props.push_back(MemberOrd<IO, PictureHorizontalAlign>("PictureHAlign", kEnum, &IO::PictureHAlign,
                                                     &IO::SetPictureHAlign, {"phaLeft", "phaCenter", "phaRight"}));
    props.push_back(MemberOrd<IO, PictureVerticalAlign>("PictureVAlign", kEnum, &IO::PictureVAlign,
                                                     &IO::SetPictureVAlign, {"pvaTop", "pvaCenter", "pvaBottom"}));
    props.push_back(MemberOrd<IO, int>("PictureShiftLeft", kInt, &IO::PictureShiftLeft, &IO::SetPictureShiftLeft));
    props.push_back(MemberOrd<IO, int>("PictureShiftTop", kInt, &IO::PictureShiftTop, &IO::SetPictureShiftTop));
    // The member is a uint8_t, so this property uses the Byte kind rather than Integer.
    props.push_back(
        MemberOrd<IO, uint8_t>("PictureAlpha", PropKind::Byte, &IO::PictureAlpha, &IO::SetPictureAlpha));
    props.push_back(MemberOrd<IO, int>("Width", kInt, &IO::Width, &IO::SetWidth));
    props.push_back(MemberOrd<IO, int>("Height", kInt, &IO::Height, &IO::SetHeight));
    props.push_back(MemberOrd<IO, HorizontalAlign>("HAlign", kEnum, &IO::HAlign, &IO::SetHAlign,
                                              {"haNone", "haLeft", "haCenter", "haRight", "haJustify"}));
    props.push_back(MemberOrd<IO, VerticalAlign>("VAlign", kEnum, &IO::VAlign, &IO::SetVAlign,
                                              {"vaNone", "vaTop", "vaCenter", "vaBottom", "vaJustify"}));
    props.push_back(MemberOrd<IO, int>("ShiftLeft", kInt, &IO::ShiftLeft, &IO::SetShiftLeft));
    props.push_back(MemberOrd<IO, int>("ShiftTop", kInt, &IO::ShiftTop, &IO::SetShiftTop));
    props.push_back(MemberOrd<IO, bool>("Visible", PropKind::Boolean, &IO::Visible, &IO::SetVisible));
}

}  // namespace

const ClassInfo& InterfaceObject::StaticClass() {
    static const ClassInfo info = DescribeClass<InterfaceObject>(
        "TKelInterfaceObject", &NamedObject::StaticClass(), [](std::vector<PropInfo>& props) {
            // Push order is list order: Style first, then geometry, then events.
            props.push_back(FieldProp<IO>("Style", &IO::Style));
            AddGeometryProps(props);
            AddEventProps(props);
        }, Construction::NotByName);
    return info;
}

}  // namespace gw
