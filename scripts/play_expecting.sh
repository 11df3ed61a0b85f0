#!/bin/sh
# Plays a fixture and then wants each line of EXPECTED among the lines the
# game wrote on standard error: a story fault the game copes with must still
# be named, once, to whoever wrote the story.
# Usage: play_expecting.sh TOLLBROOK_PLAY CONTENT SCRIPT EXPECTED
play=$1 content=$2 script=$3 expected=$4
err=$("$play" --content "$content" "$script" 2>&1 >/dev/null)
status=$?
[ -n "$err" ] && printf '%s\n' "$err" >&2
[ "$status" -eq 0 ] || exit "$status"
while IFS= read -r line; do
    [ -z "$line" ] && continue
    count=$(printf '%s\n' "$err" | grep -cxF -- "$line")
    if [ "$count" -ne 1 ]; then
        echo "$script: wanted once on standard error, found $count times: $line" >&2
        exit 1
    fi
done < "$expected"
