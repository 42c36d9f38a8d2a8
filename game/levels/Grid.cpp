/*
 * Lays items out on fixed cells, page beside page, and moves the whole grid sideways to show one
 * page. m_Items and m_Homes have equal length, but a home belongs to an index and not to an item,
 * so a removal drops the last home and the later items move up. The cells must exist before they
 * are used, which is why AddItem and OnDrag call Prepare themselves and do not rely on Start.
 */
#include "game/levels/Grid.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/input/Gestures.h"
#include "engine/render/Screen.h"
#include "engine/ui/TweenPosition.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Points.h"

#include <algorithm>

const eng::EnumTable& EnumNames(GridSortType) {
    static const eng::EnumTable t{{0, "Horizontal"}, {1, "Vertical"}};
    return t;
}

void Grid::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"card_flip"});
}

void Grid::Describe(eng::Fields<Grid>& f) {
    f.Add("_SortType", &Grid::_SortType)
        .Add("_CellNumX", &Grid::_CellNumX)
        .Add("_CellNumY", &Grid::_CellNumY)
        .Add("_CellWidth", &Grid::_CellWidth)
        .Add("_CellHeight", &Grid::_CellHeight)
        .Add("_DragThreshold", &Grid::_DragThreshold);
}

namespace {

/// Slides `object` to a local position in Grid::SlideSeconds, taking over a slide still running.
void SlideLocal(eng::Object& object, eng::Vector3 local, bool realTime) {
    if (eng::TweenPosition* tween = eng::TweenPosition::Begin(object, Grid::SlideSeconds, local))
        tween->_IgnoreTimeScale = realTime;
}

} // namespace

void Grid::Prepare() {
    if (m_Prepared) return;
    m_Prepared = true;
    m_Self = &GetTransform();
    // An aspect of 0.5 gives a page 7.68 units wide.
    m_PageWidth = eng::Screen::Aspect() * LayoutHeight;
    BuildCells();
}

void Grid::BuildCells() {
    const int nx = std::max(_CellNumX, 1), ny = std::max(_CellNumY, 1);
    m_Cells.assign(size_t(nx * ny), {});
    // Centre of the top left cell, with the page centred on 0: two columns 3 apart give x = -1.5
    // and 1.5, two rows 2 apart give y = 1 and -1.
    const eng::Vector2 origin{_CellWidth * (1 - nx) * 0.5f, _CellHeight * (ny - 1) * 0.5f};
    for (int r = 0; r < ny; ++r)
        for (int c = 0; c < nx; ++c) {
            // On a page of 3 columns and 2 rows, row 1 in column 0 is index 3 when filled by rows
            // and index 1 when filled by columns.
            int index = _SortType == GridSortType::Vertical ? c * ny + r : r * nx + c;
            m_Cells[size_t(index)] = {origin.x + c * _CellWidth, origin.y - r * _CellHeight};
        }
}

void Grid::Start() {
    Prepare();
    m_Points.Reset(FindPoints());
    // Children laid out in the scene become the first items, in child order.
    std::vector<eng::Object*> children;
    for (eng::Transform* ch : m_Self->Children())
        children.push_back(&ch->GetObject());
    for (eng::Object* child : children) {
        // Items added before Start are already children of the grid and must not be listed twice.
        bool known =
            std::any_of(m_Items.begin(), m_Items.end(), [child](auto& r) { return r.Get() == child; });
        if (!known) AddItem(child);
    }
}

void Grid::OnEnable() {
    eng::Gestures::AddDrag(*this, &Grid::OnDrag);
}

void Grid::OnDisable() {
    eng::Gestures::RemoveAll(*this);
}

Points* Grid::FindPoints() {
    if (m_Points) return m_Points.Get();
    Points* found = nullptr;
    eng::Scene* scene = GetObject().GetScene();
    eng::Engine::Get().ForEachObject([&](eng::Object& o) {
        if (!found && o.GetScene() == scene) found = o.GetComponent<Points>();
    });
    // Kept so that later calls skip the scan over all objects; when nothing was found, the next
    // call scans again.
    m_Points.Reset(found);
    return found;
}

