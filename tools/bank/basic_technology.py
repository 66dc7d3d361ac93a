"""Basic Technology (subject 20), JSS 1 to JSS 3."""
from .common import num, near_wrongs, parse, terms, fill_to, generate, exams_from

SID = 20


def w(rng, right, c):
    return near_wrongs(rng, right, c)


def gear(rng):
    a, b = rng.choice([(40, 20), (60, 15), (30, 10), (48, 12), (50, 25)])
    r = a / b
    return (f"A driver gear of {a} teeth turns a driven gear of {b} teeth. If the driver makes 1 revolution, how many revolutions does the driven gear make?", num(r),
            w(rng, num(r), [num(b / a), num(a * b), num(r + 1), num(a - b)]), f"Revolutions of driven gear = teeth on driver &divide; teeth on driven = {a} &divide; {b} = {num(r)}.")


def scale_draw(rng):
    s, cm = rng.choice([(50, 4), (100, 3), (20, 5), (10, 7), (25, 8)])
    real = s * cm
    return (f"A drawing is made to a scale of 1 : {s}. A line on it is {cm} cm long. What is the real length?", f"{num(real/100)} m",
            w(rng, f"{num(real/100)} m", [f"{num(real)} m", f"{num(real/10)} m", f"{num(cm/s)} m", f"{num(real/1000)} m"]),
            f"Real length = {cm} cm &times; {s} = {real} cm = {num(real/100)} m.")


def ma(rng):
    load, effort = rng.choice([(200, 50), (600, 150), (300, 100), (1000, 250), (400, 80)])
    return (f"A machine lifts a load of {load} N with an effort of {effort} N. Find its mechanical advantage.", num(load / effort),
            w(rng, num(load / effort), [num(effort / load), num(load - effort), num(load * effort), num(load / effort + 1)]),
            f"Mechanical advantage = load &divide; effort = {load} &divide; {effort} = {num(load/effort)}.")


def area_plot(rng):
    l, b = rng.choice([(12, 9), (20, 15), (30, 18), (25, 12), (40, 30)])
    return (f"A rectangular building plot is {l} m by {b} m. What is its area?", f"{l*b} square metres",
            w(rng, f"{l*b} square metres", [f"{2*(l+b)} square metres", f"{l+b} square metres", f"{l*b*2} square metres", f"{l*b//2} square metres"]),
            f"Area = length &times; breadth = {l} &times; {b} = {l*b} m&sup2;.".replace(" m&sup2;", " square metres"))


TERMS = {
    7: [("technology", "the application of scientific knowledge to solve practical problems"), ("try square", "a tool used to test and mark right angles"),
        ("hacksaw", "a saw used to cut metal"), ("claw hammer", "a hammer used to drive and pull out nails"), ("chisel", "a tool used to cut and shape wood"),
        ("plane", "a tool used to smooth and level wood"), ("safety", "freedom from danger, injury or damage in the workshop"), ("first aid", "the immediate care given to an injured person before medical help")],
    8: [("wood", "a material obtained from the trunks of trees"), ("hardwood", "wood from broad-leaved trees such as iroko and mahogany"), ("softwood", "wood from cone-bearing trees such as pine"),
        ("seasoning", "the drying of timber to reduce its moisture content"), ("ferrous metal", "a metal that contains iron"), ("non-ferrous metal", "a metal that contains no iron, such as copper"),
        ("alloy", "a mixture of two or more metals"), ("ceramics", "products made from clay and hardened by heat")],
    9: [("orthographic projection", "a drawing that shows an object in separate views such as plan and elevation"), ("isometric drawing", "a pictorial drawing with the axes at 30&deg; to the horizontal"),
        ("oblique drawing", "a pictorial drawing with the front face drawn true and the sides at 45&deg;"), ("perspective drawing", "a drawing that shows objects as they appear to the eye"),
        ("dimensioning", "the showing of sizes on a drawing"), ("lubrication", "the use of oil or grease to reduce friction between moving parts"),
        ("maintenance", "the care and repair of tools and machines to keep them working"), ("building", "a structure with walls and a roof")],
}

HAND = """
@7
Which of these is a measuring tool? :: steel rule :: hammer :: pliers :: screwdriver :: A steel rule measures lengths.
Which tool is used to drive screws? :: screwdriver :: hacksaw :: mallet :: file :: A screwdriver turns screws into wood or metal.
The tool used to hold work firmly on the bench is the :: vice :: file :: punch :: try square :: A vice grips the work while it is cut or filed.
Which of these is a cause of accidents in a workshop? :: using blunt tools :: wearing goggles :: keeping the floor clean :: following instructions :: Blunt tools slip and cause injuries.
A fire caused by electricity should be put out with :: a carbon dioxide extinguisher :: water :: a wet cloth :: sand mixed with water :: Water conducts electricity and is dangerous on electrical fires.
@8
Which of these is a hardwood? :: iroko :: pine :: spruce :: fir :: Iroko is a tropical hardwood used for furniture.
Which metal is an alloy of copper and zinc? :: brass :: bronze :: steel :: solder :: Brass is copper and zinc; bronze is copper and tin.
Rust forms on iron in the presence of :: air and water :: oil only :: heat only :: dry air :: Iron rusts when exposed to oxygen and moisture.
Which of these is a plastic? :: polythene :: clay :: glass :: copper :: Polythene is a thermoplastic.
Glass is made mainly from :: sand :: clay :: iron ore :: wood :: Glass is made by melting silica sand with soda and lime.
@9
The pencil grade best for drawing construction lines is :: 2H :: 2B :: HB :: 6B :: Hard pencils such as 2H give thin, light lines.
Which drawing instrument is used to draw circles? :: compass :: protractor :: set square :: T-square :: A pair of compasses draws circles and arcs.
The instrument used to draw horizontal lines on a drawing board is the :: T-square :: protractor :: divider :: French curve :: The T-square slides against the edge of the board.
In first angle projection the plan is drawn :: below the front elevation :: above the front elevation :: to the left of the end view :: on a separate sheet only :: In first angle projection the plan goes below the front elevation.
Which of these is a building material? :: cement :: petrol :: kerosene :: paint thinner :: Cement binds sand and stones in concrete.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=20)
    parse(bank, SID, HAND)
    fill_to(bank, SID, 7, [area_plot, scale_draw], 34, 2007)
    fill_to(bank, SID, 8, [ma, area_plot, scale_draw], 34, 2008)
    fill_to(bank, SID, 9, [gear, scale_draw, ma], 34, 2009)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, [gear, scale_draw, ma, area_plot], 8, 2000 + ex)
    exams_from(bank, SID, [7, 8, 9], per_exam=34, seed=20)
