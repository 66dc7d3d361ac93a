"""Further Mathematics (subject 17, HTML)."""
import math
from fractions import Fraction as F

from .common import num, near_wrongs, parse, generate, exams_from
from . import mathematics as m

SID = 17


def w(rng, right, c):
    return near_wrongs(rng, right, c)


fr = lambda v: str(v).replace("-", "&minus;")


def perm(rng):
    n, r = rng.choice([(5, 2), (6, 3), (7, 2), (8, 3), (5, 3), (10, 2)])
    v = math.perm(n, r)
    return (f"Evaluate <sup>{n}</sup>P<sub>{r}</sub>.", num(v), w(rng, num(v), [num(math.comb(n, r)), num(n * r), num(v * 2), num(math.factorial(n))]),
            f"<sup>n</sup>P<sub>r</sub> = n! &divide; (n &minus; r)! = {n}! &divide; {n-r}! = {v}.")


def comb(rng):
    n, r = rng.choice([(5, 2), (6, 3), (7, 3), (8, 2), (10, 3), (9, 4)])
    v = math.comb(n, r)
    return (f"In how many ways can a committee of {r} be chosen from {n} students?", num(v), w(rng, num(v), [num(math.perm(n, r)), num(n * r), num(v + n), num(v // 2 if v > 2 else 7)]),
            f"Order does not matter: <sup>{n}</sup>C<sub>{r}</sub> = {n}! &divide; ({r}! {n-r}!) = {v}.")


def arrange(rng):
    word, n, reps = rng.choice([("LAGOS", 5, []), ("ABUJA", 5, [2]), ("KANO", 4, []), ("ENUGU", 5, [2]), ("IBADAN", 6, [2]), ("BENIN", 5, [2])])
    v = math.factorial(n)
    for r in reps:
        v //= math.factorial(r)
    return (f"How many different arrangements can be made of all the letters of the word {word}?", num(v),
            w(rng, num(v), [num(math.factorial(n)) if reps else num(v // 2), num(n * n), num(math.factorial(n - 1)), num(v * 2)]),
            f"{n} letters give {n}! arrangements" + (", divided by 2! for the repeated letter" if reps else "") + f": {v}.")


def binom_coef(rng):
    n = rng.choice([4, 5, 6])
    k = rng.randint(1, n - 1)
    c = math.comb(n, k)
    return (f"Find the coefficient of x<sup>{k}</sup> in the expansion of (1 + x)<sup>{n}</sup>.", num(c),
            w(rng, num(c), [num(n * k), num(c + 1), num(math.comb(n, k) * 2), num(n)]),
            f"The coefficient of x<sup>r</sup> in (1 + x)<sup>n</sup> is <sup>n</sup>C<sub>r</sub> = <sup>{n}</sup>C<sub>{k}</sub> = {c}.")


def remainder(rng):
    a, b, c = rng.randint(1, 4), rng.randint(-5, 5), rng.randint(-6, 6)
    k = rng.randint(1, 3)
    r = a * k ** 3 + b * k + c
    poly = f"{a if a > 1 else ''}x<sup>3</sup> {m.lin(b)} {'+ ' + str(c) if c >= 0 else '&minus; ' + str(-c)}"
    if b == 0 or c == 0:
        raise ValueError("degenerate")
    return (f"Find the remainder when {poly} is divided by (x &minus; {k}).", fr(r),
            w(rng, fr(r), [fr(a * (-k) ** 3 - b * k + c), fr(r + 1), fr(c), fr(r - 2)]),
            f"By the remainder theorem the remainder is f({k}) = {a}({k})<sup>3</sup> + ({fr(b)})({k}) + ({fr(c)}) = {fr(r)}.")


def vector_mag(rng):
    a, b, c = rng.choice([(3, 4, 5), (5, 12, 13), (6, 8, 10), (8, 15, 17)])
    return (f"Find the magnitude of the vector {a}<b>i</b> &minus; {b}<b>j</b>.", num(c), w(rng, num(c), [num(a + b), num(b - a), num(c * c), num(c + 1)]),
            f"|<b>v</b>| = &radic;({a}<sup>2</sup> + {b}<sup>2</sup>) = &radic;{c*c} = {c}.")


def dot(rng):
    a, b, c, d = [rng.randint(-4, 6) for _ in range(4)]
    v = a * c + b * d
    return (f"Find the scalar product of <b>p</b> = {fr(a)}<b>i</b> + {fr(b)}<b>j</b> and <b>q</b> = {fr(c)}<b>i</b> + {fr(d)}<b>j</b>.", fr(v),
            w(rng, fr(v), [fr(a * d + b * c), fr(a * c - b * d), fr(v + 1), fr(-v) if v else "2"]),
            f"<b>p</b>&middot;<b>q</b> = ({fr(a)})({fr(c)}) + ({fr(b)})({fr(d)}) = {fr(v)}.")


def inf_sum(rng):
    a, r = rng.choice([(8, F(1, 2)), (9, F(1, 3)), (12, F(1, 4)), (10, F(1, 2)), (27, F(2, 3)), (6, F(1, 3))])
    s = a / (1 - r)
    return (f"Find the sum to infinity of the G.P. whose first term is {a} and common ratio is {num(r)}.", num(s),
            w(rng, num(s), [num(a / (1 + r)), num(a * r), num(s * 2), num(s + a)]),
            f"S<sub>&infin;</sub> = a &divide; (1 &minus; r) = {a} &divide; {num(1 - r)} = {num(s)}.")


def complex_mod(rng):
    a, b, c = rng.choice([(3, 4, 5), (5, 12, 13), (6, 8, 10), (8, 15, 17)])
    return (f"Find the modulus of the complex number z = {a} + {b}i.", num(c), w(rng, num(c), [num(a + b), num(c * c), num(b - a), num(c + 2)]),
            f"|z| = &radic;(a<sup>2</sup> + b<sup>2</sup>) = &radic;({a*a} + {b*b}) = {c}.")


def limit(rng):
    a = rng.randint(1, 7)
    return (f"Evaluate the limit of (x<sup>2</sup> &minus; {a*a}) &divide; (x &minus; {a}) as x tends to {a}.", num(2 * a),
            w(rng, num(2 * a), [num(a), "0", num(a * a), num(2 * a + 1)]),
            f"x<sup>2</sup> &minus; {a*a} = (x &minus; {a})(x + {a}); cancel (x &minus; {a}) and put x = {a}: {a} + {a} = {2*a}.")


def log_eq(rng):
    b, x = rng.choice([(2, 3), (3, 2), (2, 5), (5, 2), (4, 2), (10, 3)])
    v = b ** x
    return (f"Solve log<sub>{b}</sub> y = {x}.", f"y = {v}", w(rng, f"y = {v}", [f"y = {b*x}", f"y = {x**b}" if x ** b != v else f"y = {v+1}", f"y = {b+x}", f"y = {v*b}"]),
            f"log<sub>{b}</sub> y = {x} means y = {b}<sup>{x}</sup> = {v}.")


def mat_mult(rng):
    a, b, c, d = [rng.randint(0, 4) for _ in range(4)]
    e, f = rng.randint(1, 4), rng.randint(1, 4)
    r1, r2 = a * e + b * f, c * e + d * f
    right = f"({r1} ; {r2})"
    return (f"Find the product of the matrix ({a} &nbsp; {b} ; {c} &nbsp; {d}) and the column vector ({e} ; {f}), rows separated by ;.", right,
            w(rng, right, [f"({a*e+c*f} ; {b*e+d*f})", f"({r1+1} ; {r2})", f"({r2} ; {r1})" if r1 != r2 else f"({r1} ; {r2+1})", f"({a*e} ; {d*f})"]),
            f"Multiply each row by the column: {a}&times;{e} + {b}&times;{f} = {r1} and {c}&times;{e} + {d}&times;{f} = {r2}.")


def binom_prob(rng):
    n, k = rng.choice([(3, 2), (4, 2), (3, 1), (4, 3), (5, 1)])
    p = F(math.comb(n, k), 2 ** n)
    return (f"A fair coin is tossed {n} times. Find the probability of exactly {k} head{'s' if k > 1 else ''}.", num(p),
            w(rng, num(p), [num(F(k, n)), num(F(1, 2 ** n)), num(F(math.comb(n, k), n * 2)), num(p + F(1, 2 ** n))]),
            f"P = <sup>{n}</sup>C<sub>{k}</sub>(&frac12;)<sup>{n}</sup> = {math.comb(n, k)}/{2**n}" + (f" = {num(p)}." if p.denominator != 2 ** n else "."))


def velocity_diff(rng):
    a, b = rng.randint(1, 4), rng.randint(1, 9)
    t = rng.randint(1, 5)
    v = 2 * a * t + b
    return (f"A particle moves so that its displacement is s = {a if a > 1 else ''}t<sup>2</sup> + {b}t metres after t seconds. Find its velocity when t = {t} s.", f"{v} m s<sup>&minus;1</sup>",
            w(rng, f"{v} m s<sup>&minus;1</sup>", [f"{a*t*t+b*t} m s<sup>&minus;1</sup>", f"{2*a} m s<sup>&minus;1</sup>", f"{v+b} m s<sup>&minus;1</sup>", f"{2*a*t} m s<sup>&minus;1</sup>"]),
            f"v = ds/dt = {2*a}t + {b}; at t = {t}, v = {v} m s<sup>&minus;1</sup>.")


def definite(rng):
    k, n = rng.choice([(2, 1), (3, 2), (4, 3), (6, 1), (3, 1)])
    a, b = 0, rng.choice([1, 2, 3])
    v = F(k, n + 1) * (b ** (n + 1) - a ** (n + 1))
    term = f"{k}x" if n == 1 else f"{k}x<sup>{n}</sup>"
    return (f"Evaluate the integral of {term} dx from x = 0 to x = {b}.", num(v),
            w(rng, num(v), [num(k * b ** n), num(v * 2), num(v + 1), num(k * n * b ** (n - 1)) if n > 1 else num(k + b)]),
            f"&int;{term} dx = {num(F(k, n + 1))}x<sup>{n+1}</sup>; from 0 to {b} this is {num(v)}.")


TOPICS = {
    10: [perm, comb, arrange, log_eq, m.indices, m.surds, inf_sum, m.sets_q, m.quad_roots, m.ap_sum],
    11: [binom_coef, remainder, vector_mag, dot, complex_mod, m.det2, mat_mult, m.discriminant, m.sum_product, binom_prob],
    12: [m.differentiate, m.integrate, limit, definite, velocity_diff, m.stationary, binom_prob, complex_mod, remainder, mat_mult],
}

HAND = """
@10
If f(x) = 2x + 3, find f<sup>&minus;1</sup>(x). :: <sup>x &minus; 3</sup>&frasl;<sub>2</sub> :: <sup>x + 3</sup>&frasl;<sub>2</sub> :: 2x &minus; 3 :: <sup>1</sup>&frasl;<sub>2x + 3</sub> :: Put y = 2x + 3 and solve for x: x = (y &minus; 3)/2; then write x for y.
A binary operation * is defined by a * b = a + b + ab. Find 2 * 3. :: 11 :: 6 :: 5 :: 12 :: 2 * 3 = 2 + 3 + 2 &times; 3 = 11.
Which of these relations is a function? :: each x has exactly one image :: some x have two images :: no x has an image :: the images are all equal to zero only :: A function maps every element of the domain to exactly one element.
@11
Find the equation of the line with gradient 2 through (1, 3). :: y = 2x + 1 :: y = 2x + 3 :: y = x + 2 :: y = 3x + 2 :: y &minus; 3 = 2(x &minus; 1), so y = 2x + 1.
The centre of the circle x<sup>2</sup> + y<sup>2</sup> &minus; 4x + 6y &minus; 3 = 0 is :: (2, &minus;3) :: (&minus;2, 3) :: (4, &minus;6) :: (&minus;4, 6) :: Completing the square: (x &minus; 2)<sup>2</sup> + (y + 3)<sup>2</sup> = 16, so the centre is (2, &minus;3).
@12
The derivative of sin x is :: cos x :: &minus;cos x :: sin x :: &minus;sin x :: d/dx(sin x) = cos x.
The derivative of e<sup>3x</sup> is :: 3e<sup>3x</sup> :: e<sup>3x</sup> :: 3xe<sup>3x&minus;1</sup> :: e<sup>3</sup> :: By the chain rule d/dx(e<sup>kx</sup>) = ke<sup>kx</sup>.
"""


def build(bank):
    parse(bank, SID, HAND)
    for lv, makers in TOPICS.items():
        generate(bank, SID, lv, makers, 34 - bank.count(SID, lv), 1700 + lv)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, TOPICS[10] + TOPICS[11] + TOPICS[12], 24, 1700 + ex)
    exams_from(bank, SID, [10, 11, 12], per_exam=34, seed=17)
