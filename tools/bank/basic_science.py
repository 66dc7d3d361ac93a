"""Basic Science (subject 18, HTML), JSS 1 to JSS 3."""
from .common import num, near_wrongs, parse, terms, fill_to, generate, exams_from

SID = 18


def w(rng, right, c):
    return near_wrongs(rng, right, c)


def convert_temp(rng):
    c = rng.choice([0, 10, 20, 25, 37, 50, 100, 40])
    k = c + 273
    return (f"Convert {c}&deg;C to kelvin.", f"{k} K", w(rng, f"{k} K", [f"{c - 273} K", f"{c} K", f"{k + 100} K", f"{round(c * 9 / 5 + 32)} K"]),
            f"T(K) = &theta;(&deg;C) + 273 = {c} + 273 = {k} K.")


def mass_weight(rng):
    m = rng.choice([2, 5, 10, 20, 45, 60])
    return (f"What is the weight of a {m} kg mass on earth? (g = 10 N/kg)", f"{m*10} N", w(rng, f"{m*10} N", [f"{m} N", f"{m} kg", f"{m*100} N", f"{m+10} N"]),
            f"Weight = mass &times; g = {m} &times; 10 = {m*10} N.")


def speed_js(rng):
    d, t = rng.choice([(100, 20), (60, 12), (200, 40), (400, 80), (150, 30)])
    return (f"A boy runs {d} m in {t} s. What is his average speed?", f"{num(d/t)} m/s", w(rng, f"{num(d/t)} m/s", [f"{d*t} m/s", f"{num(t/d)} m/s", f"{num(d/t*2)} m/s", f"{d+t} m/s"]),
            f"Speed = distance &divide; time = {d} &divide; {t} = {num(d/t)} m/s.")


def density_js(rng):
    m, v = rng.choice([(200, 100), (600, 200), (54, 20), (1000, 1000), (90, 10)])
    return (f"A stone of mass {m} g has a volume of {v} cm<sup>3</sup>. Find its density.", f"{num(m/v)} g/cm<sup>3</sup>",
            w(rng, f"{num(m/v)} g/cm<sup>3</sup>", [f"{num(v/m)} g/cm<sup>3</sup>", f"{m*v} g/cm<sup>3</sup>", f"{num(m/v+1)} g/cm<sup>3</sup>", f"{m-v} g/cm<sup>3</sup>"]),
            f"Density = mass &divide; volume = {m} &divide; {v} = {num(m/v)} g/cm<sup>3</sup>.")


TERMS = {
    7: [("living things", "things that feed, grow, breathe, move and reproduce"), ("habitat", "the place where a plant or animal naturally lives"),
        ("matter", "anything that has weight and occupies space"), ("energy", "the ability to do work"), ("solid", "a state of matter with a fixed shape and volume"),
        ("liquid", "a state of matter with a fixed volume but no fixed shape"), ("gas", "a state of matter with neither a fixed shape nor a fixed volume"),
        ("family health", "the total well-being of the members of a family")],
    8: [("evaporation", "the change of a liquid into vapour below its boiling point"), ("condensation", "the change of vapour into liquid on cooling"),
        ("melting", "the change of a solid into a liquid on heating"), ("freezing", "the change of a liquid into a solid on cooling"),
        ("puberty", "the stage at which a child's body matures sexually"), ("reproduction", "the production of young ones by living things"),
        ("environmental pollution", "the release of harmful substances into the surroundings"), ("erosion", "the wearing away and removal of topsoil by water or wind")],
    9: [("atom", "the smallest particle of an element that can take part in a chemical reaction"), ("element", "a substance that cannot be broken into simpler substances"),
        ("compound", "a substance formed when elements combine chemically"), ("work", "the product of force and the distance moved in its direction"),
        ("kinetic energy", "the energy a body has because of its motion"), ("potential energy", "the energy a body has because of its position"),
        ("radioactivity", "the spontaneous emission of radiation by some nuclei"), ("resources from space", "benefits such as satellite communication and weather forecasting")],
}

HAND = """
@7
Which of these is a living thing? :: a goat :: a stone :: a chair :: water :: A goat feeds, grows, breathes, moves and reproduces.
Which of these is a characteristic of living things? :: respiration :: rusting :: melting :: evaporation :: Only living things respire to release energy.
The green colouring matter in leaves is called :: chlorophyll :: haemoglobin :: starch :: cellulose :: Chlorophyll absorbs light for photosynthesis.
Which of these is a source of energy? :: the sun :: the moon :: a shadow :: a mirror :: The sun is the main source of energy for the earth.
Water boils at :: 100&deg;C :: 0&deg;C :: 50&deg;C :: 37&deg;C :: At normal pressure pure water boils at 100&deg;C.
Pure water freezes at :: 0&deg;C :: 100&deg;C :: 10&deg;C :: &minus;10&deg;C :: Ice melts and water freezes at 0&deg;C.
Normal human body temperature is about :: 37&deg;C :: 27&deg;C :: 47&deg;C :: 100&deg;C :: Healthy body temperature is about 36.9&deg;C.
The chemical formula of water is :: H<sub>2</sub>O :: CO<sub>2</sub> :: O<sub>2</sub> :: NaCl :: Water has two hydrogen atoms and one oxygen atom.
@8
The organ that pumps blood round the body is the :: heart :: lung :: liver :: kidney :: The heart is a muscular pump.
The gas we breathe in for respiration is :: oxygen :: carbon dioxide :: nitrogen :: hydrogen :: Cells use oxygen to release energy from food.
The gas given out by green plants during photosynthesis is :: oxygen :: carbon dioxide :: nitrogen :: ammonia :: Photosynthesis releases oxygen.
Which of these is a sexually transmitted infection? :: gonorrhoea :: malaria :: typhoid :: measles :: Gonorrhoea is spread by sexual contact.
The planting of trees to replace those cut down is :: afforestation :: deforestation :: erosion :: irrigation :: Afforestation (or reforestation) restores forest cover.
The instrument used to measure temperature is the :: thermometer :: barometer :: ruler :: spring balance :: A thermometer measures how hot or cold a body is.
@9
The three particles of an atom are :: protons, neutrons and electrons :: atoms, molecules and ions :: solids, liquids and gases :: nuclei, shells and orbits :: Protons and neutrons are in the nucleus; electrons move round it.
The symbol of sodium is :: Na :: S :: So :: Sd :: From its Latin name natrium.
The S.I. unit of work is the :: joule :: newton :: watt :: metre :: Work is measured in joules.
Which of these is a simple machine? :: a lever :: a car engine :: a television :: a refrigerator :: Levers, pulleys and inclined planes are simple machines.
Which planet is known as the red planet? :: Mars :: Venus :: Jupiter :: Saturn :: Iron oxide on its surface makes Mars look red.
Which of these conducts electricity? :: copper wire :: dry wood :: rubber :: plastic :: Metals conduct electricity.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=18)
    parse(bank, SID, HAND)
    fill_to(bank, SID, 7, [convert_temp, mass_weight], 34, 1807)
    fill_to(bank, SID, 8, [mass_weight, speed_js, convert_temp], 34, 1808)
    fill_to(bank, SID, 9, [speed_js, density_js, mass_weight], 34, 1809)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, [convert_temp, mass_weight, speed_js, density_js], 8, 1800 + ex)
    exams_from(bank, SID, [7, 8, 9], per_exam=34, seed=18)
