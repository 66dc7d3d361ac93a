"""Biology (subject 25, HTML)."""
from fractions import Fraction as F

from .common import num, near_wrongs, parse, terms, generate, exams_from

SID = 25


def w(rng, right, c):
    return near_wrongs(rng, right, c)


ORGANELLES = [("nucleus", "controls the activities of the cell and carries the genetic material"), ("mitochondrion", "releases energy by aerobic respiration"),
              ("chloroplast", "carries out photosynthesis"), ("ribosome", "is the site of protein synthesis"), ("cell wall", "gives the plant cell a firm shape and support"),
              ("cell membrane", "controls what enters and leaves the cell"), ("vacuole", "stores cell sap and keeps the plant cell turgid"), ("lysosome", "contains enzymes that digest worn-out parts of the cell")]
DEFICIENCY = [("vitamin C", "scurvy"), ("vitamin D", "rickets"), ("vitamin A", "night blindness"), ("vitamin B1", "beriberi"), ("iron", "anaemia"),
              ("iodine", "goitre"), ("protein", "kwashiorkor"), ("vitamin K", "slow clotting of blood"), ("calcium", "weak bones and teeth")]
DISEASES = [("malaria", "Plasmodium", "female Anopheles mosquito"), ("sleeping sickness", "Trypanosoma", "tsetse fly"),
            ("river blindness", "Onchocerca", "blackfly (Simulium)"), ("yellow fever", "a virus", "Aedes mosquito"),
            ("elephantiasis", "Wuchereria", "Culex mosquito"), ("cholera", "Vibrio cholerae", "contaminated water and food (housefly)")]
CLASSES = [("frog", "Amphibia"), ("lizard", "Reptilia"), ("eagle", "Aves"), ("bat", "Mammalia"), ("tilapia", "Pisces"), ("toad", "Amphibia"),
           ("crocodile", "Reptilia"), ("whale", "Mammalia"), ("shark", "Pisces"), ("weaver bird", "Aves")]
ENZYMES = [("salivary amylase (ptyalin)", "starch to maltose", "mouth"), ("pepsin", "proteins to peptides", "stomach"),
           ("lipase", "fats and oils to fatty acids and glycerol", "duodenum"), ("maltase", "maltose to glucose", "ileum"),
           ("rennin", "soluble milk protein to curd", "stomach of young mammals"), ("trypsin", "proteins to peptides in the duodenum", "duodenum")]


def organelle(rng):
    o, f = rng.choice(ORGANELLES)
    return (f"Which part of a cell {f}?", o, w(rng, o, [x for x, _ in ORGANELLES]), f"The {o} {f}.")


def deficiency(rng):
    n, d = rng.choice(DEFICIENCY)
    return (f"A lack of {n} in the diet causes", d, w(rng, d, [y for _, y in DEFICIENCY]), f"Deficiency of {n} leads to {d}.")


def vector(rng):
    d, c, v = rng.choice(DISEASES)
    return (f"{d.capitalize()} is spread by", v, w(rng, v, [x[2] for x in DISEASES]), f"{d.capitalize()} is caused by {c} and spread by {v}.")


def pathogen(rng):
    d, c, v = rng.choice(DISEASES)
    return (f"The causative organism of {d} is", c, w(rng, c, [x[1] for x in DISEASES]), f"{d.capitalize()} is caused by {c}.")


def vclass(rng):
    a, c = rng.choice(CLASSES)
    return (f"To which vertebrate class does the {a} belong?", c, w(rng, c, ["Amphibia", "Reptilia", "Aves", "Mammalia", "Pisces"]),
            f"The {a} belongs to the class {c}.")


def enzyme(rng):
    e, act, where = rng.choice(ENZYMES)
    return (f"Which enzyme converts {act}?", e, w(rng, e, [x[0] for x in ENZYMES]), f"{e.capitalize()} converts {act}; it acts in the {where}.")


