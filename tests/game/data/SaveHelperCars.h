#pragma once
// The numbered cars the save helper writes, so the parent test knows exactly what each save holds.
#include "engine/image/Image.h"
#include "game/data/CarData.h"

#include <cstdint>

/// Car number `k`: its body index is k, the rest follows from k.
inline CarData HelperCar(int k) {
    CarData car(k);
    car._LeftWheelID = (k * 3) % 11;
    car._RightWheelID = k % 5;
    car._TopLightID = k % 4 - 1;
    for (int i = 0; i < k % 3; ++i)
        car._Rockets.push_back({i, {float(k), float(i), 0}, {0, 0, 0, 1}, k + i});
    if (k % 2) car._Props.push_back({k, {0, float(k) * 0.5f, 0}, {0, 0, 0.5f, 0.8660254f}, 2});
    return car;
}

/// Car k's painted body: its first pixel carries k; `noisy` makes it hard to compress.
inline eng::Image HelperPicture(int k, bool noisy) {
    eng::Image image(128, 64, 200, 120, 40, 255);
    std::uint32_t seed = std::uint32_t(k) * 2654435761u;
    if (noisy)
        for (std::size_t i = 0; i < image.SizeInBytes(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            image.Data()[i] = std::uint8_t(seed >> 24);
        }
    image.Data()[0] = std::uint8_t(k & 0xff);
    image.Data()[1] = std::uint8_t(k >> 8);
    image.Data()[3] = 255;
    return image;
}
