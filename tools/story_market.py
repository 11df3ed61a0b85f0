"""The second chapter, Trouble in the market.

Across the bridge, Brick, a hired fist, has planted himself in front of
Fennick's apple stall. He can be talked into leaving (he respects nerve, not
flattery) or fought; Fennick, a coward, runs as soon as fists fly, and Nell,
who never misses a quarrel, fights back if the player strikes her. With
Brick gone, Fennick has his coat and his errands, and Nell, talked to the
right way, has news of a post at the toll house.

Whoever walks round by the high road without paying the toll gets no trade
at the stall: the watch walks them back to the gate.
"""

import levels
from gen_xml import El, note
from story import (aim, at, beaten, clear_var, effect, end, event, has_type, in_area, in_state, is_set, mode,
                   not_set, save, set_var, spoken_to, talk)
import art
from story import popup, struck, trigger, walks_off

QUEST = "Trouble in the market"
CLOSING_QUEST = "The toll house"


def turned_away():
    back = "%d,%d" % levels.entry(1100, 560)
    unpaid = " No toll, no trade. The watch would close my stall!\""
    return El("events", children=[
        note("At the stall without having paid: Fennick says how the player got past the toll (the"),
        note("bridge chapter's gate sequence marks a walk past the gate), then back to the gate."),
        event(0, "silent", "Fennick", "", triggers=[at("market"), not_set("toll_paid"), in_area(0)],
              next_ids=[2, 3, 4]),
        event(1, "", "Hale", "Hale of the watch takes you by the elbow. \"The bridge is that way, and so is "
              "the keeper.\"",
              effects=[effect("level", "bridge", back), clear_var(levels.PAST_THE_GATE)], next_ids=[0]),
        event(2, "", "Fennick", "Fennick backs away from the counter. \"The watch is out on the bridge for "
              "someone who won't pay the keeper, and you walked right past Hale, didn't you?" + unpaid,
              triggers=[is_set(levels.PAST_THE_GATE), is_set("guard_called")], next_ids=[1]),
        event(3, "", "Fennick", "Fennick backs away from the counter. \"You walked straight past the keeper's "
              "gate without paying, didn't you?" + unpaid,
              triggers=[is_set(levels.PAST_THE_GATE)], next_ids=[1]),
        event(4, "", "Fennick", "Fennick backs away from the counter. \"You came round by the high road, "
              "didn't you?" + unpaid, next_ids=[1]),
    ])


