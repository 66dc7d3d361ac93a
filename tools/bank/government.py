"""Government (subject 9)."""
from .common import parse, terms, exams_from

SID = 9

TERMS = {
    10: [("government", "the machinery through which the will of the state is formulated and carried out"), ("state", "an organised people living in a defined territory under a sovereign government"),
         ("sovereignty", "the supreme power of a state to make and enforce laws without outside control"), ("power", "the ability to make others act as one wishes, backed by sanctions"),
         ("authority", "power that is accepted as legitimate"), ("legitimacy", "the acceptance by the people of the right of a government to rule"),
         ("democracy", "government of the people, by the people and for the people"), ("oligarchy", "rule by a small group for its own benefit"),
         ("monarchy", "rule by a king or queen who inherits the throne"), ("totalitarianism", "a system in which the state controls every aspect of life")],
    11: [("constitution", "the body of rules and principles by which a state is governed"), ("rigid constitution", "a constitution that needs a special procedure to amend"),
         ("flexible constitution", "a constitution that can be amended like an ordinary law"), ("separation of powers", "the sharing of government functions among the legislature, executive and judiciary"),
         ("checks and balances", "the power of each arm of government to limit the others"), ("rule of law", "the supremacy of the law over every person, with equality before it"),
         ("federalism", "a system in which powers are shared between a central government and component units"), ("unitary system", "a system in which all power is held by one central government"),
         ("bicameral legislature", "a legislature of two chambers"), ("delegated legislation", "laws made by bodies to which parliament has given law-making power")],
    12: [("franchise", "the right to vote in elections"), ("constituency", "an area whose voters elect a representative"), ("referendum", "a direct vote of the electorate on a particular issue"),
         ("recall", "the removal of an elected representative by the voters before the end of the term"), ("pressure group", "an organised group that seeks to influence government policy without seeking office"),
         ("political party", "an organised group that seeks to win power through elections"), ("public corporation", "a state-owned enterprise set up by law to provide services"),
         ("ombudsman", "an official who investigates complaints of citizens against public officials"), ("gerrymandering", "the drawing of constituency boundaries to favour one party"),
         ("civil service", "the body of permanent officials who carry out government policy")],
}

