#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/missing_assets.h"
#include "core/published_methods.h"
#include "core/random_source.h"
#include "game/game.h"
#include "gfx/graphic_host.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/open_external.h"
#include "platform/settings.h"
#include "platform/system_info.h"
#include "platform/window.h"
#include "shell/frame_stats.h"
#include "shell/game_options.h"
#include "shell/game_paths.h"
#include "shell/game_host_impl.h"
#include "shell/game_report.h"
#include "shell/languages.h"
#include "shell/sound/game_sound.h"
#include "fx/effect_files.h"
#include "fx/screen_effects.h"
#include "ui/font_engine.h"
#include "ui/interface_engine.h"
#include "ui/surf_graphic.h"

namespace gw {

class FileFolder;
struct LogoAddress;
struct LogoLabel;

// What the game window gets from the program: the platform's services, the folders, the
// random source and the plain command-line arguments. All of them outlive the engine.
struct EngineServices {
    platform::Window& window;
    platform::Display& display;
    const platform::Clock& clock;
    const platform::SystemInfo& systemInfo;
    platform::Clipboard& clipboard;
    platform::OpenExternal& openExternal;
    platform::Settings& settings;
    RandomSource& random;
    GamePaths paths;
    std::vector<std::string> arguments;
    // The sound output; none means a silent stand-in the engine makes itself.
    platform::Audio* audio = nullptr;
    // The desktop's messages locale ("de_DE.UTF-8"); picks the language on the first start.
    std::string desktopLocale{};
};

// The game window: owns everything the game runs on for the whole run and wires the modules
// together. Start-up runs in two stages (FormCreate, then RunGame at the first activation),
// AppIdle is the main loop, FormDestroy the shutdown. Each step is a member function of its
// own, so the module that owns a step fills that function.
class GameWindow {
public:
    static constexpr const char* kProgramBaseName = "GullWake";
    static constexpr const char* kTitle = "Gull Wake";
    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 600;
    static constexpr const char* kLoadingWindow = "WGameLoading";
    static constexpr const char* kLoadingBar = "WGameLoading_PBGameLoading";
    static constexpr const char* kLevelLoadingBar = "WLoadLevel_PBLoadLevel";

    explicit GameWindow(EngineServices services);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // --- life cycle (game_window_create.cpp, game_window_run.cpp) ---
    void FormCreate();
    void FormActivate();
    void RunGame();
    void FormDestroy();

    // --- main loop (game_window_loop.cpp); `now` is the frame's tick count ---
    void AppIdle(uint32_t now);
    void TickTimer(uint32_t now);

    // --- window events and activation (game_window_events.cpp) ---
    void HandleEvent(const platform::Event& event);
    // Delivers the messages the window posted to itself (the restore after activation).
    void DeliverPostedMessages();
    void AppActivate();
    void AppDeactivate();
    // Shows an error in a dialog (the application's exception handler).
    void AppException(const std::string& message);

    // --- display and options (game_window.cpp) ---
    void ChangewindowMode();
    // Opens the display again in the current mode and depth of the options.
    void ReopenDisplay();
    void ApplyWindowStyle();
    void LoadOptions();
    void SaveOptions();
    // The game window's Menu button: pauses the level under the game menu.
    void WGame_BMenu_MouseUp();
    // The game menu closed: the level goes on where it stopped.
    void ResumeFromMenu();
    // Marks the whole screen in both redraw lists.
    void MarkWholeScreenDirty();

