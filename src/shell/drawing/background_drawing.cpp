/*
 * One drawing thread and its askers share three slots under one mutex: the order waiting, the key
 * under way and the last drawing finished. request fills the first, draw_orders moves the work
 * through the second into the third, and take empties that. One condition variable announces the
 * changes, so each waiter tests its own condition again on waking.
 */
#include "shell/drawing/background_drawing.h"

#include <chrono>
#include <utility>

#include "shell/drawing/chart_image.h"

struct BackgroundDrawing::Order {
    DrawingKey key;
};

BackgroundDrawing::BackgroundDrawing(std::function<void()> finished)
    : finished_(std::move(finished)), thread_([this] { draw_orders(); })
{
}

BackgroundDrawing::~BackgroundDrawing()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        waiting_.reset();
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundDrawing::request(DrawingKey key)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Already drawn, or being drawn: whatever was asked for between goes.
        const bool coming = under_way_ ? *under_way_ == key : done_ && done_->key == key;
        // With A under way and B waiting, asking for A again drops B. A finished drawing counts
        // only while nothing is under way, since the next result replaces it.
        if (coming) {
            waiting_.reset();
            return;
        }
        if (waiting_ && waiting_->key == key)
            return;
        auto order = std::make_unique<Order>();
        order->key = std::move(key);
        waiting_ = std::move(order);
    }
    changed_.notify_all();
}

bool BackgroundDrawing::wait_for(const DrawingKey& key, double ms)
{
    std::unique_lock<std::mutex> lock(mutex_);
    const auto ready = [&] { return done_ && done_->key == key; };
    if (ms < 0) {
        // The key must have been requested and not replaced or taken, or this wait does not end.
        changed_.wait(lock, ready);
        return true;
    }
    return changed_.wait_for(lock, std::chrono::duration<double, std::milli>(ms), ready);
}

void BackgroundDrawing::set_finished(std::function<void()> finished)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    finished_ = std::move(finished);
}

std::optional<FinishedDrawing> BackgroundDrawing::take()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(done_, std::nullopt);
}

void BackgroundDrawing::draw_orders()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || waiting_; });
        if (stopping_)
            return;
        const std::unique_ptr<Order> order = std::move(waiting_);
        under_way_ = order->key;
        // Unlocked while drawing, so request and take need not wait for a slow chart.
        lock.unlock();

        // From the copy of the chart taken at the request, never the asker's own.
        ChartImage drawn = draw_chart_image(order->key, DrawQuality::finished);
        FinishedDrawing drawing{order->key, std::move(drawn.image), drawn.cost_ms};

        lock.lock();
        under_way_.reset();
        done_ = std::move(drawing);
        changed_.notify_all();
        // Copied under the lock but called without it, so the callback may itself call take or
        // request.
        const std::function<void()> finished = finished_;
        lock.unlock();
        if (finished)
            finished();
        lock.lock();
    }
}