HAND = """
@10
The arm of government that makes laws is the :: legislature :: executive :: judiciary :: civil service :: The legislature (in Nigeria, the National Assembly) makes laws.
The arm of government that interprets laws is the :: judiciary :: legislature :: executive :: police :: The courts interpret the law and settle disputes.
Which of these is a feature of a state? :: a defined territory :: a political party :: a written constitution :: an elected president :: Population, territory, government and sovereignty are the features of a state.
Who wrote "The Spirit of the Laws", which set out the separation of powers? :: Montesquieu :: John Locke :: Karl Marx :: Jean Bodin :: Baron de Montesquieu (1748) argued for separating the three powers.
Which of these is a source of a constitution? :: judicial precedents :: opinion polls :: newspapers :: party manifestos :: Constitutions draw on conventions, statutes, judicial precedents and customs.
Which of these is an agent of political socialisation? :: the family :: the weather :: the currency :: the map :: The family, school, peer groups, religion and the mass media pass on political values.
The process by which citizens choose their representatives is :: an election :: a coup :: a referendum on policy :: an impeachment :: In an election voters choose who will represent them.
Which of these limits the power of government in a democracy? :: a free press :: a one-party state :: military decrees :: censorship :: A free press exposes abuses and informs the public.
Direct democracy was first practised in the ancient city-states of :: Greece :: Rome :: Egypt :: Persia :: Citizens of Athens met and voted on laws themselves.
A. V. Dicey is best known for his work on :: the rule of law :: separation of powers :: federalism :: the social contract :: Dicey set out the principles of the rule of law (1885).
The head of state and head of government are the same person in a :: presidential system :: parliamentary system :: constitutional monarchy :: confederation :: In a presidential system the president is both.
@11
Nigeria became independent on :: 1st October 1960 :: 1st October 1963 :: 29th May 1999 :: 15th January 1966 :: Nigeria gained independence from Britain on 1 October 1960.
Nigeria became a republic in :: 1963 :: 1960 :: 1979 :: 1999 :: The Republican Constitution came into force on 1 October 1963.
The first Nigerian constitution to introduce the elective principle was the :: Clifford Constitution of 1922 :: Richards Constitution of 1946 :: Macpherson Constitution of 1951 :: Lyttelton Constitution of 1954 :: The 1922 Clifford Constitution allowed Lagos and Calabar to elect members.
The constitution that made Nigeria a federation was the :: Lyttelton Constitution of 1954 :: Clifford Constitution of 1922 :: Richards Constitution of 1946 :: Independence Constitution of 1960 :: The 1954 Lyttelton Constitution introduced true federalism.
The presidential system of government was introduced in Nigeria by the constitution of :: 1979 :: 1963 :: 1960 :: 1954 :: The 1979 constitution replaced the parliamentary system.
The Nigerian National Assembly consists of the :: Senate and the House of Representatives :: Senate and the Federal Executive Council :: House of Chiefs and House of Assembly :: Supreme Court and Senate :: The National Assembly is bicameral.
The number of senators in Nigeria's Senate is :: 109 :: 360 :: 36 :: 774 :: Three senators from each of the 36 states and one from the FCT.
The removal of a president from office by the legislature for gross misconduct is :: impeachment :: recall :: a vote of no confidence by voters :: a referendum :: The National Assembly may impeach the president under the constitution.
Fundamental human rights in Nigeria are contained in :: Chapter IV of the 1999 Constitution :: Chapter II of the 1999 Constitution :: the Criminal Code :: the Electoral Act :: Chapter IV sets out the fundamental rights.
The Fundamental Objectives and Directive Principles of State Policy are in :: Chapter II of the 1999 Constitution :: Chapter IV of the 1999 Constitution :: the Land Use Act :: the Police Act :: Chapter II lists the objectives that guide government policy.
The number of local government areas in Nigeria is :: 774 :: 36 :: 109 :: 360 :: The 1999 Constitution lists 774 local government areas.
@12
The body that conducts national elections in Nigeria is :: INEC :: NYSC :: EFCC :: NAFDAC :: The Independent National Electoral Commission organises elections.
Which of these is an aim of ECOWAS? :: economic integration of West African states :: the defence of Europe :: the control of world oil prices :: the unification of all African armies :: ECOWAS (1975) promotes trade and economic co-operation.
ECOWAS was established in :: 1975 :: 1963 :: 1960 :: 2002 :: The Treaty of Lagos set up ECOWAS on 28 May 1975.
The Organisation of African Unity was founded in :: 1963 :: 1975 :: 1945 :: 2002 :: The OAU was formed at Addis Ababa in 1963; it became the African Union in 2002.
The headquarters of the United Nations is in :: New York :: Geneva :: Addis Ababa :: London :: The UN Secretariat is in New York.
Nigeria's first executive president was :: Alhaji Shehu Shagari :: Dr Nnamdi Azikiwe :: General Yakubu Gowon :: Chief Olusegun Obasanjo :: Shagari was elected under the 1979 constitution.
Nigeria's first Prime Minister was :: Sir Abubakar Tafawa Balewa :: Chief Obafemi Awolowo :: Sir Ahmadu Bello :: Dr Nnamdi Azikiwe :: Balewa led the federal government from 1957 to 1966.
The Nigerian Civil War lasted from :: 1967 to 1970 :: 1960 to 1963 :: 1966 to 1975 :: 1979 to 1983 :: The war began in July 1967 and ended in January 1970.
Local government in Nigeria was reformed as a third tier of government in :: 1976 :: 1960 :: 1999 :: 1954 :: The 1976 local government reform made local government a third tier.
A system in which two parties dominate politics is :: a two-party system :: a one-party system :: a multi-party system with no majority :: a monarchy :: Two main parties alternate in power, as in the United States.
The Commonwealth of Nations is made up mainly of :: former British colonies :: former French colonies :: oil-producing states :: West African states only :: Most members were once part of the British Empire.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=9)
    parse(bank, SID, HAND)
    exams_from(bank, SID, [10, 11, 12], per_exam=34, seed=9)
