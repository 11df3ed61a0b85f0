"""The riverside pack's own story, Tobin's traps: a small side story that
shows a modder a whole pack in one file.

It opens on the pack's riverbank. Tobin asks the player to shift Crane, a
drunk bargeman sprawled over his eel traps who swings at anyone near; Crane
is beaten in a fight he never lands a blow in, and a talk with Tobin about
it decides the reward. Then the story ends and the game returns to the main
menu.
"""

import art
from gen_xml import El, note
from story import (aim, at, effect, end, event, give, in_area, in_state, is_set, mode, popup, save, set_var,
                   spoken_to, talk)

DIR = "mods/riverside/"
QUEST = "Tobin's traps"
THE_END = " That is the whole of the riverside story: now go and make your own."


def traps():
    return El("events", children=[
        note("Tobin asks for help; the pack saves as the story opens."),
        event(0, "", "Tobin", "That sot Crane has drunk himself silly on top of my eel traps, and he swings "
              "at anyone who comes near. Shift him, and there's supper in it.",
              triggers=[spoken_to("Tobin")],
              effects=[aim(QUEST, "Crane, a drunk bargeman, is sprawled over Tobin's eel traps. Shift him."), save()],
              next_ids=[1]),
        event(1, "", "Crane", "Crane topples into the mud and snores. The traps are free.",
              triggers=[in_state("Crane", "ko")],
              effects=[mode("talk"), set_var("traps_free"), aim(QUEST, "Crane is snoring in the mud. Back to Tobin.")],
              next_ids=[2]),
        event(2, "talk", "Tobin", "\"You shifted him? Well now.\" Tobin looks you over.",
              triggers=[spoken_to("Tobin"), is_set("traps_free")],
              extra=[talk("Tobin has his traps back. He is slow to trust, and likes plain folk and plain talk.",
                          best=(0, 0, 0), worst=(1, 2, 2), branch=60, answers=[
                              "\"Hm. Thanks, I suppose.\"",
                              "\"Fair enough.\"",
                              "Tobin almost smiles. \"Plain folk, plain talk. Sit down.\"",
                          ])],
              next_ids=[3, 4]),
        event(3, "", "Tobin", "Tobin hands you a cold eel pie. \"That's your supper. Off you go.\"",
              effects=[set_var("got_pie"), aim(QUEST, "Tobin paid me in eel pie.")], next_ids=[5]),
        event(4, "", "Tobin", "\"The eels are running and I've a spare line. And take this stone: it keeps "
              "the feet quick.\"",
              effects=[give("river_stone"), set_var("tobin_friend"), aim(QUEST, "Tobin and I fished till dawn.")],
              next_ids=[5]),
        event(5, "", "Tobin", "And the riverside was quiet again." + THE_END, effects=[effect("quit", "", "")]),
    ])


def brazier():
    return El("events", children=[
        note("The brazier by the jetty warns whoever comes near (trigger 1) before its fire can burn them."),
        event(0, "pop", "Brazier", "The tar brazier spits sparks. Keep clear of its fire!", alt=True,
              triggers=[at("riverbank"), in_area(1)], extra=[popup(-40, -20, 0, 2600, 2, art.AMBER)],
              effects=[end()]),
    ])


def event_list():
    return El("event_list", children=[El("file", [("name", "traps"), ("path", DIR + "traps.xml")]),
                                      El("file", [("name", "brazier"), ("path", DIR + "brazier.xml")])])


FILES = [(DIR + "events.xml", event_list), (DIR + "traps.xml", traps), (DIR + "brazier.xml", brazier)]
