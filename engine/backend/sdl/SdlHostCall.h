#pragma once
// Calls a no-argument method of the hosting Android activity through JNI. Elsewhere there is no
// host activity and the call reports failure.
#include <string_view>

namespace eng::sdl {

/// Runs `method` ("HWCheckUpdate") on the activity; false when there is none or it failed.
bool CallActivityMethod(std::string_view method);

} // namespace eng::sdl
