"""Chemistry (subject 13, HTML)."""
import random

from .common import num, near_wrongs, parse, terms, generate, exams_from

SID = 13

# name, symbol, atomic number, relative atomic mass (rounded as the syllabus uses)
ELEMENTS = [("hydrogen", "H", 1, 1), ("helium", "He", 2, 4), ("lithium", "Li", 3, 7), ("carbon", "C", 6, 12), ("nitrogen", "N", 7, 14),
            ("oxygen", "O", 8, 16), ("fluorine", "F", 9, 19), ("neon", "Ne", 10, 20), ("sodium", "Na", 11, 23), ("magnesium", "Mg", 12, 24),
            ("aluminium", "Al", 13, 27), ("silicon", "Si", 14, 28), ("phosphorus", "P", 15, 31), ("sulphur", "S", 16, 32), ("chlorine", "Cl", 17, 35.5),
            ("argon", "Ar", 18, 40), ("potassium", "K", 19, 39), ("calcium", "Ca", 20, 40), ("iron", "Fe", 26, 56), ("copper", "Cu", 29, 64),
            ("zinc", "Zn", 30, 65), ("silver", "Ag", 47, 108), ("lead", "Pb", 82, 207)]
MASS = {s: m for _, s, _, m in ELEMENTS}

COMPOUNDS = [("H<sub>2</sub>O", {"H": 2, "O": 1}, "water"), ("CO<sub>2</sub>", {"C": 1, "O": 2}, "carbon(IV) oxide"),
             ("NaCl", {"Na": 1, "Cl": 1}, "sodium chloride"), ("CaCO<sub>3</sub>", {"Ca": 1, "C": 1, "O": 3}, "calcium trioxocarbonate(IV)"),
             ("H<sub>2</sub>SO<sub>4</sub>", {"H": 2, "S": 1, "O": 4}, "tetraoxosulphate(VI) acid"), ("NaOH", {"Na": 1, "O": 1, "H": 1}, "sodium hydroxide"),
             ("NH<sub>3</sub>", {"N": 1, "H": 3}, "ammonia"), ("MgO", {"Mg": 1, "O": 1}, "magnesium oxide"),
             ("HCl", {"H": 1, "Cl": 1}, "hydrogen chloride"), ("CH<sub>4</sub>", {"C": 1, "H": 4}, "methane"),
             ("KNO<sub>3</sub>", {"K": 1, "N": 1, "O": 3}, "potassium trioxonitrate(V)"), ("CuSO<sub>4</sub>", {"Cu": 1, "S": 1, "O": 4}, "copper(II) tetraoxosulphate(VI)"),
             ("Na<sub>2</sub>CO<sub>3</sub>", {"Na": 2, "C": 1, "O": 3}, "sodium trioxocarbonate(IV)"), ("C<sub>2</sub>H<sub>5</sub>OH", {"C": 2, "H": 6, "O": 1}, "ethanol"),
             ("Al<sub>2</sub>O<sub>3</sub>", {"Al": 2, "O": 3}, "aluminium oxide"), ("Fe<sub>2</sub>O<sub>3</sub>", {"Fe": 2, "O": 3}, "iron(III) oxide")]


def mr(f):
    return sum(MASS[e] * n for e, n in f.items())


def w(rng, right, cands):
    return near_wrongs(rng, right, cands)


def symbol_q(rng):
    n, s, z, m = rng.choice(ELEMENTS)
    others = [e[1] for e in ELEMENTS if e[1] != s]
    return (f"What is the chemical symbol of {n}?", s, w(rng, s, rng.sample(others, 5)), f"The symbol of {n} is {s}.")


def atomic_no(rng):
    n, s, z, m = rng.choice(ELEMENTS)
    return (f"What is the atomic number of {n}?", str(z), w(rng, str(z), [str(z + 1), str(z - 1) if z > 1 else "3", str(int(m)), str(z + 2), str(z * 2)]),
            f"{n.capitalize()} ({s}) has {z} protons, so its atomic number is {z}.")


