"""Financial Accounting (subject 15)."""
from .common import naira, near_wrongs, parse, terms, generate, fill_to, exams_from

SID = 15


def w(rng, right, c):
    return near_wrongs(rng, right, c)


def capital(rng):
    a, l = rng.choice([(500000, 120000), (850000, 300000), (1200000, 450000), (640000, 90000), (300000, 75000)])
    return (f"A business has total assets of {naira(a)} and total liabilities of {naira(l)}. What is its capital?", naira(a - l),
            w(rng, naira(a - l), [naira(a + l), naira(l), naira(a), naira(a - l - 10000)]), f"Capital = assets &minus; liabilities = {naira(a)} &minus; {naira(l)} = {naira(a-l)}.")


def gross_profit(rng):
    sales, os_, pur, cs = rng.choice([(500000, 40000, 300000, 60000), (800000, 100000, 450000, 50000), (250000, 20000, 160000, 30000), (600000, 50000, 380000, 70000)])
    cogs = os_ + pur - cs
    gp = sales - cogs
    return (f"Sales {naira(sales)}; opening stock {naira(os_)}; purchases {naira(pur)}; closing stock {naira(cs)}. Find the gross profit.", naira(gp),
            w(rng, naira(gp), [naira(sales - pur), naira(cogs), naira(sales - os_ - pur - cs), naira(gp + cs)]),
            f"Cost of sales = {os_:,} + {pur:,} &minus; {cs:,} = {naira(cogs)}; gross profit = {sales:,} &minus; {cogs:,} = {naira(gp)}.")


