// The chart drawn on a thread of its own, so that a window never waits for a
// chart slow to draw (a pie of hundreds of wedges at screen size).
//
// A request carries the chart it wants drawn, by value (shell/drawn_chart.h),
// and returns at once; the drawing thread draws from that copy, so the user
// can go on changing the chart meanwhile. One drawing is made at a time: a
// request made while
// one is under way waits, and a newer request takes its place. Only the
// drawing happens on the thread; the value window is clamped by the asker
// before it asks.
#pragma once

#include <QImage>
#include <QSize>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "shell/drawing/drawn_chart.h"

struct FinishedDrawing {
    DrawingKey key;
    QImage image; // finished, anti-aliased
    double cost_ms = 0;
};

class BackgroundDrawing {
public:
    // finished is called on the drawing thread after each drawing.
    explicit BackgroundDrawing(std::function<void()> finished);
    // Lets a drawing under way end and drops one still waiting.
    ~BackgroundDrawing();

    BackgroundDrawing(const BackgroundDrawing&) = delete;
    BackgroundDrawing& operator=(const BackgroundDrawing&) = delete;

    // Asks for the key's chart drawn finished at the key's size and ratio;
    // nothing new when that is already asked for.
    void request(DrawingKey key);

    // Waits until the drawing of key is finished, at most ms milliseconds
    // (negative: as long as it takes); false when it is not finished by then.
    bool wait_for(const DrawingKey& key, double ms);

    // The last drawing finished and not yet taken.
    std::optional<FinishedDrawing> take();

    // Who is called after each drawing from now on: a drawing started
    // before its window existed is handed to the window's picture.
    void set_finished(std::function<void()> finished);

private:
    struct Order;

    void draw_orders();

    std::function<void()> finished_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<Order> waiting_;
    std::optional<DrawingKey> under_way_;
    std::optional<FinishedDrawing> done_;
    bool stopping_ = false;
    std::thread thread_; // last: starts once everything above is ready
};
