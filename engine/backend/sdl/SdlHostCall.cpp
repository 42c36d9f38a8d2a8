#include "engine/backend/sdl/SdlHostCall.h"

#include <string>

#if defined(__ANDROID__)
#include <SDL.h>
#include <jni.h>
#endif

namespace eng::sdl {

bool CallActivityMethod(std::string_view method) {
#if defined(__ANDROID__)
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity) return false;
    jclass type = env->GetObjectClass(activity);
    std::string name(method);
    jmethodID id = env->GetMethodID(type, name.c_str(), "()V");
    bool ok = false;
    if (id) {
        env->CallVoidMethod(activity, id);
        ok = !env->ExceptionCheck();
    }
    // A missing method or a Java exception must not take the game down with it.
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(activity);
    return ok;
#else
    (void)method;
    return false;
#endif
}

} // namespace eng::sdl