def straight_line(rng):
    cost, scrap, life = rng.choice([(500000, 50000, 5), (1200000, 200000, 10), (800000, 0, 4), (360000, 60000, 6), (900000, 100000, 8)])
    d = (cost - scrap) // life
    return (f"A machine costs {naira(cost)}, has a scrap value of {naira(scrap)} and a useful life of {life} years. Find the annual depreciation by the straight-line method.", naira(d),
            w(rng, naira(d), [naira(cost // life), naira((cost + scrap) // life), naira(d * 2), naira(cost - scrap)]),
            f"Depreciation = (cost &minus; scrap value) &divide; life = ({cost:,} &minus; {scrap:,}) &divide; {life} = {naira(d)}.")


def reducing(rng):
    cost, r = rng.choice([(400000, 10), (500000, 20), (800000, 25), (600000, 10)])
    y1 = cost * r // 100
    y2 = (cost - y1) * r // 100
    return (f"A vehicle costing {naira(cost)} is depreciated at {r}% per annum by the reducing balance method. Find the depreciation for the second year.", naira(y2),
            w(rng, naira(y2), [naira(y1), naira(cost - y1 - y2), naira(y1 * 2), naira(y2 + y1)]),
            f"Year 1: {r}% of {cost:,} = {y1:,}; book value {cost-y1:,}. Year 2: {r}% of {cost-y1:,} = {naira(y2)}.")


def current_ratio(rng):
    ca, cl = rng.choice([(300000, 150000), (450000, 180000), (200000, 80000), (600000, 400000)])
    r = ca / cl
    return (f"Current assets are {naira(ca)} and current liabilities are {naira(cl)}. Find the current ratio.", f"{r:g} : 1",
            w(rng, f"{r:g} : 1", [f"{cl/ca:.2g} : 1", f"{r+1:g} : 1", f"{r*2:g} : 1", "1 : 1"]),
            f"Current ratio = current assets &divide; current liabilities = {ca:,} &divide; {cl:,} = {r:g} : 1.")


def working_capital(rng):
    ca, cl = rng.choice([(300000, 150000), (450000, 180000), (200000, 80000), (600000, 400000), (750000, 320000)])
    return (f"Current assets are {naira(ca)} and current liabilities are {naira(cl)}. Find the working capital.", naira(ca - cl),
            w(rng, naira(ca - cl), [naira(ca + cl), naira(ca), naira(cl), naira(ca - cl + 50000)]), f"Working capital = current assets &minus; current liabilities = {naira(ca-cl)}.")


def markup(rng):
    cost, m = rng.choice([(2000, 25), (5000, 20), (8000, 50), (1200, 25), (4000, 10)])
    sp = cost * (100 + m) // 100
    return (f"Goods costing {naira(cost)} are sold at a mark-up of {m}%. Find the selling price.", naira(sp),
            w(rng, naira(sp), [naira(cost * m // 100), naira(cost * (100 - m) // 100), naira(sp + cost * m // 100), naira(cost + m)]),
            f"Selling price = cost + {m}% of cost = {cost:,} + {cost*m//100:,} = {naira(sp)}.")


TERMS = {
    10: [("book-keeping", "the recording of business transactions in books of account"), ("source document", "a document such as an invoice or receipt from which entries are made"),
         ("ledger", "the principal book of account in which every account is kept"), ("journal", "the book of original entry for transactions not recorded elsewhere"),
         ("trial balance", "a list of debit and credit balances drawn up to check the arithmetical accuracy of the ledger"), ("double entry", "the principle that every transaction has a debit and an equal credit entry"),
         ("asset", "a resource owned by a business"), ("liability", "an amount owed by a business to outsiders")],
    11: [("depreciation", "the loss in value of a fixed asset through use, time or obsolescence"), ("bad debt", "an amount owed by a customer that cannot be recovered"),
         ("prepayment", "an expense paid in advance for a later period"), ("accrual", "an expense owed at the end of a period but not yet paid"),
         ("bank reconciliation statement", "a statement that explains the difference between the cash book and the bank statement"), ("petty cash book", "a book for recording small payments"),
         ("suspense account", "an account opened to hold the difference in a trial balance that does not agree"), ("capital expenditure", "spending on buying or improving fixed assets")],
    12: [("partnership", "a business owned by two to twenty persons who share profits"), ("goodwill", "the value of a business's reputation above its net assets"),
         ("appropriation account", "the account that shows how the net profit of a partnership is shared"), ("debenture", "a long-term loan to a company at a fixed rate of interest"),
         ("ordinary share", "a share whose dividend depends on profits after other claims"), ("preference share", "a share with a fixed dividend paid before ordinary dividends"),
         ("receipts and payments account", "a summary of the cash book of a non-profit organisation"), ("income and expenditure account", "the account of a club that shows its surplus or deficit")],
}

HAND = """
@10
Which of these is a book of original entry? :: sales day book :: ledger :: balance sheet :: trial balance :: The day books and the journal are books of original entry.
When a business buys goods on credit from Ade, the entry is :: debit purchases, credit Ade :: debit Ade, credit purchases :: debit cash, credit purchases :: debit purchases, credit cash :: Purchases receive value (debit); Ade, the creditor, gives value (credit).
The accounting equation is :: assets = capital + liabilities :: assets = capital &minus; liabilities :: capital = assets + liabilities :: liabilities = assets + capital :: Resources of the business equal the claims on them.
An invoice is sent by :: the seller to the buyer :: the buyer to the seller :: the bank to the customer :: the cashier to the manager :: The invoice shows the goods sold and the amount due.
A credit note is issued when :: goods are returned by the buyer :: goods are sold for cash :: a cheque is dishonoured :: a loan is received :: It reduces the amount the buyer owes.
@11
Which of these is revenue expenditure? :: payment of wages :: purchase of a delivery van :: building a warehouse :: buying land :: Revenue expenditure covers the running costs of the business.
A cheque sent to the bank but not yet credited on the bank statement is :: an uncredited cheque (lodgement) :: an unpresented cheque :: a dishonoured cheque :: a standing order :: Lodgements not yet credited cause a difference with the bank statement.
Carriage inwards is treated in the :: trading account :: profit and loss account only :: balance sheet :: appropriation account :: It is part of the cost of purchases.
Provision for doubtful debts is deducted from :: debtors in the balance sheet :: creditors :: capital :: sales :: Debtors are shown less the provision.
@12
In the absence of a partnership agreement, profits are shared :: equally :: in the ratio of capital :: by age :: according to time worked :: The Partnership Act provides for equal sharing.
In the absence of agreement, interest on partners' loans is allowed at :: 5% per annum :: 10% per annum :: nothing :: the bank rate :: The Partnership Act allows 5% on loans by partners.
The excess of income over expenditure of a club is called :: a surplus :: a profit :: a dividend :: a reserve fund :: Non-profit organisations call it a surplus, not a profit.
The accumulated fund of a club is similar to the :: capital of a business :: goodwill :: debentures :: creditors :: It is the net worth of the club.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=15)
    parse(bank, SID, HAND)
    fill_to(bank, SID, 10, [capital, markup, gross_profit], 34, 1510)
    fill_to(bank, SID, 11, [straight_line, reducing, gross_profit, capital], 34, 1511)
    fill_to(bank, SID, 12, [current_ratio, working_capital, reducing, straight_line, markup], 34, 1512)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, [capital, gross_profit, straight_line, reducing, current_ratio, working_capital, markup], 10, 1500 + ex)
    exams_from(bank, SID, [10, 11, 12], per_exam=34, seed=15)
