# Shared helpers of the end-to-end tests: each test sources this file, starts
# the real game binary in a throw-away working directory under the X display
# in DISPLAY, looks at screenshots and drives it with xdotool.
#
# Every wait polls with a timeout: on a loaded two-core machine the game can
# take much longer than usual to start, and a fixed sleep would either be too
# short there or waste time everywhere else.
#
# On failure the game's standard error and the paths of the screenshots taken
# are printed, and the working folder is kept for a look afterwards (also on
# success with E2E_KEEP=1).

set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_REPO=$(cd "$E2E_DIR/../.." && pwd)
E2E_PYTHON=${E2E_PYTHON:-/usr/bin/python3}
E2E_SCREEN="$E2E_PYTHON $E2E_DIR/xscreen.py"

E2E_BIN=""      # absolute path of the game binary
E2E_TMP=""      # this test's scratch folder
E2E_GAME=""     # the game's working directory inside it
E2E_PID=""      # the running game
E2E_WID=""      # its window
E2E_STATUS=""   # its exit code once it has ended
E2E_TOOK=""     # how long the last e2e_wait_exit waited, in milliseconds
E2E_SHOT=""     # the last screenshot
E2E_VERDICT=""  # what the last wait for the screen saw
E2E_CASE=""     # the case being run, for messages
E2E_SLUG=""     # ... and as a file name
E2E_SHOTS=()    # screenshots taken in this case
E2E_LAUNCH=""   # EPOCHREALTIME just before the game was started
E2E_LOGICAL_W=1280 E2E_LOGICAL_H=720
E2E_WIN_X=0 E2E_WIN_Y=0 E2E_WIN_W=0 E2E_WIN_H=0
E2E_FAILED=0

