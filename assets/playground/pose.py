"""The playground's skeletons and the pictures posed from them, worked out rather than drawn by hand (the swing's
frame alone is drawn by hand, and kept here).

Writes, next to itself: baby-parts.svg (the seated girl's parts and the atlas page they share), the two skeletons
with their atlases, and swing.svg, slide.svg, rope.svg and menu.svg, whose pictures pose the same parts. The swing's
pendulum, the slide's path down the chute and the rope's turn are formulas here, sampled into keys. Run it with
python3 after changing a part, a bone or an animation; the build then bakes the sheets as usual.
"""
import json
import math
import os

OUT = os.path.dirname(os.path.abspath(__file__)) + "/"

# ---------------------------------------------------------------- parts
# The seated girl's parts and the swing's, each drawn round its joint (SVG units, y down).
# name: (frame left, top, width, height, SVG body)
G = "../common/girl.svg"
P = "../common/part-baby.svg"

SKIRT = """
<path d="M-48-66H48C56-58 66-50 86-47C110-44 126-30 126-10C126 8 112 16 94 16Q10 24-78 14Q-92 12-88 0C-80-24-66-46-48-66Z" fill="url(../common/girl.svg#coral)"/>
<path d="M18-62C38-42 70-33 106-28L106-18C70-22 38-30 10-52ZM-34-58C-46-38-54-16-56 14L-40 16C-40-12-36-36-26-58Z" fill="#d9405b" opacity=".35"/>
<g fill="#fff" opacity=".8"><circle cx="-56" cy="-12" r="6"/><circle cx="-14" cy="-40" r="5"/><circle cx="-20" cy="-6" r="6"/><circle cx="22" cy="-18" r="6"/><circle cx="62" cy="-32" r="5"/><circle cx="94" cy="-8" r="6"/><circle cx="54" cy="2" r="5"/></g>
<path d="M-84 8Q10 26 96 16M106-42C130-30 132 4 100 16" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" stroke-dasharray="0 12.6"/>
"""

SHIN = """
<path d="M-21 0C-22-19 22-19 21 0C22 24 20 48 19 66H-19C-20 48-22 24-21 0Z" fill="#f8c59c"/>
<path d="M10-11C19 0 19 40 17 66H9C11 40 12 6 4-12Z" fill="#eaa87c" opacity=".4"/>
<path d="M-10-9q10-5 20 0" fill="none" stroke="#eaa87c" stroke-width="2.5" stroke-linecap="round" opacity=".7"/>
<g transform="translate(-31.5 -292) scale(-1 1)"><use href="../common/girl.svg#sock"/><use href="../common/girl.svg#shoe"/></g>
"""

SEAT_BACK = """
<circle cx="-5" cy="2" r="9" fill="none" stroke="#5e5b7a" stroke-width="5"/>
<path d="M-7 9L-70 372" stroke="#b9834a" stroke-width="8" stroke-linecap="round"/>
<path d="M-7 9L-70 372" stroke="#e8c07a" stroke-width="4.5" stroke-linecap="round" stroke-dasharray="7 5"/>
<rect x="-86" y="366" width="172" height="20" rx="10" fill="#ffb02e"/>
<rect x="-86" y="366" width="172" height="8" rx="4" fill="#ffd95a"/>
<path d="M-74 386h148" stroke="#e08a12" stroke-width="3" stroke-linecap="round" opacity=".6"/>
"""
SEAT_FRONT = """
<path d="M7 9L70 372" stroke="#c99356" stroke-width="8" stroke-linecap="round"/>
<path d="M7 9L70 372" stroke="#f4d69a" stroke-width="4.5" stroke-linecap="round" stroke-dasharray="7 5"/>
<circle cx="70" cy="370" r="7" fill="#e08a12"/>
<g fill="none" stroke="#6d6a8a" stroke-width="5"><circle cx="5" cy="2" r="9"/></g>
"""

PARTS = {
    # The swing's seat with the far rope, and the near rope, round the top bar.
    "seat": (-100, -20, 200, 418, SEAT_BACK),
    "rope": (-8, -12, 90, 402, SEAT_FRONT),
    # Hair, round the knot of each pigtail.
    "pigtail-left": (-58, -42, 72, 130, f'<use href="{G}#pigtail" transform="translate(58 72)"/>'),
    "pigtail-right": (-14, -42, 72, 130, f'<use href="{G}#pigtail" transform="translate(-58 72) scale(-1 1)"/>'),
    # Arms round the shoulder: hanging, and raised to cheer.
    "arm-left": (-60, -22, 90, 160, f'<use href="{G}#arm" transform="translate(56 -48)"/>'),
    "arm-right": (-30, -22, 90, 160, f'<use href="{G}#arm" transform="translate(-56 -48) scale(-1 1)"/>'),
    "raised-left": (-124, -128, 164, 170, f'<use href="{P}#raised-arm"/>'),
    "raised-right": (-40, -128, 164, 170, f'<use href="{P}#raised-arm" transform="scale(-1 1)"/>'),
    # A shin round the knee, the foot forward.
    "shin": (-46, -30, 92, 174, SHIN),
    # The skirt round the seat, and the bodice round the waist.
    "skirt": (-100, -72, 236, 102, SKIRT),
    "bodice": (-56, -140, 112, 150, f'<use href="{G}#bodice" y="-122"/>'),
    # The head round the neck.
    "face": (-72, -135, 144, 150, f'<use href="{G}#face"/>'),
    "eyes-open": (-46, -72, 92, 48, f'<use href="{G}#eyes-open"/>'),
    "eyes-shut": (-46, -72, 92, 48, f'<use href="{G}#eyes-shut"/>'),
    "eyes-happy": (-46, -72, 92, 48, f'<use href="{G}#eyes-happy"/>'),
    "smile": (-20, -20, 40, 28, f'<use href="{G}#smile"/>'),
    "laugh": (-20, -20, 40, 28, f'<use href="{G}#laugh"/>'),
}

PAGE = "PlaygroundBaby.png"
MARGIN = 8

# ---------------------------------------------------------------- page layout
ORDER = ["seat", "rope", "skirt", "face", "bodice", "pigtail-left", "pigtail-right", "arm-left", "arm-right",
         "raised-left", "raised-right", "shin", "eyes-open", "eyes-shut", "eyes-happy", "smile", "laugh"]