def neutrons(rng):
    n, s, z, m = rng.choice([e for e in ELEMENTS if isinstance(e[3], int) and e[2] <= 30])
    nn = m - z
    return (f"An atom of {n} has mass number {m} and atomic number {z}. How many neutrons does it have?", str(nn),
            w(rng, str(nn), [str(m), str(z), str(m + z), str(nn + 1), str(nn - 1)]),
            f"Neutrons = mass number &minus; atomic number = {m} &minus; {z} = {nn}.")


def config(rng):
    rows = [(11, "2, 8, 1"), (12, "2, 8, 2"), (13, "2, 8, 3"), (16, "2, 8, 6"), (17, "2, 8, 7"), (8, "2, 6"), (19, "2, 8, 8, 1"), (20, "2, 8, 8, 2"), (7, "2, 5"), (15, "2, 8, 5")]
    z, c = rng.choice(rows)
    name = [e[0] for e in ELEMENTS if e[2] == z][0]
    return (f"What is the electronic configuration of {name} (atomic number {z})?", c, w(rng, c, [r[1] for r in rows if r[0] != z]),
            f"Fill the shells in order, 2 then 8 then 8: {z} electrons give {c}.")


def molar_mass(rng):
    f, parts, name = rng.choice(COMPOUNDS)
    m = mr(parts)
    return (f"Calculate the relative molecular mass of {f}. " + "(" + ", ".join(f"{e} = {num(MASS[e])}" for e in parts) + ")", num(m),
            w(rng, num(m), [num(m + 2), num(m - 2), num(sum(MASS[e] for e in parts)), num(m * 2), num(m + 16)]),
            " + ".join(f"{n}({num(MASS[e])})" if n > 1 else num(MASS[e]) for e, n in parts.items()) + f" = {num(m)}.")


def moles(rng):
    f, parts, name = rng.choice(COMPOUNDS[:10])
    m = mr(parts)
    k = rng.choice([0.5, 2, 0.25, 3, 0.1])
    mass = m * k
    return (f"How many moles are there in {num(mass)} g of {f}? ({', '.join(f'{e} = {num(MASS[e])}' for e in parts)})", f"{num(k)} mol",
            w(rng, f"{num(k)} mol", [f"{num(k*2)} mol", f"{num(k/2)} mol", f"{num(mass*m)} mol", f"{num(k+1)} mol"]),
            f"Moles = mass &divide; molar mass = {num(mass)} &divide; {num(m)} = {num(k)} mol.")


def conc(rng):
    mol, vol = rng.choice([(0.5, 250), (0.2, 500), (0.1, 100), (1, 500), (0.25, 250), (0.05, 250)])
    c = mol / (vol / 1000)
    return (f"{num(mol)} mol of a solute is dissolved to make {vol} cm<sup>3</sup> of solution. Find the concentration in mol dm<sup>&minus;3</sup>.", num(c),
            w(rng, num(c), [num(mol * vol), num(mol / vol), num(c / 2), num(c * 2), num(c + 1)]),
            f"Concentration = moles &divide; volume in dm<sup>3</sup> = {num(mol)} &divide; {num(vol/1000)} = {num(c)} mol dm<sup>&minus;3</sup>.")


def gas_volume(rng):
    k = rng.choice([0.5, 2, 0.25, 3, 0.1, 1.5])
    v = 22.4 * k
    return (f"What volume does {num(k)} mol of a gas occupy at s.t.p.? (Molar volume = 22.4 dm<sup>3</sup>)", f"{num(round(v,2))} dm<sup>3</sup>",
            w(rng, f"{num(round(v,2))} dm<sup>3</sup>", [f"{num(round(22.4/k,2))} dm<sup>3</sup>", f"{num(round(v*2,2))} dm<sup>3</sup>", f"{num(round(v+22.4,2))} dm<sup>3</sup>", f"{num(round(k*24,2))} dm<sup>3</sup>"]),
            f"Volume = moles &times; 22.4 = {num(k)} &times; 22.4 = {num(round(v,2))} dm<sup>3</sup>.")


