// A pad for the real-window tests, without hardware: preloaded into the game
// (LD_PRELOAD), it attaches a virtual joystick to the SDL 2 library the SDL
// 1.2 layer runs on, just before the game starts its joystick part, so the
// game finds and opens it as it would a real pad. The test then moves it by
// writing lines to the pipe named in TOLLBROOK_VIRTUAL_PAD:
//
//   button N 1|0     press or release button N (A=0, B=1, ... dpright=14)
//   axis N VALUE     lean axis N (0, 1: left stick) to VALUE (-32768..32767)
//   hat 0 VALUE      set the hat
//   plug             attach a second pad, as one plugged in while the game
//                    runs; "button2", "axis2" and "hat2" move that one
//
// The buttons and axes are mapped in the standard controller layout, so the
// layer above presents the pad as a game controller.
#include <dlfcn.h>
#include <pthread.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kInitJoystick = 0x00000200;  // the same bit in SDL 1.2 and SDL 2
constexpr uint32_t kInitGameController = 0x00002000;

// SDL 2's joystick GUID, returned by value: this has no SDL 2 header.
struct Guid {
    uint8_t data[16];
};

struct Sdl2 {
    int (*initSubSystem)(uint32_t);
    int (*attachVirtual)(int, int, int, int);
    void* (*joystickOpen)(int);
    Guid (*deviceGuid)(int);
    void (*guidString)(Guid, char*, int);
    int (*addMapping)(const char*);
    int (*setButton)(void*, int, uint8_t);
    int (*setAxis)(void*, int, int16_t);
    int (*setHat)(void*, int, uint8_t);
    void (*lock)();
    void (*unlock)();
};

Sdl2 sdl2;
// The pad attached at start, and the one plugged in later.
void* pads[2] = {nullptr, nullptr};
bool attached = false;

template <typename T>
bool Find(void* lib, const char* name, T& fn) {
    fn = reinterpret_cast<T>(dlsym(lib, name));
    if (fn == nullptr) std::fprintf(stderr, "virtual pad: SDL 2 has no %s\n", name);
    return fn != nullptr;
}

// Attaches a virtual pad with the standard mapping and opens it.
void* Plug() {
    // A game controller's type, six axes, fifteen buttons, one hat.
    const int device = sdl2.attachVirtual(1, 6, 15, 1);
    if (device < 0) {
        std::fprintf(stderr, "virtual pad: could not attach\n");
        return nullptr;
    }
    char guid[64] = {};
    sdl2.guidString(sdl2.deviceGuid(device), guid, sizeof guid);
    char mapping[512];
    std::snprintf(mapping, sizeof mapping,
                  "%s,Tollbrook virtual pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,"
                  "leftstick:b7,rightstick:b8,leftshoulder:b9,rightshoulder:b10,dpup:b11,"
                  "dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,rightx:a2,righty:a3,"
                  "lefttrigger:a4,righttrigger:a5,",
                  guid);
    sdl2.addMapping(mapping);
    std::fprintf(stderr, "virtual pad: attached as device %d (%s)\n", device, guid);
    return sdl2.joystickOpen(device);
}

void Apply(char* line) {
    if (std::strncmp(line, "plug", 4) == 0) {
        sdl2.lock();
        if (pads[1] == nullptr) pads[1] = Plug();
        sdl2.unlock();
        return;
    }
    char what[16] = {};
    int index = 0, value = 0;
    if (std::sscanf(line, "%15s %d %d", what, &index, &value) != 3) return;
    void* pad = pads[0];
    const size_t length = std::strlen(what);
    if (length > 0 && what[length - 1] == '2') {
        pad = pads[1];
        what[length - 1] = '\0';
    }
    if (pad == nullptr) return;
    sdl2.lock();
    if (std::strcmp(what, "button") == 0) sdl2.setButton(pad, index, value != 0);
    if (std::strcmp(what, "axis") == 0) sdl2.setAxis(pad, index, static_cast<int16_t>(value));
    if (std::strcmp(what, "hat") == 0) sdl2.setHat(pad, index, static_cast<uint8_t>(value));
    sdl2.unlock();
}

void* Reader(void*) {
    const char* path = std::getenv("TOLLBROOK_VIRTUAL_PAD");
    for (;;) {
        FILE* in = std::fopen(path, "r");
        if (in == nullptr) return nullptr;
        char line[128];
        while (std::fgets(line, sizeof line, in) != nullptr) Apply(line);
        // The writer closed the pipe: wait for the next one.
        std::fclose(in);
    }
}

void Attach() {
    attached = true;
    void* lib = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (lib == nullptr) {
        std::fprintf(stderr, "virtual pad: no SDL 2 library in the process\n");
        return;
    }
    if (!Find(lib, "SDL_InitSubSystem", sdl2.initSubSystem) ||
        !Find(lib, "SDL_JoystickAttachVirtual", sdl2.attachVirtual) ||
        !Find(lib, "SDL_JoystickOpen", sdl2.joystickOpen) ||
        !Find(lib, "SDL_JoystickGetDeviceGUID", sdl2.deviceGuid) ||
        !Find(lib, "SDL_JoystickGetGUIDString", sdl2.guidString) ||
        !Find(lib, "SDL_GameControllerAddMapping", sdl2.addMapping) ||
        !Find(lib, "SDL_JoystickSetVirtualButton", sdl2.setButton) ||
        !Find(lib, "SDL_JoystickSetVirtualAxis", sdl2.setAxis) ||
        !Find(lib, "SDL_JoystickSetVirtualHat", sdl2.setHat) ||
        !Find(lib, "SDL_LockJoysticks", sdl2.lock) ||
        !Find(lib, "SDL_UnlockJoysticks", sdl2.unlock)) {
        return;
    }
    if (sdl2.initSubSystem(kInitJoystick | kInitGameController) != 0) return;
    pads[0] = Plug();
    if (pads[0] == nullptr) return;
    pthread_t thread;
    pthread_create(&thread, nullptr, Reader, nullptr);
    pthread_detach(thread);
}

}  // namespace

// The game's SDL 1.2 call that starts the joystick part: the pad is there
// before SDL 1.2 looks for joysticks.
extern "C" int SDL_InitSubSystem(uint32_t flags) {
    using InitFn = int (*)(uint32_t);
    static auto real = reinterpret_cast<InitFn>(dlsym(RTLD_NEXT, "SDL_InitSubSystem"));
    if ((flags & kInitJoystick) != 0 && !attached && std::getenv("TOLLBROOK_VIRTUAL_PAD")) {
        Attach();
    }
    return real(flags);
}