PAGE_W = 1000
placed = {}
x, y, row = MARGIN, MARGIN, 0
for name in ORDER:
    l, t, w, h, _ = PARTS[name]
    if x + w + MARGIN > PAGE_W:
        x, y, row = MARGIN, y + row + 2 * MARGIN, 0
    placed[name] = (x - l, y - t)          # where the part's joint lies on the page
    x += w + 2 * MARGIN
    row = max(row, h)
PAGE_H = y + row + MARGIN


def region(name):
    l, t, w, h, _ = PARTS[name]
    ox, oy = placed[name]
    return [ox + l, oy + t, w, h]


def pivot(name):
    l, t, w, h, _ = PARTS[name]
    return [-l, -t]


# ---------------------------------------------------------------- skeletons
def girl_bones(parent, seat=0):
    """She sits at `seat` below her parent, at the size of the dressing parts on the playground."""
    return [
        {"name": "girl", "parent": parent, "y": seat, "scaleX": 0.7, "scaleY": 0.7},
        {"name": "kneeFar", "parent": "girl", "x": 64, "y": 6},
        {"name": "kneeNear", "parent": "girl", "x": 100, "y": 0},
        {"name": "torso", "parent": "girl", "y": 58},
        {"name": "armFar", "parent": "torso", "x": -56, "y": 74},
        {"name": "armNear", "parent": "torso", "x": 56, "y": 74},
        {"name": "cheerFar", "parent": "torso", "x": -52, "y": 75},
        {"name": "cheerNear", "parent": "torso", "x": 54, "y": 74},
        {"name": "head", "parent": "torso", "y": 122},
        {"name": "pigtailLeft", "parent": "head", "x": -58, "y": 72},
        {"name": "pigtailRight", "parent": "head", "x": 58, "y": 72},
        {"name": "eyes", "parent": "head"},
        {"name": "lids", "parent": "head"},
        {"name": "happyEyes", "parent": "head"},
        {"name": "smile", "parent": "head"},
        {"name": "laugh", "parent": "head"},
    ]


def girl_pictures(front_rope=None):
    pics = [("pigtailLeft", "pigtail-left"), ("pigtailRight", "pigtail-right"), ("armFar", "arm-left"),
            ("cheerFar", "raised-left"), ("cheerNear", "raised-right"), ("girl", "skirt"), ("kneeFar", "shin"),
            ("kneeNear", "shin"), ("torso", "bodice")]
    if front_rope:
        pics.append(front_rope)
    pics += [("armNear", "arm-right"), ("head", "face"), ("eyes", "eyes-open"), ("lids", "eyes-shut"),
             ("happyEyes", "eyes-happy"), ("smile", "smile"), ("laugh", "laugh")]
    return pics


# The swing hangs from the top bar, 566 above the ground where the skeleton stands; she sits 360 below it.
SWING_BONES = [{"name": "root"}, {"name": "swing", "parent": "root", "y": 566}] + girl_bones("swing", -360)
SWING_PICS = [("swing", "seat")] + girl_pictures(("swing", "rope"))

SLIDE_TOP = (476, 206)        # where she sits on the deck, in the scene
SLIDE_ROOT = (480, 422)       # the skeleton's position in the scene
SLIDE_SCALE = 0.85
SLIDE_BONES = [{"name": "root"},
               {"name": "slider", "parent": "root", "x": round((SLIDE_TOP[0] - SLIDE_ROOT[0]) / SLIDE_SCALE, 1),
                "y": round((SLIDE_ROOT[1] - SLIDE_TOP[1]) / SLIDE_SCALE, 1)}] + girl_bones("slider")
SLIDE_PICS = girl_pictures()

FACE_BONES = ["eyes", "lids", "happyEyes", "smile", "laugh"]


def r(v, n=2):
    v = round(v, n)
    return int(v) if v == int(v) else v


def sampled(f, duration, step):
    """Linear keys of f sampled every `step`, f returning a number or a pair."""
    keys = []
    n = int(round(duration / step))
    for i in range(n + 1):
        t = i * step
        v = f(t)
        keys.append([r(t, 3)] + ([r(v)] if not isinstance(v, tuple) else [r(v[0]), r(v[1])]))
    return keys


def only(visible, group):
    """Scale keys that hide the bones of a group that are not visible."""
    out = {}
    for b in group:
        if b not in visible:
            out[b] = {"scale": [[0, 0, 0]]}
    return out


def merge(*dicts):
    out = {}
    for d in dicts:
        for bone, lists in d.items():
            out.setdefault(bone, {}).update(lists)
    return out


def blink(at, length=0.16):
    return {"eyes": {"scale": [[at, 1, 1], [at, 0, 0], [at + length, 0, 0], [at + length, 1, 1]]},
            "lids": {"scale": [[0, 0, 0], [at, 0, 0], [at, 1, 1], [at + length, 1, 1], [at + length, 0, 0]]}}


# --- the swing
A, T = 28.0, 2.5


def theta(t):
    return -A * math.sin(2 * math.pi * t / T)


swing_anim = {
    "swing": {"turn": sampled(theta, T, 0.125)},
    "torso": {"turn": sampled(lambda t: 0.35 * theta(t), T, 0.125)},
    "armFar": {"turn": sampled(lambda t: -0.35 * theta(t), T, 0.125)},
    "armNear": {"turn": sampled(lambda t: -0.35 * theta(t), T, 0.125)},
    "head": {"turn": sampled(lambda t: -0.25 * theta(t - 0.1), T, 0.125)},
    "kneeFar": {"turn": sampled(lambda t: -17.5 + 37.5 * theta(t - 0.18) / A, T, 0.125)},
    "kneeNear": {"turn": sampled(lambda t: -22.5 + 37.5 * theta(t - 0.14) / A, T, 0.125)},
    "pigtailLeft": {"turn": sampled(lambda t: -0.9 * theta(t - 0.3), T, 0.125)},
    "pigtailRight": {"turn": sampled(lambda t: -0.9 * theta(t - 0.34), T, 0.125)},
}
swing_anim = merge(swing_anim, only(["eyes", "laugh"], FACE_BONES), only([], ["cheerFar", "cheerNear"]))
swing_anim["eyes"] = {"scale": [[1.9, 1, 1], [1.9, 0, 0], [2.05, 0, 0], [2.05, 1, 1]]}
swing_anim["lids"] = {"scale": [[1.9, 0, 0], [1.9, 1, 1], [2.05, 1, 1], [2.05, 0, 0]]}