def ph(rng):
    n = rng.randint(1, 5)
    return (f"What is the pH of a solution whose hydrogen ion concentration is 1 &times; 10<sup>&minus;{n}</sup> mol dm<sup>&minus;3</sup>?", str(n),
            w(rng, str(n), [str(14 - n), str(n + 1), str(-n).replace("-", "&minus;"), str(10 * n)]),
            f"pH = &minus;log[H<sup>+</sup>] = &minus;log(10<sup>&minus;{n}</sup>) = {n}.")


def percent_mass(rng):
    f, parts, name = rng.choice([c for c in COMPOUNDS if c[0] in ("H<sub>2</sub>O", "CO<sub>2</sub>", "MgO", "CaCO<sub>3</sub>", "CH<sub>4</sub>", "NH<sub>3</sub>")])
    m = mr(parts)
    e = list(parts)[0] if f != "H<sub>2</sub>O" else "O"
    pct = MASS[e] * parts[e] / m * 100
    return (f"Calculate the percentage by mass of {e} in {f}. ({', '.join(f'{x} = {num(MASS[x])}' for x in parts)})", f"{round(pct,1):g}%",
            w(rng, f"{round(pct,1):g}%", [f"{round(100-pct,1):g}%", f"{round(pct/2,1):g}%", f"{round(MASS[e],1):g}%", f"{round(pct+10,1):g}%"]),
            f"% of {e} = ({parts[e]} &times; {num(MASS[e])}) &divide; {num(m)} &times; 100 = {round(pct,1):g}%.")


TERMS = {
    10: [("element", "a substance that cannot be split into simpler substances by chemical means"), ("compound", "a substance made of two or more elements chemically combined"),
         ("mixture", "two or more substances physically combined and separable by physical means"), ("isotopy", "the existence of atoms of an element with different mass numbers"),
         ("valency", "the combining power of an element"), ("filtration", "the separation of an insoluble solid from a liquid"),
         ("sublimation", "the change of a solid directly into vapour on heating"), ("fractional distillation", "the separation of miscible liquids by their boiling points")],
    11: [("oxidation", "the addition of oxygen or the loss of electrons"), ("reduction", "the removal of oxygen or the gain of electrons"),
         ("catalyst", "a substance that alters the rate of a reaction without being used up"), ("electrolysis", "the decomposition of a compound in solution or molten state by electric current"),
         ("salt", "the compound formed when the hydrogen ion of an acid is replaced by a metal or ammonium ion"), ("base", "a substance that reacts with an acid to give salt and water only"),
         ("exothermic reaction", "a reaction that gives out heat to the surroundings"), ("endothermic reaction", "a reaction that takes in heat from the surroundings")],
    12: [("hydrocarbon", "a compound made of carbon and hydrogen only"), ("isomerism", "the existence of compounds with the same molecular formula but different structures"),
         ("polymerisation", "the joining of many small molecules to form a large molecule"), ("saponification", "the hydrolysis of fats or oils by an alkali to make soap"),
         ("esterification", "the reaction of an alkanoic acid with an alkanol to form an ester"), ("cracking", "the breaking of large hydrocarbon molecules into smaller ones"),
         ("homologous series", "a family of organic compounds with the same general formula and similar chemical properties"), ("fermentation", "the breakdown of sugar by enzymes of yeast to form ethanol and carbon(IV) oxide")],
}

