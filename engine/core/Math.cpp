/*
 * Implements the rotation and matrix arithmetic behind object transforms. Products act on column
 * vectors, so in a * b the right factor is applied first, for quaternions and matrices alike.
 * Angles are degrees at the interface and radians inside, and rotations are expected to have unit
 * length.
 */
#include "engine/core/Math.h"

namespace eng {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 a = axis.Normalized();
    // A quaternion stores the half angle: 90 degrees about z gives roughly {0, 0, 0.707, 0.707}.
    float h = degrees * Deg2Rad * 0.5f, s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor turns first; EulerAngles depends on this exact order.
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

float Quaternion::ZAngle() const {
    // Project the rotated x axis onto the view plane.
    Vector3 ax = (*this) * Vector3{1, 0, 0};
    float deg = std::atan2(ax.y, ax.x) * Rad2Deg;
    // atan2 yields negative angles for half the circle, so -90 becomes 270.
    if (deg < 0) deg += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must come back as 0.
    if (deg >= 360.0f) deg -= 360.0f;
    return deg;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): y, then x, then z.
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinx = Clamp(sinx, -1.0f, 1.0f);
    float ex = std::asin(sinx);
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    auto wrap = [](float r) {
        float d = r * Rad2Deg;
        return d < 0 ? d + 360.0f : d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // Expands q * v * inverse(q) into two cross products, which holds only for a unit quaternion.
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // A length near zero has no direction to keep, so the result is the identity.
    if (l < 1e-9f) return {};
    return {x / l, y / l, z / l, w / l};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one takes the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) approaches zero and the division below loses precision,
    // so blend linearly and renormalise.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float th = std::acos(d), s = std::sin(th);
    float ka = std::sin((1 - t) * th) / s, kb = std::sin(t * th) / s;
    return {a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb};
}

float DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference: from 350 to 10 gives -340, which the next lines turn
    // into 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

Matrix4 Matrix4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4 out;
    // Each column is a scaled axis after rotation, so points are scaled, then rotated, then moved.
    Vector3 cx = r * Vector3{s.x, 0, 0}, cy = r * Vector3{0, s.y, 0}, cz = r * Vector3{0, 0, s.z};
    out.m[0] = cx.x, out.m[1] = cx.y, out.m[2] = cx.z, out.m[3] = 0;
    out.m[4] = cy.x, out.m[5] = cy.y, out.m[6] = cy.z, out.m[7] = 0;
    out.m[8] = cz.x, out.m[9] = cz.y, out.m[10] = cz.z, out.m[11] = 0;
    out.m[12] = t.x, out.m[13] = t.y, out.m[14] = t.z, out.m[15] = 1;
    return out;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += m[k * 4 + row] * o.m[c * 4 + k];
            // Elements sit at column * 4 + row.
            r.m[c * 4 + row] = s;
        }
    return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
    // The bottom row is taken to be 0, 0, 0, 1, so there is no divide by w.
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
    // Translation is left out, which suits directions and offsets.
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4 Matrix4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float* a = m;
    float det = a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) +
                a[8] * (a[1] * a[6] - a[5] * a[2]);
    Matrix4 r;
    // A matrix that flattens space cannot be inverted and yields the identity. A uniform scale of
    // 0.00005 has determinant 1.25e-13 and already counts as flat.
    if (std::fabs(det) < 1e-12f) return r;
    float id = 1.0f / det;
    // Transposed cofactors divided by the determinant.
    r.m[0] = (a[5] * a[10] - a[9] * a[6]) * id;
    r.m[4] = -(a[4] * a[10] - a[8] * a[6]) * id;
    r.m[8] = (a[4] * a[9] - a[8] * a[5]) * id;
    r.m[1] = -(a[1] * a[10] - a[9] * a[2]) * id;
    r.m[5] = (a[0] * a[10] - a[8] * a[2]) * id;
    r.m[9] = -(a[0] * a[9] - a[8] * a[1]) * id;
    r.m[2] = (a[1] * a[6] - a[5] * a[2]) * id;
    r.m[6] = -(a[0] * a[6] - a[4] * a[2]) * id;
    r.m[10] = (a[0] * a[5] - a[4] * a[1]) * id;
    Vector3 t{a[12], a[13], a[14]};
    // Undoing p * M + t needs the offset -(inverse(M) * t); MultiplyVector uses only the 3x3 part
    // filled in above.
    Vector3 it = r.MultiplyVector(t);
    r.m[12] = -it.x, r.m[13] = -it.y, r.m[14] = -it.z;
    return r;
}

} // namespace eng
