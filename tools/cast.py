"""Who lives in Tollbrook: the player's looks and the townsfolk.

One table per person: the outfit the figure painter draws, the file names of
the sheet and the portraits, and what the people file says about them (type,
stats, opinion, personality). The level writer places them; the people file
writer and the picture generator read the same entries, so a name is spelt
once.
"""

from figures import Look

# ---------------------------------------------------------------- the player

# Each look wears one flat, saturated colour on the body of the coat that
# nothing else in the game uses, so a test can tell the looks apart on screen.
LOOKS = [
    {
        "id": "p1", "title": "Wayfarer", "blurb": "A walker of long roads, light of purse",
        "marker": (40, 160, 150),
        "look": Look(skin=(214, 168, 132), hair=(58, 40, 32), hair_style="short", coat=(40, 160, 150), coat_len=0.7,
                     collar=(30, 92, 90), trousers=(70, 62, 58), boots=(80, 52, 36), satchel=(140, 96, 56),
                     belt=(92, 62, 40)),
    },
    {
        "id": "p2", "title": "Minstrel", "blurb": "Sings for supper, talks for the rest",
        "marker": (150, 70, 170),
        "look": Look(skin=(236, 196, 168), hair=(150, 62, 36), hair_style="braid", coat=(150, 70, 170), coat_len=0.55,
                     collar=(200, 184, 146), trousers=(52, 46, 62), boots=(64, 42, 32), hat="brim", hat_color=(58, 44, 60),
                     hat_band=(200, 184, 146), scarf=(200, 184, 146)),
    },
    {
        "id": "p3", "title": "Drover", "blurb": "Drives cattle to market and knows every ford",
        "marker": (96, 168, 64),
        "look": Look(skin=(138, 92, 64), hair=(30, 26, 26), hair_style="short", beard=(36, 30, 28), coat=(96, 168, 64),
                     coat_len=0.2, sleeves=(196, 178, 140), trousers=(100, 80, 56), boots=(50, 36, 28), belt=(122, 58, 34),
                     hat="flat", hat_color=(74, 66, 58), width=1.08),
    },
]

PLAYER_DIR = "res/gfx/common/player/"


def player_paths(look_id):
    """The five pictures of a look, as the game's look table names them."""
    return {
        "normal": PLAYER_DIR + look_id + "_n.png",
        "digital": PLAYER_DIR + look_id + "_d.png",
        "young": PLAYER_DIR + look_id + "_y.png",
        "face": PLAYER_DIR + "faces/" + look_id + "_f.png",
        "face_y": PLAYER_DIR + "faces/" + look_id + "_yf.png",
    }


def worn_path(look_id, worn):
    """The sheet of an item worn (an item's "worn" word) over a look: beside
    the look's own, as the game looks for it."""
    return player_paths(look_id)["normal"][:-len(".png")] + "_" + worn + ".png"


# The player's person. Its name is also the player sprite's name in every level.
PLAYER = {
    "name": "Traveller", "type": "neutral", "opinion": 50,
    "stats": {"health": 100, "attack": 5, "defense": 3, "speed": 5},
    "portraits": ("player_f", "player_f", "player_f"),
    "hints": [], "likes": (-1, -1, -1), "hates": (-1, -1, -1),
}

# ---------------------------------------------------------------- townsfolk