# e2e_init BINARY: checks the tools and the display, makes the scratch folder.
e2e_init() {
    [[ $# -ge 1 ]] || { echo "usage: $0 <path-to-tollbrook>" >&2; exit 2; }
    E2E_BIN=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    [[ -x $E2E_BIN ]] || { echo "not an executable: $1" >&2; exit 2; }
    [[ -n ${DISPLAY:-} ]] || { echo "DISPLAY is not set: run the end-to-end tests through ./test.sh" >&2; exit 2; }
    local tool
    for tool in xdotool xwininfo xdpyinfo xmllint "$E2E_PYTHON"; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/setup.sh --test installs it)" >&2; exit 2; }
    done
    xdpyinfo >/dev/null 2>&1 || { echo "cannot reach the X display $DISPLAY" >&2; exit 2; }
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tollbrook-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    # The game's logs (and a crash's note for the next start) stay with the
    # test, not in the home of whoever runs it.
    export XDG_STATE_HOME=$E2E_TMP/state
}

e2e_cleanup() {
    e2e_kill
    [[ -n $E2E_TMP && -e $E2E_TMP/failed ]] && E2E_FAILED=1
    if [[ $E2E_FAILED -eq 0 && -n $E2E_TMP && -z ${E2E_KEEP:-} ]]; then
        rm -rf "$E2E_TMP"
    elif [[ -n $E2E_TMP ]]; then
        echo "kept to look at: $E2E_TMP"
    fi
}

# e2e_step NAME: names the next steps of a case for the messages and the
# screenshots' file names; the game goes on running.
e2e_step() {
    E2E_CASE=$1
    E2E_SLUG=$(tr -cs 'A-Za-z0-9' '-' <<<"$1" | sed 's/-$//')
    echo "-- $E2E_CASE"
}

# e2e_case NAME: starts a case; the previous one's game is ended.
e2e_case() {
    e2e_kill
    E2E_SHOTS=()
    E2E_STATUS=""
    e2e_step "$1"
}

# e2e_workdir [--no-settings]: a fresh working directory with copies of res/
# and mods/, so that nothing a test does reaches the repository's content.
e2e_workdir() {
    E2E_GAME=$E2E_TMP/$E2E_SLUG
    rm -rf "$E2E_GAME"
    mkdir -p "$E2E_GAME"
    cp -r "$E2E_REPO/res" "$E2E_GAME/res"
    [[ -d $E2E_REPO/mods ]] && cp -r "$E2E_REPO/mods" "$E2E_GAME/mods"
    if [[ ${1:-} == --no-settings ]]; then rm -f "$E2E_GAME/res/settings.xml"; fi
    return 0
}

# e2e_story: the working directory's story becomes the events that standard
# input gives (the body of an events file), which start as soon as a game
# does: one sequence, "e2e", in place of the pack's own.
e2e_story() {
    { echo '<?xml version="1.0" encoding="utf-8"?>'; echo '<events>'; cat; echo '</events>'; } \
        >"$E2E_GAME/res/events/e2e.xml"
    cat >"$E2E_GAME/res/events/events.xml" <<'XML'
<?xml version="1.0" encoding="utf-8"?>
<event_list>
	<file name="e2e" path="res/events/e2e.xml"/>
</event_list>
XML
}

# e2e_new_game: from the main menu, which shows the main background, a new
# game on Normal in the second look, as every test that plays begins.
e2e_new_game() {
    local menu_bg diff_bg skin_bg
    menu_bg=$(e2e_background main) || exit 1
    diff_bg=$(e2e_background diff) || exit 1
    skin_bg=$(e2e_background skin) || exit 1
    e2e_wait_picture menu "$menu_bg" "$diff_bg"
    e2e_key Down Return
    e2e_wait_picture difficulty "$diff_bg" "$menu_bg"
    e2e_key Down Down Return
    e2e_wait_picture customise "$skin_bg" "$diff_bg"
    e2e_key Right Return Return
}

# e2e_xml FILE XPATH: the value of a string(...) or count(...) XPath
# expression over an XML file; empty when the file cannot be read.
e2e_xml() {
    xmllint --xpath "$2" "$1" 2>/dev/null
}

# The logical screen the game will draw in: the "screen" of the settings
# file in the working directory, 1280 by 720 without one.
e2e_read_logical_size() {
    E2E_LOGICAL_W=1280 E2E_LOGICAL_H=720
    local settings=$E2E_GAME/res/settings.xml w h
    if [[ -f $settings ]]; then
        w=$(e2e_xml "$settings" 'string(/settings/screen/@w)')
        h=$(e2e_xml "$settings" 'string(/settings/screen/@h)')
        [[ -n $w ]] && E2E_LOGICAL_W=$w
        [[ -n $h ]] && E2E_LOGICAL_H=$h
    fi
    return 0
}

# The window the game will open: the "resolution" of the settings file (1280
# by 720 without one), centred on the screen. Sets E2E_WIN_*.
e2e_expect_window() {
    local settings=$E2E_GAME/res/settings.xml w="" h="" root
    if [[ -f $settings ]]; then
        w=$(e2e_xml "$settings" 'string(/settings/resolution/@w)')
        h=$(e2e_xml "$settings" 'string(/settings/resolution/@h)')
    fi
    E2E_WIN_W=${w:-1280} E2E_WIN_H=${h:-720}
    root=$(xdpyinfo | awk '/dimensions:/ { print $2; exit }')
    E2E_WIN_X=$(( (${root%x*} - E2E_WIN_W) / 2 ))
    E2E_WIN_Y=$(( (${root#*x} - E2E_WIN_H) / 2 ))
    (( E2E_WIN_X < 0 )) && E2E_WIN_X=0
    (( E2E_WIN_Y < 0 )) && E2E_WIN_Y=0
    return 0
}

# e2e_image NAME: the file of an image that the main menu can draw, from
# its own image list or the common one (the default list paths).
e2e_image() {
    local list file
    for list in res/layout/main_menu_r.xml res/levels/common.xml; do
        file=$(e2e_xml "$E2E_GAME/$list" "string(/res/image[@name='$1']/@path)")
        [[ -n $file ]] && break
    done
    [[ -n $file && -f $E2E_GAME/$file ]] || e2e_fail "no image $1 in the main menu's or the common image list"
    echo "$E2E_GAME/$file"
}

# e2e_background KIND: the image file of a menu background (main, diff,
# load, cred, skin), named by the settings file or by default KIND_bg.
e2e_background() {
    local name=""
    [[ -f $E2E_GAME/res/settings.xml ]] &&
        name=$(e2e_xml "$E2E_GAME/res/settings.xml" "string(/settings/paths/backgrounds/@$1)")
    e2e_image "${name:-${1}_bg}"
}

# e2e_level_file CATALOGUE ID FIELD: a level's "layout" or "res" file.
e2e_level_file() {
    local file
    file=$(e2e_xml "$1" "string(/world/loc[@name='$2']/@$3)")
    [[ -n $file && -f $E2E_GAME/$file ]] || e2e_fail "level $2 has no $3 file in the catalogue"
    echo "$E2E_GAME/$file"
}

# e2e_level_picture CATALOGUE ID: a level's still layers as they show with
# the camera at the top-left corner, as a layer list for e2e_wait_picture
# (animated ones left out).
e2e_level_picture() {
    local layout images n i img x y delay path layers=""
    layout=$(e2e_level_file "$1" "$2" layout) || exit 1
    images=$(e2e_level_file "$1" "$2" res) || exit 1
    n=$(e2e_xml "$layout" 'count(/level/layers/layer)')
    for (( i = 1; i <= n; i++ )); do
        img=$(e2e_xml "$layout" "string(/level/layers/layer[$i]/@img)")
        delay=$(e2e_xml "$layout" "string(/level/layers/layer[$i]/@delay)")
        [[ ${delay:-0} == 0 ]] || continue
        x=$(e2e_xml "$layout" "string(/level/layers/layer[$i]/@x)")
        y=$(e2e_xml "$layout" "string(/level/layers/layer[$i]/@y)")
        path=$(e2e_xml "$images" "string(/res/image[@name='$img']/@path)")
        [[ -n $path ]] || e2e_fail "layer $img of level $2 is not in its image list"
        layers+="${layers:++}$E2E_GAME/$path@$x,$y"
    done
    echo "$layers"
}

# e2e_watch NAME[:SHARE]=PICTURE[@X,Y] ...: starts watching the screen for
# each picture in turn (see xscreen.py watch). Call it after e2e_workdir and
# before e2e_start: the first pictures may be on screen for a few frames only.
e2e_watch() {
    e2e_read_logical_size
    e2e_expect_window
    E2E_WATCH_OUT=$E2E_TMP/$E2E_SLUG-frames
    rm -rf "$E2E_WATCH_OUT" "$E2E_WATCH_OUT.ready"
    $E2E_SCREEN watch --out "$E2E_WATCH_OUT" --timeout 20 --ready "$E2E_WATCH_OUT.ready" \
        --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" \
        "$@" >"$E2E_WATCH_OUT.log" 2>&1 &
    E2E_WATCH_PID=$!
    local deadline
    deadline=$(e2e_deadline 10)
    until [[ -e $E2E_WATCH_OUT.ready ]]; do
        kill -0 "$E2E_WATCH_PID" 2>/dev/null || e2e_fail "the screen watcher did not start: $(cat "$E2E_WATCH_OUT.log")"
        e2e_before "$deadline" || e2e_fail "the screen watcher did not start within 10s"
        sleep 0.02
    done
}

# e2e_watch_end: waits for the watcher to have seen every picture; the time
# each was first seen is in E2E_SEEN[NAME] (EPOCHREALTIME format) and its
# frame in E2E_WATCH_OUT/NAME.png.
declare -A E2E_SEEN=()
e2e_watch_end() {
    local status name at
    wait "$E2E_WATCH_PID"
    status=$?
    E2E_WATCH_PID=""
    E2E_SEEN=()
    while read -r name at; do E2E_SEEN[$name]=$at; done < <(grep -E '^[a-z_]+ [0-9.]+$' "$E2E_WATCH_OUT.log")
    for name in "$E2E_WATCH_OUT"/*.png; do [[ -e $name ]] && E2E_SHOTS+=("$name"); done
    [[ $status -eq 0 ]] || e2e_fail "the screen watcher gave up: $(tail -n 1 "$E2E_WATCH_OUT.log")"
}

# e2e_watch_missing SECONDS: from now until e2e_watch_missing_end, every
# frame is searched for the missing-picture checker's magenta; the worst
# frame is kept among the screenshots.
e2e_watch_missing() {
    E2E_MISSING_STOP=$E2E_TMP/stop-watching
    rm -f "$E2E_MISSING_STOP" "$E2E_TMP/watching"
    $E2E_PYTHON "$E2E_DIR/colour_probe.py" never --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" \
        --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" --colour 255,0,255 --tolerance 12 --min 200 \
        --stop "$E2E_MISSING_STOP" --out "$E2E_TMP/worst-frame.png" --timeout "$1" \
        --ready "$E2E_TMP/watching" >"$E2E_TMP/never.log" 2>&1 &
    E2E_MISSING_PID=$!
    local deadline
    deadline=$(e2e_deadline 10)
    until [[ -e $E2E_TMP/watching ]]; do
        kill -0 "$E2E_MISSING_PID" 2>/dev/null || e2e_fail "the frame watcher did not start: $(cat "$E2E_TMP/never.log")"
        e2e_before "$deadline" || e2e_fail "the frame watcher did not start within 10s"
        sleep 0.05
    done
}

e2e_watch_missing_end() {
    local status
    touch "$E2E_MISSING_STOP"
    wait "$E2E_MISSING_PID"
    status=$?
    E2E_SHOTS+=("$E2E_TMP/worst-frame.png")
    echo "   watched: $(cat "$E2E_TMP/never.log")"
    (( status == 0 )) || e2e_fail "a frame showed the missing-picture checker ($(cat "$E2E_TMP/never.log"))"
}

# e2e_quit_clean: the game said nothing on standard error, and closes with
# the window's keyboard shortcut.
e2e_quit_clean() {
    e2e_step "clean standard error"
    [[ ! -s $E2E_GAME/stderr.txt ]] || e2e_fail "the game wrote to standard error"
    e2e_key alt+F4
    e2e_expect_exit 0
}

# e2e_still_shoot NAME TAG DIR [VAR=VALUE...]: plays still level NAME (a
# content index $E2E_TMP/NAME.tbkmod, see still_levels.py) standing, with
# tollbrook-play in DIR and the environment given, on a clock that moves a
# fixed step a frame, and freezes it three seconds in; leaves the frozen
# moment in $E2E_TMP/NAME-TAG.png, looked at twice: nothing may move.
e2e_still_shoot() {
    local name=$1 tag=$2 dir=$3 play trace=$E2E_TMP/$1-$2.trace
    shift 3
    play=$(dirname "$E2E_BIN")/tollbrook-play
    [[ -f $E2E_TMP/stand.play ]] || printf '%s\n' "wait until screen == main timeout 20s" \
        "click 260 291" "click 640 349" "tap Right" "tap Activate" "tap Activate" \
        "wait until screen == play timeout 30s" "wait 3s" "freeze" >"$E2E_TMP/stand.play"
    E2E_GAME=$E2E_TMP/$name-$tag
    mkdir -p "$E2E_GAME"
    (cd "$dir" && exec env "$@" stdbuf -oL "$play" --window --trace --frame-clock 50 \
        --content "$E2E_TMP/$name.tbkmod" "$E2E_TMP/stand.play" >"$trace" 2>"$E2E_GAME/stderr.txt") &
    E2E_PID=$!
    local deadline
    deadline=$(e2e_deadline 90)
    until grep -q "| end of script" "$trace" 2>/dev/null; do
        e2e_running || e2e_fail "$name ($tag) ended before its level showed"
        e2e_before "$deadline" || e2e_fail "$name ($tag) never reached its level's frozen moment"
        sleep 0.2
    done
    local shot=$E2E_TMP/$name-$tag.png again=$E2E_TMP/$name-$tag-again.png
    $E2E_SCREEN shot "$shot" || e2e_fail "could not take a screenshot"
    sleep 0.5
    $E2E_SCREEN shot "$again" || e2e_fail "could not take a screenshot"
    E2E_SHOTS+=("$shot" "$again")
    cmp -s <(convert "$shot" rgb:-) <(convert "$again" rgb:-) ||
        e2e_fail "$name ($tag) still moves with the clock stopped"
    e2e_kill
}

# e2e_ms_between EPOCH_A EPOCH_B: milliseconds from A to B.
e2e_ms_between() {
    local a=${1/./} b=${2/./}
    echo $(( (10#$b - 10#$a) / 1000 ))
}

# e2e_start: starts the game in the working directory, in the background,
# with its standard error in $E2E_GAME/stderr.txt.
e2e_start() {
    e2e_read_logical_size
    E2E_LAUNCH=$EPOCHREALTIME
    (cd "$E2E_GAME" && exec "$E2E_BIN" 2>"$E2E_GAME/stderr.txt" >"$E2E_GAME/stdout.txt") &
    E2E_PID=$!
}

# True while the game has not ended. A finished but unreaped child still
# answers kill -0, so its state in /proc is looked at as well.
e2e_running() {
    [[ -n $E2E_PID ]] || return 1
    local state
    state=$(awk '{print $3}' "/proc/$E2E_PID/stat" 2>/dev/null) || return 1
    [[ -n $state && $state != Z ]]
}

e2e_kill() {
    if [[ -n ${E2E_WATCH_PID:-} ]]; then
        kill "$E2E_WATCH_PID" 2>/dev/null
        wait "$E2E_WATCH_PID" 2>/dev/null
        E2E_WATCH_PID=""
    fi
    if [[ -n $E2E_PID ]]; then
        # SDL turns SIGTERM into a quit; a game that hangs gets SIGKILL.
        if e2e_running; then kill "$E2E_PID" 2>/dev/null; fi
        local i
        for i in $(seq 50); do e2e_running || break; sleep 0.1; done
        if e2e_running; then kill -KILL "$E2E_PID" 2>/dev/null; fi
        wait "$E2E_PID" 2>/dev/null
        E2E_PID=""
    fi
    E2E_WID=""
}

# e2e_wait_window [SECONDS]: waits for the game's window to be mapped and
# reads its geometry.
e2e_wait_window() {
    local timeout=${1:-10} deadline id
    deadline=$(e2e_deadline "$timeout")
    while e2e_before "$deadline"; do
        e2e_running || e2e_fail "the game ended before its window appeared"
        id=$(xdotool search --onlyvisible --pid "$E2E_PID" --name '^Tollbrook$' 2>/dev/null | head -n 1)
        if [[ -n $id ]]; then
            E2E_WID=$id
            e2e_read_geometry
            return 0
        fi
        sleep 0.05
    done
    e2e_fail "no window named Tollbrook within ${timeout}s"
}

e2e_read_geometry() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
    E2E_WIN_X=$X E2E_WIN_Y=$Y E2E_WIN_W=$WIDTH E2E_WIN_H=$HEIGHT
}

# Points of the logical screen in window pixels: a 16:9 window is filled by
# the logical screen (on other shapes the picture sits between black bars:
# test_screen_shapes.sh works out its rectangle and puts it in E2E_WIN_*).
e2e_window_x() { echo $(( $1 * E2E_WIN_W / E2E_LOGICAL_W )); }
e2e_window_y() { echo $(( $1 * E2E_WIN_H / E2E_LOGICAL_H )); }
# ... and in screen pixels, for reading screenshots.
e2e_screen_x() { echo $(( E2E_WIN_X + $1 * E2E_WIN_W / E2E_LOGICAL_W )); }
e2e_screen_y() { echo $(( E2E_WIN_Y + $1 * E2E_WIN_H / E2E_LOGICAL_H )); }

# Deadlines in milliseconds of EPOCHREALTIME; timeouts are whole seconds.
e2e_now_ms() { local t=${EPOCHREALTIME/./}; echo $(( t / 1000 )); }
e2e_deadline() { echo $(( $(e2e_now_ms) + ${1%.*} * 1000 )); }
e2e_before() { [[ $(e2e_now_ms) -lt $1 ]]; }

# e2e_shot NAME: a screenshot of the whole screen, its path in E2E_SHOT.
# (Helpers that can fail set variables instead of printing, so that they are
# never called in a subshell, where e2e_fail could not end the test.)
e2e_shot() {
    E2E_SHOT=$E2E_TMP/$E2E_SLUG-$1.png
    $E2E_SCREEN shot "$E2E_SHOT" || e2e_fail "could not take a screenshot"
    local known
    for known in "${E2E_SHOTS[@]}"; do [[ $known == "$E2E_SHOT" ]] && return 0; done
    E2E_SHOTS+=("$E2E_SHOT")
}

# e2e_measure SOURCE KIND:LX,LY,LW,LH ...: one line per region of the
# logical screen (see xscreen.py measure): "mean" r,g,b, "spread" of the
# grey levels, "pixel" r,g,b of its top-left corner, "diff" from the shot
# given with --against. SOURCE is a screenshot of this case's window, or
# "=LAYERS": pictures drawn on the logical screen as the game would,
# PICTURE[@X,Y] joined by "+", each at its own size over black.
# "spread" is about 0 for a flat colour and grows with text and edges.
e2e_measure() {
    $E2E_SCREEN measure --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" \
        --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" "$@"
}

# e2e_shot_diff SHOT_A SHOT_B LX LY LW LH: the mean difference of a region of
# two screenshots, 0 to 255.
e2e_shot_diff() { e2e_measure --against "$2" "$1" "diff:$3,$4,$5,$6"; }

# e2e_color_distance "r,g,b" "r,g,b": the largest difference of a channel.
e2e_color_distance() {
    local a b
    IFS=, read -r -a a <<<"$1"
    IFS=, read -r -a b <<<"$2"
    local d=0 i x
    for i in 0 1 2; do
        x=$(( a[i] - b[i] )); x=${x#-}
        (( x > d )) && d=$x
    done
    echo "$d"
}

# e2e_away_from PICTURE LX,LY,LW,LH: how far a region of the last shot is
# from the same region of PICTURE drawn alone: the larger of the difference
# of the mean colours and of the grey-level spreads (text and edges raise
# the spread). About 0 when nothing is drawn there over the picture.
e2e_away_from() {
    local shot want d spread
    shot=($(e2e_measure "$E2E_SHOT" "mean:$2" "spread:$2"))
    want=($(e2e_measure "=$1" "mean:$2" "spread:$2"))
    d=$(e2e_color_distance "${shot[0]}" "${want[0]}")
    spread=$(( shot[1] - want[1] ))
    spread=${spread#-}
    echo $(( d > spread ? d : spread ))
}

# e2e_wait_picture NAME PICTURE [OTHER...]: takes screenshots until the window
# looks like PICTURE (see xscreen.py judge: 60% of it alike, the rest may be
# covered by what the game draws over it) and more like it than like each
# OTHER picture; at most E2E_WAIT seconds (default 10). The shot is E2E_SHOT.
e2e_wait_picture() {
    local name=$1 picture=$2 other verdict
    shift 2
    local unlike=()
    for other in "$@"; do unlike+=(--unlike "$other"); done
    e2e_wait_screen "$name" --picture "$picture" "${unlike[@]}" ||
        e2e_fail "the screen never showed $(basename "${picture%@*}"): $E2E_VERDICT"
}

# e2e_wait_screen NAME CONDITION...: xscreen.py wait for this case's window
# and game; the shot is E2E_SHOT and the last verdict E2E_VERDICT.
e2e_wait_screen() {
    E2E_SHOT=$E2E_TMP/$E2E_SLUG-$1.png
    shift
    E2E_SHOTS+=("$E2E_SHOT")
    local status
    E2E_VERDICT=$($E2E_SCREEN wait --out "$E2E_SHOT" --timeout "${E2E_WAIT:-10}" ${E2E_PID:+--pid "$E2E_PID"} \
        --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" "$@")
    status=$?
    return $status
}

# e2e_judge SHOT PICTURE [OTHER...]: the test of e2e_wait_picture on one
# screenshot; prints the figures.
e2e_judge() {
    $E2E_SCREEN judge --window "$E2E_WIN_X,$E2E_WIN_Y,$E2E_WIN_W,$E2E_WIN_H" \
        --logical "$E2E_LOGICAL_W,$E2E_LOGICAL_H" "$@"
}

# e2e_wait_change NAME REFERENCE LX,LY,LW,LH [MIN]: takes screenshots until a
# region of the logical screen differs from the same region of REFERENCE by
# at least MIN (default 4) on average; at most E2E_WAIT seconds (default 10).
# The shot is E2E_SHOT.
e2e_wait_change() {
    e2e_wait_screen "$1" --changed-from "$2" --region "$3" --min "${4:-4}" ||
        e2e_fail "region $3 did not change: $E2E_VERDICT"
}

# Input. The pointer and the keyboard go through the XTEST extension, as a
# real user's would; with no window manager the keyboard follows the pointer,
# so e2e_focus puts the pointer on the window first.
e2e_focus() {
    xdotool mousemove --window "$E2E_WID" $(( E2E_WIN_W / 2 )) $(( E2E_WIN_H - 2 )) windowfocus --sync "$E2E_WID" 2>/dev/null || true
}
e2e_key() { xdotool key --delay 30 "$@"; }
# e2e_move LX LY: the pointer to a point of the logical screen.
e2e_move() { xdotool mousemove --window "$E2E_WID" "$(e2e_window_x "$1")" "$(e2e_window_y "$2")"; }
# e2e_click LX LY [BUTTON]
e2e_click() { e2e_move "$1" "$2"; sleep 0.05; xdotool click "${3:-1}"; }

# e2e_wait_exit [SECONDS]: waits for the game to end; sets E2E_STATUS and
# E2E_TOOK, how long it took in milliseconds.
e2e_wait_exit() {
    local timeout=${1:-10} start deadline
    start=$(e2e_now_ms)
    deadline=$(( start + ${timeout%.*} * 1000 ))
    while e2e_running && e2e_before "$deadline"; do sleep 0.02; done
    if e2e_running; then
        e2e_fail "the game did not end within ${timeout}s"
    fi
    wait "$E2E_PID"
    E2E_STATUS=$?
    E2E_PID=""
    E2E_TOOK=$(( $(e2e_now_ms) - start ))
}

# e2e_expect_exit CODE [SECONDS]
e2e_expect_exit() {
    e2e_wait_exit "${2:-10}"
    [[ $E2E_STATUS -eq $1 ]] || e2e_fail "exit code $E2E_STATUS, expected $1"
    echo "   ended with $E2E_STATUS after $E2E_TOOK ms"
}

# e2e_expect_stderr PATTERN: the game wrote a line matching PATTERN.
e2e_expect_stderr() {
    grep -qE "$1" "$E2E_GAME/stderr.txt" || e2e_fail "standard error has no line matching: $1"
}

e2e_check() { "$@" || e2e_fail "check failed: $*"; }

# e2e_fail MESSAGE: reports and ends the test with status 1.
e2e_fail() {
    E2E_FAILED=1
    touch "$E2E_TMP/failed"  # seen by the cleanup even when this runs in a subshell
    {
        echo "FAIL [$E2E_CASE]: $*"
        local shot
        for shot in "${E2E_SHOTS[@]}"; do echo "  screenshot: $shot"; done
        if [[ -n $E2E_GAME && -f $E2E_GAME/stderr.txt ]]; then
            echo "  standard error of the game ($E2E_GAME/stderr.txt):"
            sed 's/^/    | /' "$E2E_GAME/stderr.txt"
        fi
    } >&2
    exit 1
}

# e2e_keep_screenshots SHOT TARGET.png ...: when E2E_SCREENSHOTS names a
# folder, keeps each screenshot there under its name, as an optimised PNG
# (how docs/screenshots is made).
e2e_keep_screenshots() {
    [[ -n ${E2E_SCREENSHOTS:-} ]] || return 0
    mkdir -p "$E2E_SCREENSHOTS"
    local args=()
    while (( $# >= 2 )); do
        args+=("$1" "$E2E_SCREENSHOTS/$2")
        shift 2
    done
    $E2E_PYTHON -c 'import sys
from PIL import Image
for source, target in zip(sys.argv[1::2], sys.argv[2::2]):
    Image.open(source).save(target, optimize=True)' "${args[@]}"
    echo "screenshots in $E2E_SCREENSHOTS"
}

e2e_pass() {
    echo "PASS $(basename "$0" .sh)"
}