eng::Object* Grid::ItemAt(int index) const {
    if (index < 0 || index >= int(m_Items.size())) return nullptr;
    return m_Items[size_t(index)].Get();
}

int Grid::PageCount() const {
    const int perPage = int(std::max<size_t>(m_Cells.size(), 1));
    // Rounds up: 5 items at 4 a page give (5 + 3) / 4 = 2 pages. The minimum of 1 above avoids a
    // division by zero while there are no cells.
    return (int(m_Items.size()) + perPage - 1) / perPage;
}

void Grid::AddItem(eng::Object* item) {
    if (!item) return;
    Prepare();
    m_Items.emplace_back(item);
    const int n = int(m_Items.size());
    // n already counts the new item, so with 4 cells the sixth item gets k = 1 and p = 1, the
    // second cell of the second page.
    const int k = (n - 1) % int(m_Cells.size());
    const int p = PageCount() - 1;
    if (item->GetTransform().Parent() != m_Self) item->GetTransform().SetParent(m_Self, false);
    eng::Vector3 home{m_Cells[size_t(k)].x + float(p) * m_PageWidth, m_Cells[size_t(k)].y, 0};
    item->GetTransform().SetLocalPosition(home);
    m_Homes.push_back(home);
}

void Grid::RemoveItem(eng::Object* item) {
    // The check on item keeps a null argument from matching an entry whose object is already gone.
    auto it =
        std::find_if(m_Items.begin(), m_Items.end(), [item](auto& r) { return item && r.Get() == item; });
    if (it == m_Items.end()) return;
    m_Items.erase(it);
    eng::DestroyImmediate(item);
    m_Homes.pop_back();
    Relayout();
    // A remainder of 0 means the last page has just lost its only item, as when 5 items become 4
    // with 4 cells. Going from 1 item to 0 counts as well.
    if (m_Items.size() % m_Cells.size() == 0)
        if (Points* points = FindPoints()) points->RemoveLast();
}

void Grid::SetPage(int page) {
    m_Page = page;
    if (Points* points = FindPoints()) points->SetCurrent(page);
}

void Grid::Relayout() {
    // The page shown has just emptied: go back one. Page 0 stays even when the grid is empty.
    if (m_Page > 0 && m_Page >= PageCount()) {
        SetPage(m_Page - 1);
        SlideToPage(false);
    }
    // The items behind the removed one close the gap; one may slide across a page boundary.
    for (size_t i = 0; i < m_Items.size(); ++i) {
        eng::Object* item = m_Items[i].Get();
        // Items ahead of the gap are already at home and are left alone.
        if (item && item->GetTransform().LocalPosition() != m_Homes[i]) SlideLocal(*item, m_Homes[i], false);
    }
}

void Grid::SlideToPage(bool realTime) {
    // Only x shows the page: the grid keeps the height and depth the scene gave it.
    const eng::Vector3 p = m_Self->LocalPosition();
    SlideLocal(GetObject(), {-float(m_Page) * m_PageWidth, p.y, p.z}, realTime);
}

void Grid::OnDrag(const eng::DragEvent& e) {
    if (e.phase != eng::DragPhase::End || !IsActiveAndEnabled()) return;
    Prepare();
    const float x = m_Self->LocalPosition().x;
    // Distance from the resting place of the current page, negative when the grid was pulled left.
    // On page 1 with a width of 10 and x = -12.5, shift is -2.5; a threshold of 0.2 makes the
    // limit 2, so page 2 is next if it exists.
    const float shift = x + float(m_Page) * m_PageWidth;
    const float limit = m_PageWidth * _DragThreshold;
    if (shift < -limit && m_Page < PageCount() - 1) {
        if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("card_flip", 1, 1);
        SetPage(m_Page + 1);
    } else if (shift > limit && m_Page > 0) {
        if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("card_flip", 1, 1);
        SetPage(m_Page - 1);
    }
    // Runs whether or not the page changed, so a swipe that was too short slides back.
    SlideToPage(true);
}
