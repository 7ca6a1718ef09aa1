/*
 * Opens an OpenAL device, makes a context on it current and returns a shared object whether or not
 * that worked. Both handles are stored only once every step has succeeded, so a non-null context_
 * implies an open device, which the destructor relies on.
 */
#include "engine/audio/audio_context.h"

#include <AL/al.h>
#include <AL/alc.h>
// The browser's OpenAL (emscripten's, on WebAudio) has no OpenAL Soft
// extensions, nor their header.
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#endif

#include "engine/core/log.h"

namespace eng {

std::shared_ptr<AudioContext> AudioContext::open(const std::string& device_name) {
    std::shared_ptr<AudioContext> ctx(new AudioContext());
    ALCdevice* device = alcOpenDevice(device_name.empty() ? nullptr : device_name.c_str());
    if (!device) {
        log_info("no audio device" +
                 (device_name.empty() ? std::string() : " '" + device_name + "'") +
                 "; running without sound");
        return ctx;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        log_warn("cannot create an audio context; running without sound");
        // Neither field is set yet, so the destructor would skip these handles; they are released
        // here.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return ctx;
    }
    ctx->device_ = device;
    ctx->context_ = context;
#ifdef AL_GAIN_LIMIT_SOFT
    // Extension and limit queries need a current context, hence their place after
    // alcMakeContextCurrent.
    if (alIsExtensionPresent("AL_SOFT_gain_clamp_ex"))
        ctx->gain_limit_ = alGetFloat(AL_GAIN_LIMIT_SOFT);
#endif
    if (ctx->gain_limit_ < 1.0f) ctx->gain_limit_ = 1.0f;
    log_info(std::string("audio device: ") + alcGetString(device, ALC_DEVICE_SPECIFIER));
    return ctx;
}

AudioContext::~AudioContext() {
    if (!context_) return;
    // Teardown runs in reverse: a context must not be current when destroyed, and a device closes
    // only after its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

}  // namespace eng
