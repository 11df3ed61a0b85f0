"""The people of Tollbrook: a small jointed figure drawn from an outfit and a pose.

Every character sheet, portrait and customisation picture comes from here,
so the player and the townsfolk share one build, one outline and one light.
A figure is drawn facing right on a 128x160 frame with its feet on the line
y = 154; the sheet writer mirrors it for the rows that face left.

Angles are in degrees. A limb angle is measured from straight down, positive
towards the way the figure faces; an elbow bends the forearm forwards, a knee
bends the shin backwards.
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import art

FRAME_W, FRAME_H = 128, 160
GROUND = 154          # the feet stand on this line of the frame
SS = 4                # supersampling factor
OUTLINE = 1.6         # ink outline, frame pixels


class Look:
    """What a person wears and how they are built."""

    def __init__(self, **kw):
        self.skin = kw.get("skin", (214, 168, 132))
        self.hair = kw.get("hair", (58, 40, 32))
        self.hair_style = kw.get("hair_style", "short")   # short, long, braid, bun, bald, fringe
        self.beard = kw.get("beard")                        # colour or None
        self.moustache = kw.get("moustache")
        self.coat = kw.get("coat", art.SLATE)               # the main garment; a look's marker colour
        self.coat_len = kw.get("coat_len", 0.35)           # 0 at the hip .. 1 at the knee
        self.collar = kw.get("collar")                      # collar / trim colour
        self.buttons = kw.get("buttons")                    # colour of a row of buttons
        self.belt = kw.get("belt")
        self.trousers = kw.get("trousers", (62, 58, 60))
        self.boots = kw.get("boots", (60, 42, 32))
        self.sleeves = kw.get("sleeves")                    # None: same as coat; "bare": skin
        self.skirt = kw.get("skirt")                        # colour: a long skirt over the legs
        self.apron = kw.get("apron")
        self.hat = kw.get("hat")                            # cap, peaked, brim, flat, kettle, hood, kerchief
        self.hat_color = kw.get("hat_color", (50, 44, 52))
        self.hat_band = kw.get("hat_band")
        self.scarf = kw.get("scarf")
        self.satchel = kw.get("satchel")
        self.basket = kw.get("basket")
        self.pole = kw.get("pole")                          # lamplighter's pole: colour
        self.scabbard = kw.get("scabbard")
        self.emblem = kw.get("emblem")                      # badge on the chest
        self.width = kw.get("width", 1.0)                   # build
        self.height = kw.get("height", 1.0)
        self.belly = kw.get("belly", 0.0)
        self.head = kw.get("head", 1.0)                     # head size relative to the body
        self.stoop = kw.get("stoop", 0.0)                   # extra forward lean, degrees
        self.eye = kw.get("eye", art.INK)


class Pose:
    def __init__(self, lean=0.0, hip=(0.0, 0.0), arm_near=(0, 10), arm_far=(0, 10), leg_near=(0, 0), leg_far=(0, 0),
                 head=0.0, fists=False, seat=None):
        self.lean = lean
        self.hip = hip
        self.arm_near = arm_near
        self.arm_far = arm_far
        self.leg_near = leg_near
        self.leg_far = leg_far
        self.head = head
        self.fists = fists
        self.seat = seat          # sitting: the hip this high above the ground


def shade(color, t):
    """Darker towards ink by t (0..1)."""
    return art.mix(color, art.INK, t)


def tint(color, t):
    """Lighter towards parchment by t (0..1)."""
    return art.mix(color, art.PARCHMENT, t)


def _dir(angle_deg):
    """Unit vector of a limb angle: 0 straight down, positive forwards (+x)."""
    a = math.radians(angle_deg)
    return math.sin(a), math.cos(a)


class Painter:
    """Draws shapes in frame units onto a supersampled RGBA canvas."""

    def __init__(self, w, h, scale):
        self.k = scale * SS
        self.img = Image.new("RGBA", (int(w * self.k), int(h * self.k)), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def p(self, pt):
        return (pt[0] * self.k, pt[1] * self.k)

    def poly(self, pts, fill, outline=True):
        pts = [self.p(q) for q in pts]
        if outline:
            self.d.polygon(pts, fill=art.rgba(art.INK), outline=art.rgba(art.INK), width=int(OUTLINE * 2 * self.k))
        self.d.polygon(pts, fill=art.rgba(fill))

    def circle(self, c, r, fill, outline=True):
        x, y = self.p(c)
        rr = r * self.k
        if outline:
            o = OUTLINE * self.k
            self.d.ellipse((x - rr - o, y - rr - o, x + rr + o, y + rr + o), fill=art.rgba(art.INK))
        self.d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=art.rgba(fill))

    def ellipse(self, box, fill, outline=True, alpha=255):
        x0, y0 = self.p(box[:2])
        x1, y1 = self.p(box[2:])
        if outline:
            o = OUTLINE * self.k
            self.d.ellipse((x0 - o, y0 - o, x1 + o, y1 + o), fill=art.rgba(art.INK))
        self.d.ellipse((x0, y0, x1, y1), fill=art.rgba(fill, alpha))

    def capsule(self, a, b, ra, rb, fill, outline=True):
        if outline:
            self._capsule(a, b, ra + OUTLINE, rb + OUTLINE, art.INK)
        self._capsule(a, b, ra, rb, fill)

    def limb(self, joints, fill):
        """Segments through (point, radius) joints, outlined as one shape."""
        for (a, ra), (b, rb) in zip(joints, joints[1:]):
            self._capsule(a, b, ra + OUTLINE, rb + OUTLINE, art.INK)
        for (a, ra), (b, rb) in zip(joints, joints[1:]):
            self._capsule(a, b, ra, rb, fill)

    def _capsule(self, a, b, ra, rb, fill):
        ax, ay = a
        bx, by = b
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1e-6
        nx, ny = -dy / length, dx / length
        pts = [(ax + nx * ra, ay + ny * ra), (bx + nx * rb, by + ny * rb), (bx - nx * rb, by - ny * rb), (ax - nx * ra, ay - ny * ra)]
        self.d.polygon([self.p(q) for q in pts], fill=art.rgba(fill))
        for c, r in ((a, ra), (b, rb)):
            x, y = self.p(c)
            rr = r * self.k
            self.d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=art.rgba(fill))

    def line(self, pts, fill, width, alpha=255):
        self.d.line([self.p(q) for q in pts], fill=art.rgba(fill, alpha), width=max(1, int(width * self.k)), joint="curve")

    def result(self, w, h, scale):
        size = (int(w * scale), int(h * scale))
        if self.img.size == (size[0] * SS, size[1] * SS):
            return self.img.reduce(SS)
        return self.img.resize(size, Image.LANCZOS)


class Body:
    """Joint positions of one pose, in frame units, figure facing right."""

    def __init__(self, look, pose, cx=FRAME_W / 2, ground=GROUND):
        hs = look.height
        self.thigh = 35 * hs
        self.shin = 33 * hs
        self.torso = 45 * hs
        self.upper = 25 * hs
        self.fore = 23 * hs
        self.head_r = 13.0 * look.head * (0.5 + 0.5 * hs)
        self.neck_len = 6 * hs + self.head_r * 0.55
        self.w = look.width * (0.7 + 0.3 * hs)

        leg_drop = max(self._leg_drop(pose.leg_near), self._leg_drop(pose.leg_far))
        foot = 4 * hs
        hip_y = ground - foot - leg_drop if pose.seat is None else ground - pose.seat * hs
        self.hip = (cx + pose.hip[0], hip_y + pose.hip[1])
        lean = pose.lean + look.stoop
        ux, uy = math.sin(math.radians(lean)), -math.cos(math.radians(lean))
        self.up = (ux, uy)                      # along the torso, hip to neck
        self.fwd = (-uy, ux)                    # the chest side
        self.neck = (self.hip[0] + ux * self.torso, self.hip[1] + uy * self.torso)
        self.shoulder = (self.neck[0] - ux * 5 * hs, self.neck[1] - uy * 5 * hs)
        head_lean = math.radians(lean + pose.head)
        self.head = (self.neck[0] + math.sin(head_lean) * self.neck_len, self.neck[1] - math.cos(head_lean) * self.neck_len)
        self.head_angle = lean + pose.head
        self.legs = {side: self._leg(getattr(pose, "leg_" + side)) for side in ("near", "far")}
        self.arms = {side: self._arm(getattr(pose, "arm_" + side)) for side in ("near", "far")}

    def _leg_drop(self, leg):
        thigh, knee = leg
        a = _dir(thigh)
        b = _dir(thigh - knee)
        return self.thigh * a[1] + self.shin * b[1]

    def _leg(self, leg):
        thigh, knee = leg
        hx, hy = self.hip
        a = _dir(thigh)
        kx, ky = hx + a[0] * self.thigh, hy + a[1] * self.thigh
        b = _dir(thigh - knee)
        fx, fy = kx + b[0] * self.shin, ky + b[1] * self.shin
        return (self.hip, (kx, ky), (fx, fy), thigh - knee)

    def _arm(self, arm):
        shoulder_a, elbow = arm
        sx, sy = self.shoulder
        a = _dir(shoulder_a)
        ex, ey = sx + a[0] * self.upper, sy + a[1] * self.upper
        b = _dir(shoulder_a + elbow)
        hx, hy = ex + b[0] * self.fore, ey + b[1] * self.fore
        return (self.shoulder, (ex, ey), (hx, hy))

    def along(self, t, side=0.0):
        """A point on the torso: t from the hip (0) to the neck (1), side along the chest normal."""
        return (self.hip[0] + self.up[0] * self.torso * t + self.fwd[0] * side,
                self.hip[1] + self.up[1] * self.torso * t + self.fwd[1] * side)


def _leg_shapes(pt, body, look, leg, far):
    hip, knee, foot, shin_angle = leg
    trousers = shade(look.trousers, 0.35) if far else look.trousers
    boots = shade(look.boots, 0.35) if far else look.boots
    w = body.w
    if not look.skirt:
        pt.limb([(hip, 7.4 * w), (knee, 5.8 * w), (foot, 4.4 * w)], trousers)
    # a boot: heel at the ankle, toe forwards, sole flat-ish on the ground
    fx, fy = foot
    tilt = max(-25.0, min(25.0, shin_angle * 0.5))
    c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))

    def rot(x, y):
        return (fx + x * c - y * s, fy + x * s + y * c)
    boot = [rot(-5.5 * w, -7), rot(4 * w, -7), rot(6 * w, -3), rot(13 * w, -1.5), rot(14 * w, 2.5), rot(13 * w, 4), rot(-5.5 * w, 4)]
    pt.poly(boot, boots)
    pt.line([rot(-5 * w, 3.2), rot(13 * w, 3.2)], shade(boots, 0.5), 1.4)


def _arm_shapes(pt, body, look, arm, far, fists):
    shoulder, elbow, hand = arm
    sleeve = look.coat if look.sleeves is None else (look.skin if look.sleeves == "bare" else look.sleeves)
    if far:
        sleeve = shade(sleeve, 0.35)
    skin = shade(look.skin, 0.3) if far else look.skin
    w = body.w
    pt.limb([(shoulder, 6.0 * w), (elbow, 5.0 * w), (hand, 4.0 * w)], sleeve)
    if look.sleeves is None and look.collar and not far:
        # a cuff at the wrist
        ex, ey = elbow
        hx, hy = hand
        cx, cy = ex + (hx - ex) * 0.82, ey + (hy - ey) * 0.82
        pt.circle((cx, cy), 4.4 * w, look.collar, outline=False)
    pt.circle(hand, (4.6 if fists else 3.9) * w, skin)


def _torso(pt, body, look):
    w = body.w
    hem = (8 + look.coat_len * 30) * look.height       # how far below the hip the coat reaches
    flare = 2 + look.coat_len * 6
    belly = look.belly
    a = body.along
    front = [a(1.0, 8 * w), a(0.8, 13.5 * w + belly * 0.6), a(0.45, 12.5 * w + belly), a(0.12, 12 * w + belly * 0.6),
             a(-hem / body.torso, (12 + flare) * w)]
    back = [a(-hem / body.torso, -(12.5 + flare) * w), a(0.1, -11.5 * w), a(0.55, -12 * w), a(0.9, -11.5 * w), a(1.02, -6 * w)]
    pts = front + back
    pt.poly(pts, look.coat)
    # the far side of the coat in shadow, a lit edge on the chest
    pt.line([a(0.92, -9.5 * w), a(0.5, -10.5 * w), a(0.08, -10 * w)], shade(look.coat, 0.3), 2.4)
    pt.line([a(0.9, 10.8 * w), a(0.5, 11 * w + belly * 0.8)], tint(look.coat, 0.3), 1.2)
    if look.coat_len > 0.3:
        # the split of the coat tails
        pt.line([a(-0.02, 1.5 * w), a(-hem / body.torso + 0.02, 2.5 * w)], shade(look.coat, 0.45), 1.2)
    if look.apron:
        apron = [a(0.7, 7 * w), a(0.72, 13 * w + belly * 0.6), a(0.4, 12.8 * w + belly), a(-0.55, 15 * w), a(-0.58, 3 * w), a(0.35, 2 * w)]
        pt.poly(apron, look.apron)
        pt.line([a(0.6, 12.4 * w + belly), a(0.6, -11.5 * w)], shade(look.apron, 0.2), 1.6)
    if look.belt:
        pt.line([a(0.14, -11.5 * w), a(0.14, 12.3 * w + belly * 0.6)], look.belt, 2.8)
        pt.ellipse(_box(a(0.14, 9.5 * w), 2.2, 2.2), art.GLOW, outline=False)
    if look.buttons:
        for t in (0.82, 0.64, 0.46, 0.28):
            pt.circle(a(t, 10.6 * w + belly * (0.6 if t < 0.6 else 0.3)), 1.4, look.buttons, outline=False)
    if look.emblem:
        c = a(0.62, 3 * w)
        pt.poly([(c[0], c[1] - 5), (c[0] + 4.5, c[1]), (c[0], c[1] + 5), (c[0] - 4.5, c[1])], look.emblem)
    if look.collar:
        pt.poly([a(1.04, -7 * w), a(1.04, 8.5 * w), a(0.88, 11.5 * w), a(0.85, -10 * w)], look.collar)


def _skirt(pt, body, look):
    """A long skirt from the waist to the ankles; its hem follows the stride."""
    w = body.w
    feet = [body.legs[s][2] for s in ("near", "far")]
    lo = min(f[0] for f in feet) - 8 * w
    hi = max(f[0] for f in feet) + 8 * w
    hem_y = max(f[1] for f in feet) - 9
    waist = [body.along(0.22, -12 * w), body.along(0.22, 12 * w)]
    pts = [waist[0], waist[1], (hi + 2, hem_y), (hi - 3, hem_y + 3), ((lo + hi) / 2, hem_y + 1.5), (lo + 3, hem_y + 3), (lo - 2, hem_y)]
    pt.poly(pts, look.skirt)
    mid = ((lo + hi) / 2, hem_y)
    pt.line([body.along(0.1, 0), mid], shade(look.skirt, 0.3), 1.2)
    pt.line([body.along(0.1, -5 * w), (lo + 6, hem_y)], shade(look.skirt, 0.3), 1.0)


def _head_at(body):
    """The head's radius and its frame: at(x, y) is a point on the head, x
    forwards and y down, turned with the head."""
    cx, cy = body.head
    r = body.head_r
    ang = math.radians(body.head_angle)
    c, s = math.cos(ang), math.sin(ang)

    def at(x, y):
        return (cx + x * c - y * s, cy + x * s + y * c)

    return at, r


def _head(pt, body, look):
    at, r = _head_at(body)
    cx, cy = body.head

    # the neck
    pt.capsule(body.neck, at(-1, r * 0.6), 4.2 * body.w, 4.2 * body.w, shade(look.skin, 0.15))
    if look.hair_style == "long" or look.hair_style == "braid":
        back = [at(-r * 0.2, -r * 0.9), at(-r * 1.15, -r * 0.2), at(-r * 1.2, r * 1.2), at(-r * 0.6, r * 1.7), at(-r * 0.1, r * 0.7)]
        pt.poly(back, shade(look.hair, 0.15))
        if look.hair_style == "braid":
            for i in range(4):
                pt.circle(at(-r * 0.95 - i * 0.5, r * (1.6 + i * 0.55)), 2.4 - i * 0.2, look.hair)
    # the skull and face in profile: round at the back, a nose and chin at the front
    pt.circle((cx, cy), r, look.skin)
    jaw = [at(r * 0.2, r * 0.2), at(r * 1.02, r * 0.25), at(r * 0.95, r * 0.72), at(r * 0.55, r * 1.0), at(-r * 0.1, r * 0.95)]
    pt.poly(jaw, look.skin, outline=False)
    pt.line([at(r * 1.0, r * 0.38), at(r * 0.92, r * 0.75), at(r * 0.5, r * 1.02), at(0, r * 0.98)], art.INK, OUTLINE * 1.1)
    nose = [at(r * 0.9, -r * 0.15), at(r * 1.28, r * 0.28), at(r * 0.92, r * 0.38)]
    pt.poly(nose, look.skin, outline=False)
    pt.line([nose[0], nose[1], nose[2]], art.INK, OUTLINE * 0.9)
    # eye, brow, mouth and ear
    ex, ey = at(r * 0.52, -r * 0.12)
    pt.ellipse((ex - 1.3, ey - 1.7, ex + 1.3, ey + 1.7), look.eye, outline=False)
    pt.line([at(r * 0.28, -r * 0.42), at(r * 0.82, -r * 0.4)], shade(look.hair, 0.2), 1.5)
    pt.line([at(r * 0.62, r * 0.62), at(r * 0.9, r * 0.6)], shade(look.skin, 0.45), 1.2)
    pt.ellipse(_box(at(-r * 0.18, r * 0.1), 2.2, 3.0), shade(look.skin, 0.18), outline=False)
    if look.beard:
        beard = [at(-r * 0.35, r * 0.2), at(r * 0.2, r * 0.45), at(r * 0.62, r * 0.72), at(r * 0.95, r * 0.7), at(r * 0.9, r * 1.05),
                 at(r * 0.45, r * 1.35), at(-r * 0.05, r * 1.15), at(-r * 0.4, r * 0.6)]
        pt.poly(beard, look.beard)
    if look.moustache:
        pt.poly([at(r * 0.55, r * 0.45), at(r * 1.05, r * 0.42), at(r * 1.1, r * 0.62), at(r * 0.6, r * 0.62)], look.moustache)
    _hair(pt, at, r, look)
    _hat(pt, at, r, look)


def _box(c, rx, ry):
    return (c[0] - rx, c[1] - ry, c[0] + rx, c[1] + ry)


def _hair(pt, at, r, look):
    style = look.hair_style
    if style == "bald":
        pt.poly([at(-r * 0.55, -r * 0.2), at(-r * 1.02, -r * 0.05), at(-r * 0.95, r * 0.45), at(-r * 0.5, r * 0.3)], look.hair)
        return
    cap = [at(r * 0.85, -r * 0.5), at(r * 0.55, -r * 0.95), at(0, -r * 1.12), at(-r * 0.7, -r * 0.9), at(-r * 1.1, -r * 0.3),
           at(-r * 1.05, r * 0.45), at(-r * 0.55, r * 0.62), at(-r * 0.45, r * 0.05), at(r * 0.1, -r * 0.42), at(r * 0.55, -r * 0.38)]
    if style == "fringe":
        cap[0] = at(r * 0.98, -r * 0.3)
    pt.poly(cap, look.hair)
    pt.line([at(r * 0.3, -r * 0.95), at(-r * 0.55, -r * 0.82)], tint(look.hair, 0.25), 1.2)
    if style == "bun":
        pt.circle(at(-r * 0.95, -r * 0.75), r * 0.42, look.hair)


def _hat(pt, at, r, look):
    hat, col = look.hat, look.hat_color
    if not hat:
        return
    band = look.hat_band or shade(col, 0.4)
    if hat == "peaked":
        crown = [at(-r * 1.05, -r * 0.45), at(-r * 1.0, -r * 1.25), at(r * 0.75, -r * 1.3), at(r * 0.9, -r * 0.45)]
        pt.poly(crown, col)
        pt.poly([at(-r * 1.05, -r * 0.62), at(r * 0.92, -r * 0.62), at(r * 0.9, -r * 0.42), at(-r * 1.05, -r * 0.42)], band, outline=False)
        pt.poly([at(r * 0.6, -r * 0.5), at(r * 1.6, -r * 0.38), at(r * 1.55, -r * 0.22), at(r * 0.6, -r * 0.3)], shade(col, 0.5))
    elif hat == "cap":
        pt.poly([at(-r * 1.0, -r * 0.3), at(-r * 0.7, -r * 1.15), at(r * 0.5, -r * 1.25), at(r * 1.0, -r * 0.55), at(r * 1.5, -r * 0.45),
                 at(r * 1.45, -r * 0.3)], col)
    elif hat == "flat":
        pt.poly([at(-r * 1.05, -r * 0.35), at(-r * 0.9, -r * 0.95), at(r * 0.3, -r * 1.2), at(r * 1.05, -r * 0.8), at(r * 1.55, -r * 0.55),
                 at(r * 1.5, -r * 0.38)], col)
        pt.line([at(-r * 0.8, -r * 0.85), at(r * 0.6, -r * 1.05)], tint(col, 0.2), 1.0)
    elif hat == "brim":
        pt.poly([at(-r * 1.8, -r * 0.45), at(r * 1.8, -r * 0.6), at(r * 1.85, -r * 0.42), at(-r * 1.75, -r * 0.25)], col)
        pt.poly([at(-r * 0.85, -r * 0.55), at(-r * 0.75, -r * 1.45), at(r * 0.7, -r * 1.5), at(r * 0.85, -r * 0.6)], col)
        pt.poly([at(-r * 0.86, -r * 0.78), at(r * 0.86, -r * 0.84), at(r * 0.85, -r * 0.6), at(-r * 0.85, -r * 0.55)], band, outline=False)
    elif hat == "kettle":
        pt.poly([at(-r * 1.65, -r * 0.35), at(r * 1.65, -r * 0.45), at(r * 1.5, -r * 0.2), at(-r * 1.5, -r * 0.12)], col)
        pt.poly([at(-r * 0.95, -r * 0.35), at(-r * 0.8, -r * 1.1), at(0, -r * 1.35), at(r * 0.8, -r * 1.1), at(r * 0.95, -r * 0.4)], col)
        pt.line([at(-r * 0.4, -r * 1.2), at(r * 0.35, -r * 1.22)], tint(col, 0.45), 1.2)
    elif hat == "hood":
        pt.poly([at(r * 0.75, -r * 0.9), at(0, -r * 1.35), at(-r * 1.2, -r * 0.8), at(-r * 1.45, r * 0.5), at(-r * 1.0, r * 1.5),
                 at(-r * 0.2, r * 1.35), at(-r * 0.35, r * 0.3), at(r * 0.3, -r * 0.55), at(r * 0.8, -r * 0.55)], col)
        pt.line([at(r * 0.75, -r * 0.75), at(r * 0.3, -r * 0.5), at(-r * 0.3, r * 0.4), at(-r * 0.15, r * 1.3)], shade(col, 0.4), 1.3)
    elif hat == "kerchief":
        pt.poly([at(r * 0.8, -r * 0.45), at(r * 0.4, -r * 1.1), at(-r * 0.6, -r * 1.1), at(-r * 1.15, -r * 0.4), at(-r * 1.5, r * 0.5),
                 at(-r * 0.9, r * 0.35), at(-r * 0.6, -r * 0.1), at(r * 0.2, -r * 0.45)], col)
        pt.line([at(r * 0.5, -r * 0.85), at(-r * 0.7, -r * 0.75)], band, 1.6)


# Iron of the town watch, as the item's picture shows it.
HELMET_IRON = (150, 156, 170)


def _helmet(pt, at, r):
    """The watch's dented iron helmet, a rim wide enough to hide any hat of
    the player's looks under it."""
    iron = HELMET_IRON
    pt.poly([at(-r * 1.95, -r * 0.4), at(r * 1.95, -r * 0.55), at(r * 1.85, -r * 0.22), at(-r * 1.85, -r * 0.1)],
            shade(iron, 0.2))
    pt.poly([at(-r * 1.05, -r * 0.4), at(-r * 0.95, -r * 1.2), at(-r * 0.4, -r * 1.62), at(r * 0.4, -r * 1.64),
             at(r * 0.95, -r * 1.25), at(r * 1.08, -r * 0.48)], iron)
    pt.line([at(0, -r * 1.6), at(r * 0.05, -r * 0.52)], tint(iron, 0.45), 1.4)
    pt.circle(at(-r * 0.45, -r * 1.05), r * 0.13, shade(iron, 0.35), outline=False)


