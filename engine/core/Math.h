/*
 * Defines plain value types that are copied freely and own nothing, with the short operations
 * inline and the longer rotation and matrix work in Math.cpp. Vectors feed quaternions, which
 * rotate them, and Matrix4 combines translation, rotation and scale for converting points between
 * spaces. The default values matter: a default Quaternion or Matrix4 is the identity, and code
 * here returns {} or a fresh matrix as its fallback. The interpolation helpers do not clamp t, so
 * a caller that needs to stay between the ends must use Clamp01 first.
 */
#pragma once
// Small value types shared by the whole engine: vectors, quaternions, colours, rectangles.
#include <algorithm>
#include <cmath>

namespace eng {

constexpr float Pi = 3.14159265358979323846f;
// Multiply degrees by this before calling the standard trigonometric functions, which take
// radians.
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares components exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; compare it with a squared distance, for instance 25 for a range of
    // 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float l = Length();
        // A vector of length 1e-6 or less gives the zero vector instead of a division by almost
        // nothing, so the result is not always of length 1.
        return l > 1e-6f ? *this / l : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // t = 0 gives a and t = 1 gives b; t = 1.5 runs half the distance past b.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    // With two numbers the vector lies in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is expected. The way back drops z
    // and therefore has to be asked for with XY().
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        float l = Length();
        // Same cut-off as in Vector2; AngleAxis relies on this to accept an axis of any longer
        // length.
        return l > 1e-6f ? *this / l : Vector3{};
    }
    // Multiplies component by component, unlike Dot, which sums the products.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: x cross y is +z, while y cross x is -z.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

/// Unit quaternion rotation. The 2D game mostly turns about the view axis (z); use FromZ/ZAngle.
struct Quaternion {
    // Brace initialisers list x, y, z and then w. The default w of 1 makes {} the identity.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quaternion&) const = default;
    static constexpr Quaternion Identity() { return {}; }
    /// Rotation of `degrees` about the view axis (positive turns counter-clockwise).
    static Quaternion FromZ(float degrees) {
        // Same half-angle form as AngleAxis about z, without normalising an axis.
        float h = degrees * Deg2Rad * 0.5f;
        return {0, 0, std::sin(h), std::cos(h)};
    }
    /// Rotation from Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    // The axis need not have unit length, but it must not be zero.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Angle about the view axis in degrees, in [0, 360).
    float ZAngle() const;
    // The x angle comes from asin and so stays within 90 degrees of zero, with negatives reported
    // plus 360: -30 reads as about 330. A larger x turn comes back as a different triple for the
    // same rotation.
    Vector3 EulerAngles() const;
    // Applies q first and then this rotation; swapping the operands generally changes the result.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const;
    // Negating the vector part is the inverse only at unit length; call Normalized first if
    // rounding has built up.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
};

struct Color {
    // Opaque white by default, which leaves another colour unchanged when multiplied.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Blends each channel separately, alpha included, and does not limit the results to 0..1.
    static Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

struct Rect {
    // x and y are the corner with the smallest coordinates, provided w and h are not negative.
    float x = 0, y = 0, w = 0, h = 0;
    // Points on all four edges count as inside.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that merely share an edge do not overlap, although both
        // contain the points on it.
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

inline float Clamp(float v, float lo, float hi) {
    // If lo is greater than hi, lo wins.
    return std::max(lo, std::min(hi, v));
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Landing on the target when it is within reach prevents overshoot: from 0 towards 1 in steps
    // of 0.3 gives 0.3, 0.6, 0.9, 1.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
/// Difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);

/// Column-major affine 3D transform used for local/world conversions.
struct Matrix4 {
    // Stored by column: m[0..2], m[4..6] and m[8..10] are the axes and m[12..14] the translation.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
    Matrix4 operator*(const Matrix4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Gives the identity when the 3x3 part cannot be inverted, so a caller cannot tell that case
    // from a real identity.
    Matrix4 Inverse() const;
};

} // namespace eng
