"""English Language (subject 4): lexis, structure, spelling and usage."""
import random

from .common import parse, exams_from, EXAMS

SID = 4

# (word, nearest meaning), grouped by class
SYNONYMS = {
    7: [("begin", "start"), ("big", "large"), ("quick", "fast"), ("happy", "glad"), ("shut", "close"), ("gift", "present"), ("difficult", "hard"), ("little", "small")],
    8: [("brave", "courageous"), ("wealthy", "rich"), ("ancient", "old"), ("purchase", "buy"), ("reply", "answer"), ("error", "mistake"), ("assist", "help"), ("weary", "tired")],
    9: [("abandon", "forsake"), ("commence", "begin"), ("diligent", "hardworking"), ("humble", "modest"), ("vacant", "empty"), ("conceal", "hide"), ("famous", "renowned"), ("rapid", "swift")],
    10: [("candid", "frank"), ("obstinate", "stubborn"), ("frugal", "thrifty"), ("lethargic", "sluggish"), ("meticulous", "careful"), ("benevolent", "kind"), ("elated", "overjoyed"), ("jeopardy", "danger")],
    11: [("ambiguous", "unclear"), ("arrogant", "haughty"), ("lucid", "clear"), ("pungent", "sharp-smelling"), ("tedious", "boring"), ("ubiquitous", "widespread"), ("vindicate", "clear of blame"), ("zealous", "eager")],
    12: [("ephemeral", "short-lived"), ("gregarious", "sociable"), ("impeccable", "faultless"), ("loquacious", "talkative"), ("pragmatic", "practical"), ("reticent", "reserved"), ("sagacious", "wise"), ("trepidation", "fear")],
}
ANTONYMS = {
    7: [("hot", "cold"), ("early", "late"), ("strong", "weak"), ("rich", "poor"), ("open", "closed"), ("win", "lose"), ("heavy", "light"), ("buy", "sell")],
    8: [("generous", "mean"), ("victory", "defeat"), ("ancient", "modern"), ("increase", "decrease"), ("friend", "enemy"), ("accept", "refuse"), ("polite", "rude"), ("major", "minor")],
    9: [("optimistic", "pessimistic"), ("expand", "contract"), ("permanent", "temporary"), ("guilty", "innocent"), ("praise", "criticise"), ("visible", "invisible"), ("maximum", "minimum"), ("arrival", "departure")],
    10: [("scarce", "plentiful"), ("timid", "bold"), ("transparent", "opaque"), ("hostile", "friendly"), ("condemn", "commend"), ("prosperity", "adversity"), ("rigid", "flexible"), ("genuine", "fake")],
    11: [("affluent", "indigent"), ("candour", "deceit"), ("diligent", "indolent"), ("frivolous", "serious"), ("hasten", "delay"), ("lenient", "strict"), ("obscure", "well-known"), ("verbose", "concise")],
    12: [("benign", "malignant"), ("complacent", "concerned"), ("ephemeral", "enduring"), ("gregarious", "reclusive"), ("magnanimous", "petty"), ("prodigal", "thrifty"), ("reticent", "talkative"), ("zenith", "nadir")],
}
# irregular verbs: (base, past, past participle)
VERBS = [("go", "went", "gone"), ("write", "wrote", "written"), ("begin", "began", "begun"), ("swim", "swam", "swum"),
         ("drink", "drank", "drunk"), ("ring", "rang", "rung"), ("choose", "chose", "chosen"), ("freeze", "froze", "frozen"),
         ("steal", "stole", "stolen"), ("tear", "tore", "torn"), ("bear", "bore", "borne"), ("lie, meaning to rest", "lay", "lain"),
         ("lay", "laid", "laid"), ("shake", "shook", "shaken"), ("fly", "flew", "flown"), ("draw", "drew", "drawn"),
         ("forbid", "forbade", "forbidden"), ("seek", "sought", "sought"), ("spring", "sprang", "sprung"), ("sink", "sank", "sunk"),
         ("weave", "wove", "woven"), ("strive", "strove", "striven"), ("tread", "trod", "trodden"), ("wring", "wrung", "wrung")]
