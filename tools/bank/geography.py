"""Geography (subject 12)."""
import random

from .common import num, near_wrongs, parse, terms, generate, fill_to, exams_from

SID = 12


def w(rng, right, c):
    return near_wrongs(rng, right, c)


def scale(rng):
    s, cm = rng.choice([(50000, 4), (100000, 6), (25000, 8), (50000, 7), (200000, 3), (250000, 5)])
    km = s * cm / 100000
    return (f"On a map of scale 1 : {s:,}, two towns are {cm} cm apart. What is the actual distance between them?", f"{num(km)} km",
            w(rng, f"{num(km)} km", [f"{num(km*10)} km", f"{num(km/10)} km", f"{num(s*cm/1000)} km", f"{num(km+1)} km"]),
            f"{cm} cm &times; {s:,} = {s*cm:,} cm = {num(km)} km.")


def longitude_time(rng):
    lon, t = rng.choice([(15, 13), (30, 14), (45, 15), (60, 16), (75, 17), (90, 18)])
    d = rng.choice(["E", "W"])
    hrs = lon // 15
    local = 12 + hrs if d == "E" else 12 - hrs
    return (f"When it is 12 noon at Greenwich (0&deg;), what is the local time at a place on longitude {lon}&deg;{d}?", f"{local % 24}:00 hours",
            w(rng, f"{local % 24}:00 hours", [f"{(24 - hrs + 12) % 24 if d == 'E' else (12 + hrs) % 24}:00 hours", f"{(local + 1) % 24}:00 hours", f"{(local - 1) % 24}:00 hours", "12:00 hours"]),
            f"The earth turns 15&deg; an hour, so {lon}&deg; is {hrs} hour(s); places to the east are ahead and to the west behind Greenwich.")


def temp_range(rng):
    hi, lo = rng.choice([(33, 22), (35, 19), (31, 24), (38, 21), (29, 17)])
    return (f"The highest temperature of a town in a day is {hi}&deg;C and the lowest is {lo}&deg;C. Find the diurnal range of temperature.", f"{hi-lo}&deg;C",
            w(rng, f"{hi-lo}&deg;C", [f"{hi+lo}&deg;C", f"{num((hi+lo)/2)}&deg;C", f"{hi}&deg;C", f"{hi-lo+2}&deg;C"]),
            f"Range = highest &minus; lowest = {hi} &minus; {lo} = {hi-lo}&deg;C.")


def lapse(rng):
    t0, h = rng.choice([(30, 1000), (28, 2000), (32, 1500), (25, 3000), (27, 500)])
    t = t0 - 6.5 * h / 1000
    return (f"The temperature at sea level is {t0}&deg;C. Using a lapse rate of 6.5&deg;C per 1,000 m, find the temperature at {h:,} m.", f"{num(t)}&deg;C",
            w(rng, f"{num(t)}&deg;C", [f"{num(t0 + 6.5 * h / 1000)}&deg;C", f"{num(t0 - 6.5)}&deg;C", f"{num(t - 6.5)}&deg;C", f"{num(t0 - h / 100)}&deg;C"]),
            f"Fall = 6.5 &times; {h} &divide; 1000 = {num(6.5*h/1000)}&deg;C, so {t0} &minus; {num(6.5*h/1000)} = {num(t)}&deg;C.")


STATES = [("Lagos", "Ikeja"), ("Kano", "Kano"), ("Rivers", "Port Harcourt"), ("Oyo", "Ibadan"), ("Enugu", "Enugu"), ("Kaduna", "Kaduna"), ("Borno", "Maiduguri"),
          ("Cross River", "Calabar"), ("Plateau", "Jos"), ("Benue", "Makurdi"), ("Anambra", "Awka"), ("Edo", "Benin City"), ("Ogun", "Abeokuta"), ("Kwara", "Ilorin"),
          ("Sokoto", "Sokoto"), ("Akwa Ibom", "Uyo"), ("Imo", "Owerri"), ("Niger", "Minna"), ("Delta", "Asaba"), ("Ondo", "Akure"), ("Osun", "Osogbo"),
          ("Abia", "Umuahia"), ("Bauchi", "Bauchi"), ("Adamawa", "Yola"), ("Taraba", "Jalingo"), ("Kogi", "Lokoja"), ("Ekiti", "Ado-Ekiti"), ("Bayelsa", "Yenagoa"),
          ("Gombe", "Gombe"), ("Yobe", "Damaturu"), ("Zamfara", "Gusau"), ("Kebbi", "Birnin Kebbi"), ("Katsina", "Katsina"), ("Jigawa", "Dutse"), ("Nasarawa", "Lafia"), ("Ebonyi", "Abakaliki")]


