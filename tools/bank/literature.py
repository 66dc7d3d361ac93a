"""Literature in English (subject 11)."""
import random

from .common import parse, terms, exams_from

SID = 11

TERMS = {
    10: [("simile", "a comparison of two unlike things using 'like' or 'as'"), ("metaphor", "a direct comparison of two unlike things without 'like' or 'as'"),
         ("personification", "giving human qualities to non-human things"), ("alliteration", "the repetition of the same consonant sound at the start of nearby words"),
         ("onomatopoeia", "the use of words whose sounds suggest their meaning"), ("hyperbole", "deliberate exaggeration for effect"),
         ("rhyme", "the agreement of end sounds in words, especially at the ends of lines"), ("stanza", "a group of lines forming a unit of a poem"),
         ("prose", "ordinary written language not arranged in verse"), ("drama", "a story written to be performed by actors on stage")],
    11: [("plot", "the sequence of events in a story"), ("setting", "the time and place in which a story happens"), ("protagonist", "the main character of a story"),
         ("antagonist", "the character who opposes the main character"), ("climax", "the point of highest tension in a plot"), ("flashback", "a scene that returns to events before the present action"),
         ("foreshadowing", "hints of what will happen later in a story"), ("tragedy", "a play in which the hero falls to ruin through a flaw"),
         ("comedy", "a play that is light in tone and ends happily"), ("soliloquy", "a speech in which a character alone on stage speaks his thoughts aloud")],
    12: [("irony", "a contrast between what is said or expected and what is meant or happens"), ("satire", "the use of humour and ridicule to expose folly or vice"),
         ("sonnet", "a poem of fourteen lines with a fixed rhyme scheme"), ("elegy", "a poem of mourning for the dead"), ("ode", "a lyric poem of praise addressed to a person or thing"),
         ("epic", "a long narrative poem about the deeds of a hero"), ("ballad", "a narrative poem in short stanzas, often sung"), ("euphemism", "a mild expression used in place of a harsh one"),
         ("oxymoron", "the placing together of two contradictory words"), ("blank verse", "unrhymed lines of iambic pentameter")],
}

EXAMPLES = [("The boy ran as fast as a cheetah.", "simile"), ("The trees danced in the wind.", "personification"), ("Peter Piper picked a peck of pickled peppers.", "alliteration"),
            ("The bees buzzed in the garden.", "onomatopoeia"), ("I have told you a thousand times.", "hyperbole"), ("Life is a journey.", "metaphor"),
            ("He passed away last night.", "euphemism"), ("It was a deafening silence.", "oxymoron"), ("O Death, where is thy sting?", "apostrophe"),
            ("The crown will find an heir.", "metonymy"), ("All hands on deck.", "synecdoche"), ("He is not a bad singer.", "litotes")]
DEVICES = sorted({d for _, d in EXAMPLES})

HAND = """
@10
A poem of fourteen lines is a :: sonnet :: ode :: elegy :: ballad :: The sonnet has fourteen lines, as in the Petrarchan and Shakespearean forms.
The person who tells a story is the :: narrator :: protagonist :: playwright :: audience :: The narrator recounts the events of a story.
A story that teaches a moral, with animals as characters, is a :: fable :: legend :: myth :: novel :: Fables, such as the tortoise tales, use animals to teach a lesson.
The writer of a play is called a :: playwright :: poet :: novelist :: narrator :: A playwright (dramatist) writes plays.
The arrangement of rhymes in a poem is its :: rhyme scheme :: metre :: stanza :: refrain :: The rhyme scheme is shown with letters, for example abab.
A line or lines repeated regularly in a poem is a :: refrain :: couplet :: caesura :: quatrain :: A refrain recurs, often at the end of each stanza.
@11
Things Fall Apart was written by :: Chinua Achebe :: Wole Soyinka :: Ngugi wa Thiong'o :: Cyprian Ekwensi :: Chinua Achebe published Things Fall Apart in 1958.
The main character of Things Fall Apart is :: Okonkwo :: Obierika :: Ezeulu :: Nwoye :: Okonkwo is the proud warrior whose fall the novel traces.
The Lion and the Jewel was written by :: Wole Soyinka :: Chinua Achebe :: Ola Rotimi :: J. P. Clark :: Wole Soyinka wrote the comedy The Lion and the Jewel (1959).
The Gods Are Not to Blame was written by :: Ola Rotimi :: Wole Soyinka :: Femi Osofisan :: Zulu Sofola :: Ola Rotimi adapted the Oedipus story into a Yoruba setting.
A two-line stanza that rhymes is a :: couplet :: quatrain :: sestet :: octave :: A rhyming pair of lines is a couplet.
The writer who won the Nobel Prize for Literature in 1986 is :: Wole Soyinka :: Chinua Achebe :: Chimamanda Adichie :: Buchi Emecheta :: Soyinka was the first African to win the Nobel Prize for Literature.
@12
Romeo and Juliet was written by :: William Shakespeare :: Christopher Marlowe :: Ben Jonson :: Oscar Wilde :: Shakespeare wrote the tragedy around 1595.
The tragic flaw of a hero is called :: hamartia :: catharsis :: hubris of the chorus :: denouement :: Aristotle's term for the hero's error or flaw is hamartia.
The purging of the audience's emotions at the end of a tragedy is :: catharsis :: hamartia :: peripeteia :: exposition :: Aristotle said tragedy arouses pity and fear and purges them.
The unravelling of the plot at the end of a story is the :: denouement :: exposition :: rising action :: prologue :: The denouement resolves the conflict.
In a Shakespearean sonnet the last two lines form a :: rhyming couplet :: quatrain :: sestet :: refrain :: The Shakespearean sonnet has three quatrains and a final couplet.
A play that mixes serious and comic elements is a :: tragicomedy :: farce :: melodrama :: masque :: A tragicomedy blends tragedy and comedy.
"""


def build(bank):
    terms(bank, SID, TERMS, seed=11)
    parse(bank, SID, HAND)
    rng = random.Random(1111)
    levels = [10, 11, 12]
    for i, (line, dev) in enumerate(EXAMPLES):
        for k in range(2):
            lv = levels[(i + k) % 3]
            bank.add(SID, lv, f"Identify the figure of speech in: \"{line}\"", dev, rng.sample([d for d in DEVICES if d != dev], 3),
                     f"\"{line}\" is an example of {dev}.")
    exams_from(bank, SID, [10, 11, 12], per_exam=34, seed=11)
