#!/usr/bin/env bash
# scripts/check-layers accepts includes that point down and refuses the
# others, an empty layer and a folder of src/ that is no layer: each case
# on a tree of its own where every layer holds one source file.
# check_layers_test.sh CHECK_LAYERS_SCRIPT
set -uo pipefail
check_layers="$1"
layers=(model script engine platform output cli document batch resources shell window)

top="$(mktemp -d)"
trap 'rm -rf "$top"' EXIT
failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A fresh tree in which every layer is one file including only itself.
fresh_tree()
{
    rm -rf "$top/root"
    local layer
    for layer in "${layers[@]}"; do
        mkdir -p "$top/root/src/$layer"
        printf '#include "%s/%s.h"\n' "$layer" "$layer" >"$top/root/src/$layer/$layer.cpp"
    done
    echo '#include "cli/command_line.h"' >"$top/root/src/main.cpp"
}

# FILE (under src/) gets LINE; the check must then say VERDICT.
cases=(
    'accept|engine/bar_chart.cpp|#include "model/graph.h"'
    'accept|script/read_script.cpp|#include "model/graph.h"'
    'accept|window/entry.cpp|#include "shell/orv_app.h"'
    'accept|shell/settings/page.h|#  include "output/atomic_file.h"'
    'accept|cli/export_command.cpp|#include "output/chart_image_file.h"'
    'accept|main.cpp|#include "platform/window_module.h"'
    'accept|platform/painter_surface.cpp|#include <QPainter>'
    'accept|output/jpeg_compressor.cpp|#include <sys/types.h>'
    'refuse|model/graph.cpp|#include "script/read_script.h"'
    'refuse|script/read_script.cpp|#include "engine/renderers.h"'
    'refuse|engine/bar_chart.cpp|#include "platform/painter_surface.h"'
    'refuse|platform/draw_chart.h|#include "output/offscreen_render.h"'
    'refuse|output/print/print_chart.cpp|# include "shell/chart_printing.h"'
    'refuse|document/orv_doc.cpp|#include "batch/run_batch.h"'
    'refuse|cli/check_command.cpp|#include "document/orv_doc.h"'
    'refuse|cli/help_command.cpp|#include <shell/orv_app.h>'
    'refuse|shell/orv_app.cpp|#include "cli/command_line.h"'
    'refuse|shell/orv_app.cpp|#include "window/entry.h"'
    'refuse|main.cpp|#include "shell/orv_app.h"'
    'refuse|main.cpp|#include "engine/renderers.h"'
)
for case in "${cases[@]}"; do
    IFS='|' read -r verdict file line <<<"$case"
    fresh_tree
    mkdir -p "$(dirname "$top/root/src/$file")"
    echo "$line" >>"$top/root/src/$file"
    output="$("$check_layers" "$top/root" 2>&1)"
    status=$?
    if [[ $verdict == accept && $status -ne 0 ]]; then
        fail "$file: '$line' refused: $output"
    elif [[ $verdict == refuse && ($status -eq 0 || $output != *"src/$file:"*) ]]; then
        fail "$file: '$line' not refused by its place (status $status): $output"
    fi
done

# A layer whose folder holds headers only, or is gone, and a folder that
# belongs to no layer.
fresh_tree
rm "$top/root/src/batch/batch.cpp"
touch "$top/root/src/batch/run_batch.h"
rm -r "$top/root/src/resources"
mkdir "$top/root/src/widgets" && touch "$top/root/src/widgets/chart.cpp"
output="$("$check_layers" "$top/root" 2>&1)"
status=$?
((status != 0)) || fail "a tree with empty and unknown folders passed"
for folder in src/batch src/resources src/widgets; do
    [[ $output == *"$folder:"* ]] || fail "$folder not named: $output"
done

fresh_tree
"$check_layers" "$top/root" >/dev/null 2>&1 || fail "a tree of well-placed layers was refused"

((failures == 0)) && echo "the layer check accepts and refuses what it should"
exit $((failures > 0))
