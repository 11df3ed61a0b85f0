#!/bin/sh
# A player who stands still loses every fight the first act means to be
# winnable: each act script is played up to the start of a fight, then the
# player stands until knocked out, on a few seeds of the random choices.
#
#   tests/play/stand_still_loses.sh TOLLBROOK_PLAY [SEEDS]   (default 5)
. tests/play/cut_script.sh
# script, the line where the fight has begun, a name for it
for fight in "act_fighter.play|expect person Hale type == hostile|hale" \
             "act_talker.play|expect person Mudge type == hostile|mudge" \
             "act_fighter.play|expect person Brick type == hostile|brick" \
             "market_bystander.play|expect mode == fight|nell"; do
    script=${fight%%|*}
    rest=${fight#*|}
    line=${rest%|*}
    name=${rest#*|}
    cut=$dir/stand_still_$name.play
    cut_script "$script" "$line" "$cut"
    printf '%s\n' "wait until person Traveller health <= 0 timeout 120s" \
        "wait until screen == game_over timeout 10s" >>"$cut"
    run_seeds "$cut" "standing still against $name"
done
exit $status
