#include "cli/output_turns.h"

#include <filesystem>

namespace {

// "chart.png", "./chart.png" and "out/../chart.png" are one file. A link
// to another name is not followed: its target may not even exist yet.
std::string output_key(const char* output)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(output, error);
    return error ? std::string(output) : absolute.lexically_normal().string();
}

} // namespace

OutputTurns::Ticket OutputTurns::take(const char* output)
{
    Ticket ticket{output_key(output), 0};
    const std::lock_guard lock(mutex_);
    ticket.number = queues_[ticket.output].next_ticket++;
    return ticket;
}

void OutputTurns::wait(const Ticket& ticket)
{
    std::unique_lock lock(mutex_);
    turn_over_.wait(lock, [&] { return queues_[ticket.output].serving == ticket.number; });
}

void OutputTurns::hand_on(const Ticket& ticket)
{
    {
        const std::lock_guard lock(mutex_);
        const auto queue = queues_.find(ticket.output);
        if (++queue->second.serving == queue->second.next_ticket)
            queues_.erase(queue);
    }
    turn_over_.notify_all();
}