# What an item worn shows on the figure, by the item's "worn" word.
WORN = {"helmet": _helmet}


def _scarf(pt, body, look, stage):
    n = body.neck
    a = body.along
    w = body.w
    pt.poly([a(1.02, -8 * w), a(1.05, 8.5 * w), a(0.88, 11 * w), a(0.86, -10 * w)], look.scarf)
    # the loose end hangs at the back and swings with the step
    swing = (-3, -1, 2, -1)[stage % 4]
    tail = [a(0.95, -7 * w), a(0.96, -11 * w), (n[0] - 16 * w + swing, n[1] + 22), (n[0] - 10 * w + swing, n[1] + 23)]
    pt.poly(tail, shade(look.scarf, 0.15))


def draw_figure(look, pose, scale=1.0, stage=0, shadow=True, size=(FRAME_W, FRAME_H), cx=FRAME_W / 2, ground=GROUND,
                worn=None):
    """One figure facing right, as an RGBA picture of size (in frame units) times scale; with `worn`
    (a word of WORN), only that item, where it sits on this figure in this pose."""
    pt = Painter(size[0], size[1], scale)
    body = Body(look, pose, cx, ground)
    if worn:
        at, r = _head_at(body)
        WORN[worn](pt, at, r)
        return pt.result(size[0], size[1], scale)
    if shadow:
        spread = abs(body.legs["near"][2][0] - body.legs["far"][2][0])
        half = 17 * look.width + spread * 0.35
        pt.ellipse((cx + pose.hip[0] * 0.5 - half, ground - 4, cx + pose.hip[0] * 0.5 + half + 4, ground + 4), art.INK, outline=False, alpha=110)

    if look.pole:
        # held in the far hand, leaning forwards, a hook and a small flame at the top
        hx, hy = body.arms["far"][2]
        top = (hx + 24, hy - 108 * look.height)
        pt.line([(hx - 3, hy + 14), top], art.INK, 4.4)
        pt.line([(hx - 3, hy + 14), top], look.pole, 2.2)
        pt.line([top, (top[0] + 6, top[1] + 2), (top[0] + 7, top[1] + 8)], art.INK, 2.0)
        pt.circle((top[0] + 7, top[1] + 11), 2.6, art.GLOW)
    _arm_shapes(pt, body, look, body.arms["far"], True, pose.fists)
    if look.scabbard:
        a = body.along
        pt.capsule(a(0.05, -8 * body.w), (a(0.05, -8)[0] - 20, a(0.05, 0)[1] + 26), 2.4, 2.0, look.scabbard)
    if look.satchel:
        bag = body.along(0.12, -13 * body.w)
        pt.poly([(bag[0] - 9, bag[1] - 8), (bag[0] + 5, bag[1] - 9), (bag[0] + 6, bag[1] + 8), (bag[0] - 8, bag[1] + 9)], look.satchel)
        pt.line([(bag[0] - 8, bag[1] - 2), (bag[0] + 5, bag[1] - 3)], shade(look.satchel, 0.4), 1.2)
    _leg_shapes(pt, body, look, body.legs["far"], True)
    _leg_shapes(pt, body, look, body.legs["near"], False)
    if look.skirt:
        _skirt(pt, body, look)
    _torso(pt, body, look)
    if look.satchel:
        # the strap across the chest
        pt.line([body.along(0.98, 6 * body.w), body.along(0.2, -12 * body.w)], shade(look.satchel, 0.2), 2.8)
    if look.scarf:
        _scarf(pt, body, look, stage)
    _head(pt, body, look)
    if look.basket:
        hx, hy = body.arms["near"][2]
        pt.ellipse((hx - 12, hy - 2, hx + 12, hy + 13), look.basket)
        pt.line([(hx - 11, hy + 2), (hx + 11, hy + 2)], shade(look.basket, 0.4), 1.2)
        pt.line([(hx - 9, hy + 7), (hx + 9, hy + 7)], shade(look.basket, 0.4), 1.2)
        pt.poly([(hx - 9, hy - 2), (hx - 6, hy - 7), (hx + 7, hy - 6), (hx + 9, hy - 2)], (236, 232, 220))
    _arm_shapes(pt, body, look, body.arms["near"], False, pose.fists)
    return pt.result(size[0], size[1], scale)


