#include "cli/export_list_progress.h"

#include "script/printable_text.h"

namespace {

// A terminal redrawn for every chart of a fast list would cost more than the
// charts; ten times a second reads as live.
constexpr auto redraw_interval = std::chrono::milliseconds(100);

// Back to the start of the line and erase it: the terminal's own way of
// keeping one line up to date.
constexpr std::string_view erase_line = "\r\033[K";

} // namespace

ListProgress::ListProgress(std::FILE* stream, bool on_terminal) : stream_(stream), on_terminal_(on_terminal)
{
}

void ListProgress::report_failure(std::string_view line)
{
    const std::lock_guard lock(mutex_);
    clear_progress();
    const std::string text = printable_text(line) + "\n";
    std::fwrite(text.data(), 1, text.size(), stream_);
    std::fflush(stream_);
    if (shown_)
        show_progress(true);
}

void ListProgress::chart_done(bool failed)
{
    const std::lock_guard lock(mutex_);
    ++done_;
    failed_ += failed ? 1 : 0;
    show_progress(false);
}

void ListProgress::list_ended(long total)
{
    const std::lock_guard lock(mutex_);
    total_ = total;
    show_progress(false);
}

void ListProgress::finish()
{
    const std::lock_guard lock(mutex_);
    if (!on_terminal_ || done_ == 0)
        return;
    show_progress(true);
    std::fputc('\n', stream_);
    std::fflush(stream_);
}

std::string ListProgress::progress_text() const
{
    std::string text = "orvilo: " + std::to_string(done_);
    if (total_ >= 0)
        text += " of " + std::to_string(total_);
    text += (total_ >= 0 ? total_ : done_) == 1 ? " chart" : " charts";
    if (failed_ > 0)
        text += ", " + std::to_string(failed_) + " failed";
    return text;
}

void ListProgress::show_progress(bool at_once)
{
    if (!on_terminal_ || done_ == 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (!at_once && shown_ && now - last_shown_ < redraw_interval)
        return;
    const std::string text = std::string(erase_line) + progress_text();
    std::fwrite(text.data(), 1, text.size(), stream_);
    std::fflush(stream_);
    shown_ = true;
    last_shown_ = now;
}

void ListProgress::clear_progress()
{
    if (on_terminal_ && shown_)
        std::fwrite(erase_line.data(), 1, erase_line.size(), stream_);
}
