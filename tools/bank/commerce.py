"""Commerce (subject 14)."""
from .common import naira, near_wrongs, parse, terms, generate, fill_to, exams_from

SID = 14


def w(rng, right, c):
    return near_wrongs(rng, right, c)


def trade_discount(rng):
    lp, r = rng.choice([(20000, 10), (50000, 20), (8000, 25), (12000, 15), (40000, 5)])
    d = lp * r // 100
    return (f"Goods with a list price of {naira(lp)} are sold to a retailer at a trade discount of {r}%. How much does the retailer pay?", naira(lp - d),
            w(rng, naira(lp - d), [naira(d), naira(lp + d), naira(lp), naira(lp - 2 * d)]), f"Trade discount = {r}% of {lp:,} = {d:,}; amount paid = {naira(lp-d)}.")


def cash_discount(rng):
    inv, r = rng.choice([(10000, 5), (40000, 2), (25000, 4), (60000, 5), (8000, 10)])
    d = inv * r // 100
    return (f"An invoice of {naira(inv)} allows a cash discount of {r}% for payment within 7 days. How much is paid if the buyer pays within 7 days?", naira(inv - d),
            w(rng, naira(inv - d), [naira(d), naira(inv + d), naira(inv), naira(inv - 2 * d)]), f"Cash discount = {r}% of {inv:,} = {d:,}; payment = {naira(inv-d)}.")


def turnover(rng):
    cogs, avg = rng.choice([(600000, 100000), (900000, 150000), (480000, 60000), (1200000, 200000)])
    return (f"The cost of goods sold in a year is {naira(cogs)} and the average stock is {naira(avg)}. Find the rate of stock turnover.", f"{cogs // avg} times",
            w(rng, f"{cogs // avg} times", [f"{cogs // avg + 2} times", f"{cogs // avg - 1} times", f"{avg * 100 // cogs} times", f"{cogs // avg * 2} times"]),
            f"Rate of turnover = cost of goods sold &divide; average stock = {cogs:,} &divide; {avg:,} = {cogs//avg}.")


def average_stock(rng):
    o, c = rng.choice([(40000, 60000), (25000, 35000), (100000, 80000), (12000, 18000)])
    return (f"Opening stock is {naira(o)} and closing stock is {naira(c)}. Find the average stock.", naira((o + c) // 2),
            w(rng, naira((o + c) // 2), [naira(o + c), naira(abs(c - o)), naira(o), naira(c)]), f"Average stock = (opening + closing) &divide; 2 = {naira((o+c)//2)}.")


TERMS = {
    10: [("commerce", "all activities involved in the distribution of goods and services from producers to consumers"), ("trade", "the buying and selling of goods and services"),
         ("home trade", "trade carried on within the boundaries of a country"), ("foreign trade", "trade between two or more countries"),
         ("wholesaler", "a trader who buys in bulk from producers and sells in smaller quantities to retailers"), ("retailer", "a trader who sells goods in small quantities to consumers"),
         ("aids to trade", "services such as banking, insurance, transport and advertising that help trade"), ("barter", "the direct exchange of goods for goods")],
    11: [("sole proprietorship", "a business owned and controlled by one person"), ("limited liability", "the restriction of an owner's loss to the amount invested"),
         ("co-operative society", "a business owned by members who share its benefits"), ("memorandum of association", "the document that sets out a company's external relations and objects"),
         ("articles of association", "the document that contains a company's internal rules"), ("advertising", "the act of informing and persuading the public about goods and services"),
         ("hire purchase", "buying goods by instalments, the goods becoming the buyer's after the last payment"), ("chain store", "one of many similar shops owned by one firm in different places")],
    12: [("insurance", "a contract to pay compensation for loss in return for a premium"), ("premium", "the amount paid by the insured to the insurer"),
         ("utmost good faith", "the principle that both parties to an insurance contract disclose all material facts"), ("indemnity", "the principle that the insured is restored to the position before the loss"),
         ("insurable interest", "the principle that the insured must suffer financially from the loss"), ("bill of lading", "a document of title to goods shipped by sea"),
         ("letter of credit", "a bank's undertaking to pay an exporter on presentation of shipping documents"), ("entrepot trade", "the import of goods for re-export")],
}

HAND = """
@10
Which of these is an aid to trade? :: banking :: mining :: farming :: fishing :: Banking, insurance, transport, communication, warehousing and advertising aid trade.
The last link in the chain of distribution is the :: consumer :: wholesaler :: retailer :: manufacturer :: Goods flow from producer to wholesaler to retailer to consumer.
Which of these is a form of direct services? :: the services of a doctor :: banking :: insurance :: transport of goods :: Direct services are rendered personally to the consumer.
A major function of the wholesaler is to :: break bulk :: manufacture goods :: lend money to consumers :: print money :: The wholesaler buys in bulk and sells in smaller lots.
Extraction of minerals from the earth is :: an extractive industry :: a manufacturing industry :: a construction industry :: a commercial occupation :: Mining is extractive industry.
@11
The minimum number of shareholders for a private limited company in Nigeria is :: one :: seven :: twenty :: fifty :: The Companies and Allied Matters Act 2020 allows a private company with one member.
A business owned by the government is :: a public enterprise :: a partnership :: a sole proprietorship :: a private limited company :: Public enterprises are owned and controlled by the state.
Which of these is a disadvantage of a sole proprietorship? :: unlimited liability :: quick decisions :: personal contact with customers :: keeping all the profit :: The owner's personal property can be taken to pay business debts.
The mode of transport best suited to bulky goods over long distances inland is :: rail :: air :: motorcycle :: pipeline for solids :: Rail carries heavy, bulky goods cheaply over long distances.
@12
Which document is sent by a buyer to request the price of goods? :: an inquiry :: an invoice :: a credit note :: a receipt :: A letter of inquiry asks for prices and terms.
A document sent by a seller to state the price and terms of goods is a :: quotation :: debit note :: delivery note :: statement of account :: The quotation answers an inquiry.
The insurance principle that prevents the insured from profiting from a loss is :: indemnity :: insurable interest :: proximate cause :: utmost good faith :: Indemnity restores, but does not improve, the insured's position.
The body that regulates the capital market in Nigeria is the :: Securities and Exchange Commission :: Central Bank of Nigeria :: NAFDAC :: Standards Organisation of Nigeria :: SEC regulates the securities market.
Which organisation protects consumers against fake drugs in Nigeria? :: NAFDAC :: NDLEA :: INEC :: NIPOST :: The National Agency for Food and Drug Administration and Control checks food and drugs.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=14)
    parse(bank, SID, HAND)
    fill_to(bank, SID, 10, [trade_discount, average_stock], 34, 1410)
    fill_to(bank, SID, 11, [cash_discount, trade_discount, turnover], 34, 1411)
    fill_to(bank, SID, 12, [turnover, average_stock, cash_discount], 34, 1412)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, [trade_discount, cash_discount, turnover, average_stock], 8, 1400 + ex)
    exams_from(bank, SID, [10, 11, 12], per_exam=34, seed=14)