# ---------------------------------------------------------------- poses

def walk_cycle():
    """Four steps: near foot forward, passing, far foot forward, passing."""
    return [
        Pose(hip=(0, 1.5), leg_near=(24, 4), leg_far=(-20, 14), arm_near=(-20, 12), arm_far=(22, 18)),
        Pose(hip=(0, -1.5), leg_near=(3, 2), leg_far=(14, 48), arm_near=(0, 10), arm_far=(2, 12)),
        Pose(hip=(0, 1.5), leg_near=(-20, 14), leg_far=(24, 4), arm_near=(22, 18), arm_far=(-20, 12)),
        Pose(hip=(0, -1.5), leg_near=(14, 48), leg_far=(3, 2), arm_near=(2, 12), arm_far=(0, 10)),
    ]


def stand():
    return Pose(leg_near=(5, 2), leg_far=(-5, 2), arm_near=(-4, 12), arm_far=(6, 14))


GUARD_ARMS = dict(arm_near=(42, 112), arm_far=(58, 100))


def fight_walk_cycle():
    """The guard held up while stepping; shorter, bent-kneed steps."""
    return [
        Pose(lean=8, hip=(0, 5), leg_near=(22, 22), leg_far=(-16, 24), fists=True, **GUARD_ARMS),
        Pose(lean=8, hip=(0, 3), leg_near=(6, 18), leg_far=(10, 44), fists=True, **GUARD_ARMS),
        Pose(lean=8, hip=(0, 5), leg_near=(-16, 24), leg_far=(22, 22), fists=True, **GUARD_ARMS),
        Pose(lean=8, hip=(0, 3), leg_near=(10, 44), leg_far=(6, 18), fists=True, **GUARD_ARMS),
    ]


