#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/kel_engine.h"
#include "core/kel_parser.h"
#include "core/kel_published_methods.h"
#include "platform/clipboard.h"
#include "ui/kel_font_source.h"
#include "ui/kel_graphic.h"
#include "ui/kel_input.h"
#include "ui/kel_interface_object.h"

namespace gw {

// Owns every window and control: loads them from interface files, keeps the stack of open
// windows, sends input to the window on top, runs the event scripts the controls queue, draws
// the open windows through the host and reports which screen areas changed.
class TKelInterfaceEngine : public TKelEngine {
public:
    static constexpr int kDefaultScreenWidth = 800;
    static constexpr int kDefaultScreenHeight = 600;
    static constexpr const char* kReadingState = "osReadingState";

    TKelInterfaceEngine();
    ~TKelInterfaceEngine() override;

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
    TKelInterfaceObject* TopModal() const;
    const std::vector<TKelInterfaceObject*>& ModalStack() const { return modalStack_; }

    // Input: passed to the window on top, then the queued scripts run.
    void KeyDown(TKelObject* sender, uint16_t& key, TKelShiftState shift);
    void KeyPress(TKelObject* sender, char16_t& key);
    void MouseDown(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y);
    void MouseMove(TKelObject* sender, TKelShiftState shift, int x, int y);
    void MouseUp(TKelObject* sender, TKelMouseButton button, TKelShiftState shift, int x, int y);
    void MouseWheel(TKelObject* sender, TKelShiftState shift, int wheelDelta, TKelPoint mousePos, bool& handled);

    // Scripts.
    void AddScript(const std::string& senderName, const std::string& script);
    void ExecuteScripts();
    void ClearScripts();
    // The queued scripts (children "Script" with a "Sender" attribute, one child per command).
    const TKelXMLTag& Scripts() const { return *scripts_; }
    // The script a control queues for an event: a PlaySound command for a non-empty sound,
    // then the event's own script.
    static std::string EventScript(const std::string& sound, const std::string& script);

    // Frame work.
    void Draw();
    void GetDirtyRects(std::vector<TKelRect>& rects) const;
    // Advances the animated controls of the window on top; `now` in milliseconds.
    void Tick(uint32_t now);
    void UpdateScreenSize();
    std::string GetAllPictureNames() const;

    // Changed-property records of language files ("ModProp" children).
    const TKelXMLTag& ModProps() const { return *modProps_; }
    TKelParser& Parser() { return *parser_; }

    int ScreenWidth = kDefaultScreenWidth;
    int ScreenHeight = kDefaultScreenHeight;
    bool BumpDirty = false;
    TKelRect ScreenDirtyRect;
    std::string State;
    // The object whose event queued the latest script; nullptr if none.
    TKelObject* Sender = nullptr;
    // Host references, set by the game right after creating the engine; not owned.
    const TKelPublishedMethods* Host = nullptr;
    IKelGraphic* Graphic = nullptr;
    IKelFontSource* FontEngine = nullptr;
    // The desktop clipboard the edit control copies and pastes through; not owned.
    platform::Clipboard* Clipboard = nullptr;
    std::string InfoText = "KelInterface XML file: -";

protected:
    void ObjectRemoving(TKelObject& object) override;

private:
    friend class TKelInterfaceLoader;

    void HideWindow(TKelInterfaceObject& window);
    void RunCommand(const TKelXMLTag& command);
    void RefreshForms();
    void CollectAllControls();
    void DeleteSubtree(TKelObject& window);

    std::unique_ptr<TKelXMLTag> scripts_;
    std::unique_ptr<TKelXMLTag> modProps_;
    std::vector<TKelInterfaceObject*> modalStack_;
    std::unique_ptr<TKelParser> parser_;
};

}  // namespace gw
