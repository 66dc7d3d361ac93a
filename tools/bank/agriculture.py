"""Agricultural Science (subject 16)."""
from .common import num, near_wrongs, parse, terms, generate, fill_to, exams_from

SID = 16


def w(rng, right, c):
    return near_wrongs(rng, right, c)


BOTANICAL = [("maize", "Zea mays"), ("rice", "Oryza sativa"), ("cassava", "Manihot esculenta"), ("cocoa", "Theobroma cacao"), ("yam", "Dioscorea spp."),
             ("groundnut", "Arachis hypogaea"), ("cowpea", "Vigna unguiculata"), ("oil palm", "Elaeis guineensis"), ("sorghum", "Sorghum bicolor"), ("cotton", "Gossypium spp.")]
BREEDS = [("White Fulani", "cattle"), ("N'Dama", "cattle"), ("Muturu", "cattle"), ("West African Dwarf", "goats"), ("Red Sokoto", "goats"), ("Yankasa", "sheep"),
          ("Uda", "sheep"), ("Large White", "pigs"), ("Leghorn", "poultry"), ("Rhode Island Red", "poultry")]
PESTS = [("stem borer", "maize"), ("cocoa mirid (capsid)", "cocoa"), ("cassava mealybug", "cassava"), ("yam beetle", "yam"), ("rice stalk-eyed fly", "rice"), ("cotton stainer", "cotton")]


def botanical(rng):
    c, b = rng.choice(BOTANICAL)
    return (f"The botanical name of {c} is", b, w(rng, b, [x[1] for x in BOTANICAL]), f"{c.capitalize()} is {b}.")


def breed(rng):
    b, a = rng.choice(BREEDS)
    return (f"{b} is a breed of", a, w(rng, a, ["cattle", "goats", "sheep", "pigs", "poultry", "rabbits"]), f"{b} is a breed of {a}.")


def pest(rng):
    p, c = rng.choice(PESTS)
    return (f"The {p} is a major pest of", c, w(rng, c, [x[1] for x in PESTS]), f"The {p} attacks {c}.")


def plant_pop(rng):
    a, b = rng.choice([(100, 100), (50, 40), (100, 50), (80, 50)])
    s1, s2 = rng.choice([(1.0, 0.5), (0.75, 0.25), (1.0, 1.0), (0.5, 0.5), (0.9, 0.3)])
    p = round(a * b / (s1 * s2))
    return (f"Find the plant population of a plot {a} m by {b} m planted at a spacing of {num(s1)} m by {num(s2)} m (one plant per stand).", f"{p:,}",
            w(rng, f"{p:,}", [f"{round(a*b*s1*s2):,}", f"{round(p/2):,}", f"{p*2:,}", f"{a*b:,}"]),
            f"Plant population = area &divide; area per stand = ({a} &times; {b}) &divide; ({num(s1)} &times; {num(s2)}) = {p:,}.")


def fert(rng):
    n_needed, pct = rng.choice([(60, 20), (45, 15), (90, 30), (40, 20), (100, 25)])
    kg = n_needed * 100 / pct
    return (f"A farmer needs {n_needed} kg of nitrogen for a field. How many kilograms of a fertiliser containing {pct}% nitrogen must he apply?", f"{num(kg)} kg",
            w(rng, f"{num(kg)} kg", [f"{num(n_needed*pct/100)} kg", f"{num(kg/2)} kg", f"{num(n_needed+pct)} kg", f"{num(kg*2)} kg"]),
            f"Fertiliser = {n_needed} &times; 100 &divide; {pct} = {num(kg)} kg.")