def fight_stand():
    return Pose(lean=8, hip=(0, 5), leg_near=(20, 24), leg_far=(-14, 22), fists=True, **GUARD_ARMS)


# Poses for the moves of a fight, four frames each: wind-up, hit, hold, recover.
def punch():
    base = dict(lean=8, hip=(0, 5), leg_near=(20, 24), leg_far=(-14, 22), fists=True)
    return [
        Pose(arm_near=(-10, 120), arm_far=(58, 100), **base),
        Pose(arm_near=(84, 4), arm_far=(40, 110), **dict(base, lean=12, hip=(1, 5))),
        Pose(arm_near=(86, 2), arm_far=(40, 110), **dict(base, lean=12, hip=(1, 5))),
        Pose(**dict(base, **GUARD_ARMS)),
    ]


def kick():
    return [
        Pose(lean=-2, hip=(-2, 0), leg_near=(70, 110), leg_far=(-4, 6), fists=True, **GUARD_ARMS),
        Pose(lean=-16, hip=(-8, 0), leg_near=(88, 12), leg_far=(-6, 4), fists=True, arm_near=(20, 100), arm_far=(-30, 60)),
        Pose(lean=-16, hip=(-8, 0), leg_near=(86, 10), leg_far=(-6, 4), fists=True, arm_near=(20, 100), arm_far=(-30, 60)),
        Pose(lean=4, hip=(0, 3), leg_near=(34, 60), leg_far=(-8, 12), fists=True, **GUARD_ARMS),
    ]