PLURALS = [("child", "children", ["childs", "childrens", "childes"]), ("mouse", "mice", ["mouses", "mices", "meese"]),
           ("tooth", "teeth", ["tooths", "teeths", "toothes"]), ("knife", "knives", ["knifes", "knive", "knifves"]),
           ("potato", "potatoes", ["potatos", "potatoe", "potatis"]), ("crisis", "crises", ["crisises", "crisis", "crisi"]),
           ("criterion", "criteria", ["criterions", "criterias", "criterium"]), ("phenomenon", "phenomena", ["phenomenons", "phenomenas", "phenomenae"]),
           ("ox", "oxen", ["oxes", "oxs", "oxens"]), ("thief", "thieves", ["thiefs", "thiefes", "theives"]),
           ("analysis", "analyses", ["analysises", "analysis", "analysi"]), ("radius", "radii", ["radiuses", "radius", "radia"]),
           ("sheep", "sheep", ["sheeps", "sheepes", "shoop"]), ("woman", "women", ["womans", "womens", "womanes"]),
           ("passer-by", "passers-by", ["passer-bys", "passers-bys", "passerbies"]), ("mother-in-law", "mothers-in-law", ["mother-in-laws", "mothers-in-laws", "mother-ins-law"]),
           ("foot", "feet", ["foots", "feets", "footes"]), ("leaf", "leaves", ["leafs", "leafes", "leavs"])]
SPELLINGS = ["accommodation", "embarrass", "necessary", "occurrence", "privilege", "separate", "definitely", "government", "committee",
             "conscience", "receive", "maintenance", "exaggerate", "millennium", "harass", "questionnaire", "recommend", "pronunciation",
             "independent", "guarantee", "parliament", "rhythm", "acquaintance", "occasionally", "lieutenant", "entrepreneur",
             "bureaucracy", "liaison", "manoeuvre", "noticeable", "perseverance", "restaurant", "sergeant", "vacuum", "withhold", "argument"]


def misspell(word, rng):
    """Three plausible misspellings of a word."""
    out = set()
    vowels = "aeiou"
    tries = 0
    while len(out) < 3 and tries < 200:
        tries += 1
        w = list(word)
        kind = rng.randint(0, 3)
        i = rng.randrange(len(w))
        if kind == 0 and i + 1 < len(w) and w[i] == w[i + 1]:
            del w[i]                                # drop one of a double letter
        elif kind == 1 and w[i].isalpha() and (i == 0 or w[i - 1] != w[i]) and (i + 1 >= len(w) or w[i + 1] != w[i]) and w[i] in "cmlrst":
            w.insert(i, w[i])                       # double a single consonant
        elif kind == 2 and w[i] in vowels:
            w[i] = rng.choice([v for v in vowels if v != w[i]])   # change a vowel
        elif kind == 3 and i + 1 < len(w) and w[i] != w[i + 1]:
            w[i], w[i + 1] = w[i + 1], w[i]         # swap two letters
        else:
            continue
        s = "".join(w)
        if s != word:
            out.add(s)
    return sorted(out)[:3]


