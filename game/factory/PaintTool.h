#pragma once
// The finger-painting tools (the current tool of AreaPaint and BrushButton::_DrawMode).
#include "engine/core/Fields.h"

enum class PaintTool { Stop = 0, Pencil = 1, Brush = 2, Spray = 3, Scatter = 4, Paster = 5 };

const eng::EnumTable& EnumNames(PaintTool);
