// Value types of the drawing code: points, sizes and rectangles in whole units.
#pragma once

#include <cstdint>

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// left, top, right, bottom as the layout rules name them; a rectangle may be
// given upside down or right to left.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline void SetRect(Rect* r, int left, int top, int right, int bottom)
{
    *r = Rect{left, top, right, bottom};
}

inline bool EqualRect(const Rect* a, const Rect* b)
{
    return *a == *b;
}