def special():
    """A two-handed shove from a low crouch."""
    return [
        Pose(lean=22, hip=(-4, 10), leg_near=(30, 50), leg_far=(-10, 40), arm_near=(-20, 100), arm_far=(-10, 100), fists=True),
        Pose(lean=26, hip=(8, 4), leg_near=(34, 10), leg_far=(-30, 8), arm_near=(78, 8), arm_far=(72, 14), fists=False),
        Pose(lean=26, hip=(8, 4), leg_near=(34, 10), leg_far=(-30, 8), arm_near=(80, 6), arm_far=(74, 12), fists=False),
        Pose(lean=8, hip=(0, 5), leg_near=(20, 24), leg_far=(-14, 22), fists=True, **GUARD_ARMS),
    ]


def hurt_and_down():
    """Hit, staggered, sinking to the knees, sitting slumped on the ground."""
    return [
        Pose(lean=-18, hip=(-6, 0), leg_near=(16, 10), leg_far=(-12, 6), arm_near=(40, 60), arm_far=(-40, 40), head=-14),
        Pose(lean=24, hip=(-4, 6), leg_near=(10, 30), leg_far=(-18, 26), arm_near=(20, 40), arm_far=(10, 50), head=10),
        Pose(lean=18, hip=(0, 0), leg_near=(30, 120), leg_far=(20, 112), arm_near=(10, 20), arm_far=(0, 20), head=18),
        Pose(lean=6, hip=(-10, 0), leg_near=(130, 130), leg_far=(120, 93), arm_near=(70, 20), arm_far=(60, 30), head=34, seat=12),
    ]


