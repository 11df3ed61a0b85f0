#!/bin/sh
# Each fight of the first act is won by reading the foe and costs a masher
# far more: each act script is played up to the start of a fight, then the
# fight is played out by tests/play/fights/read_the_tells.play and by
# tests/play/fights/mash.play, on a few seeds of the random choices. The
# reader must win with at least READER health left, the masher must lose or
# end with at most MASHER. The first fight of a route says how fights are
# won, with the keys to press.
#
#   tests/play/fight_rhythm.sh TOLLBROOK_PLAY [SEEDS]   (default 5)
. tests/play/cut_script.sh
# script | the line where it is cut | foe | what the story says once the fight
# is won | READER | MASHER | the route's first fight | how the fight starts
# from the cut (a file of tests/play/fights/, - when it has begun) | what
# is checked once it is won (-: nothing)
for fight in "act_fighter.play|expect person Hale type == hostile|Hale|Enough... enough!|90|85|first|-|-" \
             "act_talker.play|expect person Mudge type == hostile|Mudge|It was empty anyway|90|92|first|-|-" \
             "act_fighter.play|expect person Brick type == hostile|Brick|Brick spits|85|70|later|-|brick_gone" \
             "act_talker.play|wait until not drawn text \"Pay up, apple man, or the apples go in the river!\" timeout 5s|Brick|Brick spits|80|70|later|strike_brick_first|brick_gone"; do
    IFS='|' read -r script line foe won reader masher first lead then <<FIGHT
$fight
FIGHT
    for style in read_the_tells mash; do
        cut=$dir/${foe}_${lead}_$style.play
        cut_script "$script" "$line" "$cut"
        [ "$lead" = - ] || cat "tests/play/fights/$lead.play" >>"$cut"
        if [ "$first" = first ]; then
            echo 'wait until drawn text containing "Watch for the wind-up: step back, then strike with z and x" timeout 5s' >>"$cut"
        fi
        sed -e "s/FOE/$foe/g" -e "s/END/$won/g" "tests/play/fights/$style.play" >>"$cut"
        if [ "$style" = read_the_tells ]; then
            echo "expect person Traveller health >= $reader" >>"$cut"
            [ "$then" = - ] || cat "tests/play/fights/$then.play" >>"$cut"
        fi
        seed=1
        while [ "$seed" -le "$seeds" ]; do
            "$play" --seed "$seed" "$cut" >/dev/null 2>"$dir/err"
            result=$?
            if [ "$style" = read_the_tells ] && [ $result -ne 0 ]; then
                echo "reading $foe's tells ($script${lead#-}), seed $seed: $(tail -n 1 "$dir/err")"
                status=1
            fi
            if [ "$style" = mash ] && [ $result -eq 0 ]; then
                # Won by mashing: it must have cost far more.
                echo "expect person Traveller health <= $masher" >>"$cut.left"
                cat "$cut" "$cut.left" >"$cut.check"
                if ! "$play" --seed "$seed" "$cut.check" >/dev/null 2>"$dir/err"; then
                    echo "mashing $foe ($script${lead#-}), seed $seed, cost too little: $(tail -n 1 "$dir/err")"
                    status=1
                fi
                rm -f "$cut.left"
            fi
            seed=$((seed + 1))
        done
    done
done
exit $status