    // --- what the main program and the tests ask ---
    bool CloseRequested() const { return closeRequested_; }
    // An error ended the run or was shown to the user.
    bool Failed() const { return failed_; }
    bool IdleInstalled() const { return idleInstalled_; }
    bool Loading() const { return loading_; }
    int64_t GameStartTick() const { return gameStartTick_; }
    const GameOptions& Options() const { return options_; }
    const FrameStats& Stats() const { return stats_; }
    SurfaceEngine* Surfaces() const { return surfaces_.get(); }
    // The game and its state; none before the run stage made the surfaces.
    Game* TheGame() const { return game_.get(); }
    GameReport Report() const;
    // The level in play is won: its completion or the scene's end is on screen.
    bool LevelWon() const;
    // Sets the position of a loading bar and presents its window at once (loading runs
    // inside one frame of the main loop).
    void ShowLoadProgress(const std::string& bar, const std::string& position);
    // Opens a window of the interface (a window it does not have is noted as missing).
    void ShowModal(const std::string& window);
    // Notes a picture, sound, effect or window the game asked for and did not find.
    MissingAssets& Missing() { return missing_; }
    const EngineServices& Services() const { return services_; }
    // The game's sound layer (shell/sound_wiring.cpp); the gameplay host and the interface
    // scripts forward their sound requests to it.
    GameSound& SoundLayer();
    // The interface engine (shell/interface_wiring.cpp), made on first use with this window as
    // its drawing host and handler object.
    InterfaceEngine& Interface();
    // The font engine (shell/font_wiring.cpp), made on first use and handed to the interface.
    FontEngine& Fonts();
    // Composes the open windows into the back buffer and notes the areas they changed in the
    // redraw list.
    void DrawInterface();
    // The open archive (none before the installation or while it is reopened).
    FileFolder* Archive() const { return archive_.get(); }
    RedrawList& Redraw() { return redraw_; }
    // The tick of the frame being run.
    uint32_t FrameTick() const { return frameTick_; }
    // The live screen effects (effects_wiring.cpp); none before the run stage.
    ScreenEffects* Effects() const { return effects_.get(); }

    // Whether the interface's scripts can call the handler `name`.
    bool PublishesHandler(const std::string& name) const { return handlers_.Has(name); }

    // A left click at the centre of the named control (input scripts). False, and nothing
    // done, when the control is not visible in an open window.
    bool ClickControl(const std::string& name);

    // The languages (shell/language_wiring.cpp); none before the interface is loaded.
    LanguageSwitch* Languages() const { return languages_.get(); }

    // Starts a level directly (the developer option --start-level), optionally with the
    // autoplay player. False when the level cannot be started.
    bool StartLevelDirect(int scene, int level, bool autoplay);

private:
    // FormCreate steps.
    void StartLog();
    void LogSystemInformation();
    void InitSound();
    void InstallAndOpenArchive();
    void LoadSounds();
    void CreateInterfaceEngines();
    void LoadFonts();
    void LoadInterface();
    void CloseAllWindows();

    // RunGame steps.
    bool InitDisplay(int bitsPerPixel);
    bool InitDisplayWithFallback();
    void InstallAppHandlers();
    void InitSurfaceEngine();
    void StartTitleMusic();
    void LoadPictures();
    std::vector<std::string> PictureNamesOf(const std::string& window);
    void OpenTitleWindow();
    void CheckFreeSpace();
    void PrepareLevelLoadingWindow();
    void CreateGame();
    int DeveloperScene() const;
    void CreateScreenEffects();
    void ReopenArchive();
    void ResetInterfaceInput();

    // Per-frame work (game_window_loop.cpp).
    void AdvanceScreenEffects(uint32_t now);
    void ChooseCursor();
    void AdvanceMusicTimer(uint32_t now);
    void AdvanceInterfaceTimers(uint32_t now);
    void DrawFrame();
    void PresentFrame();
    void TakeFrameSample(uint32_t now);
    void DrawAndPresentFrame();
    void PlayAutoplayMoves(uint32_t now);

    // Events and activation (game_window_events.cpp).
    void RestoreAfterActivation();
    void PauseSoundOutput();
    void ResumeSoundOutput();
    void SetInterfaceProperty(const std::string& object, const std::string& property, const std::string& value);
    void MouseEvent(const platform::Event& event);
    std::vector<std::string> OpenWindowNames() const;
    std::string TopWindowName() const;
    bool HasWindow(const std::string& name);

    // Interface (interface_wiring.cpp): the mouse or key event to the window on top.
    void PassToInterface(const platform::Event& event);
    // The handler methods the interface scripts call by name (shell/screen_flow_wiring.cpp).
    void PublishHandlers();
    // The players' and high-score windows (shell/players_wiring.cpp).
    void PublishPlayerHandlers();
    void StartPlayers();
    bool PlayerEnter();
    void ChooseGameMode(int mode);
    void PlayLevel();
    // A key: Enter, Escape and the developer keys first, then the window on top.
    void KeyDown(const platform::Event& event);
    bool DebugKey(const platform::Event& event);
    // Appends the pictures in memory to "CurrentSurfaces.log" (surface_list_log.cpp).
    void WriteSurfaceList();
    // Points the interface's drawing at the current surface engine (made and remade with the
    // display).
    void SyncInterfaceGraphic();

