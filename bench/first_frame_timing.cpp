// How long a window takes from the start of its process to its first full
// frame on the screen, for the chart window beside a minimal Qt Widgets
// window of the same size, taking turns on one X server of our own.
//
//     first_frame_timing ROUNDS -- ORVILO_COMMAND ... -- OTHER_COMMAND ...
//
// The clock starts just before the process is spawned and stops when the
// window shows the pixels it shows once settled, read back from the server:
// the window is watched from outside, as a person would see it, so the
// program's start, Qt's, the mapping and every paint count. Xvfb has no
// window manager and no compositor, so a top-level window of the process is
// a child of the root and what it shows can be read back at once.
//
// A first, uncounted run of each command learns its settled pixels, reading
// the whole window back until it stops changing. Reading a whole window
// back takes the server a few milliseconds, time it would not spend on the
// program, so the counted runs look at five rows across the window
// instead, half a millisecond apart, and only when those show the settled
// pixels is the whole window read back and compared; the clock stops when
// that read comes back, which errs on the late side by about a millisecond
// and one read, for both commands alike.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long a window must show the same pixels to count as settled, and how
// long a run may take at most.
constexpr auto settle_time = std::chrono::milliseconds(1500);
constexpr auto run_limit = std::chrono::seconds(20);

struct XServer {
    pid_t pid = -1;
    std::string display;
};

XServer start_xvfb()
{
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        std::exit(1);
    const std::string fd = std::to_string(pipe_ends[1]);
    std::vector<std::string> words{"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                   "1920x1080x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    XServer server;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&server.pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
        std::exit(1);
    ::close(pipe_ends[1]);
    char number[16] = {};
    ssize_t got = 0;
    while (got < ssize_t(sizeof number - 1)) {
        const ssize_t n = ::read(pipe_ends[0], number + got, sizeof number - 1 - got);
        if (n <= 0 || std::memchr(number, '\n', got + n))
            break;
        got += n;
    }
    ::close(pipe_ends[0]);
    server.display = ":" + std::to_string(std::atoi(number));
    return server;
}

// The first viewable top-level window of a useful size, if any.
std::optional<xcb_window_t> shown_window(xcb_connection_t* connection, xcb_window_t root, int* width,
                                         int* height)
{
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return std::nullopt;
    std::optional<xcb_window_t> found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        auto* attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable)
            continue;
        auto* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr);
        if (geometry && geometry->width >= 100 && geometry->height >= 100) {
            found = children[i];
            *width = geometry->width;
            *height = geometry->height;
        }
        std::free(geometry);
    }
    std::free(tree);
    return found;
}

std::uint64_t hash_bytes(std::uint64_t hash, const std::uint8_t* bytes, int length)
{
    for (int i = 0; i < length; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull; // FNV-1a
    return hash;
}

constexpr std::uint64_t hash_start = 1469598103934665603ull;

// The pixels of the rectangle's rows, hashed; 0 when they cannot be read.
std::uint64_t rows_hash(xcb_connection_t* connection, xcb_window_t window, int y, int width, int height)
{
    auto* image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, y, width, height, ~0u),
        nullptr);
    if (!image)
        return 0;
    const std::uint64_t hash =
        hash_bytes(hash_start, xcb_get_image_data(image), xcb_get_image_data_length(image));
    std::free(image);
    return hash ^ (std::uint64_t(width) << 32 | std::uint64_t(height));
}

std::uint64_t window_hash(xcb_connection_t* connection, xcb_window_t window, int width, int height)
{
    return rows_hash(connection, window, 0, width, height);
}

constexpr int probe_rows = 5;

std::uint64_t probe_hash(xcb_connection_t* connection, xcb_window_t window, int width, int height)
{
    std::uint64_t hash = hash_start;
    for (int row = 1; row <= probe_rows; ++row)
        hash = hash * 31 + rows_hash(connection, window, height * row / (probe_rows + 1), width, 1);
    return hash;
}

// What a window shows once settled.
struct Settled {
    std::uint64_t window = 0;
    std::uint64_t probe = 0;
};

struct Child {
    pid_t pid = -1;
    Clock::time_point start;
};

