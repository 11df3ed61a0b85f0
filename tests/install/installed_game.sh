#!/usr/bin/env bash
# The game as a distribution's player gets it: installed into a temporary
# prefix that is then made read-only, started by the command of its desktop
# entry from the player's home, as an unprivileged user (when run as root)
# with a fresh $HOME and no XDG variables, under the X display in DISPLAY.
# The main menu shows; options and a saved game land in the XDG folders and
# a second start reads them; a pack dropped in the player's mods folder is
# offered; a crash (SIGSEGV sent to the game) leaves a backtrace in the log
# folder and the next start says where. The installed desktop entry and
# AppStream metadata pass their validators.
#
#   tests/install/installed_game.sh BUILD_DIR
source "$(dirname "$0")/../e2e/lib.sh"
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
e2e_init "$build/tollbrook"

e2e_case "install into a read-only prefix"
prefix=$E2E_TMP/prefix
cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 ||
    { cat "$E2E_TMP/install.log" >&2; e2e_fail "cmake --install failed"; }
data=$prefix/share/games/tollbrook
desktop=$prefix/share/applications/org.tollbrook.Tollbrook.desktop
[[ -x $prefix/games/tollbrook && -f $data/res/settings.xml && -f $desktop ]] ||
    e2e_fail "the game, its data or its desktop entry is not installed"