TERMS = {
    10: [("agriculture", "the cultivation of crops and rearing of animals for man's use"), ("subsistence farming", "farming mainly to feed the farmer's family"),
         ("commercial farming", "farming on a large scale for sale"), ("mixed farming", "the growing of crops and rearing of animals on the same farm"),
         ("crop rotation", "the growing of different crops in turn on the same land"), ("mulching", "covering the soil surface with plant materials to conserve moisture"),
         ("soil texture", "the relative proportions of sand, silt and clay in a soil"), ("leaching", "the washing down of soluble nutrients beyond the reach of roots")],
    11: [("ruminant", "an animal with a four-chambered stomach that chews the cud"), ("gestation period", "the period between conception and birth"),
         ("castration", "the removal of the testes of a male animal"), ("weaning", "the separation of young animals from their mother's milk"),
         ("culling", "the removal of unproductive animals from a herd"), ("debeaking", "the cutting of part of a bird's beak to stop pecking"),
         ("artificial insemination", "the introduction of semen into the female reproductive tract by man"), ("ration", "the total feed given to an animal in a day")],
    12: [("land tenure", "the system by which land is owned and used"), ("farm budget", "an estimate of the costs and returns of a farm plan"),
         ("agricultural extension", "the teaching of improved farming methods to farmers"), ("cooperative farming", "farming in which farmers pool resources and share benefits"),
         ("marketing board", "a government body set up to buy and sell export crops"), ("depreciation of farm assets", "the loss in value of farm machines and buildings over time"),
         ("selection", "the choice of the best animals or plants for breeding"), ("hybrid vigour", "the improved performance of offspring of unrelated parents")],
}

HAND = """
@10
Which of these is a cash crop? :: cocoa :: garden egg :: okro :: pumpkin leaf :: Cocoa is grown mainly for sale and export.
Which farm tool is used for felling trees? :: axe :: rake :: hoe :: shovel :: The axe fells trees and splits wood.
The soil that holds the most water is :: clay soil :: sandy soil :: gravel :: loamy sand :: Clay has the finest particles and the smallest pores.
The best soil for most crops is :: loamy soil :: clay soil :: sandy soil :: gravel soil :: Loam has a good balance of drainage, aeration and water holding.
Which nutrient is mainly responsible for leafy growth? :: nitrogen :: phosphorus :: potassium :: calcium :: Nitrogen promotes vegetative growth; lack of it causes yellowing.
@11
The stomach compartment known as the true stomach of a ruminant is the :: abomasum :: rumen :: reticulum :: omasum :: The abomasum secretes digestive juices like a simple stomach.
The gestation period of a cow is about :: 9 months :: 5 months :: 3 months :: 12 months :: A cow carries her calf for about 283 days.
Newcastle disease is a disease of :: poultry :: cattle :: pigs :: goats :: Newcastle disease is a viral disease of birds.
The female pig is called a :: sow :: doe :: ewe :: heifer :: A female pig that has farrowed is a sow.
A young female cow that has not calved is a :: heifer :: cow :: ewe :: gilt :: A heifer becomes a cow after her first calf.
@12
The main function of the National Root Crops Research Institute at Umudike is research into :: yam, cassava and other root crops :: cocoa :: rubber :: oil palm :: NRCRI Umudike works on root and tuber crops.
The Cocoa Research Institute of Nigeria is located at :: Ibadan :: Umudike :: Badeggi :: Zaria :: CRIN has its headquarters in Ibadan.
The National Cereals Research Institute is located at :: Badeggi :: Ibadan :: Vom :: Umudike :: NCRI Badeggi in Niger State works on rice and other cereals.
Which of these is a factor of production in agriculture? :: land :: rainfall only :: marketing board :: price control :: Land, labour, capital and management are the factors of production.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=16)
    parse(bank, SID, HAND)
    fill_to(bank, SID, 10, [botanical, plant_pop, pest], 34, 1610)
    fill_to(bank, SID, 11, [breed, fert], 34, 1611)
    fill_to(bank, SID, 12, [plant_pop, fert, botanical, pest], 34, 1612)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, [botanical, breed, pest, plant_pop, fert], 10, 1600 + ex)
    exams_from(bank, SID, [10, 11, 12], per_exam=34, seed=16)
