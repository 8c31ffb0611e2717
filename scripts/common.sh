# Shared by the scripts: package installation and the build-folder conventions.
set -euo pipefail
FIGENG_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/figeng-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
# Paths below the tree are hashed relative to it, so that every clone shares the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$FIGENG_ROOT}"
JOBS="${FIGENG_JOBS:-$(nproc)}"

# The Debian packages that a native build and its tests use.
NATIVE_PACKAGES=(cmake ninja-build g++ ccache pkg-config googletest libgtest-dev libgmock-dev
  libcairo2-dev libpixman-1-dev libfreetype-dev libfontconfig-dev fonts-liberation
  libstb-dev libcli11-dev libpugixml-dev python3)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth)
LINT_PACKAGES=(clang-format-16 clang-tidy-16 clang-16)

ensure_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure_and_build() {
  local preset="$1"
  cd "$FIGENG_ROOT"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
}
