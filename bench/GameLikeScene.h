#pragma once

#include <cstdint>

#include "platform/PixelBlock.h"

// Something like a game scene, so the encoders meet real work: a sky gradient, a textured
// ground of noisy tiles, and a flat panel with rows of small marks, as status text.
inline mv::PixelBlock gameLikeScene(int width, int height) {
    mv::PixelBlock scene(width, height);
    std::uint32_t noise = 7;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int jitter = static_cast<int>((noise >> 24) & 0x1F);
            std::uint32_t& p = scene.at(x, y);
            if (y > height - 160) {
                const bool mark = (x / 2 + y / 3) % 7 < 2 && (y / 12) % 2 == 0 && x % 90 < 70;
                p = mark ? 0xF0F0E0 : 0x203048;
            } else if (y < height * 2 / 5) {
                p = mv::bgr(90 + y / 6, 140 + y / 8, 230 - y / 10);
            } else {
                const int tile = ((x / 16) * 7 + (y / 16) * 13) % 5;
                p = mv::bgr(60 + tile * 20 + jitter, 90 + tile * 10 + jitter, 40 + jitter);
            }
        }
    }
    return scene;
}