HAND = """
@7
Choose the correct word: She ___ to school every day. :: goes :: go :: going :: gone :: With a singular subject (she) in the simple present tense the verb takes -es: "goes".
Choose the correct word: The boys ___ playing football. :: are :: is :: was :: be :: "Boys" is plural, so it takes the plural verb "are".
Which of these is a noun? :: table :: quickly :: beautiful :: run :: A noun names a person, place, animal or thing; "table" names a thing.
Which of these is a verb? :: jump :: happy :: slowly :: chair :: A verb expresses an action or state; "jump" is an action.
Which of these is an adjective? :: tall :: tallness :: talk :: slowly :: An adjective describes a noun: "a tall man".
Choose the correct word: He ate ___ orange. :: an :: a :: many :: few :: "An" is used before a vowel sound; "orange" begins with a vowel sound.
Which sentence is correctly punctuated? :: Where are you going? :: where are you going? :: Where are you going. :: Where, are you going :: A question begins with a capital letter and ends with a question mark.
Choose the correct pronoun: Tolu and ___ went to the market. :: I :: me :: myself :: mine :: "I" is the subject pronoun; test it by removing "Tolu and": "I went to the market".
Identify the adverb: The girl sang sweetly. :: sweetly :: girl :: sang :: the :: "Sweetly" tells how she sang; adverbs modify verbs.
Choose the correct preposition: She is afraid ___ snakes. :: of :: from :: with :: at :: We say "afraid of" something.
@8
Choose the correct form: Neither of the boys ___ guilty. :: is :: are :: were :: have been :: "Neither" is singular and takes a singular verb.
Choose the correct word: Each of the students ___ a textbook. :: has :: have :: are having :: were having :: "Each" is singular, so the verb is singular: "has".
Which sentence is in the past tense? :: We visited Abuja last year. :: We visit Abuja every year. :: We will visit Abuja. :: We are visiting Abuja. :: "Visited" is the simple past, shown also by "last year".
Choose the correct question tag: You are coming, ___? :: aren't you :: isn't it :: don't you :: are you :: A positive statement with "are" takes the negative tag "aren't you".
Choose the correct preposition: She is good ___ Mathematics. :: at :: in :: on :: with :: We say "good at" a subject or skill.
Choose the correct comparative: This road is ___ than that one. :: wider :: more wider :: widest :: more wide :: One-syllable adjectives add -er; "more wider" is a double comparative.
Choose the correct word: The money was shared ___ the three brothers. :: among :: between :: within :: amid to :: "Among" is used for more than two; "between" for two.
Identify the conjunction: I wanted to go, but it rained. :: but :: wanted :: it :: rained :: "But" joins the two clauses and shows contrast.
Choose the correct word: I have lived here ___ 2015. :: since :: for :: from on :: by since :: "Since" marks a point in time; "for" a length of time.
Choose the option with the correct plural: There are many ___ on the farm. :: sheep :: sheeps :: sheepes :: sheepies :: "Sheep" has the same form in the singular and the plural.
@9
Choose the correct form: If I ___ you, I would apologise. :: were :: was :: am :: had been being :: In an imaginary condition English uses "were" for every person.
Choose the correct verb: The committee ___ its decision yesterday. :: announced :: announce :: announcing :: have announced :: The committee acts as one body here, and "yesterday" needs the simple past.
Convert to reported speech: He said, "I am tired." :: He said that he was tired. :: He said that I am tired. :: He said that he is tired now. :: He says he was tired. :: In reported speech after "said", "am" moves back to "was" and "I" becomes "he".
Choose the passive form of "The cat killed the rat." :: The rat was killed by the cat. :: The rat killed the cat. :: The cat was killed by the rat. :: The rat is killing by the cat. :: The object (the rat) becomes the subject, with "was" + past participle.
Choose the correct word: The news ___ very encouraging. :: is :: are :: were :: have been :: "News" is an uncountable noun and takes a singular verb.
Choose the correct preposition: He was accused ___ stealing. :: of :: for :: with :: on :: We say "accused of" an offence.
Which of these is a compound sentence? :: I came, and she left. :: When I came, she left. :: Coming home, I slept. :: The man who came left. :: A compound sentence joins two main clauses with a coordinating conjunction such as "and".
Choose the correct word: The teacher, together with her pupils, ___ arrived. :: has :: have :: are :: were :: The subject is "the teacher"; a phrase with "together with" does not change the number.
Identify the figure of speech: The wind whispered through the trees. :: personification :: simile :: hyperbole :: alliteration :: The wind is given a human action, whispering.
Choose the correct spelling of the word meaning "to receive a guest": :: accommodate :: acommodate :: accomodate :: acomodate :: "Accommodate" has a double c and a double m.
@10
Choose the word with the same vowel sound as "seat": :: meet :: sit :: set :: sight :: "Seat" and "meet" both have the long vowel /i:/.
Choose the word that has a different vowel sound: :: blood :: food :: mood :: rude :: "Blood" has /&#652;/ while the others have /u:/.
Which word is stressed on the second syllable? :: begin :: table :: water :: mother :: be-GIN is stressed on the second syllable; the others on the first.
Choose the correct form: Hardly had he arrived ___ the meeting started. :: when :: than :: then :: that :: "Hardly ... when" is the fixed pair ("no sooner ... than" is the other).
Choose the correct word: She is one of the girls who ___ always punctual. :: are :: is :: was :: has been :: "Who" refers to "the girls" (plural), so the verb is plural.
Identify the type of clause: I know that you are honest. :: noun clause :: adverbial clause :: adjectival clause :: relative phrase :: "That you are honest" is the object of "know", so it acts as a noun.
Choose the correct idiom meaning "to be very happy": :: to be on cloud nine :: to be under the weather :: to be in hot water :: to be at sea :: "On cloud nine" means extremely happy; "under the weather" means ill.
Choose the correct form: The chairman and managing director ___ arrived. :: has :: have :: are :: were :: One person holds both posts (one article), so the verb is singular.
@11
Choose the option that best explains: "He let the cat out of the bag." :: He revealed a secret. :: He freed an animal. :: He lost his bag. :: He was very angry. :: To let the cat out of the bag is to reveal a secret carelessly.
Choose the option that best explains: "She burnt the midnight oil." :: She studied late into the night. :: She wasted fuel. :: She set the house on fire. :: She slept early. :: Burning the midnight oil means working or studying late.
Choose the correct form: It is high time we ___ home. :: went :: go :: are going :: will go :: After "it is high time" the verb takes the past form.
Choose the correct form: I would rather you ___ here. :: stayed :: stay :: will stay :: staying :: "Would rather" + another subject takes the past form.
Identify the figure of speech: "The classroom was a zoo." :: metaphor :: simile :: irony :: onomatopoeia :: A direct comparison without "like" or "as" is a metaphor.
Choose the correct form: Scarcely ___ the house when it began to rain. :: had we left :: we had left :: did we leave :: we left :: After "scarcely" at the start, the verb is inverted: "had we left".
Choose the word with the silent letter: :: knee :: keen :: kind :: kite :: The "k" in "knee" is silent.
Choose the correct form: The number of students ___ increased this year. :: has :: have :: are :: were :: "The number of" is singular; "a number of" would be plural.
@12
Choose the option that best explains: "The manager gave him the cold shoulder." :: The manager ignored him deliberately. :: The manager gave him cold food. :: The manager was ill. :: The manager praised him. :: To give someone the cold shoulder is to treat them in an unfriendly way.
Choose the option that best explains: "The plan is still in the pipeline." :: The plan is being prepared. :: The plan has failed. :: The plan involves water. :: The plan is complete. :: "In the pipeline" means being developed.
Choose the option that best explains: "He is a dark horse." :: He has hidden abilities. :: He is a wicked man. :: He works at night. :: He owns many horses. :: A dark horse is a person whose talents are not yet known.
Choose the correct form: Not only the students but also the teacher ___ late. :: was :: were :: are :: have been :: With "not only ... but also" the verb agrees with the nearer subject, "the teacher".
Choose the correct form: He denied ___ the money. :: taking :: to take :: to have took :: take :: "Deny" is followed by the -ing form.
Identify the figure of speech: "I have told you a million times." :: hyperbole :: litotes :: metonymy :: apostrophe :: A deliberate exaggeration is hyperbole.
Identify the figure of speech: "The pen is mightier than the sword." :: metonymy :: simile :: euphemism :: pun :: "Pen" stands for writing and "sword" for war: metonymy.
Choose the correct form: The jury ___ divided in their opinions. :: were :: was :: is :: has been :: When the members act as individuals ("their opinions"), a collective noun takes a plural verb.
"""