# Sheet rows in order: (pose list, facing right?). Rows 0-7 walk and stand for
# talk and fight; rows 8-15 hold the frames that moves point at.
def sheet_rows():
    walk, stand_pose = walk_cycle(), stand()
    fwalk, fstand = fight_walk_cycle(), fight_stand()
    rows = [
        (walk, True), (walk, False), ([stand_pose] * 4, True), ([stand_pose] * 4, False),
        (fwalk, True), (fwalk, False), ([fstand] * 4, True), ([fstand] * 4, False),
    ]
    for poses in (punch(), kick(), special(), hurt_and_down()):
        rows += [(poses, True), (poses, False)]
    return rows


ROW_NAMES = [
    "walk right", "walk left", "stand facing right", "stand facing left",
    "fight: walk right", "fight: walk left", "fight: stand facing right", "fight: stand facing left",
    "punch right", "punch left", "kick right", "kick left", "shove right", "shove left",
    "hurt, staggered, on the knees, down (right)", "hurt, staggered, on the knees, down (left)",
]


def sheet(look, worn=None):
    """The look's sheet; with `worn`, the sheet of that item alone, frame for frame over it."""
    rows = sheet_rows()
    img = Image.new("RGBA", (FRAME_W * 4, FRAME_H * len(rows)), (0, 0, 0, 0))
    for r, (poses, right) in enumerate(rows):
        for c, pose in enumerate(poses):
            frame = draw_figure(look, pose, stage=c, worn=worn)
            if not right:
                frame = frame.transpose(Image.FLIP_LEFT_RIGHT)
            img.alpha_composite(frame, (c * FRAME_W, r * FRAME_H))
    return img


