"""Economics (subject 8)."""
from .common import num, naira, near_wrongs, parse, terms, generate, exams_from, fill_to

SID = 8


def w(rng, right, c):
    return near_wrongs(rng, right, c)


def ped(rng):
    p1, p2, q1, q2 = rng.choice([(10, 12, 100, 80), (20, 25, 200, 150), (50, 40, 300, 450), (5, 6, 40, 36), (100, 110, 500, 400)])
    e = abs(((q2 - q1) / q1) / ((p2 - p1) / p1))
    return (f"When the price of a good changes from {naira(p1)} to {naira(p2)}, the quantity demanded changes from {q1} to {q2} units. Find the price elasticity of demand.", num(round(e, 2)),
            w(rng, num(round(e, 2)), [num(round(1 / e, 2)), num(round(e + 0.5, 2)), num(round(e * 2, 2)), "1", "0"]),
            f"PED = % change in quantity &divide; % change in price = {num(round(abs(q2-q1)/q1*100,1))}% &divide; {num(round(abs(p2-p1)/p1*100,1))}% = {num(round(e,2))}.")


def revenue(rng):
    p, q = rng.choice([20, 50, 80, 120, 250]), rng.choice([10, 25, 40, 100, 60])
    return (f"A firm sells {q} units of a product at {naira(p)} each. What is its total revenue?", naira(p * q),
            w(rng, naira(p * q), [naira(p + q), naira(p * q // 2), naira(p * q * 2), naira(p)]), f"Total revenue = price &times; quantity = {p} &times; {q} = {naira(p*q)}.")


def avg_cost(rng):
    tc, q = rng.choice([(5000, 50), (12000, 40), (9000, 30), (20000, 100), (7500, 25)])
    return (f"The total cost of producing {q} units is {naira(tc)}. Find the average cost.", naira(tc // q),
            w(rng, naira(tc // q), [naira(tc * q), naira(tc // q * 2), naira(tc - q), naira(tc // q + 50)]), f"Average cost = total cost &divide; output = {tc} &divide; {q} = {naira(tc//q)}.")


def marginal(rng):
    q, tc1, d = rng.randint(5, 20), rng.choice([1000, 2500, 4000]), rng.choice([150, 200, 250, 300])
    return (f"The total cost of producing {q} units is {naira(tc1)} and of {q+1} units is {naira(tc1+d)}. Find the marginal cost of the {q+1}th unit.", naira(d),
            w(rng, naira(d), [naira(tc1 + d), naira((tc1 + d) // (q + 1)), naira(tc1 // q), naira(d * 2)]), f"Marginal cost = change in total cost = {tc1+d} &minus; {tc1} = {naira(d)}.")


def per_capita(rng):
    gdp, pop = rng.choice([(400, 200), (500, 100), (900, 150), (300, 60)])
    v = gdp * 1000 // pop
    return (f"A country has a national income of {naira(gdp)} billion and a population of {pop} million. Find the income per head.", naira(v),
            w(rng, naira(v), [naira(v * 10), naira(v // 10), naira(gdp * pop), naira(v + 500)]), f"Per capita income = national income &divide; population = {gdp} billion &divide; {pop} million = {naira(v)}.")


def dependency(rng):
    y, o, work = rng.choice([(30, 10, 60), (40, 5, 55), (35, 5, 60), (25, 15, 60)])
    r = (y + o) / work * 100
    return (f"In a population, {y}% are under 15, {o}% are over 64 and {work}% are aged 15 to 64. Find the dependency ratio (per 100 workers) to the nearest whole number.", str(round(r)),
            w(rng, str(round(r)), [str(y + o), str(work), str(round(work / (y + o) * 100)), str(round(r) + 10)]), f"Dependency ratio = dependants &divide; working population &times; 100 = {y+o} &divide; {work} &times; 100 &asymp; {round(r)}.")


TERMS = {
    10: [("scarcity", "the limited supply of resources relative to human wants"), ("opportunity cost", "the alternative forgone when a choice is made"),
         ("scale of preference", "a list of wants arranged in order of importance"), ("production", "the creation of goods and services to satisfy wants"),
         ("entrepreneur", "the factor of production that organises the others and bears the risk"), ("division of labour", "the breaking down of production into stages done by different people"),
         ("demand", "the quantity of a good that consumers are willing and able to buy at a given price"), ("supply", "the quantity of a good that producers offer for sale at a given price")],
    11: [("elasticity of demand", "the responsiveness of quantity demanded to a change in price"), ("monopoly", "a market with a single seller of a product with no close substitute"),
         ("perfect competition", "a market with many buyers and sellers of a homogeneous product"), ("equilibrium price", "the price at which quantity demanded equals quantity supplied"),
         ("complementary goods", "goods that are used together, such as cars and petrol"), ("substitute goods", "goods that can be used in place of each other"),
         ("utility", "the satisfaction derived from consuming a good or service"), ("law of diminishing returns", "the fall in extra output as more of a variable factor is added to a fixed factor")],
    12: [("inflation", "a persistent rise in the general price level"), ("deflation", "a persistent fall in the general price level"),
         ("gross domestic product", "the total value of goods and services produced within a country in a year"), ("balance of payments", "a record of a country's transactions with the rest of the world"),
         ("fiscal policy", "the use of government spending and taxation to influence the economy"), ("monetary policy", "the control of money supply and interest rates by the central bank"),
         ("devaluation", "the official lowering of the value of a country's currency"), ("direct tax", "a tax levied on income or wealth and paid by the person taxed")],
}

HAND = """
@10
The basic economic problem arises because :: wants are unlimited while resources are limited :: money is scarce :: prices are high :: people are lazy :: Scarcity of resources against unlimited wants forces choice.
The reward for land as a factor of production is :: rent :: wages :: interest :: profit :: Land earns rent, labour wages, capital interest and the entrepreneur profit.
The reward for capital is :: interest :: rent :: wages :: profit :: Capital earns interest.
A demand curve normally slopes :: downwards from left to right :: upwards from left to right :: vertically :: horizontally :: More is bought at lower prices (the law of demand).
Which of these is an example of capital? :: a tractor :: a farm worker :: fertile land :: a manager's skill :: Capital is man-made wealth used for further production.
An economic system in which the government owns and controls the means of production is :: a socialist (command) economy :: a capitalist economy :: a mixed economy :: a subsistence economy :: Under socialism the state plans production.
@11
When the price of a good rises, the demand for its substitute :: rises :: falls :: stays the same :: becomes zero :: Consumers switch to the cheaper substitute.
A fall in the price of a good with elastic demand will :: increase total revenue :: reduce total revenue :: leave revenue unchanged :: make demand inelastic :: With elastic demand the rise in quantity outweighs the fall in price.
In perfect competition the firm is a :: price taker :: price maker :: monopolist :: cartel member :: No single firm can affect the market price.
A price fixed by government above the equilibrium price is likely to cause :: a surplus :: a shortage :: black markets for lack of goods :: higher demand :: At a price above equilibrium, quantity supplied exceeds quantity demanded.
The demand for salt is inelastic because :: it takes a small part of income and has no close substitute :: it is a luxury :: it is expensive :: it has many substitutes :: Goods that are necessities with few substitutes have inelastic demand.
@12
The apex bank in Nigeria is the :: Central Bank of Nigeria :: First Bank of Nigeria :: Bank of Industry :: Nigerian Stock Exchange :: The CBN issues the currency and controls monetary policy.
Which body in Nigeria organises the sale of shares to the public? :: the Nigerian Exchange (stock exchange) :: the Central Bank :: NAFDAC :: the Federal Inland Revenue Service :: The stock exchange is the market for securities.
Value added tax (VAT) is an example of :: an indirect tax :: a direct tax :: a poll tax :: a capital gains tax :: VAT is levied on goods and services and passed on to consumers.
Nigeria joined OPEC in :: 1971 :: 1960 :: 1963 :: 1999 :: Nigeria became a member of the Organisation of Petroleum Exporting Countries in 1971.
Cost-push inflation is caused by :: rising costs of production :: excess demand :: a fall in wages :: a fall in imports :: Higher wages or input costs push prices up.
Which of these is a function of money? :: a medium of exchange :: a factor of production :: a source of rent :: a means of production :: Money serves as a medium of exchange, measure of value, store of value and standard of deferred payment.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=8)
    parse(bank, SID, HAND)
    fill_to(bank, SID, 10, [revenue, avg_cost], 34, 810)
    fill_to(bank, SID, 11, [ped, revenue, marginal], 34, 811)
    fill_to(bank, SID, 12, [per_capita, dependency, ped, avg_cost], 34, 812)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, [ped, revenue, avg_cost, marginal, per_capita, dependency], 8, 800 + ex)
    exams_from(bank, SID, [10, 11, 12], per_exam=34, seed=8)
