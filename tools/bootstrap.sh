#!/usr/bin/env bash
# Installs what this machine lacks (Debian 12), builds the game, then plays it or runs every test.
#   bash tools/bootstrap.sh play | test
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  play|test) ;;
  *) echo "usage: bash tools/bootstrap.sh play|test" >&2; exit 2 ;;
esac

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-mixer-dev libxrandr-dev libx11-dev
          fonts-liberation2 fonts-comic-neue fonts-noto-color-emoji)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel

if [ "$mode" = play ]; then
  exec ./build/vavur_vexo
fi
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The same tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of their own:
# any memory error, leak or undefined behaviour ends its test with a failure.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_SANITIZE=ON -DVEXO_TOOLS=OFF >/dev/null
cmake --build build-asan --parallel
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
