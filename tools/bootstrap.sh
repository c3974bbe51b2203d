#!/usr/bin/env bash
# Installs what this machine lacks (Debian 12), builds what the command needs, then plays the game or runs
# every test.
#   bash tools/bootstrap.sh play | test
# Installing needs root or sudo; once everything is installed, neither command does.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  play|test) ;;
  *) echo "usage: bash tools/bootstrap.sh play|test" >&2; exit 2 ;;
esac

# The game shows a window: without a display to show it on, say so now rather than after the build.
if [ "$mode" = play ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if [ -z "${DISPLAY:-}" ]; then
    echo "bootstrap: no display to show the game on: DISPLAY is not set." >&2
    echo "  Run this in a desktop session (X11, or Wayland with XWayland), or set DISPLAY to a running X server." >&2
    exit 1
  fi
  if [[ $DISPLAY =~ ^:([0-9]+)(\.[0-9]+)?$ ]] && [ ! -S "/tmp/.X11-unix/X${BASH_REMATCH[1]}" ]; then
    echo "bootstrap: DISPLAY is $DISPLAY, but no X server is running there (/tmp/.X11-unix/X${BASH_REMATCH[1]} is missing)." >&2
    exit 1
  fi
fi

# The build tools and libraries, and the faces the windows' captions are drawn in. (The colour emoji font
# is needed only by the art generator, which neither command runs.)
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libfontconfig-dev libsdl2-mixer-dev libxcb-randr0-dev
          libx11-dev fonts-liberation2 fonts-comic-neue)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  # Said before anything is asked: what apt-get will install (with the packages these need), and why sudo
  # may ask for a password.
  echo "bootstrap: installing the Debian packages this machine lacks, with apt-get: ${missing[*]}" >&2
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    # Debian installs sudo only when root has no password, and then gives its rights to the first user
    # alone: where it is there, it is tried before it is counted on (asking for this user's password when
    # it needs one).
    if ! command -v sudo >/dev/null; then
      echo "bootstrap: installing them needs root, and this machine has no sudo: run this command as root." >&2
      exit 1
    fi
    echo "  That needs root: sudo may ask for your password." >&2
    if ! sudo -n true 2>/dev/null && ! sudo -v; then
      echo "bootstrap: sudo does not let $(id -un) install them: run this command as root, or as a user who" >&2
      echo "  may use sudo." >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  # The setting is passed through sudo, which would otherwise drop it on its way to apt.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

if [ "$mode" = play ]; then
  cmake --build build --parallel --target vavur_vexo
  exec ./build/vavur_vexo
fi

# The test programs, and the game, which some of them start: neither the benchmark nor the art generator.
cmake --build build --parallel --target vexo_tests
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The same tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of their own:
# any memory error, leak or undefined behaviour ends its test with a failure.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXO_SANITIZE=ON -DVEXO_TOOLS=OFF >/dev/null
cmake --build build-asan --parallel --target vexo_tests
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
