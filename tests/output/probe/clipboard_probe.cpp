// A small program for the clipboard tests on a real X display: it loads a
// script, copies its chart with copy_chart_to_clipboard and keeps serving
// the clipboard until it reads a line on standard input; then it ends the
// way the program does, handing its copy on (clipboard_handoff.h). Its own
// executable is the keeper it starts, so it carries the program's hook.
//
//   orv_clipboard_probe SCRIPT WIDTH HEIGHT EXPECTED_PNG
//   orv_clipboard_probe --manager       (fake_clipboard_manager.h)
//
// It writes the off-screen picture of the same chart to EXPECTED_PNG and
// prints, one line each: "copy CODE MADE WRITTEN", the problem (maybe empty)
// and, once told to end, "handoff OUTCOME KEEPER_PID".
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unistd.h>

#include "engine/chart_drawing.h"
#include "fake_clipboard_manager.h"
#include "model/graph.h"
#include "model/reset_model.h"
#include "output/clipboard/clipboard_copy.h"
#include "output/clipboard/clipboard_handoff.h"
#include "output/clipboard/clipboard_keeper.h"
#include "output/offscreen_render.h"
#include "script/read_script.h"

namespace {

void wait_for_a_line_on_input()
{
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        input.setEnabled(false);
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (is_clipboard_keeper_call(argc, argv))
        return run_clipboard_keeper();
    if (argc == 2 && argv[1] == std::string_view("--manager"))
        return run_fake_clipboard_manager();
    if (argc != 5) {
        std::fputs("usage: orv_clipboard_probe SCRIPT WIDTH HEIGHT EXPECTED_PNG\n", stderr);
        return 2;
    }
    auto chart = std::make_unique<CGraph>();
    reset_model(*chart);
    const ScriptRun run = load_script(*chart, argv[1]);
    if (run.error != 0)
        return 1;
    // The chart loaded, as the window would show it.
    const DrawRequest shown{*chart, run.settings.default_graph, language_of_switch(run.settings.hebrew)};
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    QGuiApplication application(argc, argv);

    const OffscreenImage expected = render_offscreen(shown, width, height, SizeRule::as_requested);
    if (!expected.image.isNull())
        expected.image.save(QString::fromLocal8Bit(argv[4]), "PNG");
    const OutputResult copied = copy_chart_to_clipboard(shown, width, height);
    std::printf("copy %d %d %d\n%s\n", copied.code, int(copied.made), int(copied.written),
                copied.problem.c_str());
    std::fflush(stdout);

    wait_for_a_line_on_input();
    const ClipboardHandoff handoff = keep_clipboard_after_exit();
    std::printf("handoff %d %d\n%s\n", int(handoff.outcome), int(handoff.keeper_pid),
                handoff.problem.c_str());
    std::fflush(stdout);
    return 0;
}
