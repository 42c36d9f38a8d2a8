#pragma once
// Where pictures the player keeps go on this device. On the desktop that is the user's pictures
// folder as the desktop's user-dirs settings name it (XDG_PICTURES_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs, ~/.config when unset), else ~/Pictures.
#include <string>
#include <string_view>

namespace eng {

class PicturesFolder {
public:
    /// The pictures folder, read from the environment and the settings each time; empty when there is
    /// no home folder to find it from.
    static std::string Path();
    /// The value of XDG_PICTURES_DIR in the text of a user-dirs.dirs file, with a leading $HOME
    /// replaced by `home`; empty when it is missing or not an absolute path.
    static std::string FromUserDirs(std::string_view text, std::string_view home);
};

} // namespace eng
