"""The words the story files are written in: triggers, effects, events and
the conversation block, shared by the chapter modules (story_*.py).

An event's position in its file is its id; "next" names positions. Every
helper here writes exactly the attributes the game reads, so a chapter reads
like the scene it is: who speaks, what must hold, what changes.
"""

from gen_xml import El


def trigger(kind, subject, val):
    return El("trigger", [("type", kind), ("subject", subject), ("val", val)])


def effect(kind, subject, val):
    return El("effect", [("type", kind), ("subject", subject), ("val", val)])


# Triggers by what they test.
def at(level):
    return trigger("loc", "", level)


def spoken_to(name):
    return trigger("obj", "", name)


def is_set(var):
    return trigger("", "", var)


def not_set(var):
    return trigger("", "!", var)


def beaten(name):
    return trigger("health", "0", name)


def struck(name):
    """The person has taken a blow: any health short of their full."""
    import cast
    full = cast.PEOPLE_BY_NAME[name]["stats"]["health"]
    return trigger("health", str(full - 1), name)


def carries(item):
    return trigger("item", "", item)


def in_area(index):
    return trigger("rect", "", index)


def has_type(name, kind):
    return trigger("status", name, kind)


def in_state(name, state):
    return trigger("state", name, state)


# Effects by what they change.
def set_var(var):
    return effect("", "", var)


def clear_var(var):
    return effect("", "del", var)


def aim(quest, entry):
    return effect("aim", quest, entry)


def end():
    return effect("end", "", "")


def save():
    return effect("save", "", "")


def mode(which):
    return effect("mode", "", which)


def give(item):
    return effect("item", "", item)


def walks_off(name, path):
    """Someone who leaves gets up and walks off along a way out (a movement
    set with leave="true"), out of the fight and with nothing more to say;
    the story may hide them at once: the game waits for the end of the walk."""
    return [effect("state", name, "stand"), effect("status", name, "immobile"), effect("move", name, str(path))]


def event(index, kind, title, dialog, triggers=(), effects=(), next_ids=(), alt=False, extra=(), mood=None):
    """An event; a title of "" is narration, and `mood` (friendly, middling,
    hostile) picks the speaker's portrait for this line whatever the opinion."""
    attrs = [("id", index), ("type", kind), ("title", title), ("dialog", dialog)]
    if alt:
        attrs.append(("alt", "true"))
    if mood:
        attrs.append(("mood", mood))
    children = list(extra) + list(triggers) + list(effects)
    children += [El("next", [("id", n)]) for n in next_ids]
    return El("event", attrs, children=children)


def replies(*texts):
    return [El("reply", [("text", t)]) for t in texts]


def talk(context, best, worst, branch, answers):
    """The conversation block of a talk event: best and worst are (body,
    opinion, tone); answers are the cold, middling and warm replies."""
    def choice(tag, values):
        return El(tag, list(zip(("body", "opinion", "tone"), values)))

    return El("talk", [("branch", branch), ("context", context)], children=[
        choice("best", best), choice("worst", worst),
        El("replies", children=[El("reply", [("text", a)]) for a in answers]),
    ])


def popup(x, y, speed, delay, font, color):
    from gen_xml import rgb
    return El("popup", [("x", x), ("y", y), ("speed", speed), ("delay", delay), ("font", font)] + rgb("", color))