Child spawn_on(const std::string& display, std::vector<char*> argv)
{
    std::vector<std::string> environment{"DISPLAY=" + display};
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "DISPLAY=", 8) != 0 && std::strncmp(*entry, "WAYLAND_DISPLAY=", 16) != 0 &&
            std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0)
            environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    argv.push_back(nullptr);
    Child child;
    child.start = Clock::now();
    if (posix_spawn(&child.pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    return child;
}

void end(const Child& child)
{
    ::kill(child.pid, SIGTERM);
    ::waitpid(child.pid, nullptr, 0);
}

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reads the whole window back until it has not changed for the settle time.
std::optional<Settled> learn_settled(const std::string& display, const std::vector<char*>& argv, int* width,
                                     int* height)
{
    int screen_number = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen_number);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const Child child = spawn_on(display, argv);
    std::optional<Settled> settled;
    std::uint64_t last = 0;
    Clock::time_point last_change = child.start;
    while (Clock::now() - child.start < run_limit) {
        if (xcb_connection_has_error(connection))
            break;
        const std::optional<xcb_window_t> window = shown_window(connection, root, width, height);
        if (!window)
            continue;
        const std::uint64_t hash = window_hash(connection, *window, *width, *height);
        if (hash != last) {
            last = hash;
            last_change = Clock::now();
        } else if (Clock::now() - last_change > settle_time) {
            settled = Settled{hash, probe_hash(connection, *window, *width, *height)};
            break;
        }
    }
    end(child);
    xcb_disconnect(connection);
    return settled;
}

// Milliseconds from the spawn to the first full frame; negative when the
// window never showed its settled pixels.
double time_to_first_full_frame(const std::string& display, const std::vector<char*>& argv,
                                const Settled& settled)
{
    int screen_number = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &screen_number);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const Child child = spawn_on(display, argv);
    double ms = -1;
    int width = 0, height = 0;
    while (ms < 0 && Clock::now() - child.start < run_limit) {
        // A breath between looks leaves the server to the program.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        const std::optional<xcb_window_t> window = shown_window(connection, root, &width, &height);
        if (!window || probe_hash(connection, *window, width, height) != settled.probe)
            continue;
        if (window_hash(connection, *window, width, height) == settled.window)
            ms = ms_since(child.start);
    }
    end(child);
    xcb_disconnect(connection);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: first_frame_timing ROUNDS -- COMMAND ... -- OTHER_COMMAND ...\n");
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    std::vector<char*> commands[2];
    int which = 0;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0 && which == 0)
            which = 1;
        else
            commands[which].push_back(argv[i]);
    }
    if (commands[0].empty() || commands[1].empty())
        return 2;

    const XServer server = start_xvfb();
    Settled settled[2];
    int sizes[2][2] = {};
    for (int command = 0; command < 2; ++command) {
        const std::optional<Settled> learned =
            learn_settled(server.display, commands[command], &sizes[command][0], &sizes[command][1]);
        if (!learned) {
            std::fprintf(stderr, "first_frame_timing: the window of %s never settled\n",
                         commands[command][0]);
            ::kill(server.pid, SIGTERM);
            return 1;
        }
        settled[command] = *learned;
    }
    std::vector<double> times[2], ratios;
    for (int round = 0; round < rounds; ++round) {
        double pair[2];
        for (int command = 0; command < 2; ++command)
            pair[command] = time_to_first_full_frame(server.display, commands[command], settled[command]);
        if (pair[0] < 0 || pair[1] < 0) {
            std::printf("round %2d: a window did not show its settled pixels\n", round + 1);
            continue;
        }
        for (int command = 0; command < 2; ++command)
            times[command].push_back(pair[command]);
        ratios.push_back(pair[0] / pair[1]);
        std::printf("round %2d: %7.1f ms  %7.1f ms  ratio %.2f\n", round + 1, pair[0], pair[1],
                    pair[0] / pair[1]);
    }
    ::kill(server.pid, SIGTERM);
    ::waitpid(server.pid, nullptr, 0);
    if (ratios.empty()) {
        std::fprintf(stderr, "first_frame_timing: no window settled\n");
        return 1;
    }
    for (int command = 0; command < 2; ++command)
        std::printf("%s (%d x %d): median %.1f ms, fastest %.1f ms\n", commands[command][0],
                    sizes[command][0], sizes[command][1], median(times[command]),
                    *std::min_element(times[command].begin(), times[command].end()));
    std::printf("median of the rounds' ratios: %.2f (%zu rounds)\n", median(ratios), ratios.size());
    return 0;
}
