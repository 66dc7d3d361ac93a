"""Business Studies (subject 7), JSS 1 to JSS 3."""
from .common import naira, near_wrongs, parse, terms, fill_to, generate, exams_from

SID = 7


def w(rng, right, c):
    return near_wrongs(rng, right, c)


def profit(rng):
    cp, sp = rng.choice([(1500, 2000), (3000, 3600), (800, 1000), (12000, 15000), (450, 600)])
    return (f"A trader buys a radio for {naira(cp)} and sells it for {naira(sp)}. What is the profit?", naira(sp - cp),
            w(rng, naira(sp - cp), [naira(sp + cp), naira(sp), naira(cp), naira(sp - cp + 100)]), f"Profit = selling price &minus; cost price = {sp:,} &minus; {cp:,} = {naira(sp-cp)}.")


def change(rng):
    cost = rng.choice([350, 450, 780, 1250, 1600, 2300, 3750, 4200, 650, 920])
    paid = 5000 if cost > 1000 else 1000
    return (f"A customer buys goods worth {naira(cost)} and pays with a {naira(paid)} note. How much change should she receive?", naira(paid - cost),
            w(rng, naira(paid - cost), [naira(paid + cost), naira(paid - cost + 100), naira(cost), naira(paid - cost - 50)]),
            f"Change = amount paid &minus; cost = {paid:,} &minus; {cost:,} = {naira(paid-cost)}.")


def balance(rng):
    opening, rec, pay = rng.choice([(5000, 3000, 2500), (10000, 4500, 7000), (2000, 6000, 3500), (8000, 1200, 4000)])
    return (f"A cash book shows an opening balance of {naira(opening)}, receipts of {naira(rec)} and payments of {naira(pay)}. What is the closing balance?", naira(opening + rec - pay),
            w(rng, naira(opening + rec - pay), [naira(opening + rec + pay), naira(rec - pay), naira(opening - rec + pay), naira(opening + rec)]),
            f"Closing balance = {opening:,} + {rec:,} &minus; {pay:,} = {naira(opening+rec-pay)}.")


def interest(rng):
    p, r = rng.choice([(10000, 5), (20000, 10), (5000, 8), (50000, 4)])
    return (f"Amaka saves {naira(p)} in a bank at {r}% simple interest per year. How much interest does she earn in one year?", naira(p * r // 100),
            w(rng, naira(p * r // 100), [naira(p + p * r // 100), naira(p * r // 10), naira(p * r), naira(p * r // 100 * 2)]),
            f"Interest = {r}% of {p:,} = {naira(p*r//100)}.")


TERMS = {
    7: [("business studies", "the study of the activities of buying, selling and producing"), ("office", "a place where clerical and administrative work is done"),
        ("clerk", "a worker who keeps records and handles office correspondence"), ("filing", "the orderly keeping of documents for easy reference"),
        ("typewriting", "the production of printed text with a keyboard"), ("keyboarding", "the skill of entering text with the keys of a machine"),
        ("occupation", "the job a person does to earn a living"), ("consumer", "a person who buys goods and services for use")],
    8: [("book-keeping", "the systematic recording of business transactions"), ("cash book", "a book that records receipts and payments of cash"),
        ("receipt", "a document acknowledging that money has been received"), ("invoice", "a document from a seller stating goods supplied and their price"),
        ("advertising", "making goods known to the public to increase sales"), ("trade", "the buying and selling of goods and services"),
        ("retail trade", "selling goods in small quantities to final consumers"), ("wholesale trade", "buying in bulk from producers and selling in smaller lots to retailers")],
    9: [("savings", "the part of income that is not spent"), ("bank", "an institution that accepts deposits and gives loans"), ("current account", "a bank account operated with cheques"),
        ("savings account", "a bank account that earns interest on deposits"), ("cheque", "a written order to a bank to pay a stated sum"),
        ("insurance", "protection against financial loss in return for a premium"), ("consumer protection", "measures that guard buyers against unfair practices"),
        ("entrepreneurship", "the ability to start and manage a business and bear its risks")],
}

HAND = """
@7
Which of these is office equipment? :: a photocopier :: a tractor :: a hoe :: a fishing net :: Photocopiers reproduce documents in offices.
Which of these is a quality of a good office worker? :: punctuality :: laziness :: rudeness :: gossiping :: Good office workers are punctual, polite and honest.
Which of these is a method of filing? :: alphabetical :: random :: burning :: shredding :: Documents may be filed alphabetically, numerically, by subject or by place.
Which of these is a correct sitting posture for keyboarding? :: back straight and feet flat on the floor :: legs crossed on the chair :: head resting on the desk :: body leaning far back :: Good posture prevents back pain and tiredness.
Which of these is a source of electricity for the office? :: a generator :: a stapler :: a filing cabinet :: a perforator :: Generators supply power when the mains fail.
The device used to make holes in paper for filing is a :: perforator (punch) :: stapler :: franking machine :: guillotine :: A perforator punches holes so papers fit in a file.
The home row keys for the left hand are :: A S D F :: J K L ; :: Q W E R :: Z X C V :: The left-hand fingers rest on A, S, D and F.
@8
A document that shows the goods returned to the seller is a :: credit note :: receipt :: cheque :: quotation :: The seller issues a credit note for goods returned.
Which of these is a medium of advertising? :: radio :: a warehouse :: a factory :: a farm :: Radio, television, newspapers and billboards carry adverts.
A document that records money owed by a customer is a :: debit note :: credit note :: receipt :: cheque :: A debit note increases the amount the buyer owes.
Which of these is a means of payment? :: a cheque :: an invoice :: a quotation :: an order :: A cheque orders a bank to pay money.
The person who writes a cheque is the :: drawer :: drawee :: payee :: endorser :: The drawer signs; the bank is the drawee; the payee receives the money.
The person who buys goods for resale in small quantities is a :: retailer :: manufacturer :: consumer :: farmer :: Retailers sell to final consumers.
@9
Which of these is a function of a commercial bank? :: granting loans :: printing money :: making laws :: fixing exchange rates by law :: Commercial banks accept deposits and lend money.
The apex bank of Nigeria is the :: Central Bank of Nigeria :: First Bank :: Union Bank :: Bank of Agriculture :: The CBN supervises other banks and issues the naira.
A cheque that can only be paid into a bank account is a :: crossed cheque :: open cheque :: bearer cheque :: stale cheque :: Two parallel lines across the cheque mean it must be paid into an account.
The money paid regularly for insurance cover is the :: premium :: claim :: policy :: indemnity :: The insured pays premiums to the insurer.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=7)
    parse(bank, SID, HAND)
    fill_to(bank, SID, 7, [profit, change], 34, 707)
    fill_to(bank, SID, 8, [balance, profit, change], 34, 708)
    fill_to(bank, SID, 9, [interest, balance, profit], 34, 709)
    for ex in (13, 14, 15):
        generate(bank, SID, ex, [profit, balance, interest], 6, 700 + ex)
    exams_from(bank, SID, [7, 8, 9], per_exam=34, seed=7)
