#pragma once
// A paged, swipeable grid of cards (level select, garage). Items fill the cells of a page in order
// and then the next page, one screen width further right; a swipe past a share of the page width
// turns the page, and the page dots (Points) follow. Removing an item closes the gap.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/GestureEvents.h"
#include "game/levels/GridSortType.h"

#include <string>
#include <vector>

namespace eng {
class Object;
class Transform;
} // namespace eng
class Points;

class Grid : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Grid";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Grid>& f);

    /// Seconds the grid and its items take to slide to a new place.
    static constexpr float SlideSeconds = 0.3f;
    /// Height of the layout in world units that one page width is made from (aspect x 15.36).
    static constexpr float LayoutHeight = 1536.0f / 100.0f;

    GridSortType _SortType = GridSortType::Horizontal;
    /// Cells per row and per column of a page.
    int _CellNumX = 2;
    int _CellNumY = 2;
    /// Cell pitch in world units.
    float _CellWidth = 3;
    float _CellHeight = 2;
    /// Share of a page width a swipe must go beyond (strictly) to turn the page.
    float _DragThreshold = 0.2f;

    /// Appends `item`, parents it to the grid and puts it on the next free cell.
    void AddItem(eng::Object* item);
    /// Takes `item` out and destroys it at once; the items behind it slide one cell back. Items that
    /// are not in the grid are ignored.
    void RemoveItem(eng::Object* item);
    /// Pages needed for the items (0 when empty).
    int PageCount() const;
    /// Sets the current page and lights its dot (the grid itself does not move).
    void SetPage(int page);
    int GetPage() const { return m_Page; }

    int ItemCount() const { return int(m_Items.size()); }
    eng::Object* ItemAt(int index) const;
    /// The home (local position) of the item at `index`.
    eng::Vector3 HomeAt(int index) const { return m_Homes.at(size_t(index)); }
    float PageWidth() const { return m_PageWidth; }
    /// Cells of a page: the centre of cell `index` of page 0, in the grid's local space.
    const std::vector<eng::Vector2>& Cells() const { return m_Cells; }

    /// Works out the page and the cells, then adds the children the grid already has.
    void Start() override;
    /// Listens to drags while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Page width and cells, once; items may be added before the grid's Start.
    void Prepare();
    void BuildCells();
    void Relayout();
    void OnDrag(const eng::DragEvent& e);
    /// Slides the grid to show the current page.
    void SlideToPage(bool realTime);
    Points* FindPoints();

    int m_Page = 0;
    eng::Transform* m_Self = nullptr;
    float m_PageWidth = 0;
    std::vector<eng::Ref<eng::Object>> m_Items;
    std::vector<eng::Vector3> m_Homes;
    std::vector<eng::Vector2> m_Cells;
    eng::Ref<Points> m_Points;
    bool m_Prepared = false;
};
