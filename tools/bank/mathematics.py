"""Mathematics (subject 3, shown as HTML) for JSS 1 to SSS 3 and the examinations."""
import math
import random
from fractions import Fraction as F

from .common import num, naira, near_wrongs, JSS, SSS, EXAMS

SID = 3


def lin(b):
    """The x term of a polynomial with its sign: '+ 5x', '&minus; x'."""
    sign = "+" if b >= 0 else "&minus;"
    m = abs(b)
    return f"{sign} {'' if m == 1 else m}x"


def w3(rng, right, cands):
    return near_wrongs(rng, right, cands)


# ---------- JSS 1 ----------
def lcm_q(rng):
    a, b = rng.sample([4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20], 2)
    l = a * b // math.gcd(a, b)
    return (f"Find the L.C.M. of {a} and {b}.", num(l), w3(rng, l, [a * b, math.gcd(a, b), l // 2 if l % 2 == 0 else l + a, l + max(a, b), l * 2]),
            f"The L.C.M. is the smallest number that both {a} and {b} divide exactly. Multiples of {max(a,b)}: the first one that {min(a,b)} also divides is {l}.")


def hcf_q(rng):
    g = rng.choice([2, 3, 4, 5, 6, 7, 8, 9, 12])
    a, b = rng.sample([2, 3, 5, 7, 11], 2)
    x, y = g * a, g * b
    return (f"Find the H.C.F. of {x} and {y}.", num(g), w3(rng, g, [g * 2, x * y // g // g, g // 2 if g > 2 else g + 3, a * b, g + 1]),
            f"{x} = {g} &times; {a} and {y} = {g} &times; {b}; since {a} and {b} have no common factor, the highest common factor is {g}.")


def frac_add(rng):
    a, b = rng.sample([2, 3, 4, 5, 6, 8], 2)
    p, q = rng.randint(1, a - 1), rng.randint(1, b - 1)
    s = F(p, a) + F(q, b)
    wrong1 = F(p + q, a + b)
    return (f"Simplify <sup>{p}</sup>&frasl;<sub>{a}</sub> + <sup>{q}</sup>&frasl;<sub>{b}</sub>.", num(s),
            w3(rng, num(s), [num(wrong1), num(s + F(1, a * b)), num(F(p * q, a * b)), num(s - F(1, a * b))]),
            f"Use the common denominator {a*b//math.gcd(a,b)}: the sum is {num(s)}. Adding tops and bottoms separately ({p+q}/{a+b}) is a common mistake.")


def dec_percent(rng):
    d = rng.choice([0.25, 0.4, 0.35, 0.6, 0.75, 0.125, 0.05, 0.8, 0.45, 0.15])
    p = d * 100
    return (f"Express {num(d)} as a percentage.", num(p) + "%", w3(rng, num(p) + "%", [num(d * 10) + "%", num(d) + "%", num(p * 10) + "%", num(100 - p) + "%"]),
            f"To change a decimal to a percentage multiply by 100: {num(d)} &times; 100 = {num(p)}%.")


def simple_eq(rng):
    x, a = rng.randint(3, 30), rng.randint(2, 25)
    return (f"Solve the equation x + {a} = {x + a}.", f"x = {x}", w3(rng, f"x = {x}", [f"x = {x + 2*a}", f"x = {a}", f"x = {x + 1}", f"x = {x - 1}"]),
            f"Subtract {a} from both sides: x = {x + a} &minus; {a} = {x}.")


def rect_perim(rng):
    l, b = rng.randint(5, 20), rng.randint(2, 12)
    if l == b:
        l += 1
    p = 2 * (l + b)
    return (f"A rectangle is {l} cm long and {b} cm wide. Find its perimeter.", f"{p} cm", w3(rng, f"{p} cm", [f"{l*b} cm", f"{l+b} cm", f"{p+2} cm", f"{2*l+b} cm"]),
            f"Perimeter = 2(l + b) = 2({l} + {b}) = {p} cm.")


def rect_area(rng):
    l, b = rng.randint(5, 25), rng.randint(3, 15)
    if l == b:
        l += 2
    a = l * b
    return (f"Find the area of a rectangular garden {l} m long and {b} m wide.", f"{a} m<sup>2</sup>",
            w3(rng, f"{a} m<sup>2</sup>", [f"{2*(l+b)} m<sup>2</sup>", f"{a+l} m<sup>2</sup>", f"{l+b} m<sup>2</sup>", f"{a-b} m<sup>2</sup>"]),
            f"Area of a rectangle = length &times; breadth = {l} &times; {b} = {a} m<sup>2</sup>.")


def bodmas(rng):
    a, b, c = rng.randint(2, 12), rng.randint(2, 9), rng.randint(2, 9)
    r = a + b * c
    return (f"Evaluate {a} + {b} &times; {c}.", num(r), w3(rng, r, [(a + b) * c, a * b + c, r + 1, a + b + c]),
            f"Multiplication comes before addition (BODMAS): {b} &times; {c} = {b*c}, then {a} + {b*c} = {r}.")


def straight_line(rng):
    x = rng.choice([35, 48, 62, 75, 108, 123, 140, 55, 67])
    return (f"Two angles lie on a straight line. One of them is {x}&deg;. Find the other.", f"{180-x}&deg;",
            w3(rng, f"{180-x}&deg;", [f"{360-x}&deg;", f"{90-x if x<90 else x-90}&deg;", f"{x}&deg;", f"{190-x}&deg;"]),
            f"Angles on a straight line add up to 180&deg;: 180&deg; &minus; {x}&deg; = {180-x}&deg;.")


def place_value(rng):
    digits = rng.sample(range(1, 10), 6)
    n = int("".join(map(str, digits)))
    pos = rng.choice([(3, "thousands", 1000), (2, "ten thousands", 10000), (4, "hundreds", 100)])
    idx = {3: 2, 2: 1, 4: 3}[pos[0]]
    d = digits[idx]
    val = d * pos[2]
    return (f"What is the value of the digit {d} in {n:,}?", num(val), w3(rng, num(val), [num(d), num(d * pos[2] * 10), num(d * pos[2] // 10), num(d * 100000)]),
            f"In {n:,} the digit {d} stands in the {pos[1]} place, so its value is {d} &times; {pos[2]:,} = {val:,}.")


def cm_to_m(rng):
    c = rng.choice([150, 275, 320, 485, 90, 1250, 760, 45])
    return (f"Convert {c} cm to metres.", f"{num(c/100)} m", w3(rng, f"{num(c/100)} m", [f"{num(c/10)} m", f"{num(c/1000)} m", f"{num(c*100)} m", f"{num(c/100+1)} m"]),
            f"100 cm = 1 m, so {c} cm = {c} &divide; 100 = {num(c/100)} m.")


# ---------- JSS 2 ----------
def directed(rng):
    a, b = rng.randint(3, 15), rng.randint(4, 20)
    r = -a - b if rng.random() < 0.5 else -a + b
    if r == -a - b:
        q = f"Simplify (&minus;{a}) &minus; (+{b})."
        note = f"Subtracting +{b} is the same as adding &minus;{b}: &minus;{a} &minus; {b} = {r}."
    else:
        q = f"Simplify (&minus;{a}) + (+{b})."
        note = f"Start at &minus;{a} on the number line and move {b} steps to the right: {r}."
    fm = lambda v: str(v).replace("-", "&minus;")
    return (q, fm(r), w3(rng, fm(r), [fm(-r), fm(a + b), fm(r + 2), fm(r - 2)]), note)


def simplify_alg(rng):
    a, b, c = rng.randint(2, 9), rng.randint(2, 9), rng.randint(1, 8)
    r = a + b - c
    if r <= 0:
        r = a + b + c
        q = f"Simplify {a}x + {b}x + {c}x."
    else:
        q = f"Simplify {a}x + {b}x &minus; {c}x."
    ans = f"{r}x"
    return (q, ans, w3(rng, ans, [f"{a+b+c}x" if r != a+b+c else f"{a+b-c}x", f"{r}x<sup>3</sup>", f"{r+1}x", f"{a*b}x"]),
            f"All the terms are like terms in x, so add and subtract their coefficients: the result is {ans}.")


def linear_eq(rng):
    a, x, b = rng.randint(2, 9), rng.randint(2, 12), rng.randint(1, 20)
    c = a * x + b
    return (f"Solve 3 + {a}x + {b - 3} = {c}." if b > 3 else f"Solve {a}x + {b} = {c}.", f"x = {x}",
            w3(rng, f"x = {x}", [f"x = {x+1}", f"x = {c//a}" if c//a != x else f"x = {x+2}", f"x = {x-1}", f"x = {c-b}"]),
            f"Collect the numbers: {a}x = {c} &minus; {b} = {a*x}, so x = {a*x} &divide; {a} = {x}.")


def tri_area(rng):
    b, h = rng.randint(4, 20) * 2, rng.randint(3, 15)
    a = b * h // 2
    return (f"Find the area of a triangle of base {b} cm and height {h} cm.", f"{a} cm<sup>2</sup>",
            w3(rng, f"{a} cm<sup>2</sup>", [f"{b*h} cm<sup>2</sup>", f"{b+h} cm<sup>2</sup>", f"{a+h} cm<sup>2</sup>", f"{2*(b+h)} cm<sup>2</sup>"]),
            f"Area = &frac12; &times; base &times; height = &frac12; &times; {b} &times; {h} = {a} cm<sup>2</sup>.")


def percent_of(rng):
    p = rng.choice([5, 10, 15, 20, 25, 30, 40, 60, 75, 12])
    n = rng.choice([200, 400, 600, 800, 1200, 1500, 2500, 3000])
    r = p * n // 100
    return (f"Find {p}% of {naira(n)}.", naira(r), w3(rng, naira(r), [naira(r * 2), naira(n - r), naira(r + 10 * p), naira(p * n // 10)]),
            f"{p}% of {naira(n)} = ({p} &divide; 100) &times; {n:,} = {naira(r)}.")


def profit_pct(rng):
    cp = rng.choice([400, 500, 800, 1000, 1200, 2000, 2500, 5000])
    p = rng.choice([10, 20, 25, 30, 40, 50, 15])
    sp = cp * (100 + p) // 100
    return (f"A trader bought a bag of rice for {naira(cp)} and sold it for {naira(sp)}. Find the percentage profit.", f"{p}%",
            w3(rng, f"{p}%", [f"{p+5}%", f"{round((sp-cp)/sp*100)}%" if round((sp-cp)/sp*100) != p else f"{p-5}%", f"{p*2}%", f"{100-p}%"]),
            f"Profit = {naira(sp)} &minus; {naira(cp)} = {naira(sp-cp)}. Percentage profit = profit &divide; cost price &times; 100 = {sp-cp} &divide; {cp} &times; 100 = {p}%.")


def simple_interest(rng):
    P = rng.choice([5000, 10000, 20000, 25000, 40000, 50000])
    R = rng.choice([4, 5, 6, 8, 10, 12])
    T = rng.choice([2, 3, 4, 5])
    I = P * R * T // 100
    return (f"Find the simple interest on {naira(P)} for {T} years at {R}% per annum.", naira(I),
            w3(rng, naira(I), [naira(I + P), naira(P * R // 100), naira(I * 2), naira(P * R * T // 10)]),
            f"I = PRT &divide; 100 = {P:,} &times; {R} &times; {T} &divide; 100 = {naira(I)}.")


def tri_angle(rng):
    a, b = rng.randint(30, 80), rng.randint(25, 70)
    c = 180 - a - b
    return (f"Two angles of a triangle are {a}&deg; and {b}&deg;. Find the third angle.", f"{c}&deg;",
            w3(rng, f"{c}&deg;", [f"{360-a-b}&deg;", f"{a+b}&deg;", f"{c+10}&deg;", f"{abs(a-b)}&deg;"]),
            f"The angles of a triangle add up to 180&deg;: 180&deg; &minus; ({a}&deg; + {b}&deg;) = {c}&deg;.")


def ratio_share(rng):
    a, b = rng.choice([(2, 3), (3, 5), (1, 4), (3, 4), (2, 5), (5, 7)])
    total = (a + b) * rng.choice([50, 100, 200, 250, 400])
    sa = total * a // (a + b)
    return (f"Share {naira(total)} between Ada and Bola in the ratio {a} : {b}. How much does Ada get?", naira(sa),
            w3(rng, naira(sa), [naira(total - sa), naira(total // (a + b)), naira(total * a // b) if total * a % b == 0 else naira(sa + 100), naira(sa * 2)]),
            f"There are {a} + {b} = {a+b} parts, each worth {naira(total//(a+b))}. Ada gets {a} parts: {naira(sa)}.")


def std_form(rng):
    m = rng.choice([3.2, 4.5, 7.08, 1.25, 6.4, 9.1, 2.75])
    e = rng.randint(3, 7)
    n = int(round(m * 10 ** e))
    right = f"{num(m)} &times; 10<sup>{e}</sup>"
    return (f"Write {n:,} in standard form.", right,
            w3(rng, right, [f"{num(m)} &times; 10<sup>{e+1}</sup>", f"{num(m)} &times; 10<sup>{e-1}</sup>", f"{num(m*10)} &times; 10<sup>{e-1}</sup>", f"{num(m)} &times; 10<sup>&minus;{e}</sup>"]),
            f"Standard form is A &times; 10<sup>n</sup> with 1 &le; A &lt; 10. Move the decimal point {e} places: {right}.")


def mean_q(rng):
    xs = [rng.randint(2, 20) for _ in range(5)]
    s = sum(xs)
    k = s % 5
    xs[0] += (5 - k) % 5
    s = sum(xs)
    m = s // 5
    sx = sorted(xs)
    return (f"Find the mean of {', '.join(map(str, xs))}.", num(m), w3(rng, m, [sx[2] if sx[2] != m else m + 2, m + 1, s, max(xs) - min(xs) if max(xs)-min(xs) != m else m - 1]),
            f"Mean = sum &divide; number of values = {s} &divide; 5 = {m}.")


def sig_fig(rng):
    n = rng.choice([0.004572, 23.467, 5.8362, 0.07194, 184.56, 3.14159])
    sf = rng.choice([2, 3])
    r = float(f"{n:.{sf}g}")
    rs = f"{r:.{sf}g}" if r < 1 else num(r)
    if r < 1:
        rs = ("%.*f" % (sf + max(0, -int(math.floor(math.log10(abs(n))) ) - 1), r))
    cands = [float(f"{n:.{sf+1}g}"), float(f"{n:.{sf-1}g}"), r * 10, r + 10 ** (math.floor(math.log10(abs(r))) - sf + 1)]
    def f(v):
        return ("%.*f" % (sf + max(0, -int(math.floor(math.log10(abs(n)))) - 1), v)) if n < 1 else num(round(v, 4))
    return (f"Express {n} correct to {sf} significant figures.", rs, w3(rng, rs, [f(c) for c in cands] + [f(r * 1.01)]),
            f"Count {sf} figures from the first non-zero digit and round the next digit: {n} becomes {rs}.")


# ---------- JSS 3 ----------
def simult(rng):
    x, y = rng.randint(1, 9), rng.randint(1, 9)
    s, d = x + y, x - y
    fm = lambda v: str(v).replace("-", "&minus;")
    return (f"Solve the simultaneous equations x + y = {s} and x &minus; y = {fm(d)}.", f"x = {x}, y = {y}",
            w3(rng, f"x = {x}, y = {y}", [f"x = {y}, y = {x}", f"x = {x+1}, y = {y-1}", f"x = {s}, y = {fm(d)}", f"x = {x-1}, y = {y+1}"]),
            f"Adding the equations gives 2x = {2*x}, so x = {x}; then y = {s} &minus; {x} = {y}.")


def expand(rng):
    a, b = rng.randint(1, 9), rng.randint(1, 9)
    fm = lambda v: ("+ " + str(v)) if v >= 0 else ("&minus; " + str(-v))
    right = f"x<sup>2</sup> {fm(a+b)}x {fm(a*b)}"
    return (f"Expand (x + {a})(x + {b}).", right,
            w3(rng, right, [f"x<sup>2</sup> {fm(a*b)}x {fm(a+b)}", f"x<sup>2</sup> {fm(a*b)}", f"2x {fm(a+b)}", f"x<sup>2</sup> {fm(a+b)}x {fm(a+b)}"]),
            f"Multiply each term: x&middot;x + {b}x + {a}x + {a*b} = {right}.")


def factor_common(rng):
    a, b, k = rng.randint(2, 7), rng.randint(2, 9), rng.randint(2, 6)
    right = f"{k}x({a}x + {b})" if math.gcd(a, b) == 1 else None
    if right is None:
        a, b = 3, 5
        right = f"{k}x({a}x + {b})"
    q = f"Factorise completely {k*a}x<sup>2</sup> + {k*b}x."
    return (q, right, w3(rng, right, [f"{k}({a}x<sup>2</sup> + {b}x)" if True else "", f"x({k*a}x + {b})", f"{k}x({a}x + {k*b})", f"{k*a}x(x + {b})"]),
            f"The highest common factor of both terms is {k}x; dividing it out leaves {a}x + {b}.")


def pythag(rng):
    a, b, c = rng.choice([(3, 4, 5), (6, 8, 10), (5, 12, 13), (8, 15, 17), (9, 12, 15), (7, 24, 25), (12, 16, 20)])
    return (f"The two shorter sides of a right-angled triangle are {a} cm and {b} cm. Find the hypotenuse.", f"{c} cm",
            w3(rng, f"{c} cm", [f"{a+b} cm", f"{c+1} cm", f"{b-a} cm" if b-a != c else f"{c+2} cm", f"{c*c} cm"]),
            f"By Pythagoras, c<sup>2</sup> = {a}<sup>2</sup> + {b}<sup>2</sup> = {a*a} + {b*b} = {c*c}, so c = {c} cm.")


def cuboid_vol(rng):
    l, b, h = rng.randint(3, 12), rng.randint(2, 9), rng.randint(2, 8)
    v = l * b * h
    return (f"Find the volume of a cuboid {l} cm by {b} cm by {h} cm.", f"{v} cm<sup>3</sup>",
            w3(rng, f"{v} cm<sup>3</sup>", [f"{2*(l*b+b*h+l*h)} cm<sup>3</sup>", f"{l+b+h} cm<sup>3</sup>", f"{l*b} cm<sup>3</sup>", f"{v*2} cm<sup>3</sup>"]),
            f"Volume = length &times; breadth &times; height = {l} &times; {b} &times; {h} = {v} cm<sup>3</sup>.")


def circle_q(rng):
    r = rng.choice([7, 14, 21, 3.5, 28, 35])
    if rng.random() < 0.5:
        c = 2 * 22 * r / 7
        return (f"Find the circumference of a circle of radius {num(r)} cm. (Take &pi; = <sup>22</sup>&frasl;<sub>7</sub>)", f"{num(c)} cm",
                w3(rng, f"{num(c)} cm", [f"{num(22*r*r/7)} cm", f"{num(c/2)} cm", f"{num(c*2)} cm", f"{num(c+7)} cm"]),
                f"C = 2&pi;r = 2 &times; <sup>22</sup>&frasl;<sub>7</sub> &times; {num(r)} = {num(c)} cm.")
    a = 22 * r * r / 7
    return (f"Find the area of a circle of radius {num(r)} cm. (Take &pi; = <sup>22</sup>&frasl;<sub>7</sub>)", f"{num(a)} cm<sup>2</sup>",
            w3(rng, f"{num(a)} cm<sup>2</sup>", [f"{num(44*r/7)} cm<sup>2</sup>", f"{num(a/2)} cm<sup>2</sup>", f"{num(a*2)} cm<sup>2</sup>", f"{num(22*r/7)} cm<sup>2</sup>"]),
            f"A = &pi;r<sup>2</sup> = <sup>22</sup>&frasl;<sub>7</sub> &times; {num(r)} &times; {num(r)} = {num(a)} cm<sup>2</sup>.")


def polygon(rng):
    n, name = rng.choice([(5, "pentagon"), (6, "hexagon"), (8, "octagon"), (10, "decagon"), (7, "heptagon"), (9, "nonagon"), (12, "dodecagon")])
    s = (n - 2) * 180
    return (f"Find the sum of the interior angles of a {name}.", f"{s}&deg;",
            w3(rng, f"{s}&deg;", [f"{n*180}&deg;", f"{s-180}&deg;", f"{s+180}&deg;", "360&deg;"]),
            f"A polygon of n sides has interior angles adding up to (n &minus; 2) &times; 180&deg;. A {name} has {n} sides: ({n} &minus; 2) &times; 180&deg; = {s}&deg;.")


def base2(rng):
    n = rng.randint(9, 60)
    b = bin(n)[2:]
    return (f"Convert {b}<sub>two</sub> to a number in base ten.", num(n),
            w3(rng, n, [n + 1, n - 1, int(b) % 1000, n * 2, n + 2]),
            f"Add the place values where the digit is 1: " + " + ".join(str(2 ** i) for i, d in enumerate(reversed(b)) if d == "1") + f" = {n}.")


def probability(rng):
    r, bl = rng.randint(2, 9), rng.randint(2, 9)
    g = rng.randint(1, 6)
    t = r + bl + g
    p = F(r, t)
    return (f"A bag holds {r} red, {bl} blue and {g} green balls. A ball is picked at random. What is the probability that it is red?", num(p),
            w3(rng, num(p), [num(F(bl, t)), num(F(r, t - r)) if t - r != 0 else "1", num(F(g, t)), num(F(r + 1, t))]),
            f"There are {t} balls and {r} of them are red, so P(red) = {r}/{t}" + (f" = {num(p)}." if p.denominator != t else "."))


def median_q(rng):
    xs = rng.sample(range(1, 40), 7)
    m = sorted(xs)[3]
    mean = sum(xs) / 7
    return (f"Find the median of {', '.join(map(str, xs))}.", num(m),
            w3(rng, m, [xs[3], sorted(xs)[2], sorted(xs)[4], round(mean)]),
            f"Arrange in order: {', '.join(map(str, sorted(xs)))}. The middle (4th) value is {m}.")


def change_subject(rng):
    forms = [("v = u + at", "t", "t = <sup>v &minus; u</sup>&frasl;<sub>a</sub>", ["t = <sup>v + u</sup>&frasl;<sub>a</sub>", "t = a(v &minus; u)", "t = v &minus; u &minus; a"], "Subtract u from both sides to get v &minus; u = at, then divide by a."),
             ("A = lb", "b", "b = <sup>A</sup>&frasl;<sub>l</sub>", ["b = Al", "b = A &minus; l", "b = <sup>l</sup>&frasl;<sub>A</sub>"], "Divide both sides by l."),
             ("P = 2(l + b)", "l", "l = <sup>P</sup>&frasl;<sub>2</sub> &minus; b", ["l = 2P &minus; b", "l = P &minus; 2b", "l = <sup>P &minus; b</sup>&frasl;<sub>2</sub>"], "Divide by 2 to get P/2 = l + b, then subtract b."),
             ("y = mx + c", "x", "x = <sup>y &minus; c</sup>&frasl;<sub>m</sub>", ["x = <sup>y + c</sup>&frasl;<sub>m</sub>", "x = m(y &minus; c)", "x = y &minus; c &minus; m"], "Subtract c, then divide by m."),
             ("I = <sup>PRT</sup>&frasl;<sub>100</sub>", "P", "P = <sup>100I</sup>&frasl;<sub>RT</sub>", ["P = <sup>IRT</sup>&frasl;<sub>100</sub>", "P = 100IRT", "P = <sup>RT</sup>&frasl;<sub>100I</sub>"], "Multiply both sides by 100 and divide by RT."),
             ("V = &pi;r<sup>2</sup>h", "h", "h = <sup>V</sup>&frasl;<sub>&pi;r<sup>2</sup></sub>", ["h = V&pi;r<sup>2</sup>", "h = V &minus; &pi;r<sup>2</sup>", "h = <sup>&pi;r<sup>2</sup></sup>&frasl;<sub>V</sub>"], "Divide both sides by &pi;r<sup>2</sup>.")]
    f, s, r, w, n = rng.choice(forms)
    return (f"Make {s} the subject of the formula {f}.", r, w, n)


def direct_var(rng):
    k = rng.randint(2, 9)
    x1, x2 = rng.randint(2, 6), rng.randint(7, 12)
    return (f"y varies directly as x. If y = {k*x1} when x = {x1}, find y when x = {x2}.", num(k * x2),
            w3(rng, k * x2, [k * x1 * x2, k + x2, k * x2 + k, x2 * x1]),
            f"y = kx, so k = {k*x1} &divide; {x1} = {k}. When x = {x2}, y = {k} &times; {x2} = {k*x2}.")


# ---------- SSS 1 ----------
def indices(rng):
    b = rng.choice([2, 3, 5])
    m, n = rng.randint(2, 5), rng.randint(2, 4)
    kind = rng.choice(["mul", "div", "pow", "neg"])
    if kind == "mul":
        r = b ** (m + n)
        return (f"Evaluate {b}<sup>{m}</sup> &times; {b}<sup>{n}</sup>.", num(r), w3(rng, num(r), [num(b ** (m * n)), num(b * (m + n)), num((b * b) ** (m + n)), num(r // b)]),
                f"Add the indices: {b}<sup>{m}</sup> &times; {b}<sup>{n}</sup> = {b}<sup>{m+n}</sup> = {r:,}.")
    if kind == "div":
        r = b ** m
        return (f"Simplify {b}<sup>{m+n}</sup> &divide; {b}<sup>{n}</sup>.", num(r), w3(rng, num(r), [num(b ** (m + 2 * n)), num(b ** n), num(b), num(r * b)]),
                f"Subtract the indices: {b}<sup>{m+n} &minus; {n}</sup> = {b}<sup>{m}</sup> = {r}.")
    if kind == "pow":
        x = rng.choice([(8, 3, 2), (27, 3, 3), (16, 4, 2), (32, 5, 2), (125, 3, 5), (64, 3, 4)])
        v, root, base = x
        r = base
        return (f"Evaluate {v}<sup>1/{root}</sup>.", num(r), w3(rng, num(r), [num(v / root), num(base * 2), num(v // 2), num(base + 1)]),
                f"{v}<sup>1/{root}</sup> is the {root}th root of {v}; since {base}<sup>{root}</sup> = {v}, the answer is {base}.")
    r = F(1, b ** n)
    return (f"Evaluate {b}<sup>&minus;{n}</sup>.", num(r), w3(rng, num(r), [num(-(b ** n)), num(F(-1, b * n)), num(b ** n), num(F(1, b * n))]),
            f"A negative index means the reciprocal: {b}<sup>&minus;{n}</sup> = 1 &divide; {b}<sup>{n}</sup> = {num(r)}.")


def logs(rng):
    kind = rng.choice(["basic", "sum", "base"])
    if kind == "basic":
        n = rng.randint(2, 6)
        return (f"Evaluate log<sub>10</sub> {10**n:,}.", num(n), w3(rng, n, [n + 1, n - 1, 10 * n, 10 ** (n - 1)]),
                f"10<sup>{n}</sup> = {10**n:,}, so log<sub>10</sub> {10**n:,} = {n}.")
    if kind == "sum":
        a, b = rng.choice([(2, 5), (4, 25), (20, 5), (8, 125), (25, 40), (2, 50)])
        r = round(math.log10(a * b))
        return (f"Simplify log<sub>10</sub> {a} + log<sub>10</sub> {b}.", num(r), w3(rng, num(r), [f"log<sub>10</sub> {a+b}", num(r + 1), f"log<sub>10</sub> {a}{b}" if False else num(a * b), "1/2" if r != 1 else "3"]),
                f"log a + log b = log ab = log<sub>10</sub> {a*b} = {r}.")
    b, n = rng.choice([(2, 3), (2, 5), (3, 4), (5, 3), (2, 6), (3, 2)])
    return (f"Evaluate log<sub>{b}</sub> {b**n}.", num(n), w3(rng, n, [b ** n // b, n + 1, n - 1, b * n]),
            f"{b}<sup>{n}</sup> = {b**n}, so log<sub>{b}</sub> {b**n} = {n}.")


def to_base(rng):
    n = rng.randint(10, 90)
    base = rng.choice([2, 5, 8])
    def conv(v, bb):
        s = ""
        while v:
            s = str(v % bb) + s
            v //= bb
        return s
    r = conv(n, base)
    words = {2: "two", 5: "five", 8: "eight"}[base]
    return (f"Convert 48<sub>ten</sub> to base {words}." if False else f"Convert {n}<sub>ten</sub> to base {words}.", f"{r}<sub>{words}</sub>",
            w3(rng, f"{r}<sub>{words}</sub>", [f"{conv(n+1, base)}<sub>{words}</sub>", f"{conv(n-1, base)}<sub>{words}</sub>", f"{r[::-1]}<sub>{words}</sub>" if r[::-1] != r else f"{conv(n+2, base)}<sub>{words}</sub>", f"{conv(n+base, base)}<sub>{words}</sub>"]),
            f"Divide {n} repeatedly by {base} and read the remainders from the last to the first: {r}<sub>{words}</sub>.")


def quad_roots(rng):
    p, q = rng.sample([-6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 6, 7], 2)
    b, c = -(p + q), p * q
    fm = lambda v: ("+ " + str(v)) if v >= 0 else ("&minus; " + str(-v))
    fr = lambda v: str(v).replace("-", "&minus;")
    eq = f"x<sup>2</sup> {lin(b)} {fm(c)} = 0" if b != 0 else f"x<sup>2</sup> {fm(c)} = 0"
    # every option is a pair of roots written smaller first, so that no wrong
    # option is the right pair (or another wrong one) in the other order
    pair = lambda u, v: f"x = {fr(min(u, v))} or x = {fr(max(u, v))}"
    right = pair(p, q)
    roots = {frozenset((p, q))}
    wrongs = []
    for u, v in [(-p, -q), (p + 1, q + 1), (c, 1), (b, c), (p - 1, q - 1), (-p, q), (p, -q)]:
        if u != v and frozenset((u, v)) not in roots:
            roots.add(frozenset((u, v)))
            wrongs.append(pair(u, v))
    return (f"Solve {eq}.", right,
            w3(rng, right, wrongs),
            f"Factorise: (x {fm(-p)})(x {fm(-q)}) = 0, so x = {fr(p)} or x = {fr(q)}.")


def sets_q(rng):
    a, b, both = rng.randint(15, 30), rng.randint(10, 25), rng.randint(3, 9)
    u = a + b - both
    return (f"In a class, {a} students offer Physics, {b} offer Chemistry and {both} offer both. Every student offers at least one of the two. How many students are in the class?", num(u),
            w3(rng, u, [a + b, a + b + both, u - both, a + both]),
            f"n(P &cup; C) = n(P) + n(C) &minus; n(P &cap; C) = {a} + {b} &minus; {both} = {u}.")


def ap_nth(rng):
    a, d, n = rng.randint(1, 10), rng.randint(2, 7), rng.randint(8, 20)
    t = a + (n - 1) * d
    return (f"Find the {n}th term of the arithmetic progression {a}, {a+d}, {a+2*d}, &hellip;", num(t),
            w3(rng, t, [a + n * d, t - d, n * d, a * n]),
            f"T<sub>n</sub> = a + (n &minus; 1)d = {a} + ({n} &minus; 1) &times; {d} = {t}.")


def trig_basic(rng):
    a, b, c = rng.choice([(3, 4, 5), (5, 12, 13), (8, 15, 17), (7, 24, 25)])
    f = rng.choice(["sin", "cos", "tan"])
    val = {"sin": F(a, c), "cos": F(b, c), "tan": F(a, b)}[f]
    others = [F(a, c), F(b, c), F(a, b), F(b, a), F(c, a)]
    return (f"In a right-angled triangle the side opposite angle &theta; is {a} cm, the adjacent side is {b} cm and the hypotenuse is {c} cm. Find {f} &theta;.",
            num(val), w3(rng, num(val), [num(o) for o in others]),
            {"sin": f"sin &theta; = opposite &divide; hypotenuse = {a}/{c}.", "cos": f"cos &theta; = adjacent &divide; hypotenuse = {b}/{c}.", "tan": f"tan &theta; = opposite &divide; adjacent = {a}/{b}."}[f])


def special_angles(rng):
    rows = [("sin 30&deg;", "<sup>1</sup>&frasl;<sub>2</sub>"), ("cos 60&deg;", "<sup>1</sup>&frasl;<sub>2</sub>"), ("tan 45&deg;", "1"),
            ("sin 60&deg;", "<sup>&radic;3</sup>&frasl;<sub>2</sub>"), ("cos 30&deg;", "<sup>&radic;3</sup>&frasl;<sub>2</sub>"), ("tan 60&deg;", "&radic;3"),
            ("sin 45&deg;", "<sup>1</sup>&frasl;<sub>&radic;2</sub>"), ("tan 30&deg;", "<sup>1</sup>&frasl;<sub>&radic;3</sub>"), ("sin 90&deg;", "1"), ("cos 90&deg;", "0")]
    q, r = rng.choice(rows)
    pool = ["<sup>1</sup>&frasl;<sub>2</sub>", "1", "<sup>&radic;3</sup>&frasl;<sub>2</sub>", "&radic;3", "<sup>1</sup>&frasl;<sub>&radic;2</sub>", "<sup>1</sup>&frasl;<sub>&radic;3</sub>", "0", "2"]
    return (f"Without using tables, find the value of {q}.", r, w3(rng, r, pool),
            f"From the special triangles (the 30&deg;-60&deg;-90&deg; triangle with sides 1, &radic;3, 2 and the isosceles right triangle with sides 1, 1, &radic;2), {q} = {r}.")


def cyl_vol(rng):
    r, h = rng.choice([7, 14, 3.5, 21]), rng.randint(2, 12)
    v = 22 * r * r * h / 7
    return (f"Find the volume of a cylinder of radius {num(r)} cm and height {h} cm. (&pi; = <sup>22</sup>&frasl;<sub>7</sub>)", f"{num(v)} cm<sup>3</sup>",
            w3(rng, f"{num(v)} cm<sup>3</sup>", [f"{num(2*22*r*h/7)} cm<sup>3</sup>", f"{num(v/2)} cm<sup>3</sup>", f"{num(22*r*h/7)} cm<sup>3</sup>", f"{num(v*2)} cm<sup>3</sup>"]),
            f"V = &pi;r<sup>2</sup>h = <sup>22</sup>&frasl;<sub>7</sub> &times; {num(r)}<sup>2</sup> &times; {h} = {num(v)} cm<sup>3</sup>.")


def modular(rng):
    a, m = rng.randint(20, 99), rng.choice([4, 5, 6, 7, 9])
    r = a % m
    return (f"Find the remainder when {a} is divided by {m}, i.e. {a} (mod {m}).", num(r),
            w3(rng, r, [(r + 1) % m, (r + 2) % m, a // m, (r + 3) % m, m - r if m - r != r else r + m]),
            f"{a} = {m} &times; {a//m} + {r}, so {a} &equiv; {r} (mod {m}).")


# ---------- SSS 2 ----------
def gp_nth(rng):
    a, r, n = rng.randint(1, 5), rng.choice([2, 3]), rng.randint(4, 7)
    t = a * r ** (n - 1)
    return (f"Find the {n}th term of the geometric progression {a}, {a*r}, {a*r*r}, &hellip;", num(t),
            w3(rng, t, [a * r ** n, t // r if t // r != a else t + a, a * r * n, t + r]),
            f"T<sub>n</sub> = ar<sup>n&minus;1</sup> = {a} &times; {r}<sup>{n-1}</sup> = {t}.")


def ap_sum(rng):
    a, d, n = rng.randint(1, 8), rng.randint(1, 5), rng.choice([10, 12, 15, 20])
    s = n * (2 * a + (n - 1) * d) // 2
    return (f"Find the sum of the first {n} terms of the A.P. {a}, {a+d}, {a+2*d}, &hellip;", num(s),
            w3(rng, s, [a + (n - 1) * d, n * (a + n * d), s + n, s - a * n]),
            f"S<sub>n</sub> = <sup>n</sup>&frasl;<sub>2</sub>[2a + (n &minus; 1)d] = {n/2:g}[{2*a} + {(n-1)*d}] = {s}.")


def gradient(rng):
    x1, y1 = rng.randint(-3, 4), rng.randint(-3, 5)
    dx, dy = rng.choice([1, 2, 3, 4]), rng.randint(-6, 8)
    if dy == 0:
        dy = 3
    x2, y2 = x1 + dx, y1 + dy
    m = F(dy, dx)
    fr = lambda v: str(v).replace("-", "&minus;")
    return (f"Find the gradient of the line through ({fr(x1)}, {fr(y1)}) and ({fr(x2)}, {fr(y2)}).", fr(num(m)),
            w3(rng, fr(num(m)), [fr(num(F(dx, dy))), fr(num(-m)), fr(num(m + 1)), fr(num(F(dy + 1, dx)))]),
            f"m = (y<sub>2</sub> &minus; y<sub>1</sub>) &divide; (x<sub>2</sub> &minus; x<sub>1</sub>) = {fr(dy)} &divide; {dx} = {fr(num(m))}.")


def distance(rng):
    x1, y1 = rng.randint(-2, 4), rng.randint(-2, 4)
    a, b, c = rng.choice([(3, 4, 5), (6, 8, 10), (5, 12, 13), (8, 6, 10)])
    x2, y2 = x1 + a, y1 + b
    fr = lambda v: str(v).replace("-", "&minus;")
    return (f"Find the distance between the points ({fr(x1)}, {fr(y1)}) and ({fr(x2)}, {fr(y2)}).", f"{c} units",
            w3(rng, f"{c} units", [f"{a+b} units", f"{c+1} units", f"{c*c} units", f"{abs(a-b)+c} units"]),
            f"d = &radic;[(x<sub>2</sub> &minus; x<sub>1</sub>)<sup>2</sup> + (y<sub>2</sub> &minus; y<sub>1</sub>)<sup>2</sup>] = &radic;({a*a} + {b*b}) = &radic;{c*c} = {c}.")


def inequality(rng):
    a, x, b = rng.randint(2, 6), rng.randint(1, 9), rng.randint(1, 12)
    c = a * x + b
    return (f"Solve the inequality {a}x + {b} &gt; {c}.", f"x &gt; {x}",
            w3(rng, f"x &gt; {x}", [f"x &lt; {x}", f"x &gt; {x+1}", f"x &ge; {c}", f"x &lt; {c - b}"]),
            f"Subtract {b}: {a}x &gt; {a*x}. Divide by the positive number {a}, which keeps the sign: x &gt; {x}.")


def discriminant(rng):
    b, c = rng.randint(-8, 8), rng.randint(-10, 10)
    a = 1
    d = b * b - 4 * a * c
    kind = "two distinct real roots" if d > 0 else ("two equal real roots" if d == 0 else "no real roots")
    fm = lambda v: ("+ " + str(v)) if v >= 0 else ("&minus; " + str(-v))
    if b == 0 or c == 0:
        raise ValueError("degenerate")
    return (f"What is the nature of the roots of x<sup>2</sup> {lin(b)} {fm(c)} = 0?", kind,
            [k for k in ["two distinct real roots", "two equal real roots", "no real roots", "one positive root only"] if k != kind][:3],
            f"b<sup>2</sup> &minus; 4ac = {b*b} &minus; {4*c} = {d}" + (", which is positive." if d > 0 else (", which is zero." if d == 0 else ", which is negative.")))


def sum_product(rng):
    a = rng.choice([1, 2, 3])
    b, c = rng.randint(-9, 9), rng.randint(-9, 9)
    if b == 0:
        b = 5
    fm = lambda v: ("+ " + str(v)) if v >= 0 else ("&minus; " + str(-v))
    fr = lambda v: str(v).replace("-", "&minus;")
    s = F(-b, a)
    lead = "" if a == 1 else str(a)
    if c == 0:
        raise ValueError("degenerate")
    return (f"Find the sum of the roots of {lead}x<sup>2</sup> {lin(b)} {fm(c)} = 0.", fr(num(s)),
            w3(rng, fr(num(s)), [fr(num(-s)), fr(num(F(c, a))), fr(num(F(-c, a))), fr(num(s + 1))]),
            f"For ax<sup>2</sup> + bx + c = 0 the sum of the roots is &minus;b/a = {fr(num(s))}.")


def surds(rng):
    k, n = rng.choice([(2, 3), (3, 2), (2, 5), (4, 2), (3, 3), (5, 2), (2, 7), (4, 3)])
    v = k * k * n
    right = f"{k}&radic;{n}"
    return (f"Simplify &radic;{v}.", right, w3(rng, right, [f"{n}&radic;{k}", f"{k*k}&radic;{n}", f"{k}&radic;{n*k}", f"{n*k}&radic;2"]),
            f"&radic;{v} = &radic;({k*k} &times; {n}) = &radic;{k*k} &times; &radic;{n} = {right}.")


def circle_thm(rng):
    x = rng.choice([35, 42, 48, 55, 63, 70, 28])
    return (f"An arc of a circle subtends an angle of {x}&deg; at a point on the circumference. What angle does it subtend at the centre?", f"{2*x}&deg;",
            w3(rng, f"{2*x}&deg;", [f"{x}&deg;", f"{180-x}&deg;", f"{x//2}&deg;", f"{360-2*x}&deg;"]),
            "The angle that an arc subtends at the centre is twice the angle it subtends at any point on the remaining part of the circumference.")


def two_events(rng):
    p1, p2 = rng.choice([(F(1, 2), F(1, 3)), (F(2, 5), F(1, 4)), (F(3, 4), F(2, 3)), (F(1, 5), F(1, 2)), (F(2, 3), F(3, 5))])
    r = p1 * p2
    return (f"The probability that Tunde passes Mathematics is {num(p1)} and that he passes English is {num(p2)}. Assuming the events are independent, find the probability that he passes both.",
            num(r), w3(rng, num(r), [num(p1 + p2) if p1 + p2 < 1 else num(p1 + p2 - r), num((1 - p1) * (1 - p2)), num(p1 * (1 - p2)), num(r + F(1, 10))]),
            f"For independent events P(A and B) = P(A) &times; P(B) = {num(p1)} &times; {num(p2)} = {num(r)}.")


def freq_mean(rng):
    xs = [1, 2, 3, 4, 5]
    fs = [rng.randint(1, 6) for _ in xs]
    tot = sum(x * f for x, f in zip(xs, fs))
    n = sum(fs)
    m = F(tot, n)
    mv = round(tot / n, 1)
    return (f"The scores 1, 2, 3, 4, 5 occur with frequencies {', '.join(map(str, fs))} respectively. Find the mean score correct to one decimal place.",
            f"{mv:.1f}", w3(rng, f"{mv:.1f}", [f"{mv+0.3:.1f}", f"{mv-0.4:.1f}", f"{3.0:.1f}" if abs(mv - 3.0) > 0.05 else "3.5", f"{n/5:.1f}", f"{mv+0.6:.1f}"]),
            f"Mean = &Sigma;fx &divide; &Sigma;f = {tot} &divide; {n} &asymp; {mv:.1f}.")


def bearing(rng):
    b = rng.choice([40, 65, 110, 135, 150, 75, 30])
    back = (b + 180) % 360
    return (f"The bearing of town Q from town P is {b:03d}&deg;. What is the bearing of P from Q?", f"{back:03d}&deg;",
            w3(rng, f"{back:03d}&deg;", [f"{(360-b)%360:03d}&deg;", f"{(180-b)%360:03d}&deg;", f"{b:03d}&deg;", f"{(b+90)%360:03d}&deg;"]),
            f"A back bearing differs by 180&deg;: {b}&deg; + 180&deg; = {back:03d}&deg;.")


# ---------- SSS 3 ----------
def differentiate(rng):
    a, n = rng.randint(2, 9), rng.randint(2, 5)
    b = rng.randint(1, 9)
    right = f"{a*n}x<sup>{n-1}</sup> + {b}" if n - 1 > 1 else f"{a*n}x + {b}"
    wr = [f"{a}x<sup>{n-1}</sup> + {b}", f"{a*n}x<sup>{n}</sup> + {b}", f"{a*n}x<sup>{n-1}</sup>" if n - 1 > 1 else f"{a*n}x", f"{a*n}x<sup>{n+1}</sup>"]
    return (f"Differentiate y = {a}x<sup>{n}</sup> + {b}x with respect to x.", right, w3(rng, right, wr),
            f"d/dx(ax<sup>n</sup>) = nax<sup>n&minus;1</sup>: d/dx({a}x<sup>{n}</sup>) = {a*n}x<sup>{n-1}</sup> and d/dx({b}x) = {b}.")


def integrate(rng):
    n = rng.randint(1, 4)
    a = (n + 1) * rng.randint(1, 4)
    k = a // (n + 1)
    right = f"{k if k != 1 else ''}x<sup>{n+1}</sup> + c"
    return (f"Integrate {a}x<sup>{n}</sup> with respect to x." if n > 1 else f"Integrate {a}x with respect to x.", right,
            w3(rng, right, [f"{a*n}x<sup>{n-1}</sup> + c" if n > 2 else f"{a*n}x + c" if n == 2 else f"{a} + c", f"{a}x<sup>{n+1}</sup> + c", f"{k+1}x<sup>{n+1}</sup> + c", f"{a}x<sup>{n}</sup> + c"]),
            f"&int;ax<sup>n</sup> dx = <sup>a</sup>&frasl;<sub>n+1</sub>x<sup>n+1</sup> + c, so &int;{a}x<sup>{n}</sup> dx = {right}.")


def det2(rng):
    a, b, c, d = [rng.randint(-5, 9) for _ in range(4)]
    det = a * d - b * c
    fr = lambda v: str(v).replace("-", "&minus;")
    return (f"Find the determinant of the matrix ({fr(a)} &nbsp; {fr(b)} ; {fr(c)} &nbsp; {fr(d)}), written row by row.", fr(det),
            w3(rng, fr(det), [fr(a * d + b * c), fr(a * b - c * d), fr(-det) if det != 0 else "1", fr(det + 1)]),
            f"For (a b ; c d) the determinant is ad &minus; bc = ({fr(a)})({fr(d)}) &minus; ({fr(b)})({fr(c)}) = {fr(det)}.")


def sphere(rng):
    r = rng.choice([7, 14, 3.5, 21])
    s = 4 * 22 * r * r / 7
    return (f"Find the total surface area of a sphere of radius {num(r)} cm. (&pi; = <sup>22</sup>&frasl;<sub>7</sub>)", f"{num(s)} cm<sup>2</sup>",
            w3(rng, f"{num(s)} cm<sup>2</sup>", [f"{num(s/4)} cm<sup>2</sup>", f"{num(s/3*r)} cm<sup>2</sup>", f"{num(s/2)} cm<sup>2</sup>", f"{num(s*2)} cm<sup>2</sup>"]),
            f"Surface area = 4&pi;r<sup>2</sup> = 4 &times; <sup>22</sup>&frasl;<sub>7</sub> &times; {num(r)}<sup>2</sup> = {num(s)} cm<sup>2</sup>.")


def compound(rng):
    P = rng.choice([10000, 20000, 50000, 100000])
    R = rng.choice([5, 10, 20])
    T = 2
    A = P * (100 + R) ** 2 // 10000
    return (f"Find the amount after {T} years when {naira(P)} is saved at {R}% compound interest per annum.", naira(A),
            w3(rng, naira(A), [naira(P + P * R * T // 100), naira(A - P), naira(P * (100 + R) // 100), naira(A + P * R // 100)]),
            f"A = P(1 + R/100)<sup>n</sup> = {P:,} &times; ({1+R/100:g})<sup>2</sup> = {naira(A)}. Simple interest would give only {naira(P + P*R*T//100)}.")


def depreciation(rng):
    P = rng.choice([200000, 400000, 500000, 800000])
    R = rng.choice([10, 20, 25])
    V = P * (100 - R) ** 2 // 10000
    return (f"A machine bought for {naira(P)} depreciates by {R}% of its value each year. Find its value after 2 years.", naira(V),
            w3(rng, naira(V), [naira(P - 2 * P * R // 100), naira(P * (100 - R) // 100), naira(P - V), naira(V + P * R // 100)]),
            f"Value = P(1 &minus; R/100)<sup>2</sup> = {P:,} &times; ({1-R/100:g})<sup>2</sup> = {naira(V)}.")


def inverse_var(rng):
    k = rng.choice([12, 24, 36, 48, 60, 72])
    x1 = rng.choice([d for d in [2, 3, 4, 6] if k % d == 0])
    x2 = rng.choice([d for d in [2, 3, 4, 6, 8, 12] if k % d == 0 and d != x1])
    return (f"y varies inversely as x. If y = {k//x1} when x = {x1}, find y when x = {x2}.", num(k // x2),
            w3(rng, k // x2, [k // x1 * x2 // x1 if (k // x1 * x2) % x1 == 0 else k, k * x2, k // x1 + x2, k // x2 + 1]),
            f"y = k/x, so k = {k//x1} &times; {x1} = {k}. When x = {x2}, y = {k} &divide; {x2} = {k//x2}.")


def gp_sum(rng):
    a, r, n = rng.randint(1, 4), rng.choice([2, 3]), rng.randint(4, 6)
    s = a * (r ** n - 1) // (r - 1)
    return (f"Find the sum of the first {n} terms of the G.P. {a}, {a*r}, {a*r*r}, &hellip;", num(s),
            w3(rng, s, [a * r ** (n - 1), a * r ** n, s - a, s + a * r]),
            f"S<sub>n</sub> = a(r<sup>n</sup> &minus; 1) &divide; (r &minus; 1) = {a}({r}<sup>{n}</sup> &minus; 1) &divide; {r-1} = {s}.")


def stationary(rng):
    a = rng.randint(1, 5)
    h = rng.randint(-4, 5)
    b = -2 * a * h
    c = rng.randint(-5, 9)
    fm = lambda v: ("+ " + str(v)) if v >= 0 else ("&minus; " + str(-v))
    fr = lambda v: str(v).replace("-", "&minus;")
    lead = "" if a == 1 else str(a)
    if h == 0 or c == 0:
        raise ValueError("degenerate")
    return (f"Find the value of x at the turning point of y = {lead}x<sup>2</sup> {lin(b)} {fm(c)}.", f"x = {fr(h)}",
            w3(rng, f"x = {fr(h)}", [f"x = {fr(-h)}" if h != 0 else "x = 1", f"x = {fr(b)}", f"x = {fr(h+1)}", f"x = {fr(c)}"]),
            f"dy/dx = {2*a}x {fm(b)} = 0 gives x = {fr(h)}.")


def arc_len(rng):
    r = rng.choice([7, 14, 21])
    th = rng.choice([60, 90, 120, 45, 30, 150])
    L = F(th, 360) * 2 * F(22, 7) * r
    return (f"Find the length of an arc of a circle of radius {r} cm that subtends {th}&deg; at the centre. (&pi; = <sup>22</sup>&frasl;<sub>7</sub>)", f"{num(float(L))} cm",
            w3(rng, f"{num(float(L))} cm", [f"{num(float(L*2))} cm", f"{num(float(L/2))} cm", f"{num(float(F(th,360)*F(22,7)*r*r))} cm", f"{num(float(L)+r)} cm"]),
            f"Arc length = (&theta;/360&deg;) &times; 2&pi;r = ({th}/360) &times; 2 &times; <sup>22</sup>&frasl;<sub>7</sub> &times; {r} = {num(float(L))} cm.")


TOPICS = {
    7: [lcm_q, hcf_q, frac_add, dec_percent, simple_eq, rect_perim, rect_area, bodmas, straight_line, place_value, cm_to_m],
    8: [directed, simplify_alg, linear_eq, tri_area, percent_of, profit_pct, simple_interest, tri_angle, ratio_share, std_form, mean_q],
    9: [simult, expand, factor_common, pythag, cuboid_vol, circle_q, polygon, base2, probability, median_q, change_subject, direct_var],
    10: [indices, logs, to_base, quad_roots, sets_q, ap_nth, trig_basic, special_angles, cyl_vol, modular],
    11: [gp_nth, ap_sum, gradient, distance, inequality, discriminant, sum_product, surds, circle_thm, two_events, freq_mean, bearing],
    12: [differentiate, integrate, det2, sphere, compound, depreciation, inverse_var, gp_sum, stationary, arc_len],
}
TOPICS[13] = TOPICS[9] + TOPICS[10] + TOPICS[11]          # NECO: the senior syllabus with the JSS 3 base
TOPICS[14] = TOPICS[10] + TOPICS[11] + TOPICS[12]         # JAMB
TOPICS[15] = TOPICS[10] + TOPICS[11] + TOPICS[12] + [simult, pythag, probability]  # WAEC


def build(bank, per_pair=36):
    for level, topics in TOPICS.items():
        rng = random.Random(3000 + level)
        tries = 0
        i = 0
        while bank.count(SID, level) < per_pair and tries < 2000:
            tries += 1
            t = topics[i % len(topics)]
            i += 1
            try:
                q, r, w, n = t(rng)
                bank.add(SID, level, q, r, w, n)
            except ValueError:
                continue          # a draw with clashing options: draw again