# sheet: picture name and file under res/gfx/people/; portraits under
# res/gfx/people/faces/ named <key>_face, <key>_face_f (friendly) and
# <key>_face_e (hostile). likes and hates are (body, opinion, tone) choices of
# the conversation screen, -1 for none.
PEOPLE = [
    {
        "key": "keeper", "name": "Aldous", "role": "keeper of the toll bridge", "type": "neutral", "opinion": 40,
        "stats": {"health": 50, "attack": 4, "defense": 5, "speed": 3},
        "look": Look(skin=(214, 156, 124), hair=(176, 174, 178), hair_style="short", beard=(184, 182, 186),
                     coat=(38, 52, 92), coat_len=0.85, collar=(24, 30, 52), buttons=(226, 150, 84), trousers=(40, 40, 50),
                     boots=(44, 32, 26), hat="peaked", hat_color=(34, 44, 78), hat_band=(184, 107, 60), stoop=6, belly=2),
        "hints": ["Softens for anyone who asks after his knees", "Trusts open hands, not crossed arms",
                  "Expects courtesy; cheek gets nowhere"],
        "pleased": "Aldous's face eases a little, but he shakes his head. \"Nicely said. Not enough, though.\"",
        "likes": (0, 2, 1), "hates": (2, 0, 2),
    },
    {
        "key": "lamplighter", "name": "Piet", "role": "lamplighter, walks the bridge at dusk", "type": "neutral",
        "opinion": 55, "stats": {"health": 30, "attack": 3, "defense": 2, "speed": 4},
        "look": Look(skin=(226, 184, 150), hair=(120, 84, 50), hair_style="fringe", coat=(110, 78, 50), coat_len=0.5,
                     collar=(70, 48, 32), trousers=(58, 56, 64), boots=(52, 38, 30), hat="cap", hat_color=(66, 54, 44),
                     pole=(150, 112, 70), scarf=(122, 58, 34)),
        "hints": ["Talks about the weather before anything else", "Likes a joke, hates a sneer"],
        "likes": (1, 1, 0), "hates": (0, 0, 2),
    },
    {
        "key": "guard", "name": "Hale", "role": "town watch, called to the bridge", "type": "neutral", "opinion": 45,
        "stats": {"health": 80, "attack": 7, "defense": 6, "speed": 4},
        "look": Look(skin=(196, 140, 100), hair=(40, 32, 28), hair_style="short", moustache=(40, 32, 28),
                     coat=(104, 112, 128), coat_len=0.55, sleeves=(60, 58, 66), collar=(60, 58, 66), emblem=(184, 107, 60),
                     trousers=(50, 48, 56), boots=(36, 30, 28), hat="kettle", hat_color=(130, 136, 150),
                     scabbard=(70, 50, 36), belt=(70, 50, 36), width=1.1),
        "hints": ["Respects a straight answer, plainly spoken", "Stands firm: arms crossed, he listens",
                  "A warm word disarms him; cheek riles him"],
        "pleased": "Hale's grip on his cudgel loosens, a little. \"Better. Keep talking.\"",
        "likes": (2, 1, 0), "hates": (1, 2, 1),
    },
    {
        "key": "washerwoman", "name": "Nell", "role": "washerwoman, never misses a quarrel", "type": "neutral",
        "opinion": 55, "stats": {"health": 30, "attack": 3, "defense": 2, "speed": 3},
        "look": Look(skin=(232, 186, 156), hair=(86, 56, 40), hair_style="bun", coat=(120, 96, 120), coat_len=0.2,
                     skirt=(150, 96, 96), apron=(214, 204, 182), trousers=(150, 96, 96), boots=(70, 50, 40),
                     hat="kerchief", hat_color=(200, 184, 146), hat_band=(184, 107, 60), basket=(156, 118, 70)),
        "hints": ["Loves to be asked how she has been", "Leans in for gossip, and likes you to",
                  "Warms to a warm voice; hates a braggart"],
        "pleased": "Nell chuckles, but folds her arms. \"Go on, then. You'll have to do better than that.\"",
        "likes": (1, 2, 0), "hates": (2, 1, 1),
    },
    {
        "key": "thug", "name": "Brick", "role": "hired fist of the market", "type": "immobile", "opinion": 20,
        "stats": {"health": 120, "attack": 8, "defense": 8, "speed": 3},
        "look": Look(skin=(206, 150, 118), hair=(60, 44, 36), hair_style="bald", beard=(70, 52, 42), coat=(58, 42, 36),
                     coat_len=0.15, sleeves="bare", collar=(150, 60, 40), trousers=(36, 34, 40), boots=(30, 26, 26),
                     belt=(30, 26, 26), width=1.3, height=1.04),
        "hints": ["Likes cheek: a cocky word, not a sweet one", "Crossed arms tell him you won't budge",
                  "Says what he means, and wants it plain"],
        "pleased": "Brick grins, showing a broken tooth. \"Not bad. Not enough, either.\"",
        "likes": (2, 0, 2), "hates": (0, 2, 0),
    },
    {
        "key": "vendor", "name": "Fennick", "role": "apple seller, first to run", "type": "coward", "opinion": 60,
        "stats": {"health": 25, "attack": 2, "defense": 1, "speed": 4},
        "look": Look(skin=(224, 170, 140), hair=(90, 70, 56), hair_style="bald", moustache=(110, 84, 64), coat=(176, 140, 60),
                     coat_len=0.1, apron=(220, 206, 172), trousers=(80, 66, 56), boots=(60, 44, 34), width=1.12,
                     height=0.92, belly=6),
        "hints": ["Glows at any compliment to his apples", "Open hands calm him; crossed arms scare him",
                  "A warm voice soothes him, cheek does not"],
        "pleased": "Fennick stops trembling, nearly. \"That's kind. I'm still not sure about you.\"",
        "likes": (0, 1, 0), "hates": (2, 0, 2),
    },
    {
        "key": "fisher", "name": "Tobin", "role": "eel fisher under the bridge", "type": "neutral", "opinion": 50,
        "stats": {"health": 35, "attack": 3, "defense": 3, "speed": 2},
        "look": Look(skin=(200, 146, 112), hair=(210, 206, 200), hair_style="short", beard=(216, 212, 206),
                     coat=(104, 112, 64), coat_len=0.75, collar=(70, 74, 44), trousers=(56, 56, 52), boots=(34, 36, 34),
                     hat="hood", hat_color=(90, 98, 56), stoop=8),
        "hints": ["Plain folk, plain talk: say it straight", "Open hands ease him; leaning in does not",
                  "A warm word goes further than manners"],
        "pleased": "Tobin grunts, which might be approval. \"Not bad. Not yet, either.\"",
        "likes": (0, 0, 0), "hates": (1, 2, 2),
    },
    {
        "key": "cutpurse", "name": "Mudge", "role": "cutpurse, works the bridge after dark", "type": "neutral",
        "opinion": 30, "stats": {"health": 40, "attack": 4, "defense": 2, "speed": 3},
        "look": Look(skin=(200, 160, 130), hair=(44, 36, 30), hair_style="fringe", coat=(62, 58, 72), coat_len=0.45,
                     collar=(40, 38, 50), trousers=(46, 44, 52), boots=(34, 30, 30), hat="hood",
                     hat_color=(52, 48, 62), scarf=(122, 58, 34), width=0.92),
        "hints": ["Quick hands, quicker feet", "All talk until he is cornered"],
        "likes": (1, 1, 2), "hates": (2, 0, 1),
    },
]

