"""Physics (subject 10, HTML): calculations by template and written questions."""
import random

from .common import num, near_wrongs, parse, terms, generate, exams_from

SID = 10


def w(rng, right, cands):
    return near_wrongs(rng, right, cands)


def speed(rng):
    d, t = rng.choice([100, 150, 240, 360, 500, 720]), rng.choice([4, 5, 8, 10, 12, 20])
    v = d / t
    u = "m s<sup>&minus;1</sup>"
    return (f"A car covers {d} m in {t} s. Find its average speed.", f"{num(v)} {u}", w(rng, f"{num(v)} {u}", [f"{num(d*t)} {u}", f"{num(t/d)} {u}", f"{num(v*2)} {u}", f"{num(v/2)} {u}"]),
            f"Average speed = distance &divide; time = {d} &divide; {t} = {num(v)} m s<sup>&minus;1</sup>.")


def accel(rng):
    u0, v1, t = rng.choice([0, 2, 5, 10]), rng.choice([20, 25, 30, 40]), rng.choice([2, 4, 5, 10])
    a = (v1 - u0) / t
    un = "m s<sup>&minus;2</sup>"
    return (f"A body accelerates uniformly from {u0} m s<sup>&minus;1</sup> to {v1} m s<sup>&minus;1</sup> in {t} s. Find its acceleration.", f"{num(a)} {un}",
            w(rng, f"{num(a)} {un}", [f"{num((v1+u0)/t)} {un}", f"{num(v1/t)} {un}" if u0 else f"{num(a*2)} {un}", f"{num((v1-u0)*t)} {un}", f"{num(a+1)} {un}"]),
            f"a = (v &minus; u) &divide; t = ({v1} &minus; {u0}) &divide; {t} = {num(a)} m s<sup>&minus;2</sup>.")


def force(rng):
    m, a = rng.choice([2, 5, 10, 20, 50]), rng.choice([2, 3, 4, 5, 8])
    return (f"Find the force needed to give a mass of {m} kg an acceleration of {a} m s<sup>&minus;2</sup>.", f"{m*a} N",
            w(rng, f"{m*a} N", [f"{m+a} N", f"{num(m/a)} N", f"{m*a*10} N", f"{m*a//2} N"]),
            f"Newton's second law: F = ma = {m} &times; {a} = {m*a} N.")


def density(rng):
    m, v = rng.choice([(540, 200), (1930, 100), (780, 100), (2700, 1000), (89, 10), (1000, 1000), (450, 50)])
    d = m / v
    return (f"A body of mass {m} g has a volume of {v} cm<sup>3</sup>. Find its density.", f"{num(d)} g cm<sup>&minus;3</sup>",
            w(rng, f"{num(d)} g cm<sup>&minus;3</sup>", [f"{num(v/m)} g cm<sup>&minus;3</sup>", f"{num(m*v)} g cm<sup>&minus;3</sup>", f"{num(d*10)} g cm<sup>&minus;3</sup>", f"{num(d+1)} g cm<sup>&minus;3</sup>"]),
            f"Density = mass &divide; volume = {m} &divide; {v} = {num(d)} g cm<sup>&minus;3</sup>.")


def work(rng):
    f, d = rng.choice([10, 20, 25, 50, 100]), rng.choice([2, 3, 4, 5, 10])
    return (f"A force of {f} N moves a box {d} m in its own direction. Find the work done.", f"{f*d} J",
            w(rng, f"{f*d} J", [f"{num(f/d)} J", f"{f+d} J", f"{f*d*10} J", f"{f*d//2} J"]),
            f"Work = force &times; distance = {f} &times; {d} = {f*d} J.")


def power(rng):
    wk, t = rng.choice([600, 1200, 1500, 3000, 4800]), rng.choice([2, 3, 4, 5, 10, 20])
    p = wk / t
    return (f"A pump does {wk} J of work in {t} s. Find its power.", f"{num(p)} W",
            w(rng, f"{num(p)} W", [f"{num(wk*t)} W", f"{num(t/wk)} W", f"{num(p*2)} W", f"{num(p/2)} W"]),
            f"Power = work &divide; time = {wk} &divide; {t} = {num(p)} W.")