for font in "$data"/res/fonts/*.ttf "$data"/res/fonts/*.otf; do
    [[ -L $font ]] || e2e_fail "$font is a copy, not a link to the font package"
    [[ -f $font ]] || e2e_fail "$font links to nothing: $(readlink "$font")"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || e2e_fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml >/dev/null ||
        e2e_fail "appstreamcli validate: $(appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml)"
fi
for tool in tollbrook-play tollbrook-check; do
    version=$("$prefix/games/$tool" --version) || e2e_fail "$tool --version failed"
    [[ $version =~ ^$tool\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || e2e_fail "$tool --version said: $version"
done
chmod -R a-w "$prefix"
# Writable again at the end, so the scratch folder can go even after a failure.
trap 'chmod -R u+w "$prefix"; e2e_cleanup' EXIT

# The player: nobody when this runs as root, the user running it otherwise
# (who cannot write the read-only prefix either).
home=$E2E_TMP/home
mkdir -p "$home"
player=()
if [[ $(id -u) -eq 0 ]]; then
    chmod 755 "$E2E_TMP"
    chown 65534:65534 "$home"
    player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
# Where the images the screen is compared with come from, and where the
# game's standard error is kept (for the failure messages).
E2E_GAME=$E2E_TMP/view
mkdir -p "$E2E_GAME"
ln -s "$data/res" "$E2E_GAME/res"
start_player() {
    E2E_LAUNCH=$EPOCHREALTIME
    (cd "$home" && exec "${player[@]}" env -i HOME="$home" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy \
        PATH="$prefix/games:/usr/bin:/bin" $exec_line 2>"$E2E_GAME/stderr.txt" >/dev/null) &
    E2E_PID=$!
}
menu_bg=$(e2e_background main) || exit 1
options_bg=$(e2e_image "$(e2e_xml "$data/res/layout/main_menu_l.xml" 'string(/main_menu/option/@bg)')") || exit 1
start_at_menu() {
    start_player
    e2e_wait_window 20
    e2e_focus
    e2e_move 1100 80
    e2e_wait_picture "$1" "$menu_bg" "$options_bg"
}
layout=$data/res/layout/main_menu_l.xml
num() { e2e_xml "$layout" "string($1)"; }
readonly OPTIONS=3
main_x() { echo $(( $(num "/main_menu/main/button[$(( $1 + 1 ))]/@x") + $(num "/main_menu/main/button[$(( $1 + 1 ))]/@w") / 2 )); }
main_y() { echo $(( $(num "/main_menu/main/button[$(( $1 + 1 ))]/@y") + $(num "/main_menu/main/button[$(( $1 + 1 ))]/@h") / 2 )); }
save_x=$(( $(num /main_menu/option/save/@x) + $(num /main_menu/option/save/@w) / 2 ))
save_y=$(( $(num /main_menu/option/save/@y) + $(num /main_menu/option/save/@h) / 2 ))
key_x=$(( $(num /main_menu/option/keybind/primary/@x) + 20 ))
key_y=$(( $(num /main_menu/option/keybind/primary/@y) + 10 ))
config=$home/.config/tollbrook
saves=$home/.local/share/tollbrook/save
logs=$home/.local/state/tollbrook

e2e_case "first start from the desktop entry's command"
start_at_menu menu
[[ -f $config/settings.xml && -f $config/controls.xml ]] || e2e_fail "the defaults were not copied to $config"
ls "$logs"/tollbrook-*.log >/dev/null 2>&1 || e2e_fail "no log in $logs"

e2e_step "options saved: Up bound to U"
e2e_click "$(main_x $OPTIONS)" "$(main_y $OPTIONS)"
e2e_wait_picture options "$options_bg" "$menu_bg"
e2e_click "$key_x" "$key_y"
sleep 0.3
e2e_key u
sleep 0.3
e2e_click "$save_x" "$save_y"
deadline=$(e2e_deadline 10)
while e2e_before "$deadline" && [[ $(e2e_xml "$config/controls.xml" 'string(/controls/*[1]/@key)') != 117 ]]; do
    sleep 0.1
done
[[ $(e2e_xml "$config/controls.xml" 'string(/controls/*[1]/@key)') == 117 ]] ||
    e2e_fail "Up is not on U in $config/controls.xml"
grep -q '<volume' "$config/settings.xml" || e2e_fail "no settings written to $config"
e2e_key Escape
e2e_wait_picture back-at-menu "$menu_bg" "$options_bg"

e2e_step "a game saved from the pause menu"
hud=$data/$(e2e_xml "$data/res/default.xml" 'string(/config/hud/@layout)')
pause_x=$(( $(e2e_xml "$hud" 'string(/hud/pause/menu/button[1]/@x)') + 40 ))
pause_y=$(( $(e2e_xml "$hud" 'string(/hud/pause/menu/button[1]/@y)') + 20 ))
e2e_key Down Return
e2e_wait_picture difficulty "$(e2e_background diff)" "$menu_bg"
e2e_key Down Down Return
e2e_wait_picture customise "$(e2e_background skin)" "$menu_bg"
e2e_key Right Return Return
# The bridge's tray shows once the level is in; then Pause, Save, a name.
sleep 3
e2e_key p
sleep 1
e2e_click "$pause_x" "$pause_y"
sleep 1
e2e_key m i n e
sleep 0.3
e2e_key Return
deadline=$(e2e_deadline 20)
while e2e_before "$deadline" && [[ ! -f $saves/mine.tbk ]]; do sleep 0.2; done
[[ -f $saves/mine.tbk ]] || { ls -R "$home" >&2; e2e_fail "no saved game in $saves"; }
e2e_key alt+F4
e2e_expect_exit 0 20

e2e_case "a second start reads them, and offers the player's own pack"
# The sample pack with files of its own, renamed: its paths say
# mods/mine/..., which only the player's folder holds.
theirs=$home/.local/share/tollbrook/mods
mkdir -p "$theirs"
cp -r "$data/mods/riverside" "$theirs/mine"
for file in "$theirs/mine.tbkmod" "$theirs"/mine/*.xml; do
    src=$data/mods/riverside${file#"$theirs/mine"}
    [[ $file == "$theirs/mine.tbkmod" ]] && src=$data/mods/riverside.tbkmod
    sed 's|mods/riverside/|mods/mine/|g' "$src" >"$file"
done
[[ $(id -u) -eq 0 ]] && chown -R 65534:65534 "$theirs"
ln -s "$theirs" "$E2E_GAME/mods"
(cd "$home" && "${player[@]}" env -i HOME="$home" "$prefix/games/tollbrook-check" \
    .local/share/tollbrook/mods/mine.tbkmod >"$E2E_TMP/check.txt" 2>&1) ||
    e2e_fail "the installed checker finds fault with the player's pack: $(cat "$E2E_TMP/check.txt")"
start_at_menu second
[[ -f $saves/mine.tbk ]] || e2e_fail "the save is gone"
mods_x=$(main_x 4) mods_y=$(main_y 4)
e2e_click "$mods_x" "$mods_y"
mods_bg=$(e2e_image "$(num /main_menu/mod/@bg)")
e2e_wait_picture mods "$mods_bg" "$menu_bg"
e2e_check test -n "$E2E_SHOT"
# The fourth cell holds the player's pack: default, lanternfair, riverside, mine.
cell_x=$(( $(num /main_menu/mod/@x) + 3 * $(num /main_menu/mod/@w) + 20 ))
cell_y=$(( $(num /main_menu/mod/@y) + 20 ))
e2e_click "$cell_x" "$cell_y"
sleep 0.5
e2e_click "$(main_x $OPTIONS)" "$(main_y $OPTIONS)"
e2e_wait_picture options-again "$options_bg" "$menu_bg"
e2e_click "$save_x" "$save_y"
deadline=$(e2e_deadline 10)
while e2e_before "$deadline" && ! grep -q 'cur="[^"]*/mods/mine.tbkmod"' "$config/settings.xml"; do sleep 0.1; done
grep -q 'cur="[^"]*/mods/mine.tbkmod"' "$config/settings.xml" ||
    e2e_fail "the player's pack was not offered in the fourth cell: $(grep -o 'cur="[^"]*"' "$config/settings.xml")"
# Saved again from what this start read: had it not read the player's
# controls, Up would be back on the arrow.
[[ $(e2e_xml "$config/controls.xml" 'string(/controls/*[1]/@key)') == 117 ]] ||
    e2e_fail "the second start did not read $config/controls.xml"

e2e_step "a new game plays the player's pack, files of its own included"
first=$(e2e_xml "$theirs/mine.tbkmod" 'string(/config/level/@start)')
catalogue=$E2E_GAME/$(e2e_xml "$theirs/mine.tbkmod" 'string(/config/level/@list)')
mine_level=$(e2e_level_picture "$catalogue" "$first") || exit 1
bridge=$(e2e_level_picture "$catalogue" bridge) || exit 1
e2e_key Escape
e2e_wait_picture menu-with-pack "$menu_bg" "$options_bg"
e2e_click "$(main_x 1)" "$(main_y 1)"
e2e_wait_picture difficulty-pack "$(e2e_background diff)" "$menu_bg"
e2e_key Down Down Return
e2e_wait_picture customise-pack "$(e2e_background skin)" "$menu_bg"
e2e_key Right Return Return
E2E_WAIT=40 e2e_wait_picture "$first" "$mine_level" "$bridge" "$data/res/gfx/load/loading.png"

e2e_case "a crash leaves a backtrace in the log folder"
e2e_kill
start_at_menu before-crash
plain_menu=$E2E_SHOT
kill -SEGV "$E2E_PID"
e2e_wait_exit 20
(( E2E_STATUS == 128 + 11 )) || e2e_fail "exit status $E2E_STATUS after SIGSEGV"
report=$(grep -l "Tollbrook crashed (SIGSEGV). Backtrace:" "$logs"/tollbrook-*.log | head -n 1)
[[ -n $report ]] || e2e_fail "no backtrace in $logs"
grep -q "tollbrook(" "$report" || e2e_fail "the backtrace names no frame of the game: $(cat "$report")"
start_at_menu after-crash
grep -q "The last run of Tollbrook crashed; its report is $report" "$E2E_GAME/stderr.txt" ||
    e2e_fail "the next start did not say where the report is"
# ... on the main menu too, in the notice line at its top.
notice=$(e2e_shot_diff "$plain_menu" "$E2E_SHOT" 140 8 1000 34)
(( notice >= 4 )) || e2e_fail "no notice at the top of the main menu (difference $notice)"
e2e_key alt+F4
e2e_expect_exit 0 20

e2e_pass
