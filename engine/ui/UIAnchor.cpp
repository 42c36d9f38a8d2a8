/*
 * Places an object from its side and offset, measured from the centre of the layout.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/ui/UIRoot.h"

namespace eng {

void UIAnchor::Describe(Fields<UIAnchor>& f) {
    f.Add("_Side", &UIAnchor::_Side).Add("_Offset", &UIAnchor::_Offset);
}

void UIAnchor::Place() {
    UIRoot* root = UIRoot::Of(GetObject());
    float width = root ? root->_LayoutWidth : 1024;
    float height = root ? root->ActiveHeight() : UIRoot::LayoutHeight();
    Transform& t = GetObject().GetTransform();
    float z = t.LocalPosition().z;
    // With a width of 1024, a side of -1 and an offset of 50, x becomes -512 + 50 = -462.
    t.SetLocalPosition({_Side.x * width / 2 + _Offset.x, _Side.y * height / 2 + _Offset.y, z});
}

} // namespace eng
