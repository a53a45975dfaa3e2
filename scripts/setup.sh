# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by run.sh and test.sh: installs on Debian 12 what is missing of what playing needs (run.sh)
# or of what the tests need too (test.sh). The lists live in dist/packages, where the Debian
# package's dependencies come from. Sourced, not run.

TAVRIX_PACKAGE_LISTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../dist/packages" && pwd)

# The packages of the named lists (build, run, test), one a line.
tavrix_packages_of() {
  local list
  for list in "$@"; do
    sed -e 's/#.*//' "$TAVRIX_PACKAGE_LISTS/$list.txt" | tr -s ' \t' '\n' | sed '/^$/d'
  done
}

# Building and running the game; the tests need these and the test list on top.
mapfile -t TAVRIX_PLAY_PACKAGES < <(tavrix_packages_of build run)
mapfile -t TAVRIX_TEST_PACKAGES < <(tavrix_packages_of build run test)

# Those of the given packages that are not installed, one a line.
tavrix_missing_packages() {
  local pkg missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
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

# Installs those of the given packages that are missing: tavrix_install_packages <package>...
tavrix_install_packages() {
  local missing
  mapfile -t missing < <(tavrix_missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  tavrix_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  tavrix_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
