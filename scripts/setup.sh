# Shared by run.sh and test.sh: installs what the build needs on Debian 12, when it is missing.
# Sourced, not run.

TAVRIX_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgtest-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev libflac-dev timgm6mb-soundfont sox
  fonts-ebgaramond fonts-liberation2 fonttools python3-brotli
  xvfb xauth xdotool imagemagick x11-xserver-utils
  desktop-file-utils appstream lintian man-db
  clang-format clang-tidy
  clang libclang-rt-dev
)

tavrix_missing_packages() {
  local pkg missing=()
  for pkg in "${TAVRIX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  # Node.js may come from elsewhere than Debian (its npm then conflicts with Debian's): a working
  # npm command is what counts.
  command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
  # printf with no arguments would still print one empty line, read back as one missing package.
  [ "${#missing[@]}" -eq 0 ] || printf '%s\n' "${missing[@]}"
}

tavrix_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif [ -t 0 ]; then
    sudo "$@"
  else
    # Nobody can answer a password prompt here.
    sudo -n "$@"
  fi
}

tavrix_install_packages() {
  local missing
  mapfile -t missing < <(tavrix_missing_packages)
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  tavrix_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  tavrix_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The bundled typeface comes from the npm registry, pinned by package-lock.json.
tavrix_install_fonts() {
  if [ ! -f node_modules/@fontsource/comic-relief/package.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
  fi
}

# Configures and builds one build folder: tavrix_build <dir> <build type> [cmake options...]
# TAVRIX_WERROR=1 in the environment turns warnings into errors, as CI builds.
tavrix_build() {
  local dir=$1 type=$2
  shift 2
  local werror=OFF
  [ "${TAVRIX_WERROR:-0}" = 1 ] && werror=ON
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DTAVRIX_WERROR="$werror" "$@"
  else
    cmake "$dir" -DTAVRIX_WERROR="$werror" "$@" >/dev/null
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