def mono_ratio(rng):
    kind = rng.choice(["pheno", "geno", "test", "prob"])
    if kind == "pheno":
        return ("Two heterozygous tall pea plants (Tt) are crossed. What is the expected ratio of tall to short offspring?", "3 : 1",
                w(rng, "3 : 1", ["1 : 1", "1 : 2 : 1", "9 : 3 : 3 : 1", "all tall"]), "Tt &times; Tt gives TT, Tt, Tt, tt: three tall to one short.")
    if kind == "geno":
        return ("What is the genotypic ratio of the offspring of a cross between two heterozygotes (Aa &times; Aa)?", "1 AA : 2 Aa : 1 aa",
                w(rng, "1 AA : 2 Aa : 1 aa", ["3 AA : 1 aa", "1 AA : 1 aa", "2 AA : 1 Aa : 1 aa", "all Aa"]), "The Punnett square gives AA, Aa, Aa, aa.")
    if kind == "test":
        return ("A heterozygous black guinea pig (Bb) is crossed with a white one (bb). What fraction of the offspring is expected to be white?", "<sup>1</sup>&frasl;<sub>2</sub>",
                w(rng, "<sup>1</sup>&frasl;<sub>2</sub>", ["<sup>1</sup>&frasl;<sub>4</sub>", "<sup>3</sup>&frasl;<sub>4</sub>", "none", "all"]), "Bb &times; bb gives Bb and bb in equal numbers.")
    return ("Both parents are carriers of sickle-cell trait (HbA HbS). What is the probability that their child has sickle-cell anaemia (HbS HbS)?", "<sup>1</sup>&frasl;<sub>4</sub>",
            w(rng, "<sup>1</sup>&frasl;<sub>4</sub>", ["<sup>1</sup>&frasl;<sub>2</sub>", "<sup>3</sup>&frasl;<sub>4</sub>", "0", "1"]), "Each parent passes HbS with probability &frac12;, so &frac12; &times; &frac12; = &frac14;.")


def magnification(rng):
    e, o = rng.choice([(10, 40), (10, 10), (15, 40), (5, 100), (10, 100), (15, 10)])
    mg = e * o
    return (f"A microscope has an eyepiece lens of &times;{e} and an objective lens of &times;{o}. What is the total magnification?", f"&times;{mg}",
            w(rng, f"&times;{mg}", [f"&times;{e+o}", f"&times;{o}", f"&times;{mg*10}", f"&times;{abs(o-e)}"]),
            f"Total magnification = eyepiece &times; objective = {e} &times; {o} = {mg}.")


TERMS = {
    10: [("osmosis", "the movement of water molecules from a dilute solution to a concentrated one through a selectively permeable membrane"),
         ("diffusion", "the movement of molecules from a region of higher concentration to one of lower concentration"),
         ("plasmolysis", "the shrinking of the cytoplasm away from the cell wall when a plant cell loses water"), ("photosynthesis", "the making of food by green plants from carbon(IV) oxide and water using light energy"),
         ("tissue", "a group of similar cells performing the same function"), ("homeostasis", "the keeping of a constant internal environment"),
         ("excretion", "the removal of metabolic waste products from the body"), ("irritability", "the ability of an organism to respond to stimuli")],
    11: [("ecosystem", "a community of organisms interacting with one another and with their non-living environment"), ("habitat", "the natural home of an organism"),
         ("producer", "an organism that makes its own food, such as a green plant"), ("decomposer", "an organism that breaks down dead matter and returns nutrients to the soil"),
         ("parasitism", "an association in which one organism lives on or in another and harms it"), ("mutualism", "an association in which both organisms benefit"),
         ("transpiration", "the loss of water vapour from the aerial parts of a plant"), ("pollination", "the transfer of pollen grains from an anther to a stigma")],
    12: [("gene", "a unit of heredity carried on a chromosome"), ("allele", "one of the alternative forms of a gene"), ("genotype", "the genetic make-up of an organism"),
         ("phenotype", "the observable characteristics of an organism"), ("mutation", "a sudden change in the genetic material of an organism"),
         ("natural selection", "the survival and reproduction of the organisms best suited to their environment"),
         ("meiosis", "cell division that halves the chromosome number to form gametes"), ("mitosis", "cell division that gives two cells identical to the parent cell")],
}