def young(look):
    """The same person as a child: shorter, with a larger head."""
    kw = dict(look.__dict__)
    kw.update(height=look.height * 0.74, head=look.head * 1.2, width=look.width * 0.9, beard=None, moustache=None,
              coat_len=min(1.0, look.coat_len + 0.1), stoop=0.0, pole=None, scabbard=None, belly=0.0)
    return Look(**kw)


def digital(img):
    """The look as a figure of light: luminance mapped to a cyan ramp, with scan lines."""
    a = img.getchannel("A")
    lum = img.convert("RGB").convert("L").point(lambda v: min(255, int(40 + v * 1.3)))
    w, h = img.size
    stripes = Image.new("L", (1, h))
    stripes.putdata([184 if y % 3 == 0 else 255 for y in range(h)])
    stripes = stripes.resize((w, h), Image.NEAREST)
    dark, light = (12, 52, 70), (150, 255, 236)
    channels = []
    for i in range(3):
        ramp = lum.point([int(dark[i] + (light[i] - dark[i]) * v / 255.0 + 0.5) for v in range(256)])
        channels.append(ImageChops.multiply(ramp, stripes))
    body = Image.merge("RGB", channels).convert("RGBA")
    body.putalpha(a.point(lambda v: int(v * 0.9)))
    halo = Image.new("RGBA", img.size, (90, 230, 220, 0))
    halo.putalpha(a.filter(ImageFilter.GaussianBlur(2)).point(lambda v: int(v * 0.55)))
    halo.alpha_composite(body)
    return halo
