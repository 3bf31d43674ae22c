#!/usr/bin/env bash
# Builds the Debian package of the editor: installs what is missing, builds a
# Release editor in build-package/ and runs CPack there. The package lands in
# build-package/package/ (vitrine_<version>_<arch>.deb); install it with
#   sudo apt install ./build-package/package/vitrine_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
build=$root/build-package
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVITRINE_BUILD_TESTS=OFF -DVITRINE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target vitrine
(cd "$build" && cpack -G DEB -B "$build/package")
ls "$build"/package/*.deb
