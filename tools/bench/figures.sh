#!/usr/bin/env bash
# Measures the figures that the README gives: a clean build with baking, the installed size, every scene's frames and
# the paint in build/kiboo-bench, memory over fifty days, and the installed game itself in a virtual display, on the
# title screen and paused.
# Run from the project's root after ./test has built build/: tools/bench/figures.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

scratch=$(mktemp -d)
display_pid=
game_pid=
finish() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    [[ -n $display_pid ]] && kill "$display_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT

# Other work on the machine slows every figure: each line says what the load was.
load() { echo "load $(cut -d' ' -f1-3 /proc/loadavg)"; }

echo "== A clean release build with baking, in a new folder (limit 240 s)"
echo "before: $(load)"
start=$SECONDS
cmake --preset release -B "$scratch/build" --log-level=WARNING >/dev/null
cmake --build "$scratch/build" >/dev/null
echo "build: $((SECONDS - start)) s with $(nproc) cores, $(load)"

echo "== Installed (limit 50 MB)"
cmake --install "$scratch/build" --prefix "$scratch/installed" >/dev/null
echo "installed: $(du -sb "$scratch/installed" | cut -f1) bytes"

echo "== Every scene of a day at 1920x1080"
build/kiboo-bench --benchmark_filter='^(launch|scene|day)'
echo "after: $(load)"

echo "== Paint: 10,000 dabs on a letter (limit 1 ms), a swipe across the page with the largest brush (one draw, 1 ms)"
build/kiboo-bench --benchmark_filter='^(paintedLetter|SwipeAcrossThePage)'
echo "after: $(load)"

echo "== A share of the coloured picture, up to 2732x2048: the worst frame's game time while it saves (limit 20 ms)"
build/kiboo-bench --benchmark_filter='^ShareAPicture'
echo "after: $(load)"

echo "== Fifty whole days at 1136x640, their pictures decoded: resident MB after each"
build/kiboo-tests --gtest_filter='FiftyDays.LeaveMemoryFlat/Drawn' --gtest_output="json:$scratch/days.json" >/dev/null
days=$(sed -n 's/.*"ResidentMegabytes": " *\([0-9 ]*\)".*/\1/p' "$scratch/days.json")
echo "$days"
echo "day 1: $(cut -d' ' -f1 <<<"$days") MB, day 5: $(cut -d' ' -f5 <<<"$days") MB, day 50: $(awk '{ print $NF }' <<<"$days") MB, $(load)"

echo "== The installed game in a virtual display at 1920x1080, started from another folder"
display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
sleep 1
mkdir "$scratch/elsewhere"
(cd "$scratch/elsewhere" && HOME=$scratch/elsewhere DISPLAY=$display exec "$scratch/installed/bin/kiboo" --size 1920x1080 \
    >/dev/null 2>&1) &
game_pid=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
sleep 6
echo "title screen: $(awk '/VmRSS/ { print $2 / 1024 }' "/proc/$game_pid/status") MB resident (limit 200 MB), $(load)"
DISPLAY=$display xdotool search --sync --name Kiboo windowunmap
sleep 2
before=$(ticks)
sleep 10
echo "paused: $(($(ticks) - before)) of $((10 * $(getconf CLK_TCK))) ticks of one core in 10 s (limit none), $(load)"
