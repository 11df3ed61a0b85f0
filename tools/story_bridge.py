"""The first chapter, Two coppers: the toll bridge and the riverbank.

The traveller reaches Tollbrook at dusk with an empty purse; Aldous will not
let anyone across without two coppers. Three ways lead over the bridge:

- ask after the keeper's knees and talk him round: he gives his token and
  sends the player to Tobin under the bridge, who owes him two coppers; the
  token opens Tobin's talk, and a good word there gets the coins to pay with;
- insult him: he calls Hale of the watch, who can be talked down (back to
  the first way) or fought; beating Hale wins the crossing;
- the notice by the gate points to Tobin as well, for those who read.

Whichever way, once the toll is settled a cutpurse jumps the player on the
crown of the bridge: that fight cannot be talked out of. Then the lamps come
on and Piet calls out.
"""

import art
import levels
import story_art as sa
from gen_xml import El, note
from story import (aim, at, beaten, carries, clear_var, effect, end, event, give, in_area, is_set, mode, not_set,
                   popup, replies, save, set_var, spoken_to, struck, talk, walks_off)

QUEST = "Two coppers"


def keeper():
    coins = El("animation", [("x", sa.COIN_POS[0]), ("y", sa.COIN_POS[1]), ("delay", 180)],
               children=[El("img", text="toll_coins_%d" % i) for i in range(sa.COIN_FRAMES)])
    return El("events", children=[
        note("The act's first goal is in the journal from the first moment of a new game."),
        event(0, "silent", "", "",
              effects=[aim(QUEST, "I reached Tollbrook at dusk with an empty purse. The toll to cross the "
                              "bridge to the market is two coppers, and the keeper takes it at his gate.")],
              next_ids=[14, 15]),
        event(1, "", "Aldous", "Still here? Two coppers, stranger, or off my bridge.",
              triggers=[spoken_to("Aldous"), not_set("toll_paid")], next_ids=[2]),
        event(2, "reply", "Aldous", "Two coppers to cross. What will it be?",
              extra=replies("Here, two coppers.",
                            "I won't pay a thing to an old fool.",
                            "Your knees trouble you in this damp, don't they?"),
              next_ids=[3, 7, 9]),
        note("Paying: only with coins in hand. They drop into the box."),
        event(3, "silent", "Aldous", "", next_ids=[4, 6]),
        event(4, "animation", "Aldous", "Clink, clink. Two coppers drop into the toll box.",
              extra=[coins], triggers=[is_set("have_coppers")],
              effects=[set_var("toll_paid"), clear_var("have_coppers"),
                       aim(QUEST, "Paid Aldous his two coppers. The bridge is mine to cross.")],
              next_ids=[5]),
        event(5, "", "Aldous", "Hmph. Paid and proper. Mind yourself on the crown of the bridge after dark.",
              effects=[end()]),
        event(6, "", "Aldous", "Your purse is as empty as my toll box on a feast day. No coin, no crossing.",
              next_ids=[1]),
        note("Insulting him: he turns and shouts for the watch (once; after that the watch is coming)."),
        event(7, "silent", "Aldous", "", next_ids=[12, 13]),
        event(8, "", "Aldous", "An old fool, am I? HALE! Hale, this one won't pay!", alt=True,
              effects=[set_var("guard_called"), effect("move", "Hale", "1"),
                       aim(QUEST, "I refused the toll. Aldous called Hale of the watch.")],
              next_ids=[1]),
        note("Asking after his knees opens his talk (talk_keeper), once."),
        event(9, "silent", "Aldous", "", next_ids=[10, 11]),
        event(10, "", "Aldous", "We have had our chat. Coppers, stranger.",
              triggers=[is_set("talked_keeper")], next_ids=[1]),
        event(11, "silent", "Aldous", "", effects=[set_var("asked_knees")], next_ids=[1]),
        event(12, "", "Aldous", "Say it again and see. The watch is on its way: you can explain yourself to Hale.",
              alt=True, triggers=[is_set("guard_called")], next_ids=[1]),
        event(13, "silent", "Aldous", "", effects=[effect("opinion", "Aldous", "15")], next_ids=[8]),
        note("Aldous keeps the bridge. The first words with him open the chapter (and save it)."),
        event(14, "", "Aldous", "Evening, stranger. This is the Tollbrook bridge, and I keep it. "
              "Nobody crosses without paying the toll.",
              triggers=[spoken_to("Aldous"), not_set("toll_paid")], effects=[save()], next_ids=[2]),
        note("Walked past him without a word, the player hears him call after them: the barrier stands"),
        note("open, but the toll is owed (the market turns an unpaid traveller back). Struck, he has shouted"),
        note("for the watch instead."),
        event(15, "pop", "Aldous", "Oi! Stranger! Two coppers to cross, at my gate!", alt=True,
              triggers=[at("bridge"), not_set("toll_paid"), not_set("guard_called"), is_set(levels.PAST_THE_GATE)],
              extra=[popup(-60, -10, 0, 3500, 2, art.AMBER)], next_ids=[16]),
        event(16, "", "Aldous", "You heard me call. This is the Tollbrook bridge, and I keep it: two coppers, "
              "or no crossing.",
              triggers=[spoken_to("Aldous"), not_set("toll_paid")], effects=[save()], next_ids=[2]),
    ])


