"""The third chapter, The toll house: the ledger and the choice that closes
the act.

With Brick gone, Aldous waits at his desk. The player signs the ledger (the
chapter is saved there) and is asked the one question that matters: stay in
Tollbrook, or take the road again at dawn. Staying with Nell's good word
makes the player the bridge's night keeper; staying without it, a lodger
above the market; leaving closes the act on the road. Then the game returns
to the main menu.
"""

import story_art as sa
from gen_xml import El, note
from story import aim, at, effect, event, give, in_area, is_set, replies, save, set_var

QUEST = "The toll house"
THE_END = " End of the first act of Tollbrook. Thank you for playing."


def ledger():
    coins = El("animation", [("x", sa.COIN_POS[0]), ("y", sa.COIN_POS[1]), ("delay", 180)],
               children=[El("img", text="toll_coins_%d" % i) for i in range(sa.COIN_FRAMES)])
    # Whoever quarrelled with the keeper (he called the watch on them, for
    # words or for a blow) has no warm word from him: the same choices, said
    # coolly, and whoever beat Hale to cross hears of that too.
    fists = is_set("beat_hale")
    quarrel = is_set("guard_called")
    stay = [set_var("stayed"), aim(QUEST, "I took the room above Fennick's stall.")]
    road = [set_var("took_the_road"), aim(QUEST, "I chose the road again.")]
    return El("events", children=[
        note("At the desk (trigger area 0 of the toll house) once Brick is gone."),
        note("Narration (no speaker) for what nobody says: the ledger, the act's two endings."),
        event(0, "text", "", "The ledger lies open on the desk. Write your name:",
              triggers=[at("toll_house"), is_set("brick_gone"), in_area(0)],
              effects=[set_var("ledger_signed"), effect("health", "Traveller", "rest"), save(),
                       aim(QUEST, "I signed Aldous's ledger and warmed myself by his fire.")],
              next_ids=[8, 13, 9]),
        event(1, "reply", "Aldous", "So. Tollbrook has had a look at you, and you at it. Will you stay, "
              "or is it the road again at dawn?",
              extra=replies("I'll stay. This town could use me.", "The road, at dawn."),
              next_ids=[2, 11]),
        event(2, "silent", "Aldous", "", next_ids=[3, 10, 4]),
        note("Staying, with Nell's good word: the night bridge."),
        event(3, "animation", "Aldous", "Aldous tips the evening's tolls into your hand. \"Nell says you've a "
              "steady hand. The night bridge is yours, keeper. Your first wages.\"",
              extra=[coins], triggers=[is_set("nell_news")],
              effects=[set_var("night_keeper"), give("storm_lantern"),
                       aim(QUEST, "I am the night keeper of the Tollbrook bridge.")],
              next_ids=[5]),
        note("Staying without it: a room above the market."),
        event(4, "", "Aldous", "\"Stay, then. Fennick lets the room above his stall, and the town always "
              "has work for honest hands.\"", mood="friendly", effects=stay, next_ids=[5]),
        event(5, "", "", "And so the traveller who came with an empty purse stayed in Tollbrook." + THE_END,
              effects=[effect("quit", "", "")]),
        note("Leaving: the road."),
        event(6, "", "Aldous", "Aldous opens the door onto the dark bridge. \"The road, then. The toll is "
              "always paid for you here.\"", mood="friendly", effects=road, next_ids=[7]),
        event(7, "", "", "At first light the traveller crossed the Tollbrook bridge once more, and "
              "walked on." + THE_END,
              effects=[effect("quit", "", "")]),
        note("Before the question, the keeper sums up the evening by the way the player crossed."),
        event(8, "", "Aldous", "Aldous blots your name without a smile. \"Hale nursing his jaw, and not a "
              "copper of yours in my box. Still, Brick is gone from Fennick's stall.\"", mood="middling",
              triggers=[fists], next_ids=[1]),
        event(9, "", "Aldous", "Aldous blots your name and nods. \"Two coppers paid and proper, and Brick "
              "gone from Fennick's stall. Not a bad evening's work, stranger.\"", mood="friendly",
              next_ids=[1]),
        event(10, "", "Aldous", "\"Stay, then, if you must. Fennick lets the room above his stall. Mind "
              "how you go in my town.\"", mood="middling",
              triggers=[quarrel], effects=stay, next_ids=[5]),
        event(11, "silent", "Aldous", "", next_ids=[12, 6]),
        event(12, "", "Aldous", "Aldous holds the door onto the dark bridge. \"The road, then. Nobody "
              "will stop you at my gate now.\"", mood="middling",
              triggers=[quarrel], effects=road, next_ids=[7]),
        event(13, "", "Aldous", "Aldous blots your name, not quite looking at you. \"Paid in the end, and "
              "Brick gone from Fennick's stall. We'll say no more about the rest.\"", mood="middling",
              triggers=[quarrel], next_ids=[1]),
    ])


SEQUENCES = [
    ("ledger", "ledger.xml", ledger),
]