def pe(rng):
    m, h = rng.choice([2, 5, 10, 20]), rng.choice([3, 5, 8, 10, 15])
    e = m * 10 * h
    return (f"Find the potential energy of a {m} kg mass raised {h} m above the ground. (g = 10 m s<sup>&minus;2</sup>)", f"{e} J",
            w(rng, f"{e} J", [f"{m*h} J", f"{e*2} J", f"{e//2} J", f"{m*10+h} J"]),
            f"P.E. = mgh = {m} &times; 10 &times; {h} = {e} J.")


def ke(rng):
    m, v = rng.choice([2, 4, 5, 10]), rng.choice([2, 3, 4, 6, 10])
    e = m * v * v / 2
    return (f"Find the kinetic energy of a {m} kg body moving at {v} m s<sup>&minus;1</sup>.", f"{num(e)} J",
            w(rng, f"{num(e)} J", [f"{m*v} J", f"{m*v*v} J", f"{num(m*v/2)} J", f"{num(e+m)} J"]),
            f"K.E. = &frac12;mv<sup>2</sup> = &frac12; &times; {m} &times; {v}<sup>2</sup> = {num(e)} J.")


def momentum(rng):
    m, v = rng.choice([0.5, 2, 5, 10, 1200]), rng.choice([4, 10, 20, 15])
    p = m * v
    un = "kg m s<sup>&minus;1</sup>"
    return (f"Find the momentum of a body of mass {num(m)} kg moving at {v} m s<sup>&minus;1</sup>.", f"{num(p)} {un}",
            w(rng, f"{num(p)} {un}", [f"{num(m/v)} {un}", f"{num(p/2)} {un}", f"{num(m*v*v/2)} {un}", f"{num(m+v)} {un}"]),
            f"Momentum = mass &times; velocity = {num(m)} &times; {v} = {num(p)} kg m s<sup>&minus;1</sup>.")


def pressure(rng):
    f, a = rng.choice([200, 500, 600, 1000, 1200]), rng.choice([2, 4, 5, 0.5, 10])
    p = f / a
    return (f"A force of {f} N acts on an area of {num(a)} m<sup>2</sup>. Find the pressure.", f"{num(p)} Pa",
            w(rng, f"{num(p)} Pa", [f"{num(f*a)} Pa", f"{num(a/f)} Pa", f"{num(p*10)} Pa", f"{num(p+a)} Pa"]),
            f"Pressure = force &divide; area = {f} &divide; {num(a)} = {num(p)} Pa.")


def wave(rng):
    f, lam = rng.choice([50, 100, 200, 250, 500]), rng.choice([0.5, 1.2, 2, 3.4, 0.8])
    v = f * lam
    return (f"A wave of frequency {f} Hz has a wavelength of {num(lam)} m. Find its speed.", f"{num(v)} m s<sup>&minus;1</sup>",
            w(rng, f"{num(v)} m s<sup>&minus;1</sup>", [f"{num(f/lam)} m s<sup>&minus;1</sup>", f"{num(lam/f)} m s<sup>&minus;1</sup>", f"{num(v*2)} m s<sup>&minus;1</sup>", f"{num(v/2)} m s<sup>&minus;1</sup>"]),
            f"v = f&lambda; = {f} &times; {num(lam)} = {num(v)} m s<sup>&minus;1</sup>.")


def period(rng):
    f = rng.choice([2, 4, 5, 10, 20, 50])
    return (f"Find the period of a wave of frequency {f} Hz.", f"{num(1/f)} s",
            w(rng, f"{num(1/f)} s", [f"{f} s", f"{num(2/f)} s", f"{num(1/(2*f))} s", f"{f*2} s"]),
            f"T = 1 &divide; f = 1 &divide; {f} = {num(1/f)} s.")


