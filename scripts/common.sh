# Shared by the scripts: package installation and the build-folder conventions.
set -euo pipefail
FIGENG_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/figeng-ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
# Paths below the tree are hashed relative to it, so that every clone shares the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$FIGENG_ROOT}"
# One job a core, but no more than one a GiB of memory: a compile under the sanitizers takes about
# that much, and a machine with many cores and little memory would otherwise run out.
default_jobs() {
  local -r kib_per_gib=$((1024 * 1024))
  local cores memory_gib
  cores="$(nproc)"
  memory_gib="$(awk -v per="$kib_per_gib" '/^MemTotal:/ { print int($2 / per) }' /proc/meminfo 2>/dev/null || echo 0)"
  [ "${memory_gib:-0}" -ge 1 ] && [ "$memory_gib" -lt "$cores" ] && cores="$memory_gib"
  echo "$cores"
}
JOBS="${FIGENG_JOBS:-$(default_jobs)}"

# The Debian packages that a native build and its tests use.
NATIVE_PACKAGES=(cmake ninja-build g++ ccache pkg-config googletest libgtest-dev libgmock-dev
  libcairo2-dev libpixman-1-dev libfreetype-dev libfontconfig-dev fonts-liberation
  libstb-dev zlib1g-dev libcli11-dev libpugixml-dev python3)
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 xvfb xauth)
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