I = 3.0
swing_idle = {
    "swing": {"turn": [[0, -2, "smooth"], [1.5, 2, "smooth"], [3, -2]]},
    "torso": {"scale": [[0, 1, 1, "smooth"], [1.2, 1.01, 1.03, "smooth"], [3, 1, 1]]},
    "head": {"move": [[0, 0, 0, "smooth"], [1.2, 0, 3, "smooth"], [3, 0, 0]],
             "turn": [[0, -1.5, "smooth"], [1.5, 1.5, "smooth"], [3, -1.5]]},
    "kneeFar": {"turn": [[0, -4, "smooth"], [1.5, 6, "smooth"], [3, -4]]},
    "kneeNear": {"turn": [[0, 2, "smooth"], [1.5, -8, "smooth"], [3, 2]]},
    "pigtailLeft": {"turn": [[0, 2, "smooth"], [1.5, -3, "smooth"], [3, 2]]},
    "pigtailRight": {"turn": [[0, 3, "smooth"], [1.5, -2, "smooth"], [3, 3]]},
}
swing_idle = merge(swing_idle, only(["eyes", "smile"], FACE_BONES), only([], ["cheerFar", "cheerNear"]), blink(2.3))

SWING = {"bones": SWING_BONES, "pics": SWING_PICS,
         "animations": {"Idl": (I, swing_idle), "animation": (T, swing_anim)}}