HAND = """
@10
The raw materials of photosynthesis are :: carbon(IV) oxide and water :: oxygen and glucose :: starch and water :: nitrogen and oxygen :: 6CO<sub>2</sub> + 6H<sub>2</sub>O &rarr; C<sub>6</sub>H<sub>12</sub>O<sub>6</sub> + 6O<sub>2</sub> in light with chlorophyll.
The product of anaerobic respiration in yeast is :: ethanol and carbon(IV) oxide :: lactic acid only :: oxygen and water :: glucose and oxygen :: Yeast ferments glucose to ethanol and CO<sub>2</sub> without oxygen.
The blood vessel that carries blood from the heart to the lungs is the :: pulmonary artery :: pulmonary vein :: aorta :: vena cava :: The pulmonary artery carries deoxygenated blood to the lungs.
Which blood cells fight infection? :: white blood cells :: red blood cells :: platelets :: plasma proteins only :: Leucocytes engulf germs and make antibodies.
The functional unit of the kidney is the :: nephron :: neuron :: alveolus :: villus :: Each nephron filters blood and forms urine.
Gaseous exchange in mammals takes place in the :: alveoli :: trachea :: bronchi :: nasal cavity :: Alveoli have thin, moist walls and a rich blood supply.
@11
In a food chain, the primary consumers are :: herbivores :: carnivores :: producers :: decomposers :: Herbivores feed directly on the producers.
Which of these is a biotic factor? :: predators :: rainfall :: temperature :: soil pH :: Biotic factors are living things; the others are physical factors.
The instrument used to measure relative humidity is the :: hygrometer :: anemometer :: barometer :: rain gauge :: A hygrometer (wet and dry bulb) measures the humidity of the air.
Nitrogen-fixing bacteria in legumes are found in the :: root nodules :: leaves :: flowers :: stem tips :: Rhizobium lives in root nodules and fixes atmospheric nitrogen.
Which part of the flower develops into the fruit? :: ovary :: ovule :: stigma :: anther :: After fertilisation the ovary becomes the fruit and the ovules become seeds.
The hormone that controls the level of glucose in the blood is :: insulin :: adrenaline :: thyroxine :: oestrogen :: Insulin from the pancreas lowers blood glucose.
@12
The chromosome that determines the male sex in humans is the :: Y chromosome :: X chromosome :: chromosome 21 :: chromosome 1 :: Males are XY; the Y chromosome carries the male-determining gene.
Which blood group is the universal donor? :: O :: AB :: A :: B :: Group O red cells carry no A or B antigens.
Darwin's theory of evolution is based on :: natural selection :: use and disuse :: special creation :: inheritance of acquired characters :: Darwin proposed evolution by natural selection; use and disuse was Lamarck's idea.
The number of chromosomes in a human gamete is :: 23 :: 46 :: 22 :: 44 :: Meiosis halves the diploid number 46 to 23.
Which structure is a vestigial organ in humans? :: appendix :: heart :: liver :: kidney :: The appendix has no clear function in humans.
Colour blindness is more common in males because the gene is :: sex-linked on the X chromosome :: on the Y chromosome :: dominant :: found only in females :: Males have one X, so one recessive allele shows.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=25)
    parse(bank, SID, HAND)
    generate(bank, SID, 10, [organelle, deficiency, magnification, enzyme], 12, 2510)
    generate(bank, SID, 11, [vector, pathogen, vclass], 12, 2511)
    generate(bank, SID, 12, [mono_ratio, vclass, pathogen, deficiency], 10, 2512)
    exams_from(bank, SID, [10, 11, 12], per_exam=34, seed=25)