def notice():
    return El("events", children=[
        note("The notice by the gate, read by the player. The chalk line points below the bridge."),
        event(0, "", "Traveller", "TOLL: TWO COPPERS A HEAD, BY ORDER OF THE KEEPER. Under it, in chalk: "
              "\"Hands wanted at the eel traps. Ask Tobin, below the bridge.\"",
              triggers=[spoken_to("Notice")],
              effects=[aim(QUEST, "The notice by the gate says Tobin, below the bridge, wants a hand.")],
              next_ids=[1]),
        event(1, "", "Traveller", "Two coppers a head. The chalk says: ask Tobin, below the bridge.",
              triggers=[spoken_to("Notice")], next_ids=[1]),
    ])


def watch():
    return El("events", children=[
        note("Hale walks up the bridge once Aldous calls him, and waits to be spoken to."),
        event(0, "", "Hale", "You there! The keeper says you refuse the toll.",
              triggers=[is_set("guard_called"), spoken_to("Hale"), not_set("beat_hale")],
              effects=[set_var("hale_talked")], next_ids=[1]),
        event(1, "talk", "Hale", "Hale rests a hand on his cudgel. \"Well? Explain yourself.\"",
              extra=[talk("The watch has been called. Hale wants a straight answer, and he is itching "
                          "for an excuse.", best=(2, 0, 0), worst=(1, 1, 2), branch=50, answers=[
                              "Hale's jaw tightens. \"Is that so.\"",
                              "\"Hm. I've heard worse, and I've heard better.\"",
                              "Hale lets go of his cudgel. \"A straight answer. That's rare tonight.\"",
                          ])],
              next_ids=[2, 4]),
        note("A poor answer: he fights."),
        event(2, "", "Hale", "Have it your way!", alt=True,
              effects=[effect("status", "Hale", "hostile"), effect("state", "Hale", "fight"), mode("fight"),
                       aim(QUEST, "Hale of the watch would rather fight than listen.")],
              next_ids=[3]),
        event(3, "", "Hale", "Enough... enough! Cross, then, and the keeper can whistle for his coppers. "
              "And take that dented helmet: I've a spare.",
              triggers=[beaten("Hale")], effects=hale_beaten() + [end()]),
        note("A good one: he goes back to his post and points the way to honest coppers."),
        event(4, "", "Hale", "Then earn your toll honestly. Tobin below the bridge owes the keeper two "
              "coppers, and the keeper hates to walk the stairs. Good night.",
              effects=[effect("move", "Hale", "3"), set_var("hale_calm"),
                       aim(QUEST, "Hale let me be. Tobin, below the bridge, owes Aldous two coppers.")],
              next_ids=[5]),
        event(5, "", "Hale", "Tobin, below the bridge. Off you go.",
              triggers=[spoken_to("Hale")], next_ids=[5]),
    ])


def hale_beaten():
    """What beating Hale wins, whether or not he was talked to first."""
    # Beaten, he keeps out of the next brawl: a stray blow must not start
    # this one over.
    return [mode("talk"), effect("state", "Hale", "stand"), effect("status", "Hale", "immobile"),
            effect("health", "Hale", "full"), set_var("toll_paid"), set_var("beat_hale"),
            give("watch_helmet"), effect("achievement", "", "BRIDGE_BRAWLER"),
            aim(QUEST, "I beat Hale of the watch. The bridge is mine to cross, toll or no toll.")]


def watch_beaten():
    return El("events", children=[
        note("Hale struck and beaten before a word with him wins what beating him after his talk wins;"),
        note("beaten either way, he has only a grumble left for the player."),
        event(0, "silent", "", "", triggers=[is_set("guard_called")], next_ids=[1, 2]),
        event(1, "", "Hale", "Enough... enough! You hit first, stranger, and you hit hard. Cross, then, and "
              "the keeper can whistle for his coppers. And take that dented helmet: I've a spare.",
              triggers=[not_set("hale_talked"), beaten("Hale")], effects=hale_beaten(), next_ids=[2]),
        event(2, "", "Hale", "Hale rubs his jaw and looks away. \"Cross, I said. Before I change my mind.\"",
              triggers=[is_set("beat_hale"), spoken_to("Hale")], next_ids=[2]),
    ])


