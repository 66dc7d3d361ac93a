"""Civic Education (subject 5), taught from JSS 1 to SSS 3."""
from .common import parse, terms, exams_from

SID = 5

TERMS = {
    7: [("civic education", "the study of the rights and duties of citizens"), ("value", "a belief or standard that a society holds as important"),
        ("honesty", "the quality of being truthful and fair"), ("cooperation", "working together to achieve a common goal"),
        ("self-reliance", "the ability to depend on one's own efforts"), ("national symbol", "an object such as the flag or coat of arms that represents the nation"),
        ("community service", "voluntary work done to benefit the community"), ("discipline", "the training to obey rules and control one's behaviour"),
        ("courage", "the ability to face danger or difficulty without fear"), ("respect", "showing regard for the feelings and rights of others"), ('hard work', "putting steady effort into one's tasks"), ("obedience", "doing what rules or rightful authority require"), ("fairness", "treating people equally and without favour")],
    8: [("citizen", "a legal member of a country with full rights and duties"), ("citizenship by birth", "citizenship acquired by being born of a citizen parent"),
        ("naturalisation", "the process by which a foreigner becomes a citizen"), ("duty", "what a citizen is expected to do for the state"),
        ("right", "a freedom or benefit that a citizen is entitled to"), ("obligation", "something a person is bound by law or custom to do"),
        ("integrity", "the quality of having firm moral principles"), ("contentment", "being satisfied with what one has"),
        ('patriotism', "love of and loyalty to one's country"), ("nationalism", "the desire of a people to rule themselves"), ("dual citizenship", "being a citizen of two countries at the same time"), ("moral value", "a standard of right and wrong conduct"), ('selflessness', "putting the needs of others before one's own")],
    9: [("human rights", "the basic rights to which every person is entitled"), ("rule of law", "the principle that everyone is equal before the law"),
        ("democracy", "a system of government in which power belongs to the people"), ("election", "the process of choosing representatives by voting"),
        ("constitution", "the supreme law of a country"), ("political apathy", "a lack of interest in politics and elections"),
        ("interpersonal relationship", "the association between two or more people"), ("emotional intelligence", "the ability to understand and manage one's feelings"),
        ("voter education", "teaching citizens how and why to vote"), ("electoral commission", "the body that organises and supervises elections"), ("universal adult suffrage", "the right of every adult citizen to vote"), ("peaceful coexistence", "living together in harmony despite differences"), ("arbitration", "settling a dispute by an impartial third party")],
    10: [("drug abuse", "the use of drugs in a way that harms health"), ("cultism", "membership of a secret group that uses violence"),
         ("human trafficking", "the illegal trade in people for forced labour or exploitation"), ("HIV/AIDS", "a disease that weakens the body's immune system"),
         ("youth empowerment", "giving young people skills and resources to be self-reliant"), ("orientation", "guidance given to people to change their attitudes"),
         ("national consciousness", "the awareness of belonging to one nation"), ("responsible parenthood", "the proper care and upbringing of children by their parents"),
        ("traffic regulation", "rules that control the use of roads"), ("road safety", "measures that prevent road accidents"), ("stigmatisation", "treating a person with disgrace because of a condition"), ("rehabilitation", "restoring a person to normal life after a problem"), ('peer pressure', "the influence of friends of the same age on one's behaviour")],
    11: [("law", "a rule made by a competent authority and enforced by the state"), ("civil society", "organised groups that act between the citizens and the state"),
         ("public service", "the body of workers employed by the government"), ("popular participation", "the taking part of citizens in the affairs of government"),
         ("leadership", "the ability to guide and direct others towards goals"), ("followership", "the role of supporting and working under a leader"),
         ("capitalism", "an economic system based on private ownership of the means of production"), ("socialism", "an economic system based on collective ownership of the means of production"),
        ("accountability", "the duty of leaders to explain their actions to the people"), ("transparency", "openness in the conduct of public affairs"), ("public opinion", "the views held by most people on public issues"), ("census", "an official count of the population"), ("grassroots", "the ordinary people at the local level")],
    12: [("corruption", "the abuse of public office for private gain"), ("election rigging", "the manipulation of votes to change an election result"),
         ("democratic institution", "a body such as the legislature or the courts that upholds democracy"), ("mass media", "channels such as radio, television and newspapers that reach many people"),
         ("tolerance", "the acceptance of the views and ways of others"), ("political party", "an association that seeks to win power by elections"),
         ("pressure group", "an association that seeks to influence policy without seeking power"), ("franchise", "the right to vote"),
        ("electoral malpractice", "illegal acts that corrupt the conduct of an election"), ("whistle-blowing", "reporting wrongdoing in an organisation to the authorities"), ("nepotism", "favouring relatives in appointments"), ("good governance", "the management of public affairs with accountability, transparency and the rule of law"), ("bribery", "giving money or gifts to influence an official")],
}

