// Lines of a list that name the same output take turns at it, in the list's
// order, so the file ends as the last of them left it, as a list run line by
// line would. Each line takes a ticket for its output as it is read (the
// jobs read the list in order, under their lock), waits for the lines before
// it with that output, and hands the turn on when its file is written.
// Only outputs of lines still being drawn are remembered.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

class OutputTurns {
public:
    struct Ticket {
        std::string output; // the output's name, made absolute and tidied
        long number = 0;
    };

    // The next turn at output. Call in list order.
    Ticket take(const char* output);

    // Returns once every earlier ticket of the same output has been handed on.
    void wait(const Ticket& ticket);

    // The turn of ticket is over: the next line of its output may go on.
    void hand_on(const Ticket& ticket);

private:
    struct Queue {
        long next_ticket = 0;
        long serving = 0;
    };
    std::mutex mutex_;
    std::condition_variable turn_over_;
    std::map<std::string, Queue> queues_;
};