# --- the slide: the seat's path down the chute, in the scene's units
def bez(p0, p1, p2, p3, u):
    return tuple((1 - u) ** 3 * a + 3 * (1 - u) ** 2 * u * b + 3 * (1 - u) * u * u * c + u ** 3 * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


CHUTE = [(520, 214), (610, 214), (660, 470), (790, 498)]
RUN_END = (880, 500)
pts = [(SLIDE_TOP[0], 214.0)]
for i in range(0, 201):
    pts.append(bez(*CHUTE, i / 200))
for i in range(1, 41):
    u = i / 40
    pts.append((790 + (RUN_END[0] - 790) * u, 498 + (RUN_END[1] - 498) * u))
arc = [0.0]
for a, b in zip(pts, pts[1:]):
    arc.append(arc[-1] + math.dist(a, b))
L = arc[-1]


def at_arc(s):
    s = max(0, min(L, s))
    for i in range(1, len(arc)):
        if arc[i] >= s:
            u = (s - arc[i - 1]) / max(1e-9, arc[i] - arc[i - 1])
            a, b = pts[i - 1], pts[i]
            p = (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)
            ang = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
            return p, ang
    return pts[-1], 0.0


def slope(s):
    # the angle, smoothed over a short stretch so that she tips over the edge rather than snapping
    angs = [at_arc(s + d)[1] for d in (-30, -15, 0, 15, 30)]
    return sum(angs) / len(angs)


SLIDE_T0, SLIDE_T1, SLIDE_DUR = 0.08, 1.08, 1.5


def slid(t):
    if t <= SLIDE_T0:
        return 0.0
    u = min(1.0, (t - SLIDE_T0) / (SLIDE_T1 - SLIDE_T0))
    # speeding up down the steep part, slowing on the flat end
    return L * u * u * (3 - 2 * u)


# Her seat is at the joint and her lap reaches about 75 ahead of it: she lies along the chord of the chute under
# them, so that over the top's bend she tips forward as soon as her knees are over it, and on the run out she levels.
LAP_BACK, LAP_AHEAD = 25, 60


def lap(s):
    (ax, ay), _ = at_arc(s - LAP_BACK)
    (bx, by), _ = at_arc(s + LAP_AHEAD)
    return math.degrees(math.atan2(by - ay, bx - ax))


def seat_at(s):
    (px, py), _ = at_arc(s)
    a = math.radians(lap(s))
    # her seat rests on the chute: lift the joint 8 units along the normal
    return px + 8 * math.sin(a), py - 8 * math.cos(a)


def slider_move(t):
    x, y = seat_at(slid(t))
    return ((x - SLIDE_TOP[0]) / SLIDE_SCALE, -(y - SLIDE_TOP[1]) / SLIDE_SCALE)


slide_anim = {
    # her seat and lap lie along the chute all the way down, and she sits up against its slope
    "slider": {"move": sampled(slider_move, SLIDE_DUR, 0.04), "turn": sampled(lambda t: lap(slid(t)), SLIDE_DUR, 0.04)},
    "torso": {"turn": sampled(lambda t: -0.7 * lap(slid(t)), SLIDE_DUR, 0.04)},
    "kneeFar": {"turn": [[0, -62], [0.2, -78], [1.1, -78], [1.3, -66]]},
    "kneeNear": {"turn": [[0, -66], [0.2, -84], [1.1, -84], [1.3, -70]]},
    "pigtailLeft": {"turn": [[0, 0], [0.3, 34], [0.5, 26], [0.7, 38], [0.9, 28], [1.1, 30], [1.3, 4]]},
    "pigtailRight": {"turn": [[0, 0], [0.3, 30], [0.5, 40], [0.7, 28], [0.9, 36], [1.1, 22], [1.3, 2]]},
    "cheerFar": {"turn": [[0, 0], [0.4, -8], [0.8, 4], [1.2, -6], [1.5, 0]]},
    "cheerNear": {"turn": [[0, 0], [0.4, 6], [0.8, -4], [1.2, 6], [1.5, 0]]},
}
slide_anim = merge(slide_anim, only(["happyEyes", "laugh"], FACE_BONES), only([], ["armFar", "armNear"]))

END = slider_move(SLIDE_DUR)
slide_down = {
    "slider": {"move": [[0, r(END[0]), r(END[1]), "smooth"], [0.25, r(END[0]), r(END[1] + 10), "smooth"],
                        [0.5, r(END[0]), r(END[1])], [1, r(END[0]), r(END[1])]]},
    "kneeFar": {"turn": [[0, -66, "smooth"], [0.5, -56, "smooth"], [1, -66]]},
    "kneeNear": {"turn": [[0, -70, "smooth"], [0.5, -60, "smooth"], [1, -70]]},
    "cheerFar": {"turn": [[0, -6, "smooth"], [0.5, 8, "smooth"], [1, -6]]},
    "cheerNear": {"turn": [[0, 6, "smooth"], [0.5, -8, "smooth"], [1, 6]]},
    "head": {"turn": [[0, -3, "smooth"], [0.5, 3, "smooth"], [1, -3]]},
    "pigtailLeft": {"turn": [[0, 6, "smooth"], [0.5, -6, "smooth"], [1, 6]]},
    "pigtailRight": {"turn": [[0, -6, "smooth"], [0.5, 6, "smooth"], [1, -6]]},
}
slide_down = merge(slide_down, only(["happyEyes", "laugh"], FACE_BONES), only([], ["armFar", "armNear"]))

slide_idle = {
    "torso": {"scale": [[0, 1, 1, "smooth"], [1.2, 1.01, 1.03, "smooth"], [3, 1, 1]]},
    "head": {"move": [[0, 0, 0, "smooth"], [1.2, 0, 3, "smooth"], [3, 0, 0]],
             "turn": [[0, -2, "smooth"], [1.5, 2, "smooth"], [3, -2]]},
    "kneeFar": {"turn": [[0, -60, "smooth"], [1.5, -54, "smooth"], [3, -60]]},
    "kneeNear": {"turn": [[0, -64, "smooth"], [1.5, -58, "smooth"], [3, -64]]},
    "pigtailLeft": {"turn": [[0, 2, "smooth"], [1.5, -3, "smooth"], [3, 2]]},
    "pigtailRight": {"turn": [[0, 3, "smooth"], [1.5, -2, "smooth"], [3, 3]]},
}
slide_idle = merge(slide_idle, only(["eyes", "smile"], FACE_BONES), only([], ["cheerFar", "cheerNear"]), blink(2.2))

SLIDE = {"bones": SLIDE_BONES, "pics": SLIDE_PICS,
         "animations": {"Idl": (3.0, slide_idle), "animation": (SLIDE_DUR, slide_anim), "IDL Doun": (1.0, slide_down)}}


def skeleton_json(sk):
    pictures = [{"bone": b, "region": p, "pivot": pivot(p)} for b, p in sk["pics"]]
    anims = {}
    for name, (dur, bones) in sk["animations"].items():
        anims[name] = {"duration": dur, "bones": bones}
    return {"bones": sk["bones"], "pictures": pictures, "animations": anims}


def atlas_json(sk):
    names = sorted({p for _, p in sk["pics"]}, key=ORDER.index)
    return {"page": PAGE, "regions": {n: region(n) for n in names}}


# ---------------------------------------------------------------- posing
def sample(keys, t, default):
    if not keys:
        return default
    if t <= keys[0][0]:
        return keys[0][1:] if not isinstance(keys[0][-1], str) else keys[0][1:-1]
    for a, b in zip(keys, keys[1:]):
        va = [v for v in a[1:] if not isinstance(v, str)]
        vb = [v for v in b[1:] if not isinstance(v, str)]
        if a[0] <= t < b[0]:
            u = (t - a[0]) / (b[0] - a[0]) if b[0] > a[0] else 1
            if isinstance(a[-1], str):
                u = (1 - math.cos(math.pi * u)) / 2
            return [x + (y - x) * u for x, y in zip(va, vb)]
    last = keys[-1]
    return [v for v in last[1:] if not isinstance(v, str)]


def matrices(sk, anim, t):
    """Each bone's matrix at time t, round the skeleton's origin (y down)."""
    dur, bones = sk["animations"][anim]
    t = t % dur
    world = {}
    for b in sk["bones"]:
        keys = bones.get(b["name"], {})
        mv = sample(keys.get("move"), t, [0, 0])
        tu = sample(keys.get("turn"), t, [0])
        sc = sample(keys.get("scale"), t, [1, 1])
        x = b.get("x", 0) + mv[0]
        y = b.get("y", 0) + mv[1]
        rot = b.get("rotation", 0) + tu[0]
        sx = b.get("scaleX", 1) * sc[0]
        sy = b.get("scaleY", 1) * sc[1]
        c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        # y down: translate(x, -y) rotate(rot) scale(sx, sy)
        local = (c * sx, s * sx, -s * sy, c * sy, x, -y)
        if "parent" in b:
            pa = world[b["parent"]]
            local = mul(pa, local)
        world[b["name"]] = local
    return world


def pose(sk, anim, t, href):
    """An SVG group of the skeleton posed at time t, round its origin (y down)."""
    world = matrices(sk, anim, t)
    out = []
    for b, p in sk["pics"]:
        m = world[b]
        if abs(m[0] * m[3] - m[1] * m[2]) < 1e-9:
            continue
        out.append(f'<use href="{href}#part-{p}" transform="matrix({" ".join(str(round(v, 3)) for v in m)})"/>')
    return "\n".join(out)


def mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


def chute_y(x):
    """The chute's top edge under x, in the scene."""
    for a, b in zip(pts, pts[1:]):
        if a[0] <= x <= b[0] and b[0] > a[0]:
            return a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
    return pts[-1][1] if x > pts[-1][0] else pts[0][1]


def in_scene(m, p):
    x, y = apply(m, p)
    return SLIDE_ROOT[0] + SLIDE_SCALE * x, SLIDE_ROOT[1] + SLIDE_SCALE * y


def gap(m, p):
    """How far the point of a part lies above the chute's top edge, in the scene."""
    x, y = in_scene(m, p)
    return chute_y(x) - y


# Points along the bottom of the skirt, and the sole of each foot, in their parts' own units.
HEM = [(-88, 0), (-78, 14), (-40, 19), (0, 21), (40, 20), (94, 16), (118, 6)]
SOLE_POINTS = [(-34, 136), (0, 140), (34, 136)]
SEATED = -4      # the lowest of the hem rests this far into the chute, as it does on the flat end
FEET_IN = -8     # the feet may lie this far into it, no further


def settle_slide():
    """Sets her down on the chute wherever the formulas leave her above it or sunk into it, and lifts her feet where
    the run-out's curve would take them through it."""
    moves = slide_anim["slider"]["move"]
    for key in moves:
        t = key[0]
        if slid(t) <= 0:
            continue
        world = matrices(SLIDE, "animation", t)
        lowest = min(gap(world["girl"], h) for h in HEM)
        key[2] = r(key[2] + (SEATED - lowest) / SLIDE_SCALE)
    for bone in ("kneeFar", "kneeNear"):
        hand = slide_anim[bone]["turn"]
        keys = [[r(i * 0.04, 3), r(sample(hand, i * 0.04, [0])[0])] for i in range(int(round(SLIDE_DUR / 0.04)) + 1)]
        slide_anim[bone]["turn"] = keys
        for key in keys:
            for _ in range(40):
                world = matrices(SLIDE, "animation", key[0])
                if min(gap(world[bone], p) for p in SOLE_POINTS) >= FEET_IN:
                    break
                key[1] -= 1
    # she lands where the slide left her
    x, y = moves[-1][1], moves[-1][2]
    slide_down["slider"]["move"] = [[0, x, y, "smooth"], [0.25, x, r(y + 10), "smooth"], [0.5, x, y], [1, x, y]]


settle_slide()


# ---------------------------------------------------------------- writing
def write_parts_sheet():
    defs = []
    for name in ORDER:
        l, t, w, h, body = PARTS[name]
        defs.append(f'  <g id="part-{name}">{body.strip()}</g>')
    uses = []
    for name in ORDER:
        ox, oy = placed[name]
        uses.append(f'  <use href="#part-{name}" x="{r(ox)}" y="{r(oy)}"/>')
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" xmlns:kiboo="urn:kiboo" viewBox="0 0 {PAGE_W} {PAGE_H}">
<!-- The girl in the playground, seated, in parts for the swing's and the slide's skeletons; each part is drawn round
     its joint and laid out apart on one page, which both atlases share. Her right side faces the way she goes: the
     left arm is the far one. The swing's seat and ropes are drawn round the top bar, at the swing's own size. -->
<defs>
{chr(10).join(defs)}
</defs>
<rect width="{PAGE_W}" height="{PAGE_H}" fill="#c9efe8"/>
<g kiboo:picture="{PAGE}" kiboo:frame="0 0 {PAGE_W} {PAGE_H}" kiboo:density="1.5">
{chr(10).join(uses)}
</g>
</svg>
'''
    open(OUT + "baby-parts.svg", "w").write(svg)


def one(v):
    return json.dumps(v, separators=(", ", ": "))


def dump(obj):
    """Bones, pictures and key lists one to a line, so that a change reads well in a diff."""
    lines = ["{"]
    if "page" in obj:
        lines.append(f' "page": {one(obj["page"])},')
        lines.append(' "regions": {')
        items = list(obj["regions"].items())
        for i, (k, v) in enumerate(items):
            lines.append(f'  {one(k)}: {one(v)}' + ("," if i < len(items) - 1 else ""))
        lines += [" }", "}"]
        return "\n".join(lines) + "\n"
    lines.append(' "bones": [')
    lines += [f'  {one(b)}' + ("," if i < len(obj["bones"]) - 1 else "") for i, b in enumerate(obj["bones"])]
    lines.append(' ],')
    lines.append(' "pictures": [')
    lines += [f'  {one(p)}' + ("," if i < len(obj["pictures"]) - 1 else "") for i, p in enumerate(obj["pictures"])]
    lines.append(' ],')
    lines.append(' "animations": {')
    anims = list(obj["animations"].items())
    for ai, (name, a) in enumerate(anims):
        lines.append(f'  {one(name)}: {{"duration": {one(a["duration"])}, "bones": {{')
        bones = list(a["bones"].items())
        for bi, (bone, lists) in enumerate(bones):
            lines.append(f'   {one(bone)}: {{')
            ls = list(lists.items())
            for li, (kind, keys) in enumerate(ls):
                lines.append(f'    {one(kind)}: {one(keys)}' + ("," if li < len(ls) - 1 else ""))
            lines.append('   }' + ("," if bi < len(bones) - 1 else ""))
        lines.append('  }}' + ("," if ai < len(anims) - 1 else ""))
    lines += [" }", "}"]
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- the swing's frame
# Seen from the side and a little in front, as she swings left and right: the top bar runs away from us, from the far
# A's head up to the near A's, and the ropes hang from it at the skeleton's pivot, (47.7, -260). The frame is drawn by
# hand, not worked out: only the girl standing in it for reference is posed here.
SWING_HEADER = """<!-- The swing, where the swing game stands it, seen from the side and a little in front. Its frame is drawn at the
     game's scale of the swing (.86), round the middle of the frame, so that the skeleton's pivot, at (47.7, -260), lies
     on the top bar, which runs away from us: the far A behind the girl, the near A in front of her, and she swings
     between them. -->
"""
SWING_FRAME = """  <!-- The far A stands further up the grass, smaller and paler; the top bar runs from its head up to the near A's,
       which is larger and stands in front of her. The back legs lean out further, to stay clear of her as she swings
       back. The pivot lies half way along the bar. -->
  <linearGradient id="post" x2="1" y2=".2"><stop offset="0" stop-color="#5fd0dc"/><stop offset="1" stop-color="#3fb8c8"/></linearGradient>
  <linearGradient id="far-post" x2="1" y2=".2"><stop offset="0" stop-color="#a6e0e6"/><stop offset="1" stop-color="#8ccfd8"/></linearGradient>
  <path id="tuft" d="M-30 4Q-26-14-18-20Q-18-8-12-2Q-8-22 0-30Q4-12 4-2Q12-20 20-22Q20-8 30 4Z" fill="#7cc25a"/>
  <g id="far-frame">
  <ellipse cx="40" cy="300" rx="400" ry="34" fill="url(../common/scenery.svg#soft)"/>
  <use href="../common/scenery.svg#shadow" transform="translate(-430 266) scale(.36 .6)"/><use href="../common/scenery.svg#shadow" transform="translate(254 266) scale(.36 .6)"/>
  <path d="M-430 262L-30 -238L254 262" fill="none" stroke="url(#far-post)" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M-422 252L-31 -224M249 252L-25 -226" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".25"/>
  <g fill="#e9c35e"><rect x="-448" y="257" width="36" height="12" rx="6"/><rect x="236" y="257" width="36" height="12" rx="6"/></g>
  <use href="#tuft" transform="translate(-420 268) scale(.8)" opacity=".9"/><use href="#tuft" transform="translate(264 268) scale(.8)" opacity=".9"/>
  <path d="M-30 -238L126 -282" stroke="#2f9fb0" stroke-width="24" stroke-linecap="round"/>
  <path d="M-34 -248L118 -291" stroke="#8fe3ea" stroke-width="6" stroke-linecap="round" opacity=".8"/>
  <circle cx="-30" cy="-238" r="16" fill="#e9c35e"/><circle cx="-34" cy="-242" r="5" fill="#fff" opacity=".45"/>
  </g>
  <g id="near-frame">
  <use href="../common/scenery.svg#shadow" transform="translate(-354 322) scale(.46 .75)"/><use href="../common/scenery.svg#shadow" transform="translate(466 322) scale(.46 .75)"/>
  <path d="M-354 318L126 -282L466 318" fill="none" stroke="url(#post)" stroke-width="28" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M-344 306L127 -266M461 306L133 -268" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".22"/>
  <g fill="#ffd95a"><rect x="-376" y="311" width="44" height="15" rx="7"/><rect x="444" y="311" width="44" height="15" rx="7"/></g>
  <use href="#tuft" transform="translate(-340 324)"/><use href="#tuft" transform="translate(480 324)"/>
  <circle cx="126" cy="-282" r="22" fill="#ffd95a"/><circle cx="120" cy="-288" r="7" fill="#fff" opacity=".45"/>
  </g>
"""

def swing_sheet():
    ref = pose(SWING, "Idl", 0, "baby-parts.svg")
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" xmlns:kiboo="urn:kiboo" viewBox="0 0 1136 640">
{SWING_HEADER}<defs>
{SWING_FRAME}</defs>
<use href="playground.svg#far"/><use href="playground.svg#near"/>
<g transform="translate(532 313) scale(.86)">
  <g kiboo:picture="hichkoShadow1.png" kiboo:frame="-580 -330 1160 670"><use href="#far-frame"/></g>
  <!-- The girl as the skeleton stands her at rest, for reference. -->
  <g transform="translate(47.7 305.8)">
{ref}
  </g>
  <g kiboo:picture="hichkoShadow2.png" kiboo:frame="-580 -330 1160 670"><use href="#near-frame"/></g>
</g>
</svg>
'''
    open(OUT + "swing.svg", "w").write(svg)


# ---------------------------------------------------------------- the slide
S = "M520 214C610 214 660 470 790 498L945 502"
def shifted(dy):
    return f'M520 {214+dy}C610 {214+dy} 660 {470+dy} 790 {498+dy}L945 {502+dy}'

rungs = []
for i in range(1, 8):
    t = i / 8
    x1, y1 = 352 + (418 - 352) * t, 548 + (212 - 548) * t
    rungs.append(f'M{x1:.0f} {y1:.0f}h30')
SLIDE_ART = f'''<ellipse cx="640" cy="552" rx="330" ry="22" fill="url(../common/scenery.svg#soft)"/>
  <path d="M436 150V536M528 150V536" stroke="#2f9fb0" stroke-width="18" stroke-linecap="round"/>
  <path d="M436 158H528M436 186H528" stroke="#ffc93f" stroke-width="10" stroke-linecap="round"/>
  <path d="M438 330L526 420M526 330L438 420" stroke="#2f9fb0" stroke-width="7" stroke-linecap="round" opacity=".8"/>
  <path d="M352 548L418 212L430 150Q436 126 462 132" fill="none" stroke="#2f9fb0" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="{' '.join(rungs)}" stroke="#ffd95a" stroke-width="11" stroke-linecap="round"/>
  <path d="{shifted(-10)}" fill="none" stroke="#f0a020" stroke-width="10" stroke-linecap="round"/>
  <path d="M414 236V548M512 236V548" stroke="url(#leg)" stroke-width="22" stroke-linecap="round"/>
  <path d="M408 244V540M506 244V540" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".3"/>
  <path d="M416 300L510 380M510 300L416 380" stroke="#3fb8c8" stroke-width="9" stroke-linecap="round"/>
  <path d="M400 204Q400 196 410 196H530Q540 196 540 204V214H400Z" fill="#c3a6f5"/>
  <rect x="400" y="210" width="140" height="26" rx="10" fill="url(#deck)"/><path d="M410 218H530" stroke="#c3a6f5" stroke-width="4" stroke-linecap="round" opacity=".8"/>
  <use href="../common/scenery.svg#star" transform="translate(470 224) scale(.42)" fill="#ffd95a" stroke="#ffd95a"/>
  <path d="{shifted(16)}" fill="none" stroke="url(#chute)" stroke-width="34" stroke-linecap="round"/>
  <path d="{shifted(2)}" fill="none" stroke="#ffe98a" stroke-width="7" stroke-linecap="round"/>
  <path d="{shifted(31)}" fill="none" stroke="#e08a12" stroke-width="5" stroke-linecap="round" opacity=".7"/>
  <path d="M560 242C600 250 630 330 660 410" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".45"/>
  <path d="M922 532V548" stroke="url(#leg)" stroke-width="20" stroke-linecap="round"/><rect x="906" y="544" width="34" height="12" rx="6" fill="#2f9fb0"/>
  <path d="M382 552L446 212L456 154Q462 132 486 140" fill="none" stroke="url(#leg)" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
  <g fill="#2f9fb0"><rect x="336" y="544" width="34" height="12" rx="6"/><rect x="366" y="548" width="34" height="12" rx="6"/><rect x="397" y="544" width="34" height="12" rx="6"/><rect x="495" y="544" width="34" height="12" rx="6"/></g>'''

def slide_sheet():
    ref = pose(SLIDE, "Idl", 0, "baby-parts.svg")
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" xmlns:kiboo="urn:kiboo" viewBox="0 0 1136 640">
<!-- The slide, where the slide game stands it: she climbs the ladder from the left, sits on the deck at (476, 214) and
     slides to the right along the chute, whose top edge is {S}. The slide skeleton follows that line. -->
<defs>
  <linearGradient id="leg" x2="1"><stop offset="0" stop-color="#5fd0dc"/><stop offset="1" stop-color="#3fb8c8"/></linearGradient>
  <linearGradient id="deck" x2="0" y2="1"><stop offset="0" stop-color="#a07be6"/><stop offset="1" stop-color="#7a54c4"/></linearGradient>
  <linearGradient id="chute" gradientUnits="userSpaceOnUse" x1="520" y1="0" x2="945" y2="0"><stop offset="0" stop-color="#ffb02e"/><stop offset="1" stop-color="#ffc93f"/></linearGradient>
  <g id="slide">
  {SLIDE_ART}
  </g>
</defs>
<use href="playground.svg#far"/><use href="playground.svg#near"/>
<g kiboo:picture="Use_Tool.png" kiboo:frame="0 0 1136 640"><use href="#slide"/></g>
<!-- The girl as the skeleton seats her at the top, for reference. -->
<g transform="translate(480 422) scale(.85)">
{ref}
</g>
</svg>
'''
    open(OUT + "slide.svg", "w").write(svg)


# ---------------------------------------------------------------- the rope
ARM_TURN = 20          # the arms are held out from the body by this much
NECK = (-1, -171)      # the neck in the picture's frame, where the dressing parts put it
SCALE = .85

def rot(p, a, c=(0, 0)):
    s, co = math.sin(math.radians(a)), math.cos(math.radians(a))
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * co - y * s, c[1] + x * s + y * co)

def handle_end(side, turn):
    # the rope leaves the handle's foot, 70 below the wrist along the hand
    p = rot((-97, 239), 12, (-97, 169))
    p = rot(p, ARM_TURN + turn, (-56, 48))
    return (p[0] * side, p[1])

def rope_path(ym, turn_l, turn_r, dy=0):
    l, r = handle_end(1, turn_l), handle_end(-1, turn_r)
    l, r = (l[0], l[1] + dy), (r[0], r[1] + dy)
    c1 = l[1] + (ym - l[1]) * .8
    return (f'M{l[0]:.1f} {l[1]:.1f}C{l[0] - 70:.1f} {c1:.1f} -80 {ym:.1f} 0 {ym:.1f}'
            f'S{r[0] + 70:.1f} {c1:.1f} {r[0]:.1f} {r[1]:.1f}')

def rope(ym, tl, tr, dy=0):
    d = rope_path(ym, tl, tr, dy)
    return (f'<path d="{d}" fill="none" stroke="#e0457b" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#ff8fb4" stroke-width="3.5" stroke-linecap="round" stroke-dasharray="10 9"/>')

def arm(side, turn):
    t = f'rotate({ARM_TURN + turn} -56 48)'
    handle = ('<g transform="rotate(12 -97 169)"><rect x="-107" y="160" width="20" height="84" rx="10" fill="#ffd95a"/>'
              '<rect x="-107" y="226" width="20" height="18" rx="9" fill="#f5a623"/><path d="M-101 172v44" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".5"/></g>')
    inner = f'<g transform="{t}">{handle}<use href="{G}#arm"/></g>'
    return inner if side == 1 else f'<g transform="scale(-1 1)">{inner}</g>'

# The standing leg bends at the knee: the thigh turns out about the hip, and the shank, from the knee down, turns back
# in and shortens as the foot swings back behind her. Seen from the front that is a knee bent towards us. The foot
# turns on its own at the ankle: flat on the ground, toes down in the air.
HIP = (-33, 245)
KNEE = (-33, 326)
ANKLE = (-33, 392)
SOLE = 431

def knee_at(out):
    return rot(KNEE, out, HIP)

def ankle_at(out, shank_turn, shorten):
    kx, ky = knee_at(out)
    ax, ay = rot((KNEE[0], KNEE[1] + (ANKLE[1] - KNEE[1]) * shorten), shank_turn, KNEE)
    return ax - KNEE[0] + kx, ay - KNEE[1] + ky

def sole_at(out, shank_turn, shorten, foot_turn):
    ax, ay = ankle_at(out, shank_turn, shorten)
    return ay + rot((ANKLE[0], SOLE), foot_turn, ANKLE)[1] - ANKLE[1]

def leg(out, shank_turn, shorten, foot_turn):
    if out == 0 and shank_turn == 0 and shorten == 1 and foot_turn == 0:
        return f'<use href="{G}#leg"/>'
    kx, ky = knee_at(out)
    ax, ay = ankle_at(out, shank_turn, shorten)
    return (f'<g transform="rotate({out} {HIP[0]} {HIP[1]})"><use href="{G}#leg" clip-path="url(#thigh)"/></g>'
            f'<g transform="translate({kx:.1f} {ky:.1f}) rotate({shank_turn}) scale(1 {shorten}) translate({-KNEE[0]} {-KNEE[1]})">'
            f'<use href="{G}#leg" clip-path="url(#shank)"/></g>'
            f'<ellipse cx="{kx:.1f}" cy="{ky:.1f}" rx="23" ry="13" transform="rotate({out} {kx:.1f} {ky:.1f})" fill="#f8c59c"/>'
            f'<path d="M{kx - 12:.1f} {ky - 2:.1f}q12 7 24 0" transform="rotate({out} {kx:.1f} {ky:.1f})" fill="none" '
            f'stroke="#eaa87c" stroke-width="2.5" stroke-linecap="round" opacity=".8"/>'
            f'<g transform="translate({ax:.1f} {ay:.1f}) rotate({foot_turn}) translate({-ANKLE[0]} {-ANKLE[1]})">'
            f'<use href="{G}#leg" clip-path="url(#foot)"/></g>')

LEG_CLIPS = (f'<clipPath id="thigh"><rect x="-90" y="200" width="110" height="{KNEE[1] + 8 - 200}"/></clipPath>'
             f'<clipPath id="shank"><rect x="-90" y="{KNEE[1] - 8}" width="110" height="{ANKLE[1] - KNEE[1] + 8}"/></clipPath>'
             f'<clipPath id="foot"><rect x="-90" y="{ANKLE[1] - 12}" width="110" height="{SOLE + 10 - ANKLE[1] + 12}"/></clipPath>')

def girl(ym, front, up=0, knees=(0, 0, 1, 0), tl=0, tr=0, hair=0, eyes="eyes-open", mouth="laugh"):
    """She stands with her soles `up` above the ground, her knees bent by `knees` (see leg), the middle of the rope
    at `ym` on the ground's scale, behind her or in front."""
    # her body rides on her legs: wherever the bent legs leave her soles, the whole of her moves so that they are at
    # the ground, or `up` above it
    dy = SOLE - up - sole_at(*knees)
    behind = '' if front else rope(ym, tl, tr, dy)
    ahead = rope(ym, tl, tr, dy) if front else ''
    legs = f'{leg(*knees)}<g transform="scale(-1 1)">{leg(*knees)}</g>'
    # her shadow stays on the ground and shrinks while she is up
    shade = 1 - up / 200
    return f'''<use href="../common/scenery.svg#shadow" transform="translate(0 428) scale({.95 * shade:.2f} {.8 * shade:.2f})"/>
  {behind}
  <g transform="translate(0 {dy:.1f})">
    <g transform="rotate({-hair} -58 -72)"><use href="{G}#pigtail"/></g><g transform="scale(-1 1) rotate({-hair} -58 -72)"><use href="{G}#pigtail"/></g>
    {legs}{arm(1, tl)}{arm(-1, tr)}
    <use href="{G}#dress"/><use href="{G}#face"/><use href="{G}#{eyes}"/><use href="{G}#{mouth}"/>
  </g>
  {ahead}'''

# One turn of the rope in seven frames of 0.1 s, from the middle of the rope under her feet: up behind her, over her
# head, down in front and under her again. She jumps once a turn: she is up, knees bent, as the rope passes under her
# feet, comes down as it rises behind her, lands as it goes over her head, and crouches to push off as it comes down
# in front. Each frame: her soles above the ground, her legs (thigh out, shank in, shank's length, foot), her hair.
JUMP = {
    7: (70, (12, -13, .6, -10), -6),    # at the top, knees up, over the rope
    1: (44, (8, -9, .78, -7), -12),     # coming down, hair flying up
    2: (12, (3, -4, .95, -8), -8),      # legs reach for the ground
    3: (0, (8, -12, .86, 0), 10),       # landed, knees give
    4: (0, (0, 0, 1, 0), 4),            # up straight
    5: (0, (10, -15, .82, 0), 0),       # crouched to push off
    6: (30, (2, -3, .97, -5), 8),       # off the ground, toes last
}

def frame(k):
    phi = k * 360 / 7
    ym = 125 + 311 * math.cos(math.radians(phi))
    front = 180 < phi % 360 < 360
    up, knees, hair = JUMP[k]
    wrist = 5 * math.sin(math.radians(phi))
    eyes = "eyes-happy" if up > 40 else "eyes-open"
    return girl(ym, front, up, knees, wrist, wrist, hair, eyes, "laugh")

def place(body):
    return f'<g transform="translate({NECK[0]} {NECK[1]}) scale({SCALE})">{body}</g>'

# What lies under the eyelids when she blinks: her skin and blush, cut to the eyes, over the open eyes.
LIDS = (f'<g clip-path="url(#lids)"><use href="{G}#face-shape" fill="url({G}#skin)"/>'
        f'<circle cx="-37" cy="-20" r="16" fill="url({G}#blush)"/><circle cx="37" cy="-20" r="16" fill="url({G}#blush)"/></g>'
        f'<use href="{G}#eyes-shut"/>')
LID_CLIP = '<clipPath id="lids"><ellipse cx="-24" cy="-43" rx="15" ry="17"/><ellipse cx="24" cy="-43" rx="15" ry="17"/></clipPath>'


OPEN = f'<use href="{G}#eyes-open"/>'

def rope_sheet():
    idle = girl(445, False, mouth="smile")
    pics = []
    pics.append(f'<g kiboo:picture="Rope_idl.png" kiboo:frame="-320 -320 640 640">{place(idle)}</g>')
    pics.append(f'<g kiboo:picture="Rope_idl_eye2.png" kiboo:frame="-320 -320 640 640">{place(OPEN)}</g>')
    pics.append(f'<g kiboo:picture="Rope_idl_eye1.png" kiboo:frame="-320 -320 640 640">{place(LIDS)}</g>')
    strip = []
    for k in range(1, 8):
        strip.append(f'<g transform="translate({80 + 162 * (k - 1)} 820) scale(.25)"><g kiboo:picture="RopeAnima_{k}.png" kiboo:frame="-320 -320 640 640">{place(frame(k))}</g></g>')
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" xmlns:kiboo="urn:kiboo" viewBox="0 0 1136 1000">
<!-- The skipping rope. Every picture is 640 x 640 round (568, 320), the girl at the dressing parts' size and place in
     the rope game (her neck at (567, 149)), so that the figure turns into her with the rope without a jump. The blink
     layers lie over the standing picture; the seven frames follow the rope once round: up behind her, over her head,
     down in front, and under her feet while she is up in the air. -->
<defs>{LEG_CLIPS}{LID_CLIP}</defs>
<use href="playground.svg#far"/><use href="playground.svg#near"/>
<g transform="translate(568 320)">
{chr(10).join(pics)}
</g>
<rect y="660" width="1136" height="340" fill="#c9efe8"/>
{chr(10).join(strip)}
</svg>
'''
    open(OUT + "rope.svg", "w").write(svg)


# ---------------------------------------------------------------- the menu
def menu_sheet():
    swing_girl = pose(SWING, "animation", 1.72, "baby-parts.svg")
    slide_girl = pose(SLIDE, "animation", 0.05, "baby-parts.svg")
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" xmlns:kiboo="urn:kiboo" viewBox="0 0 1136 640">
<!-- The play-time menu's three games, drawn from the games' own pictures where the menu stands them: the swing at
     (800, 235), the slide at (288, 372) and the rope at (881, 525). The swing and the rope are 570 high together. -->
<defs>{LEG_CLIPS}</defs>
<use href="playground.svg#far"/><use href="playground.svg#near"/>
<g kiboo:picture="Hichko_level_1.png" kiboo:frame="-215 -172 430 344" transform="translate(800 235)">
  <g transform="translate(-30 -6) scale(.43)">
    <use href="swing.svg#far-frame"/>
    <g transform="translate(47.7 305.8)">{swing_girl}</g>
    <use href="swing.svg#near-frame"/>
  </g>
</g>
<g kiboo:picture="Lasarpati_level_2.png" kiboo:frame="-215 -250 430 500" transform="translate(288 372)">
  <g transform="scale(.68) translate(-648 -340)">
    <use href="slide.svg#slide"/>
    <g transform="translate(480 422) scale(.85)">{slide_girl}</g>
  </g>
</g>
<g kiboo:picture="Rope_level_3.png" kiboo:frame="-105 -115 210 230" transform="translate(881 525)">
  <ellipse cy="100" rx="84" ry="10" fill="url(../common/scenery.svg#soft)"/>
  <g transform="scale(.39) translate(0 -2)">{place(frame(3))}</g>
</g>
</svg>
'''
    open(OUT + "menu.svg", "w").write(svg)


if __name__ == "__main__":
    write_parts_sheet()
    open(OUT + "PSD BABy_S3wip.json", "w").write(dump(skeleton_json(SWING)))
    open(OUT + "PSD BABy_S3wip.atlas", "w").write(dump(atlas_json(SWING)))
    open(OUT + "Swing_Baby_L.json", "w").write(dump(skeleton_json(SLIDE)))
    open(OUT + "Swing_Baby_L.atlas", "w").write(dump(atlas_json(SLIDE)))
    swing_sheet()
    slide_sheet()
    rope_sheet()
    menu_sheet()
