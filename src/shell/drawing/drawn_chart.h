// What a picture of the chart shows, held by value: the chart, its type and
// its language, and the size and pixel ratio it is drawn at. The view's
// pictures are drawn from a copy taken of the window's chart when the
// picture is asked for, so a picture drawn on another thread never reads the
// chart the user goes on changing, and a picture is drawn again only when
// what it would show differs.
#pragma once

#include <QSize>
#include <cstdint>
#include <memory>

#include "engine/renderers.h"
#include "model/graph.h"

struct DrawnChart {
    CGraph chart;
    std::int32_t chart_type = chart_bar3d;
    Language language = Language::english;

    DrawRequest request() const { return {chart, chart_type, language}; }
    bool operator==(const DrawnChart&) const = default;
};

// Keys are copied for every paint and every request, the chart they hold is
// not: one copy, shared and never changed, compared by value.
struct DrawingKey {
    QSize size;
    qreal device_pixel_ratio = 1;
    std::shared_ptr<const DrawnChart> drawn; // null: no chart, drawn white

    bool operator==(const DrawingKey& other) const
    {
        if (size != other.size || device_pixel_ratio != other.device_pixel_ratio)
            return false;
        if (!drawn || !other.drawn || drawn == other.drawn)
            return drawn == other.drawn;
        return *drawn == *other.drawn;
    }
};