def river():
    return El("events", children=[
        note("The first time the player reaches the riverbank."),
        event(0, "silent", "", "", triggers=[at("riverbank")],
              effects=[aim("The river road", "Tobin fishes for eels off the jetty below the bridge.")], next_ids=[1]),
        note("Tobin will not chat to a stranger. Aldous's token opens his talk (talk_fisher)."),
        event(1, "", "Tobin", "Tobin does not look up from his line. \"Fish don't bite when folk chatter. "
              "Who sent you?\"",
              triggers=[at("riverbank"), spoken_to("Tobin"), not_set("has_token")],
              effects=[aim(QUEST, "Tobin won't talk to a stranger who comes with nobody's word.")],
              next_ids=[2]),
        event(2, "", "Tobin", "\"Who sent you?\" Tobin asks the river.",
              triggers=[at("riverbank"), spoken_to("Tobin"), not_set("has_token")], next_ids=[2]),
    ])


def keeper_struck():
    return El("events", children=[
        note("Aldous struck before the watch is called: he calls it, and the fighter's way goes on from there"),
        note("(struck again, he fights back like anyone)."),
        event(0, "", "Aldous", "Aldous stumbles back against the toll box. \"Strike an old man on his own "
              "bridge? HALE! Hale, the watch!\"", alt=True,
              triggers=[at("bridge"), struck("Aldous"), not_set("guard_called")],
              effects=[mode("talk"), effect("status", "Aldous", "neutral"), effect("state", "Aldous", "stand"),
                       effect("opinion", "Aldous", "15"), set_var("guard_called"), effect("move", "Hale", "1"),
                       aim(QUEST, "I struck Aldous. He called Hale of the watch.")] + [end()]),
    ])


def fisher_struck():
    return El("events", children=[
        note("Tobin struck: he fights back, and once down he stands again, with words and nothing more; his"),
        note("talk is still there for whoever brings the keeper's token."),
        event(0, "", "Tobin", "Tobin rubs his jaw on the planks of the jetty. \"Is that how they greet folk "
              "where you come from?\"",
              triggers=[at("riverbank"), beaten("Tobin")],
              effects=[mode("talk"), effect("state", "Tobin", "stand"), effect("status", "Tobin", "immobile"),
                       effect("health", "Tobin", "full"),
                       aim("The river road", "I knocked Tobin down on his own jetty.")] + [end()]),
    ])


def crossing():
    return El("events", children=[
        note("Toll settled, the crown of the bridge (trigger area 1): the cutpurse. No words help here."),
        event(0, "", "Mudge", "Evening, friend! Heavy purse for such a dark bridge. Hand it over, nice and slow!",
              alt=True, triggers=[at("bridge"), is_set("toll_paid"), in_area(1)],
              effects=[set_var("mudge_jumps"), effect("status", "Mudge", "hostile"), effect("state", "Mudge", "fight"),
                       mode("fight"), aim("Across the bridge", "A cutpurse jumped me on the crown of the bridge.")],
              next_ids=[1]),
        event(1, "", "Mudge", "Ow! All right, all right! It was empty anyway! Have my knuckles, have anything!",
              triggers=[beaten("Mudge")],
              effects=[mode("talk")] + walks_off("Mudge", levels.MUDGE_LEAVES) + [give("brass_knuckles"), set_var("mudge_gone"),
                       effect("health", "Traveller", "rest"),
                       aim("Across the bridge", "Mudge fled over the parapet and left his brass knuckles behind. "
                                                "The market is ahead.")],
              next_ids=[2]),
        note("Then the lamps come on, and Piet calls out over his own head."),
        event(2, "pop", "", "The lamps along the bridge flicker on, one by one.",
              triggers=[at("bridge")], extra=[popup(400, 200, -1, 2500, 5, art.GLOW)], next_ids=[3]),
        event(3, "pop", "Piet", "Evening! Mind the third plank.", alt=True,
              triggers=[at("bridge")], extra=[popup(-40, -10, 0, 1800, 2, art.PARCHMENT)], effects=[end()]),
    ])


def gate():
    return El("events", children=[
        note("Whether the player, toll unpaid, has walked on past the gate: the deck just past it (trigger"),
        note("area 2) marks it, the approach to the gate (area 0) takes it back, so the market hears which"),
        note("way the player came."),
        event(0, "silent", "", "", triggers=[at("bridge"), not_set("toll_paid"), in_area(2)],
              effects=[set_var(levels.PAST_THE_GATE)], next_ids=[1]),
        event(1, "silent", "", "", triggers=[at("bridge"), in_area(0)],
              effects=[clear_var(levels.PAST_THE_GATE)], next_ids=[0]),
    ])


SEQUENCES = [
    ("keeper", "keeper.xml", keeper),
    ("notice", "notice.xml", notice),
    ("watch", "watch.xml", watch),
    ("watch_beaten", "watch_beaten.xml", watch_beaten),
    ("keeper_struck", "keeper_struck.xml", keeper_struck),
    ("fisher_struck", "fisher_struck.xml", fisher_struck),
    ("river", "river.xml", river),
    ("crossing", "crossing.xml", crossing),
    ("gate", "gate.xml", gate),
]
