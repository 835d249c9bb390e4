#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/object_engine.h"
#include "core/xml_parser.h"
#include "core/published_methods.h"
#include "platform/clipboard.h"
#include "ui/font_source.h"
#include "ui/ui_graphic.h"
#include "ui/input_types.h"
#include "ui/interface_object.h"

namespace gw {

// Owns every window and control: loads them from interface files, keeps the stack of open
// windows, sends input to the window on top, runs the event scripts the controls queue, draws
// the open windows through the host and reports which screen areas changed.
class InterfaceEngine : public ObjectEngine {
public:
    static constexpr int kDefaultScreenWidth = 800;
    static constexpr int kDefaultScreenHeight = 600;
    static constexpr const char* kReadingState = "osReadingState";

    InterfaceEngine();
    ~InterfaceEngine() override;

    void Clear() override;
    // Deletes a control and re-collects its window's controls, or a top-level window with its
    // whole subtree; a deleted window leaves the modal stack.
    void DeleteObject(const std::string& name) override;

    // Loading interface and language files.
    void LoadFromStream(std::istream& stream);
    void LoadFromText(std::string_view text);
    // A language file from disk, applied with recording (throws when it cannot be read).
    void LoadOverlay(const std::string& fileName);
    void LoadOverlayText(std::string_view text);
    void RestoreProperties();
    std::string GetInfo() const;

    // Windows.
    void ShowModal(const std::string& formName);
    void HideModal(const std::string& formName);
    void HideTopModal();
    void HideModalList();
    void ChangeModal(const std::string& hideForm, const std::string& showForm);
    void ChangeModalTop(const std::string& showForm);
    InterfaceObject* TopModal() const;
    // Every control forgets the pointer and its pressed buttons.
    void ResetInput();
    const std::vector<InterfaceObject*>& ModalStack() const { return modalStack_; }

    // Input: passed to the window on top, then the queued scripts run.
    void KeyDown(NamedObject* sender, uint16_t& key, ShiftState shift);
    void KeyPress(NamedObject* sender, char16_t& key);
    void MouseDown(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y);
    void MouseMove(NamedObject* sender, ShiftState shift, int x, int y);
    void MouseUp(NamedObject* sender, MouseButton button, ShiftState shift, int x, int y);
    void MouseWheel(NamedObject* sender, ShiftState shift, int wheelDelta, Point mousePos, bool& handled);

    // Scripts.
    void AddScript(const std::string& senderName, const std::string& script);
    void ExecuteScripts();
    void ClearScripts();
    // The queued scripts (children "Script" with a "Sender" attribute, one child per command).
    const XmlTag& Scripts() const { return *scripts_; }
    // The script a control queues for an event: a PlaySound command for a non-empty sound,
    // then the event's own script.
    static std::string EventScript(const std::string& sound, const std::string& script);

    // Frame work.
    void Draw();
    void GetDirtyRects(std::vector<Rect>& rects) const;
    // Advances the animated controls of the window on top; `now` in milliseconds.
    void Tick(uint32_t now);
    void UpdateScreenSize();
    std::string GetAllPictureNames() const;

    // Changed-property records of language files ("ModProp" children).
    const XmlTag& ModProps() const { return *modProps_; }
    XmlParser& Parser() { return *parser_; }

    int ScreenWidth = kDefaultScreenWidth;
    int ScreenHeight = kDefaultScreenHeight;
    bool BumpDirty = false;
    Rect ScreenDirtyRect;
    std::string State;
    // The object whose event queued the latest script; nullptr if none.
    NamedObject* Sender = nullptr;
    // Host references, set by the game right after creating the engine; not owned.
    const PublishedMethods* Host = nullptr;
    UiGraphic* Graphic = nullptr;
    FontSource* Fonts = nullptr;
    // The desktop clipboard the edit control copies and pastes through; not owned.
    platform::Clipboard* Clipboard = nullptr;
    std::string InfoText = "KelInterface XML file: -";

protected:
    void ObjectRemoving(NamedObject& object) override;

private:
    friend class InterfaceLoader;

    void HideWindow(InterfaceObject& window);
    void RunCommand(const XmlTag& command);
    void RefreshForms();
    void CollectAllControls();
    void DeleteSubtree(NamedObject& window);

    std::unique_ptr<XmlTag> scripts_;
    std::unique_ptr<XmlTag> modProps_;
    std::vector<InterfaceObject*> modalStack_;
    std::unique_ptr<XmlParser> parser_;
};

}  // namespace gw
