#!/usr/bin/env bash
# orv_add_layer (cmake/layers.cmake) makes a layer of the sources it finds
# and stops the configure on a layer that finds none, naming it: each case
# configures a project of its own. add_layer_test.sh LAYERS_CMAKE
set -uo pipefail
layers_cmake="$1"

top="$(mktemp -d)"
trap 'rm -rf "$top"' EXIT
failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

mkdir -p "$top/src/full/room" "$top/src/headers_only" "$top/src/empty"
touch "$top/src/full/chart.cpp" "$top/src/full/room/print_page.cpp" "$top/src/headers_only/chart.h"

# The layer's arguments | configures or stops.
cases=(
    'src/full|configures'
    'src/full EXCEPT src/full/print*.cpp|configures'
    'src/full/room/print*.cpp|configures'
    'src/empty|stops'
    'src/headers_only|stops'
    'src/missing|stops'
    'src/full/room EXCEPT src/full/room/*.cpp|stops'
)
for case in "${cases[@]}"; do
    IFS='|' read -r arguments verdict <<<"$case"
    project="$top/project"
    rm -rf "$project" "$top/build"
    mkdir -p "$project"
    ln -s "$top/src" "$project/src"
    cat >"$project/CMakeLists.txt" <<PROJECT
cmake_minimum_required(VERSION 3.25)
project(layer_check LANGUAGES CXX)
include($layers_cmake)
orv_add_layer(orv_made_up $arguments)
PROJECT
    output="$(cmake -S "$project" -B "$top/build" 2>&1)"
    status=$?
    if [[ $verdict == configures && $status -ne 0 ]]; then
        fail "'$arguments' stopped the configure: $output"
    elif [[ $verdict == stops && ($status -eq 0 || $output != *"orv_made_up has no source"*) ]]; then
        fail "'$arguments' did not stop the configure naming the layer (status $status)"
    fi
done

((failures == 0)) && echo "orv_add_layer makes the layers it finds sources for and stops on the others"
exit $((failures > 0))
