/*
 * Pairs each QuitTarget value with its name in the content.
 */
#include "game/frontend/QuitTarget.h"

const eng::EnumTable& EnumNames(QuitTarget) {
    static const eng::EnumTable t{{0, "Defult"}, {1, "Quit"}, {2, "Title"}, {3, "EXP"}};
    return t;
}