def heat(rng):
    m, c, dt = rng.choice([0.5, 1, 2, 5]), rng.choice([4200, 900, 400, 2100]), rng.choice([10, 20, 25, 40])
    q = m * c * dt
    return (f"How much heat raises the temperature of {num(m)} kg of a substance of specific heat capacity {c} J kg<sup>&minus;1</sup> K<sup>&minus;1</sup> by {dt} K?", f"{num(q)} J",
            w(rng, f"{num(q)} J", [f"{num(m*c)} J", f"{num(c*dt)} J", f"{num(q*2)} J", f"{num(q/10)} J"]),
            f"Q = mc&Delta;&theta; = {num(m)} &times; {c} &times; {dt} = {num(q)} J.")


def ohm(rng):
    i, r = rng.choice([0.5, 1, 2, 3, 4]), rng.choice([2, 5, 6, 10, 12])
    v = i * r
    kind = rng.choice(["V", "I"])
    if kind == "V":
        return (f"A current of {num(i)} A flows through a {r} &Omega; resistor. Find the potential difference across it.", f"{num(v)} V",
                w(rng, f"{num(v)} V", [f"{num(r/i)} V", f"{num(i/r)} V", f"{num(v*2)} V", f"{num(v+r)} V"]),
                f"Ohm's law: V = IR = {num(i)} &times; {r} = {num(v)} V.")
    return (f"A p.d. of {num(v)} V is applied across a {r} &Omega; resistor. Find the current.", f"{num(i)} A",
            w(rng, f"{num(i)} A", [f"{num(v*r)} A", f"{num(r/v)} A", f"{num(i*2)} A", f"{num(i+1)} A"]),
            f"I = V &divide; R = {num(v)} &divide; {r} = {num(i)} A.")


def series(rng):
    rs = rng.sample([2, 3, 4, 5, 6, 8, 10], 3)
    s = sum(rs)
    return (f"Resistors of {rs[0]} &Omega;, {rs[1]} &Omega; and {rs[2]} &Omega; are connected in series. Find the total resistance.", f"{s} &Omega;",
            w(rng, f"{s} &Omega;", [f"{num(1/sum(1/r for r in rs))} &Omega;", f"{s*2} &Omega;", f"{max(rs)} &Omega;", f"{s-1} &Omega;"]),
            f"In series, R = R<sub>1</sub> + R<sub>2</sub> + R<sub>3</sub> = {s} &Omega;.")


def parallel(rng):
    a, b = rng.choice([(6, 3), (4, 4), (12, 6), (10, 15), (20, 30), (6, 12)])
    r = a * b / (a + b)
    return (f"Find the combined resistance of {a} &Omega; and {b} &Omega; connected in parallel.", f"{num(r)} &Omega;",
            w(rng, f"{num(r)} &Omega;", [f"{a+b} &Omega;", f"{num((a+b)/2)} &Omega;", f"{num(r*2)} &Omega;", f"{a*b} &Omega;"]),
            f"In parallel, R = R<sub>1</sub>R<sub>2</sub> &divide; (R<sub>1</sub> + R<sub>2</sub>) = {a*b} &divide; {a+b} = {num(r)} &Omega;.")


def elec_power(rng):
    v, i = rng.choice([220, 240, 12, 6]), rng.choice([0.5, 2, 3, 5])
    p = v * i
    return (f"An appliance draws {num(i)} A from a {v} V supply. Find its power.", f"{num(p)} W",
            w(rng, f"{num(p)} W", [f"{num(v/i)} W", f"{num(v+i)} W", f"{num(p/2)} W", f"{num(p*i)} W"]),
            f"P = VI = {v} &times; {num(i)} = {num(p)} W.")