def build(bank):
    rng = random.Random(404)
    for lv, rows in SYNONYMS.items():
        meanings = [m for _, m in rows]
        for w, m in rows:
            bank.add(SID, lv, f"Choose the word nearest in meaning to the word in capitals: {w.upper()}", m,
                     rng.sample([x for x in meanings if x != m], 3), f"{w.capitalize()} means {m}.")
    for lv, rows in ANTONYMS.items():
        opp = [o for _, o in rows]
        for w, o in rows:
            bank.add(SID, lv, f"Choose the word opposite in meaning to the word in capitals: {w.upper()}", o,
                     rng.sample([x for x in opp if x != o], 3), f"The opposite of {w} is {o}.")
    levels = [7, 8, 9, 10, 11, 12]
    for i, (base, past, pp) in enumerate(VERBS):
        lv = levels[i % 6]
        word = base.split(",")[0]
        wrong_pp = [word + ("d" if word.endswith("e") else "ed"), past if past != pp else word + "en", pp + "ed" if not pp.endswith("ed") else word + "ing"]
        wrong_pp = [w for w in wrong_pp if w != pp]
        while len(wrong_pp) < 3:
            wrong_pp.append(word + "s")
        bank.add(SID, lv, f"Supply the correct form of the verb in brackets: They have ___ ({base}).", pp, wrong_pp[:3],
                 f"The verb \"{word}\" is irregular: {word} - {past} - {pp}.")
    for i, (s, p, wrongs) in enumerate(PLURALS):
        bank.add(SID, levels[i % 6], f"What is the plural of \"{s}\"?", p, wrongs, f"The plural of {s} is {p}.")
    for i, w in enumerate(SPELLINGS):
        bank.add(SID, levels[i % 6], "Choose the correctly spelt word.", w, misspell(w, rng), f"The correct spelling is \"{w}\".")
    parse(bank, SID, HAND)
    exams_from(bank, SID, [10, 11, 12], per_exam=34, seed=4)
