#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/published_methods.h"
#include "core/random_source.h"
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
#include "shell/game_report.h"
#include "shell/game_state.h"
#include "shell/game_time_pause.h"
#include "shell/sound/game_sound.h"
#include "ui/font_engine.h"
#include "ui/interface_engine.h"
#include "ui/surf_graphic.h"

namespace gw {

class FileFolder;
class GameplayDriver;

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

    explicit GameWindow(EngineServices services);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // --- life cycle (kel_game_engine_create.cpp, kel_game_engine_run.cpp) ---
    void FormCreate();
    void FormActivate();
    void RunGame();
    void FormClose() {}
    void FormDestroy();

    // --- main loop (kel_game_engine_loop.cpp); `now` is the frame's tick count ---
    void AppIdle(uint32_t now);
    void TickTimer(uint32_t now);

    // --- window events and activation (kel_game_engine_events.cpp) ---
    void HandleEvent(const platform::Event& event);
    // Delivers the messages the engine posted to itself (the restore after activation).
    void DeliverPostedMessages();
    void AppActivate();
    void AppDeactivate();
    // Shows an error in a dialog (the application's exception handler).
    void AppException(const std::string& message);

    // --- display and options (kel_game_engine.cpp) ---
    void ChangewindowMode();
    void ApplyWindowStyle();
    void LoadOptions();
    void SaveOptions();
    void PauseGameTime(uint32_t now);
    void ResumeGameTime(uint32_t now);
    // The game window's Menu button: pauses the level and shows the game menu state.
    void WGame_BMenu_MouseUp();
    // Marks (0,0)-(800,600) in both redraw lists.
    void MarkWholeScreenDirty();

    // --- what the main program asks ---
    bool CloseRequested() const { return closeRequested_; }
    // An error ended the run or was shown to the user.
    bool Failed() const { return failed_; }
    bool IdleInstalled() const { return idleInstalled_; }
    GameReport Report() const;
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

    // --- program-wide values ---
    int32_t GameState = game_state::Title;
    int32_t SavedState = game_state::Title;  // the state under the game menu
    bool Loading = false;
    bool DemoRecording = false;
    bool DemoPlaying = false;
    bool StopRequested = false;
    bool SoundOk = false;
    // The game draws its own cursor once its cursor effect exists; until then the system's
    // cursor stays visible so the window is never without one.
    bool OwnCursor = false;
    uint32_t FrameTick = 0;
    uint32_t PrevFrameTick = 0;
    int64_t GameStartTick = -1;  // -1 until the game's run stage sets it
    int MouseX = 0;
    int MouseY = 0;
    int PrevMouseX = 0;
    int PrevMouseY = 0;
    // Level start: the background is revealed 8 pixels per frame up to its x offset, then
    // the play elements slide in until ElementsEnterEnd.
    int RevealedWidth = 0;
    int BackgroundOffsetX = 0;
    uint32_t RevealStartTick = 0;
    uint32_t ElementsEnterEnd = 0;
    int Scene = 0;
    GameOptions Options;
    FrameStats Stats;
    GameTimePause GameTime;
    platform::CpuFeatures CpuFeatures;
    std::unique_ptr<FileFolder> Archive;
    // Made when the display exists, since its surfaces take the screen's pixel format.
    std::unique_ptr<SurfaceEngine> Surfaces;
    RedrawList Redraw;
    // The board, its view and input once the board data is loaded (made in RunGame).
    std::unique_ptr<GameplayDriver> Gameplay;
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
    void ApplySavedLanguage();
    void CloseAllWindows();

    // RunGame steps.
    bool InitDisplay(int bitsPerPixel);
    bool InitDisplayWithFallback();
    void InstallAppHandlers();
    void InitSurfaceEngine();
    void StartTitleMusic();
    void PrepareLoadingWindow();
    void LoadPictures();
    std::vector<std::string> InterfacePictureNames() const;
    void LoadHighScoresAndRelayout();
    void LoadGameParams();
    void InitGameplayClocks(uint32_t now);
    void LoadExtraLogos();
    void OpenTitleWindow();
    void CheckFreeSpace();
    void LoadCatSurfaces();
    void PrepareInterfaceLinks();
    void CreateDemoLists();
    void LoadEffectsAndBoard();
    void LoadPlayersAndCatEffects();
    void ReopenArchive();
    void ResetInterfaceInput();