HAND = """
@10
Which of these is a chemical change? :: rusting of iron :: melting of ice :: dissolving salt in water :: boiling water :: Rusting produces a new substance (hydrated iron(III) oxide) and is not easily reversed.
The particle with a negative charge in an atom is the :: electron :: proton :: neutron :: nucleus :: Electrons carry a negative charge and move round the nucleus.
Which separation method is best for obtaining pure water from sea water? :: distillation :: filtration :: decantation :: sieving :: Distillation boils off the water and condenses it, leaving the salt behind.
The separation of the colours in ink is done by :: chromatography :: filtration :: crystallisation :: evaporation :: Chromatography separates dissolved substances by how far the solvent carries them.
Noble gases are unreactive because :: their outermost shells are full :: they are metals :: they have no electrons :: they are liquids :: A complete outer shell (duplet or octet) gives no tendency to gain or lose electrons.
The bond formed by the transfer of electrons from one atom to another is :: ionic (electrovalent) :: covalent :: metallic :: hydrogen :: Transfer of electrons gives oppositely charged ions held by electrostatic attraction.
@11
Which gas turns lime water milky? :: carbon(IV) oxide :: oxygen :: hydrogen :: nitrogen :: CO<sub>2</sub> forms insoluble calcium trioxocarbonate(IV) with lime water.
A gas that burns with a "pop" sound is :: hydrogen :: oxygen :: chlorine :: ammonia :: Hydrogen explodes gently with a pop when lit.
A solution with pH 2 is :: strongly acidic :: weakly alkaline :: neutral :: strongly alkaline :: pH below 7 is acidic; the lower the pH, the stronger the acid.
During electrolysis, oxidation takes place at the :: anode :: cathode :: electrolyte :: battery :: Anions lose electrons at the anode; loss of electrons is oxidation.
Which indicator is suitable for titrating a strong acid with a weak base? :: methyl orange :: phenolphthalein :: litmus paper only :: universal paper :: Methyl orange changes colour in the acidic range, where the end point of such a titration lies.
Increasing the temperature of a reaction increases its rate because :: more particles have the activation energy :: the catalyst is used up :: the concentration falls :: the particles become larger :: More collisions have energy above the activation energy.
@12
The general formula of the alkanes is :: C<sub>n</sub>H<sub>2n+2</sub> :: C<sub>n</sub>H<sub>2n</sub> :: C<sub>n</sub>H<sub>2n&minus;2</sub> :: C<sub>n</sub>H<sub>n</sub> :: Alkanes are saturated hydrocarbons with the general formula C<sub>n</sub>H<sub>2n+2</sub>.
Which of these decolourises bromine water? :: ethene :: ethane :: methane :: propane :: Ethene has a C=C double bond and adds bromine.
The functional group of the alkanols is :: &minus;OH :: &minus;COOH :: &minus;CHO :: &minus;NH<sub>2</sub> :: Alkanols (alcohols) contain the hydroxyl group.
The product of the fermentation of glucose is :: ethanol and carbon(IV) oxide :: methanol and water :: ethanoic acid and oxygen :: ethene and hydrogen :: Yeast enzymes (zymase) break glucose into ethanol and CO<sub>2</sub>.
Polythene is made by the polymerisation of :: ethene :: ethanol :: ethyne :: propanol :: Many ethene molecules add together to form poly(ethene).
The ore from which aluminium is extracted is :: bauxite :: haematite :: galena :: limestone :: Aluminium is extracted from bauxite by electrolysis.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=13)
    parse(bank, SID, HAND)
    generate(bank, SID, 10, [symbol_q, atomic_no, neutrons, config], 14, 1310)
    generate(bank, SID, 11, [molar_mass, moles, conc, gas_volume, ph, percent_mass], 14, 1311)
    generate(bank, SID, 12, [molar_mass, moles, conc, percent_mass, gas_volume, neutrons], 14, 1312)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, [symbol_q, atomic_no, config, molar_mass, moles, conc, gas_volume, ph, percent_mass, neutrons], 20, 1300 + ex)
    exams_from(bank, SID, [10, 11, 12], per_exam=36, seed=13)
