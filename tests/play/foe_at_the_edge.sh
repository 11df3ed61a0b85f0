#!/bin/sh
# A foe reaches a player who stands on the walk area's last row, whatever
# its speed and its side: the fighter's route with the helmet on and the
# knuckles left in the bag (the player 4 pixels a step, Brick 3), the player
# walks down to the market's edge once Brick fights, and Brick must go on
# striking there. He once stopped one pixel short of the player's row,
# walked in place beside them and never struck again.
#
#   tests/play/foe_at_the_edge.sh TOLLBROOK_PLAY [SEEDS]   (default 8)
. tests/play/cut_script.sh
seeds=${2:-8}
cut=$dir/brick_at_the_edge.play
cut_script act_fighter.play "expect person Brick type == hostile" "$dir/full.play"
grep -v -e '# wear the knuckles' -e 'expect not drawn image item_brass_knuckles at' \
    "$dir/full.play" >"$cut"
printf '%s\n' "hold Down 3s" \
    "wait until person Brick winding up timeout 8s" \
    "wait until person Brick winding up timeout 8s" \
    "wait until person Brick winding up timeout 8s" >>"$cut"
run_seeds "$cut" "Brick at the edge"
exit $status
