/*
 * Turns SDL game-controller events into the game's pad events. The constructor starts SDL's
 * controller subsystem. Translate opens controllers as they arrive and keeps them in a map by
 * joystick instance id until they are removed, and the destructor closes whatever is still open.
 * Button and axis codes go through the two mapping functions, and any code without a game number
 * is dropped.
 */
#include "platform/sdl_game_pads.h"

namespace platform {

// ready_ records whether the subsystem started, so the destructor quits only a subsystem this
// object started.
SdlGamePads::SdlGamePads() : ready_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlGamePads::~SdlGamePads() {
    for (const auto& [id, controller] : open_) {
        SDL_GameControllerClose(controller);
    }
    if (ready_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

// Returns true for every controller event it handles, whether or not it queued one, and false for
// any other event so the caller can deal with it.
bool SdlGamePads::Translate(const SDL_Event& sdl, std::deque<Event>& out) {
    Event e;
    switch (sdl.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In an added event, which is the device index; the map is keyed by instance id
            // because removed events carry that instead.
            SDL_GameController* controller = SDL_GameControllerOpen(sdl.cdevice.which);
            if (controller == nullptr) {
                // A controller that cannot be opened is consumed without an event.
                return true;
            }
            open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
            e.type = EventType::PadAdded;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = open_.find(sdl.cdevice.which);
            // Removing a controller this object never opened produces no event.
            if (it == open_.end()) {
                return true;
            }
            SDL_GameControllerClose(it->second);
            open_.erase(it);
            e.type = EventType::PadRemoved;
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            e.type = sdl.type == SDL_CONTROLLERBUTTONDOWN ? EventType::PadDown : EventType::PadUp;
            e.key = PadButtonFromSdl(sdl.cbutton.button);
            if (e.key < 0) {
                return true;
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            e.type = EventType::PadAxis;
            e.key = PadAxisFromSdl(sdl.caxis.axis);
            // The axis value passes through unchanged, in -32768..32767.
            e.axisValue = sdl.caxis.value;
            if (e.key < 0) {
                return true;
            }
            break;
        default:
            return false;
    }
    out.push_back(e);
    return true;
}

// Maps SDL button codes to pad::Button numbers, and any other code to -1.
int PadButtonFromSdl(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: return pad::A;
        case SDL_CONTROLLER_BUTTON_B: return pad::B;
        case SDL_CONTROLLER_BUTTON_X: return pad::X;
        case SDL_CONTROLLER_BUTTON_Y: return pad::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return pad::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return pad::Guide;
        case SDL_CONTROLLER_BUTTON_START: return pad::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return pad::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return pad::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return pad::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return pad::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return pad::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return pad::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return pad::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return pad::DpadRight;
        default: return -1;
    }
}

int PadAxisFromSdl(int sdlAxis) {
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return pad::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return pad::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return pad::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return pad::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return pad::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return pad::RightTrigger;
        default: return -1;
    }
}

}  // namespace platform
