#pragma once
// The two wheels of a car hang on two joints of the same kind on its root object. A path cannot
// tell two components of one type apart, so content that leaves them unset (or sets both to the
// same one) gets them in the order they stand on the object: left first.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

template <class Joint>
void TakeJointPairInOrder(const eng::Object& root, eng::Ref<Joint>& left, eng::Ref<Joint>& right) {
    if (left && left != right) return;
    std::vector<Joint*> joints;
    root.GetComponents(joints);
    if (joints.size() < 2) return;
    left = joints[0];
    right = joints[1];
}