    // Per-frame work (kel_game_engine_loop.cpp).
    void AdvanceDemoPlayback(uint32_t now);
    void AdvanceScreenEffects(uint32_t now);
    void AdvanceMusicTimer(uint32_t now);
    void AdvanceInterfaceTimers(uint32_t now);
    void DispatchGameState(uint32_t now);
    void GameplayTick(uint32_t now);
    void LevelWonTick(uint32_t now);
    void TitleTick(uint32_t now);
    void LevelIntroTick(uint32_t now);
    void LayerFallTick(uint32_t now);
    void SceneFinishTick(uint32_t now);
    void ElementsEnterTick(uint32_t now);
    void DrawStateBackground();
    void StartPlayElementsSlideIn(uint32_t now);
    void StartTutorial();
    void DrawFrame();
    void PresentFrame();
    void TakeFrameSample(uint32_t now);
    void DrawAndPresentFrame();

    // Events and activation (kel_game_engine_events.cpp).
    void RestoreAfterActivation();
    void PauseSoundOutput();
    void ResumeSoundOutput();
    void StopDemo();
    void SetInterfaceProperty(const std::string& object, const std::string& property, const std::string& value);
    void ShowModal(const std::string& window);
    void FormMouseDown(const platform::Event& event);
    void FormMouseUp(const platform::Event& event);
    void FormMouseMove(const platform::Event& event);
    void FormMouseWheel(const platform::Event& event);
    void FormKeyDown(const platform::Event& event);
    void FormKeyPress(const platform::Event& event);
    std::vector<std::string> OpenWindowNames() const;
    std::string TopWindowName() const;
    // Gameplay wiring (gameplay_wiring.cpp): a level started from the command line runs; the
    // autoplay player's events go through HandleEvent like a person's.
    bool GameplayRuns() const;
    void PlayAutoplayMoves(uint32_t now);
    void CreateGameplay();
    void AddGameplayToReport(GameReport& report) const;

    // Interface (interface_wiring.cpp): the mouse or key event to the window on top.
    void PassToInterface(const platform::Event& event);
    // The handler methods the interface scripts call by name.
    void PublishHandlers();
    // Points the interface's drawing at the current surface engine (made and remade with the
    // display).
    void SyncInterfaceGraphic();

    // Sound (sound_wiring.cpp): stops and frees every sound and stops the output.
    void FreeSounds();

    // Display switches (kel_game_engine.cpp).
    void ReleaseDisplayAndSurfaces();
    void ReloadPicturesAfterModeChange();
    void RedrawAfterModeChange();
    void UpdateOptionsWindowForDisplay();
    void Terminate();
    void FreeEverything();

    uint32_t Now() const { return services_.clock.Now(); }
    std::string OptionsPath() const { return services_.paths.UserFile("options.cfg"); }

    EngineServices services_;
    bool closeRequested_ = false;
    bool failed_ = false;
    bool idleInstalled_ = true;
    bool exceptionHandlerInstalled_ = false;
    bool appHandlersInstalled_ = false;
    bool restorePosted_ = false;
    bool active_ = true;
    bool activated_ = false;
    // Declared in this order so the sound layer goes before the stand-in output it uses.
    std::unique_ptr<platform::Audio> silentAudio_;
    std::unique_ptr<GameSound> sound_;
    // Interface: the handlers scripts call, the drawing host over the surface engine it was
    // made for, and the engine itself (destroyed first).
    PublishedMethods handlers_;
    std::unique_ptr<SurfaceUiGraphic> interfaceGraphic_;
    std::unique_ptr<GraphicHost> graphicHost_;
    const SurfaceEngine* graphicSurfaces_ = nullptr;
    std::vector<Rect> interfaceRects_;  // reused every frame
    std::vector<platform::Event> autoplayEvents_;  // reused every frame
    std::unique_ptr<FontEngine> fontEngine_;
    std::unique_ptr<InterfaceEngine> interface_;
};

}  // namespace gw
