"""Social Studies (subject 6), JSS 1 to JSS 3."""
import random

from .common import near_wrongs, parse, terms, exams_from
from .geography import STATES

SID = 6

TERMS = {
    7: [("social studies", "the study of man in relation to his physical and social environment"), ("family", "a group of people related by blood, marriage or adoption"),
        ("nuclear family", "a family of father, mother and their children"), ("extended family", "a family that includes grandparents, uncles, aunts and cousins"),
        ("culture", "the total way of life of a people"), ("socialisation", "the process by which a person learns the ways of his society"),
        ("marriage", "a legal union between a man and a woman as husband and wife"), ("environment", "the surroundings in which man lives")],
    8: [("community", "a group of people living in an area and sharing common interests"), ("social group", "two or more people who interact and share a sense of belonging"),
        ("peer group", "a group of people of about the same age and status"), ("social norm", "an accepted standard of behaviour in a society"),
        ("taboo", "an action forbidden by the custom of a society"), ("cooperation", "the act of working together for a common purpose"),
        ("conflict", "a disagreement or struggle between people or groups"), ("conflict resolution", "the peaceful settlement of a disagreement")],
    9: [("national unity", "the coming together of the different groups of a country as one"), ("population", "the total number of people living in an area at a given time"),
        ("census", "the official counting of the people of a country"), ("migration", "the movement of people from one place to another"),
        ("rural-urban migration", "the movement of people from villages to towns"), ("tourism", "travelling to places for pleasure or interest"),
        ("social problem", "a condition such as poverty or crime that harms many members of a society"), ("human trafficking", "the illegal buying and selling of people")],
}

HAND = """
@7
The smallest unit of society is the :: family :: community :: state :: village :: The family is the basic unit of society.
Which of these is a type of marriage? :: monogamy :: democracy :: migration :: census :: Monogamy is the marriage of one man to one woman.
The marriage of one man to more than one wife is :: polygyny :: monogamy :: polyandry :: celibacy :: Polygyny is common in many Nigerian cultures.
Which of these is a material aspect of culture? :: clothing :: beliefs :: language :: values :: Material culture is what can be seen and touched.
Which of these is a non-material aspect of culture? :: language :: pottery :: houses :: tools :: Language, beliefs and values cannot be touched.
The three major ethnic groups in Nigeria are :: Hausa, Igbo and Yoruba :: Ijaw, Tiv and Efik :: Kanuri, Nupe and Edo :: Fulani, Ibibio and Urhobo :: These are the three largest groups.
@8
Which of these is an agent of socialisation? :: the school :: the weather :: the market price :: the road :: Family, school, religion, peers and the media socialise the child.
The traditional ruler of the Yoruba of Oyo is the :: Alaafin :: Obi :: Emir :: Oba of Benin :: The Alaafin of Oyo headed the old Oyo Empire.
The traditional ruler of a Hausa emirate is the :: Emir :: Obi :: Alaafin :: Ooni :: Emirates are headed by Emirs.
Which of these promotes peaceful living in a community? :: tolerance :: gossip :: stealing :: cheating :: Accepting others' differences promotes peace.
@9
The Federal Capital of Nigeria moved from Lagos to Abuja in :: 1991 :: 1976 :: 1960 :: 1999 :: The seat of government moved to Abuja on 12 December 1991.
Nigeria has how many states? :: 36 :: 19 :: 21 :: 30 :: Nigeria has 36 states and the Federal Capital Territory.
Which of these is a cause of rural-urban migration? :: search for jobs in towns :: good roads in villages :: cheap land in towns :: fewer schools in towns :: People move to towns for jobs and amenities.
Which of these is a tourist attraction in Nigeria? :: Yankari Game Reserve :: the Sahara Desert :: Mount Kilimanjaro :: Victoria Falls :: Yankari in Bauchi State is famous for its wildlife and warm springs.
The Obudu Mountain Resort is in :: Cross River State :: Plateau State :: Ogun State :: Kano State :: Obudu Ranch is on the Obudu Plateau in Cross River State.
Nigeria is in which part of Africa? :: West Africa :: East Africa :: North Africa :: Southern Africa :: Nigeria lies on the Gulf of Guinea in West Africa.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=6)
    parse(bank, SID, HAND)
    rng = random.Random(606)
    order = STATES[:]
    rng.shuffle(order)
    for i, (s, c) in enumerate(order[:30]):
        lv = (7, 8, 9)[i % 3]
        bank.add(SID, lv, f"What is the capital of {s} State?", c, near_wrongs(rng, c, [x[1] for x in STATES]), f"The capital of {s} State is {c}.")
    exams_from(bank, SID, [7, 8, 9], per_exam=34, seed=6)
