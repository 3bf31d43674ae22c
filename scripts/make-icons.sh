#!/usr/bin/env bash
# Draws the program's PNG icons from its SVG (packaging/icons), in the sizes
# of the hicolor theme. Run after changing the SVG and commit the result:
# the build and the package take the PNGs as they are. Needs librsvg2-bin.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../packaging/icons" && pwd)
for size in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "$icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$icons/org.vitrine.Vitrine.svg" -o "$icons/${size}x${size}/org.vitrine.Vitrine.png"
done