    // The studio link and the extra logos (logo_wiring.cpp).
    void PublishLinkHandlers();
    std::string StudioLink() const;
    void ShowStudioLink();
    void OpenLink(const std::string& url);
    void LoadExtraLogos();
    std::string LogoUrl(const LogoAddress& address) const;
    std::string LoadLogoPicture(const std::string& name);
    void AddLogoLabel(int slot, const LogoLabel& logo, bool linked);

    // Languages (language_wiring.cpp): the stored or the desktop's language, applied.
    void StartLanguages();
    void PublishLanguageHandlers();
    void WLanguage_BOk_MouseUp();
    // The in-level score and level labels, written again after a language change.
    void RefreshGameLabels();

    // The options window (options_wiring.cpp).
    void PublishOptionsHandlers();
    void WOptions_BOk_MouseUp();
    void WOptions_BCancel_MouseUp();
    void WOptions_SMusicVolume_Change();
    void WOptions_SSoundVolume_Change();
    int SliderPosition(const std::string& slider);

    // Sound (sound_wiring.cpp): stops and frees every sound and stops the output.
    void FreeSounds();

    // Display switches (game_window.cpp).
    void PauseGameTime();
    void ReleaseDisplayAndSurfaces();
    void ReloadPicturesAfterModeChange();
    void UpdateOptionsWindowForDisplay();
    void Terminate();
    void FreeEverything();

    uint32_t Now() const { return services_.clock.Now(); }
    std::string OptionsPath() const { return services_.paths.UserFile("options.cfg"); }

    EngineServices services_;
    bool closeRequested_ = false;
    bool stopRequested_ = false;
    bool failed_ = false;
    bool idleInstalled_ = true;
    bool exceptionHandlerInstalled_ = false;
    bool appHandlersInstalled_ = false;
    bool restorePosted_ = false;
    bool active_ = true;
    bool activated_ = false;
    bool loading_ = false;
    // The level screen draws the cursor effect in place of the system's cursor; elsewhere, and
    // until the effect exists, the system's cursor stays visible so the window is never
    // without one.
    bool ownCursor_ = false;
    uint32_t frameTick_ = 0;
    int64_t gameStartTick_ = -1;  // -1 until the game's run stage sets it
    int mouseX_ = 0;
    int mouseY_ = 0;
    GameOptions options_;
    FrameStats stats_;
    std::unique_ptr<FileFolder> archive_;
    // Made when the display exists, since its surfaces take the screen's pixel format.
    std::unique_ptr<SurfaceEngine> surfaces_;
    RedrawList redraw_;
    // Everything asked for by name and not found (outlives the modules that report to it).
    MissingAssets missing_;
    // Declared in this order so the sound layer goes before the stand-in output it uses.
    std::unique_ptr<platform::Audio> silentAudio_;
    std::unique_ptr<GameSound> sound_;
    // Interface: the handlers scripts call, the drawing host over the surface engine it was
    // made for, and the engine itself (destroyed first).
    PublishedMethods handlers_;
    std::unique_ptr<SurfaceUiGraphic> interfaceGraphic_;
    std::unique_ptr<GraphicHost> graphicHost_;
    const SurfaceEngine* graphicSurfaces_ = nullptr;
    std::vector<Rect> interfaceRects_;              // reused every frame
    std::vector<platform::Event> autoplayEvents_;  // reused every frame
    std::unique_ptr<FontEngine> fontEngine_;
    std::unique_ptr<InterfaceEngine> interface_;
    // The web address of each extra logo's slot ("" when it has none).
    std::vector<std::string> logoUrls_;
    // The screen effects, with their own random source so that they never change the game's.
    RandomSource effectsRandom_{1};
    std::unique_ptr<EffectFiles> effectFiles_;
    std::unique_ptr<ScreenEffects> effects_;
    // Works on the interface engine, so it goes first.
    std::unique_ptr<LanguageSwitch> languages_;
    // The gameplay's services and the game itself (made in RunGame, destroyed first).
    std::unique_ptr<GridAccess> playerGrids_;
    std::unique_ptr<GameHostImpl> host_;
    std::unique_ptr<Game> game_;
};

}  // namespace gw