PEOPLE_BY_KEY = {p["key"]: p for p in PEOPLE}
PEOPLE_BY_NAME = {p["name"]: p for p in PEOPLE}
SHEET_DIR = "res/gfx/people/"
FACE_DIR = "res/gfx/people/faces/"


def sheet_path(key):
    return SHEET_DIR + key + ".png"


def portrait_names(key):
    return (key + "_face", key + "_face_f", key + "_face_e")

# ---------------------------------------------------------------- things

# Things the story treats as people, so the player can walk up to them: a
# prop (talked to, never fought) and an obstacle (stands in the way). Their
# sheets are painted in level_art.py with frames of their own size; box is
# their walking box inside that frame. They never speak, so any line about
# them is the player's own and shows the player's face.
THINGS = [
    {
        "key": "notice", "name": "Notice", "role": "the toll notice by the gate", "type": "prop", "opinion": 50, "painter": "notice_sheet",
        "frame": "NOTICE_FRAME", "box": (8, 100, 48, 12),
        # read from anywhere along its face, and from the lane below it
        "talk_margin": 40,
        "stats": {"health": 1, "attack": 0, "defense": 0, "speed": 0},
        "hints": [], "likes": (-1, -1, -1), "hates": (-1, -1, -1), "portraits": ("player_f",) * 3,
    },
    {
        "key": "cart", "name": "Cart", "role": "Fennick's apple cart, in the way", "type": "obstacle", "opinion": 50, "painter": "cart_sheet",
        "frame": "CART_FRAME", "box": (8, 82, 150, 12),
        "stats": {"health": 1, "attack": 0, "defense": 0, "speed": 0},
        "hints": [], "likes": (-1, -1, -1), "hates": (-1, -1, -1), "portraits": ("player_f",) * 3,
    },
]

THINGS_BY_KEY = {t["key"]: t for t in THINGS}