def energy_cost(rng):
    p, h, rate = rng.choice([100, 200, 500, 1000, 2000]), rng.choice([5, 10, 4, 8]), rng.choice([50, 60, 70, 80])
    kwh = p * h / 1000
    cost = kwh * rate
    return (f"A {p} W appliance is used for {h} hours. Electrical energy costs &#8358;{rate} per kWh. Find the cost.", f"&#8358;{num(cost)}",
            w(rng, f"&#8358;{num(cost)}", [f"&#8358;{num(p*h*rate)}", f"&#8358;{num(cost*10)}", f"&#8358;{num(kwh)}", f"&#8358;{num(cost/2)}"]),
            f"Energy = {p} W &times; {h} h = {num(kwh)} kWh; cost = {num(kwh)} &times; {rate} = &#8358;{num(cost)}.")


def half_life(rng):
    t, n = rng.choice([2, 5, 8, 10, 20]), rng.choice([2, 3, 4])
    m0 = rng.choice([64, 80, 96, 128, 160])
    m = m0 / 2 ** n
    return (f"A radioactive sample of {m0} g has a half-life of {t} days. What mass remains after {t*n} days?", f"{num(m)} g",
            w(rng, f"{num(m)} g", [f"{num(m0/n)} g", f"{num(m*2)} g", f"{num(m/2)} g", f"{num(m0-m)} g"]),
            f"{t*n} days is {n} half-lives: {m0} &times; (&frac12;)<sup>{n}</sup> = {num(m)} g.")


def lens(rng):
    u, f = rng.choice([(30, 10), (20, 10), (60, 20), (15, 10), (40, 20), (12, 8)])
    v = u * f / (u - f)
    m = v / u
    return (f"An object is placed {u} cm from a converging lens of focal length {f} cm. Find the image distance.", f"{num(v)} cm",
            w(rng, f"{num(v)} cm", [f"{u-f} cm", f"{num(u*f/(u+f))} cm", f"{u+f} cm", f"{num(v*2)} cm"]),
            f"1/f = 1/u + 1/v: 1/v = 1/{f} &minus; 1/{u}, so v = {num(v)} cm (real image).")


def refr(rng):
    real, app = rng.choice([(12, 9), (8, 6), (20, 15), (4, 3), (16, 12)])
    n = real / app
    return (f"A coin at the bottom of a tank of water {real} cm deep appears to be {app} cm below the surface. Find the refractive index of water.", num(n),
            w(rng, num(n), [num(app / real), num(n + 0.5), num(real - app), num(n * 2)]),
            f"Refractive index = real depth &divide; apparent depth = {real} &divide; {app} = {num(n)}.")


def gas_law(rng):
    p1, v1, v2 = rng.choice([(100, 200, 100), (150, 40, 60), (200, 30, 20), (120, 50, 25), (80, 60, 40)])
    p2 = p1 * v1 / v2
    return (f"A gas occupies {v1} cm<sup>3</sup> at {p1} kPa. Find its pressure when compressed to {v2} cm<sup>3</sup> at the same temperature.", f"{num(p2)} kPa",
            w(rng, f"{num(p2)} kPa", [f"{num(p1*v2/v1)} kPa", f"{num(p2*2)} kPa", f"{p1+v1-v2} kPa", f"{num(p1*v1)} kPa"]),
            f"Boyle's law: p<sub>1</sub>V<sub>1</sub> = p<sub>2</sub>V<sub>2</sub>, so p<sub>2</sub> = {p1} &times; {v1} &divide; {v2} = {num(p2)} kPa.")


def moment(rng):
    f1, d1, d2 = rng.choice([(20, 30, 40), (10, 40, 20), (30, 20, 60), (50, 10, 25), (15, 40, 30)])
    f2 = f1 * d1 / d2
    return (f"A metre rule is balanced on a pivot. A {f1} N weight hangs {d1} cm to the left of the pivot. What weight {d2} cm to the right balances it?", f"{num(f2)} N",
            w(rng, f"{num(f2)} N", [f"{num(f1*d2/d1)} N", f"{f1} N", f"{num(f2*2)} N", f"{num(f1+d1-d2)} N" if f1+d1-d2 > 0 else f"{num(f2+5)} N"]),
            f"Principle of moments: {f1} &times; {d1} = W &times; {d2}, so W = {num(f2)} N.")