def brawl():
    after = [set_var("brick_gone"), aim(CLOSING_QUEST, "Aldous asks every newcomer to sign his ledger at the "
                                                       "toll house, on the bridge.")]
    return El("events", children=[
        note("The first time in the market with the toll settled: Brick appears (and the chapter is saved)."),
        event(0, "silent", "", "", triggers=[at("market"), is_set("toll_paid")],
              effects=[set_var("market_brawl"), save(),
                       aim(QUEST, "Brick, a hired fist, has planted himself in front of Fennick's apple stall.")],
              next_ids=[1]),
        event(1, "pop", "Brick", "Pay up, apple man, or the apples go in the river!", alt=True,
              triggers=[at("market")], extra=[popup(-60, -10, 0, 2200, 2, art.AMBER)], next_ids=[2, 7]),
        event(2, "talk", "Brick", "Brick doesn't move from the stall. \"Something to say, stranger?\"",
              triggers=[at("market"), spoken_to("Brick")],
              extra=[talk("A hired fist, planted in front of the apple stall. He respects nerve and "
                          "has no use for sweet words.", best=(2, 0, 2), worst=(0, 2, 0), branch=36, answers=[
                              "Brick cracks his knuckles, slowly, one by one.",
                              "Brick snorts. \"Is that all?\"",
                              "Brick looks you up and down, and laughs. \"You've got nerve.\"",
                          ])],
              next_ids=[3, 6]),
        note("Talked badly: a fight. Fennick runs for it first (his cry is in the coward sequence, listed"),
        note("before this one so that it shows before the first blow), then Brick turns on the player."),
        event(3, "", "Brick", "Wrong answer, stranger.", alt=True,
              effects=[effect("state", "Fennick", "flee"), aim(QUEST, "Brick wants a fight.")],
              next_ids=[4]),
        event(4, "silent", "Brick", "",
              effects=[effect("status", "Brick", "hostile"), effect("state", "Brick", "fight"), mode("fight")],
              next_ids=[5]),
        event(5, "", "Brick", "Brick spits, picks himself up and limps off towards the wharf. \"This isn't over.\"",
              triggers=[beaten("Brick")],
              effects=[mode("talk"), effect("state", "Fennick", "stand")] + walks_off("Brick", levels.BRICK_LEAVES) + [
                       aim(QUEST, "I knocked Brick down. He limped off to the wharf.")] + after + [end()]),
        note("Talked well: he leaves of his own accord."),
        event(6, "", "Brick", "\"Keep your apples, little man.\" Brick shoulders off towards the wharf.",
              effects=walks_off("Brick", levels.BRICK_LEAVES) + [aim(QUEST, "Brick left the stall without a blow struck.")] + after + [end()]),
        note("Struck before a word with him: he takes it as an answer, and the fight goes on as if he had been"),
        note("talked into it."),
        event(7, "", "Brick", "Brick wipes his mouth and grins. \"Hitting a man before he's had his say? Suits me.\"",
              alt=True, triggers=[at("market"), struck("Brick")],
              effects=[effect("state", "Fennick", "flee"), aim(QUEST, "I struck Brick before a word. He wants a fight.")],
              next_ids=[4]),
    ])


def coward():
    return El("events", children=[
        note("Fennick runs whenever fists fly, or when the player hits him."),
        event(0, "pop", "Fennick", "Help! Help! Not the apples!", alt=True,
              triggers=[at("market"), in_state("Fennick", "flee")],
              extra=[popup(-40, -10, 0, 1500, 2, art.PARCHMENT)], effects=[end()]),
    ])


def bystander():
    return El("events", children=[
        note("Nell fights back if the player strikes her; the market will remember. Her cries are short"),
        note("pop-ups; while one shows the fight holds still, and goes on where it stood."),
        event(0, "pop", "Nell", "You lout! Strike a washerwoman, would you?",
              alt=True, triggers=[at("market"), has_type("Nell", "hostile")],
              extra=[popup(-60, -10, 0, 1500, 2, art.AMBER)],
              effects=[set_var("nell_struck"), aim(QUEST, "I struck Nell. Half the market saw it.")],
              next_ids=[1, 2]),
        note("Mid-fight, once she is hurt: the market hears her."),
        event(1, "pop", "Nell", "Help! Somebody fetch the watch!",
              alt=True, triggers=[at("market"), has_type("Nell", "hostile"), trigger("health", "25", "Nell")],
              extra=[popup(-60, -10, 0, 1500, 2, art.AMBER)], next_ids=[2]),
        event(2, "", "Nell", "Nell sits in the mud, furious. \"Get out of my sight.\"",
              triggers=[at("market"), in_state("Nell", "ko")], effects=[end()]),
    ])


def cart():
    return El("events", children=[
        note("Fennick's apple cart stands in the way; walking into it and pressing the activate key looks at it."),
        event(0, "", "Traveller", "Fennick's apple cart, heaped high and loaded for the dawn crossing. It is "
              "not going anywhere tonight.",
              triggers=[at("market"), spoken_to("Cart")], next_ids=[0]),
    ])


SEQUENCES = [
    ("turned_away", "turned_away.xml", turned_away),
    ("coward", "coward.xml", coward),
    ("brawl", "brawl.xml", brawl),
    ("bystander", "bystander.xml", bystander),
    ("cart", "cart.xml", cart),
]