HAND = """
@7
The colours of the Nigerian flag are :: green, white, green :: green, white, red :: white, green, white :: green, yellow, green :: The flag designed by Taiwo Akinkunmi has two green bands and a white band.
The green colour on the Nigerian flag stands for :: agriculture :: peace :: unity :: strength :: Green represents agriculture and the white band peace.
The white colour on the Nigerian flag stands for :: peace :: agriculture :: wealth :: the rivers :: White represents peace.
The Nigerian national flag was designed by :: Taiwo Akinkunmi :: Benedict Odiase :: Nnamdi Azikiwe :: Lillian Jean Williams :: Michael Taiwo Akinkunmi designed the flag in 1959.
The eagle on the Nigerian coat of arms stands for :: strength :: peace :: agriculture :: the rivers :: The red eagle stands for strength.
The national motto of Nigeria is :: Unity and Faith, Peace and Progress :: Peace and Unity :: One Nigeria :: Faith and Progress :: The motto appears on the coat of arms.
@8
Which of these is a duty of a citizen? :: paying taxes :: freedom of speech :: right to life :: freedom of movement :: Paying taxes is a duty; the others are rights.
Which of these is a right of a citizen? :: freedom of worship :: obeying the law :: paying taxes :: defending the nation :: Freedom of thought, conscience and religion is a fundamental right.
The present Nigerian national anthem was adopted in :: 2024 :: 1978 :: 1960 :: 1999 :: "Nigeria, We Hail Thee" was restored as the national anthem in May 2024.
The Nigerian pledge was written by :: Felicia Adebola Adeyoyin :: Taiwo Akinkunmi :: Benedict Odiase :: Herbert Macaulay :: Professor Felicia Adeyoyin wrote the pledge in 1976.
The right of a citizen to choose his leaders is exercised through :: voting :: protests :: strikes :: petitions :: Citizens elect leaders by voting.
@9
The age at which a Nigerian can vote is :: 18 years :: 16 years :: 21 years :: 25 years :: The 1999 Constitution gives the vote at 18.
Which of these bodies fights financial crimes in Nigeria? :: EFCC :: NDLEA :: NAFDAC :: INEC :: The Economic and Financial Crimes Commission investigates fraud and money laundering.
The body that fights the abuse of hard drugs in Nigeria is :: NDLEA :: EFCC :: NYSC :: FRSC :: The National Drug Law Enforcement Agency was set up by a decree of 1989.
Which of these is a pillar of democracy? :: free and fair elections :: a one-party state :: military rule :: censorship of the press :: Regular free elections let the people choose their government.
The Universal Declaration of Human Rights was adopted by the United Nations in :: 1948 :: 1960 :: 1945 :: 1999 :: The UN General Assembly adopted it on 10 December 1948.
@10
Which agency in Nigeria fights human trafficking? :: NAPTIP :: NDLEA :: EFCC :: NAFDAC :: The National Agency for the Prohibition of Trafficking in Persons was set up in 2003.
HIV can be spread through :: sharing unsterilised sharp objects :: shaking hands :: sharing a classroom :: mosquito bites :: HIV spreads through blood, sexual contact and from mother to child, not by casual contact.
The National Youth Service Corps was established in :: 1973 :: 1960 :: 1999 :: 1966 :: NYSC was set up by decree in 1973 to promote national unity.
A person who uses hard drugs can be helped by :: counselling and rehabilitation :: being mocked :: being given more drugs :: being ignored :: Counselling and rehabilitation centres help drug users recover.
Road accidents can be reduced by :: obeying traffic rules :: speeding :: overloading vehicles :: driving while tired :: Obeying speed limits and signs prevents accidents.
Which of these is an effect of drug abuse? :: mental illness :: better health :: good grades :: longer life :: Drug abuse damages the brain and body.
@11
The independent arm of government that protects citizens' rights is the :: judiciary :: executive :: legislature :: police :: Courts enforce fundamental rights.
Which of these is a civil society organisation? :: a trade union :: the Senate :: the army :: the Supreme Court :: Trade unions are non-governmental organised groups.
Political apathy can be reduced by :: political education of citizens :: rigging elections :: violence at polls :: banning parties :: Civic education increases participation.
Which of these is a way citizens take part in government? :: voting in elections :: evading tax :: destroying public property :: rigging :: Voting is the basic form of popular participation.
Which of these is a feature of capitalism? :: private ownership of business :: state ownership of all land :: no profit motive :: central planning of every price :: Under capitalism individuals own the means of production.
The Code of Conduct Bureau was set up to :: ensure public officers declare their assets :: conduct elections :: register political parties :: train soldiers :: It keeps public officers accountable.
@12
Which body in Nigeria fights corruption in the public service? :: ICPC :: NAFDAC :: NIPOST :: NPC :: The Independent Corrupt Practices and Other Related Offences Commission was set up in 2000.
Election rigging can be prevented by :: a truly independent electoral commission :: fewer polling units :: banning observers :: counting votes in secret :: An independent INEC and open counting reduce rigging.
The tenure of the President of Nigeria is :: four years, renewable once :: five years, renewable once :: six years, single term :: four years, without limit :: The 1999 Constitution allows two four-year terms.
Which of these shows good leadership? :: being accountable to the people :: diverting public funds :: ignoring the law :: rewarding only friends :: Good leaders are accountable, transparent and fair.
Which of these is a function of the mass media in a democracy? :: informing the public :: making laws :: interpreting laws :: conducting elections :: The media inform, educate and hold leaders to account.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=5)
    parse(bank, SID, HAND)
    exams_from(bank, SID, [9, 10, 11, 12], per_exam=34, seed=5)
