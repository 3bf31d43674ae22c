#!/usr/bin/env bash
# The editor as a user's desktop gets it.
#
#   installed_program_test.sh prefix  BUILD_DIR LAYOUT APP_ID
#     `cmake --install` into a scratch prefix; the desktop entry and the
#     AppStream metainfo pass their validators; the desktop entry and the
#     layout file type, installed into a scratch user data folder, make the
#     editor the layout's default application (xdg-mime); the installed
#     program opens a layout given as its argument.
#   installed_program_test.sh package BUILD_DIR LAYOUT APP_ID
#     CPack builds the Debian package; it declares the Qt 6 runtime and the
#     Chinese font among its Depends; unpacked into a scratch root (dpkg -x),
#     its program opens a layout given as its argument.
#
# "Opens" is seen from outside: opening a layout writes each component's
# settings file into the settings folder, which an installed program keeps in
# the user's data folder, never beside itself.
set -euo pipefail
mode=$1 build=$2 layout=$3 app_id=$4

scratch=$(mktemp -d)
program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A user of our own: every place the program or the desktop tools look at.
export HOME=$scratch/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_DIRS=$scratch/empty-data-dirs XDG_CONFIG_DIRS=$scratch/empty-config-dirs
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_DIRS" "$XDG_DATA_DIRS"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID DISPLAY WAYLAND_DISPLAY

# Starts PREFIX/bin/vitrine with the layout and waits until the carousel's
# settings file appears in the user's data folder.
opens_layout() {
  local prefix=$1
  local data=$XDG_DATA_HOME/Vitrine
  cp "$layout" "$scratch/店铺首页.vitrine"
  QT_QPA_PLATFORM=offscreen "$prefix/bin/vitrine" "$scratch/店铺首页.vitrine" >"$scratch/program.log" 2>&1 &
  program_pid=$!
  for _ in $(seq 1 300); do
    [ -s "$data/bj/lb2.ini" ] && break
    kill -0 "$program_pid" 2>/dev/null || { cat "$scratch/program.log"; fail "the program ended"; }
    sleep 0.1
  done
  [ ! -e "$prefix/bin/bj" ] || fail "the settings folder was made beside the installed program"
  [ -s "$data/bj/lb2.ini" ] || { cat "$scratch/program.log"; fail "the layout did not open: no $data/bj/lb2.ini"; }
  grep -q "carousel-slide.jpg" "$data/bj/lb2.ini" || fail "lb2.ini lacks the carousel's pictures"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended after opening the layout"
  kill "$program_pid"; wait "$program_pid" 2>/dev/null || true; program_pid=""
  [ "$(ls -A "$prefix/bin")" = vitrine ] || fail "the program wrote beside itself: $(ls -A "$prefix/bin" | tr '\n' ' ')"
  echo "ok: $prefix/bin/vitrine opened the layout; its settings went to $data/bj"
}

case $mode in
prefix)
  prefix=$scratch/prefix
  cmake --install "$build" --prefix "$prefix" >/dev/null
  desktop=$prefix/share/applications/$app_id.desktop
  metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  echo "ok: desktop-file-validate $desktop"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
  for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 512x512; do
    icon=$prefix/share/icons/hicolor/$size/apps/$app_id.png
    [ "$(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')" = "$size" ] \
      || fail "$icon is not a $size PNG"
  done
  [ -s "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
  [ -s "$prefix/share/vitrine/screenshot.png" ] || fail "no screenshot"

  # Installed for this user only: the file type and the desktop entry go to
  # the user's data folder, as a desktop's "install" would put them.
  mkdir -p "$XDG_DATA_HOME/applications" "$XDG_DATA_HOME/mime/packages"
  cp "$desktop" "$XDG_DATA_HOME/applications/"
  cp "$prefix/share/mime/packages/$app_id.xml" "$XDG_DATA_HOME/mime/packages/"
  update-mime-database "$XDG_DATA_HOME/mime"
  update-desktop-database "$XDG_DATA_HOME/applications"
  type=$(xdg-mime query filetype "$layout")
  [ "$type" = "application/x-vitrine-layout" ] || fail "xdg-mime query filetype: '$type'"
  default=$(xdg-mime query default application/x-vitrine-layout)
  [ "$default" = "$app_id.desktop" ] || fail "xdg-mime query default: '$default'"
  echo "ok: $(basename "$layout") is $type, opened by $default"

  opens_layout "$prefix"
  ;;
package)
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log"; fail "cpack"; }
  deb=$(find "$scratch/out" -maxdepth 1 -name 'vitrine_*.deb' | head -n 1)
  [ -n "$deb" ] || { cat "$scratch/cpack.log"; fail "no package made"; }
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  names=$(sed -e 's/ *([^)]*)//g' -e 's/, */\n/g' <<<"$depends")
  for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 qt6-qpa-plugins fonts-wqy-microhei libc6 libstdc++6; do
    grep -Fxq "$p" <<<"$names" || fail "Depends lacks $p"
  done
  dpkg-deb -c "$deb" >"$scratch/contents"
  for f in bin/vitrine share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
      share/mime/packages/$app_id.xml share/icons/hicolor/scalable/apps/$app_id.svg share/vitrine/screenshot.png; do
    grep -q " \./usr/$f\$" "$scratch/contents" || fail "the package lacks /usr/$f"
  done
  root=$scratch/root
  dpkg -x "$deb" "$root"
  opens_layout "$root/usr"
  ;;
*) fail "unknown mode $mode" ;;
esac