def capital(rng):
    s, c = rng.choice(STATES)
    return (f"What is the capital of {s} State?", c, w(rng, c, [x[1] for x in STATES]), f"The capital of {s} State is {c}.")


TERMS = {
    10: [("latitude", "the angular distance of a place north or south of the equator"), ("longitude", "the angular distance of a place east or west of the Greenwich meridian"),
         ("rotation", "the spinning of the earth on its axis, which causes day and night"), ("revolution", "the movement of the earth round the sun, which causes the seasons"),
         ("igneous rock", "rock formed from cooled magma or lava"), ("sedimentary rock", "rock formed from layers of deposited material"),
         ("metamorphic rock", "rock changed by great heat and pressure"), ("weathering", "the breaking down of rocks in place by the elements")],
    11: [("weather", "the condition of the atmosphere at a place over a short time"), ("climate", "the average weather conditions of a place over about 35 years"),
         ("isobar", "a line on a map joining places of equal pressure"), ("isotherm", "a line on a map joining places of equal temperature"),
         ("isohyet", "a line on a map joining places of equal rainfall"), ("contour line", "a line on a map joining places of equal height"),
         ("relief rainfall", "rain formed when moist air is forced to rise over highland"), ("convectional rainfall", "rain formed when heated air rises, cools and condenses")],
    12: [("population density", "the number of people per square kilometre"), ("migration", "the movement of people from one place to another to settle"),
         ("urbanisation", "the growth in the proportion of people living in towns"), ("conurbation", "a large urban area formed when towns grow and merge"),
         ("shifting cultivation", "farming in which land is cleared, cropped and abandoned for a new plot"), ("irrigation", "the artificial supply of water to farmland"),
         ("ecotourism", "tourism to natural areas that conserves the environment"), ("desertification", "the spread of desert conditions into once fertile land")],
}

HAND = """
@10
The planet nearest to the sun is :: Mercury :: Venus :: Earth :: Mars :: Mercury is the innermost planet.
The imaginary line at 0&deg; latitude is the :: equator :: prime meridian :: Tropic of Cancer :: Arctic Circle :: The equator divides the earth into the northern and southern hemispheres.
The Tropic of Cancer lies at latitude :: 23&#189;&deg;N :: 23&#189;&deg;S :: 66&#189;&deg;N :: 0&deg; :: The overhead sun reaches 23&#189;&deg;N in June.
An example of an igneous rock is :: granite :: sandstone :: marble :: limestone :: Granite forms from slowly cooled magma.
Marble is formed from :: limestone :: granite :: sandstone :: basalt :: Heat and pressure change limestone into marble.
@11
Which wind brings dry, dusty conditions to Nigeria from December to February? :: the north-east trade wind (harmattan) :: the south-west monsoon :: the westerlies :: the sea breeze :: The harmattan blows from the Sahara.
The instrument used to measure atmospheric pressure is the :: barometer :: thermometer :: anemometer :: hygrometer :: A barometer measures air pressure.
The instrument used to measure wind speed is the :: anemometer :: wind vane :: barometer :: rain gauge :: An anemometer's cups turn faster in stronger wind.
Which vegetation belt covers most of southern Nigeria? :: tropical rainforest :: Sudan savanna :: Sahel savanna :: montane forest :: Heavy rainfall supports rainforest in the south.
The longest river in Africa is the :: Nile :: Niger :: Congo :: Zambezi :: The Nile is about 6,650 km long.
@12
The confluence of the Rivers Niger and Benue is at :: Lokoja :: Onitsha :: Jebba :: Makurdi :: The two rivers meet at Lokoja in Kogi State.
Kainji Dam is on the River :: Niger :: Benue :: Kaduna :: Ogun :: Kainji Dam (1968) on the Niger generates hydro-electric power.
Nigeria's crude oil is mainly found in the :: Niger Delta :: Jos Plateau :: Chad Basin only :: Sokoto Plains :: Most oil fields lie in the Niger Delta.
Tin is mined mainly on the :: Jos Plateau :: Udi Hills :: Niger Delta :: Mambilla Plateau :: The Jos Plateau has been Nigeria's chief tin field.
Coal in Nigeria is mined mainly at :: Enugu :: Jos :: Kano :: Warri :: Coal has been mined at Enugu since 1915.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=12)
    parse(bank, SID, HAND)
    fill_to(bank, SID, 10, [scale, longitude_time, capital], 34, 1210)
    fill_to(bank, SID, 11, [temp_range, lapse, scale], 34, 1211)
    fill_to(bank, SID, 12, [capital, scale, longitude_time, lapse], 34, 1212)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, [scale, longitude_time, temp_range, lapse, capital], 10, 1200 + ex)
    exams_from(bank, SID, [10, 11, 12], per_exam=34, seed=12)
