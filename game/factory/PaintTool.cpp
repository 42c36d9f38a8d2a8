/*
 * Pairs each PaintTool value with its name in one table, built on the first call and shared by
 * later ones.
 */
#include "game/factory/PaintTool.h"

const eng::EnumTable& EnumNames(PaintTool) {
    static const eng::EnumTable table = {
        {int(PaintTool::Stop), "Stop"},       {int(PaintTool::Pencil), "Pencil"},
        {int(PaintTool::Brush), "Brush"},     {int(PaintTool::Spray), "Spray"},
        {int(PaintTool::Scatter), "Scatter"}, {int(PaintTool::Paster), "Paster"}};
    return table;
}