def free_fall(rng):
    t = rng.choice([1, 2, 3, 4, 5])
    h = 5 * t * t
    return (f"A stone is dropped from rest and reaches the ground after {t} s. From what height was it dropped? (g = 10 m s<sup>&minus;2</sup>)", f"{h} m",
            w(rng, f"{h} m", [f"{10*t} m", f"{10*t*t} m", f"{h+5} m", f"{5*t} m"]),
            f"h = &frac12;gt<sup>2</sup> = &frac12; &times; 10 &times; {t}<sup>2</sup> = {h} m.")


def hooke(rng):
    f, e = rng.choice([(10, 2), (20, 4), (5, 0.5), (30, 6), (12, 3)])
    k = f / e
    return (f"A spring stretches {num(e)} cm under a load of {f} N. Find its force constant.", f"{num(k)} N cm<sup>&minus;1</sup>",
            w(rng, f"{num(k)} N cm<sup>&minus;1</sup>", [f"{num(e/f)} N cm<sup>&minus;1</sup>", f"{num(f*e)} N cm<sup>&minus;1</sup>", f"{num(k*2)} N cm<sup>&minus;1</sup>", f"{num(k+1)} N cm<sup>&minus;1</sup>"]),
            f"Hooke's law: F = ke, so k = F &divide; e = {f} &divide; {num(e)} = {num(k)} N cm<sup>&minus;1</sup>.")


def transformer(rng):
    np_, ns, vp = rng.choice([(100, 500, 240), (1000, 50, 240), (200, 1000, 12), (500, 100, 240), (400, 20, 240)])
    vs = vp * ns / np_
    return (f"A transformer has {np_} primary turns and {ns} secondary turns. The primary voltage is {vp} V. Find the secondary voltage.", f"{num(vs)} V",
            w(rng, f"{num(vs)} V", [f"{num(vp*np_/ns)} V", f"{num(vs*2)} V", f"{vp} V", f"{num(vs/2)} V"]),
            f"V<sub>s</sub>/V<sub>p</sub> = N<sub>s</sub>/N<sub>p</sub>: V<sub>s</sub> = {vp} &times; {ns} &divide; {np_} = {num(vs)} V.")


TERMS = {
    10: [("scalar quantity", "a quantity that has magnitude only"), ("vector quantity", "a quantity that has both magnitude and direction"),
         ("inertia", "the tendency of a body to remain at rest or in uniform motion"), ("friction", "a force that opposes relative motion between surfaces in contact"),
         ("displacement", "the distance moved in a specified direction"), ("velocity", "the rate of change of displacement"),
         ("fundamental quantity", "a quantity such as mass, length or time that is not defined in terms of others"), ("density", "mass per unit volume")],
    11: [("specific heat capacity", "the heat needed to raise the temperature of 1 kg of a substance by 1 K"), ("latent heat", "heat absorbed or released during a change of state at constant temperature"),
         ("conduction", "transfer of heat through a material without movement of the material as a whole"), ("convection", "transfer of heat by the movement of the heated fluid itself"),
         ("radiation", "transfer of heat by electromagnetic waves, needing no medium"), ("diffraction", "the spreading of waves as they pass through a gap or round an obstacle"),
         ("refraction", "the change in direction of a wave as it passes from one medium to another"), ("amplitude", "the maximum displacement of a vibrating particle from its rest position")],
    12: [("photoelectric effect", "emission of electrons from a metal surface when light of suitable frequency falls on it"), ("half-life", "the time taken for half of the atoms of a radioactive sample to decay"),
         ("electromagnetic induction", "production of an e.m.f. in a conductor by a changing magnetic field"), ("capacitance", "the ratio of the charge stored to the potential difference across a conductor"),
         ("isotopes", "atoms of the same element with different numbers of neutrons"), ("semiconductor", "a material whose conductivity lies between that of a conductor and an insulator"),
         ("nuclear fission", "the splitting of a heavy nucleus into lighter nuclei with release of energy"), ("nuclear fusion", "the joining of light nuclei to form a heavier nucleus with release of energy")],
}

