#pragma once
// What the paint tools need from the scene they are in: the painted surface, the colour bar and the
// brush buttons. The factory's controller implements it (and so does the painting test scene);
// brush buttons and the colour bar find it as App::CurrentScene().
#include <vector>

class AreaPaint;
class BrushButton;
class ColorBar;

class PaintStation {
public:
    virtual ~PaintStation() = default;
    /// The car body being painted; nullptr while there is none.
    virtual AreaPaint* PaintSurface() const = 0;
    /// The colour bar of the station; nullptr when the scene has none.
    virtual ColorBar* PaintColorBar() const = 0;
    /// Every brush button of the station, in their order on screen.
    virtual std::vector<BrushButton*> PaintBrushButtons() const = 0;
    /// Remembers the button whose tool is in use.
    virtual void SetCurrentBrush(BrushButton* button) = 0;

    /// The current scene controller as a paint station; nullptr when it is not one.
    static PaintStation* Current();
};
