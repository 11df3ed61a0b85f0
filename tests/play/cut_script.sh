# Shared by the scripts that play an act script up to a line and go on from
# there their own way (stand_still_loses.sh, fight_rhythm.sh,
# foe_at_the_edge.sh): sourced with the program's arguments, it reads
# TOLLBROOK_PLAY [SEEDS] (default 5) into $play and $seeds, makes $dir
# (removed on exit) and defines cut_script and run_seeds.
set -u
play=$1
seeds=${2:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0

# cut_script SCRIPT LINE OUT: tests/play/SCRIPT up to and including LINE,
# written to OUT; the run stops when SCRIPT has no such line.
cut_script() {
    awk -v line="$2" '{ print } $0 == line { exit }' "tests/play/$1" >"$3"
    grep -qxF "$2" "$3" || { echo "$1 has no line \"$2\""; exit 1; }
}

# run_seeds SCRIPT WHAT: plays SCRIPT on seeds 1 to $seeds; each seed it
# fails on is reported as "WHAT, seed N: " and the failure, and sets status.
run_seeds() {
    seed=1
    while [ "$seed" -le "$seeds" ]; do
        if ! "$play" --seed "$seed" "$1" >/dev/null 2>"$dir/err"; then
            echo "$2, seed $seed: $(tail -n 1 "$dir/err")"
            status=1
        fi
        seed=$((seed + 1))
    done
}