HAND = """
@10
What is the S.I. unit of force? :: newton :: joule :: watt :: pascal :: Force is measured in newtons (N); 1 N = 1 kg m s<sup>&minus;2</sup>.
Which of these is a vector quantity? :: velocity :: speed :: mass :: temperature :: Velocity has both magnitude and direction.
Which instrument measures the diameter of a thin wire most accurately? :: micrometer screw gauge :: metre rule :: vernier calipers :: tape rule :: A micrometer screw gauge reads to 0.01 mm, suitable for thin wires.
The slope of a velocity-time graph gives the :: acceleration :: distance :: displacement :: speed :: Acceleration is the rate of change of velocity, the gradient of a v-t graph.
The area under a velocity-time graph gives the :: distance travelled :: acceleration :: force :: momentum :: Area = velocity &times; time = distance travelled.
Which of these is NOT a fundamental quantity? :: force :: mass :: length :: time :: Force is derived from mass, length and time.
@11
Which of these waves is longitudinal? :: sound waves :: light waves :: radio waves :: water ripples :: In sound the particles vibrate along the direction of travel.
Which colour of white light is deviated most by a prism? :: violet :: red :: yellow :: green :: Violet has the shortest wavelength and is refracted most.
A ray of light passing through the optical centre of a thin lens :: goes on undeviated :: is reflected back :: passes through the focus :: is totally reflected :: At the optical centre the two faces are parallel, so the ray is not deviated.
The boiling point of water is lowered when :: the external pressure is reduced :: salt is added :: the water is heated faster :: the volume is increased :: Water boils when its vapour pressure equals the outside pressure; lower pressure means a lower boiling point.
Which of these is a good conductor of heat? :: copper :: wood :: plastic :: air :: Metals such as copper conduct heat well because of their free electrons.
The critical angle of glass is about 42&deg;. Total internal reflection occurs when light in the glass meets the surface at :: more than 42&deg; :: less than 42&deg; :: exactly 0&deg; :: any angle :: Total internal reflection needs the angle of incidence in the denser medium to exceed the critical angle.
@12
The particles emitted in beta decay are :: electrons :: helium nuclei :: neutrons :: photons :: A beta particle is a fast electron from the nucleus.
Which radiation is the most penetrating? :: gamma rays :: alpha particles :: beta particles :: cathode rays :: Gamma rays are electromagnetic waves of very high energy and penetrate most.
The device that changes alternating current to direct current is a :: rectifier :: transformer :: capacitor :: resistor :: A rectifier (for example a diode) lets current through in one direction only.
In a p-n junction diode, current flows easily when the diode is :: forward biased :: reverse biased :: unbiased :: heated :: Forward bias lowers the barrier at the junction.
The energy of a photon is proportional to its :: frequency :: wavelength :: amplitude :: speed :: E = hf.
Which of these is used to step down the mains voltage for a phone charger? :: a transformer :: an electric motor :: a dynamo :: a rheostat :: A step-down transformer has fewer secondary turns than primary turns.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=10)
    parse(bank, SID, HAND)
    generate(bank, SID, 10, [speed, accel, force, density, free_fall, momentum, moment, hooke, pressure, work, pe, ke, power], 16, 101)
    generate(bank, SID, 11, [wave, period, heat, refr, lens, gas_law, pressure, moment, hooke, ke], 16, 111)
    generate(bank, SID, 12, [ohm, series, parallel, elec_power, energy_cost, half_life, transformer], 16, 121)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, [speed, accel, force, density, work, power, pe, ke, momentum, pressure, wave, heat, ohm, parallel, half_life, lens, gas_law, transformer], 22, 130 + ex)
    exams_from(bank, SID, [10, 11, 12], per_exam=36, seed=10)
