"""Shared helpers for the question-bank generators."""
import html
import math
import re
import random
from fractions import Fraction

JSS = (7, 8, 9)
SSS = (10, 11, 12)
EXAMS = (13, 14, 15)          # NECO, JAMB, WAEC
BECD = (16,)                  # the class after JSS 3 that revises the junior syllabus
ALL_CLASSES = JSS + SSS + EXAMS
SPELLING_SUBJECTS = {4}       # English: its spelling questions differ only in letters and spacing
EXAM_NAMES = {13: "NECO", 14: "JAMB", 15: "WAEC"}


class Bank:
    """Collects questions per (subject id, class id)."""

    def __init__(self):
        self.items = {}

    def add(self, subject, level, question, right, wrongs, note):
        wrongs = [str(w) for w in wrongs]
        right = str(right)
        opts = [right] + wrongs
        if len(wrongs) != 3 or len(set(o.strip() for o in opts)) != 4 or any(not o.strip() for o in opts):
            raise ValueError(f"bad options for {question!r}: {opts}")
        if subject not in SPELLING_SUBJECTS and len({option_key(o) for o in opts}) != 4:
            raise ValueError(f"equivalent options for {question!r}: {opts}")
        bucket = self.items.setdefault((subject, level), [])
        if any(q["question"] == question and q["right"] == right for q in bucket):
            return False
        bucket.append({"question": question, "right": right, "wrongs": wrongs, "note": note})
        return True

    def count(self, subject, level):
        return len(self.items.get((subject, level), []))


def option_key(text):
    """What an option says, whatever the order of its "or"-joined parts, its
    spacing and its case: "x = 2 or x = 1" and "X=1 or x=2" say the same."""
    parts = re.split(r"\s+or\s+", text.strip().lower())
    return " or ".join(sorted(re.sub(r"\s+", "", p) for p in parts))


def num(x):
    """A number as a teacher writes it: 12, 2.5, 0.125, 1,250."""
    if isinstance(x, Fraction):
        if x.denominator == 1:
            x = x.numerator
        else:
            return f"{x.numerator}/{x.denominator}"
    if isinstance(x, float):
        if abs(x - round(x)) < 1e-9:
            x = int(round(x))
        else:
            s = f"{x:.4f}".rstrip("0").rstrip(".")
            return s
    if isinstance(x, int) and abs(x) >= 1000:
        return f"{x:,}"
    return str(x)


def naira(x):
    if isinstance(x, float) and abs(x - round(x)) > 1e-9:
        return "\u20a6" + f"{x:,.2f}"
    return "\u20a6" + f"{int(round(x)):,}"


def near_wrongs(rng, right, candidates, k=3):
    """Picks k distinct wrong answers from candidates (all different from right)."""
    seen = {str(right)}
    out = []
    for c in candidates:
        s = str(c)
        if s not in seen:
            seen.add(s)
            out.append(s)
    rng.shuffle(out)
    if len(out) < k:
        raise ValueError(f"not enough distractors for {right}: {out}")
    return out[:k]


def numeric_wrongs(rng, right, fmt=num, spread=None, integer=True):
    """Plausible wrong numeric answers close to right."""
    cands = []
    r = right
    if integer:
        r = int(round(right))
        step = max(1, abs(r) // 10) if spread is None else spread
        cands = [r + step, r - step, r + 2 * step, r - 2 * step, r * 2, r + 1, r - 1, r + 10]
    else:
        d = spread or max(abs(r) * 0.1, 0.1)
        cands = [r + d, r - d, r * 2, r / 2, r + 2 * d, r * 10]
    cands = [c for c in cands if c != r and (not integer or c >= 0 or right < 0)]
    return near_wrongs(rng, fmt(r if not integer else r), [fmt(c) for c in cands])


def table_questions(bank, subject, levels, rows, ask, note, seed, forms=("term", "def")):
    """Term/definition style rows: rows is a list of (term, definition).
    Each row gives a question in one or both directions, distractors drawn from
    the other rows. Rows are dealt across the given class levels in turn."""
    rng = random.Random(seed)
    levels = list(levels)
    i = 0
    for idx, (term, definition) in enumerate(rows):
        others = [r for r in rows if r[0] != term]
        for form in forms:
            lv = levels[i % len(levels)]
            i += 1
            if form == "def":
                wr = rng.sample([o[1] for o in others], 3)
                bank.add(subject, lv, ask[1].format(term=term), definition, wr, note.format(term=term, definition=definition))
            else:
                wr = rng.sample([o[0] for o in others], 3)
                bank.add(subject, lv, ask[0].format(definition=lowerfirst(definition)), term, wr, note.format(term=term, definition=definition))


def lowerfirst(s):
    return s[0].lower() + s[1:] if s and not s[:2].isupper() else s


def esc(s):
    return html.escape(s, quote=False)


def parse(bank, subject, text):
    """Hand-written questions, one a line:  question :: right :: wrong :: wrong :: wrong :: note
    A line "@N" sets the class level of the lines that follow."""
    level = None
    for raw in text.strip().splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("@"):
            level = int(line[1:])
            continue
        parts = [p.strip() for p in line.split("::")]
        if len(parts) != 6:
            raise ValueError(f"bad line ({len(parts)} parts): {line}")
        q, right, a, b, c, note = parts
        if not bank.add(subject, level, q, right, [a, b, c], note):
            raise ValueError(f"duplicate question: {q}")


def terms(bank, subject, level_rows, seed,
          ask_term="Which term describes {definition}?",
          ask_def="Which of these best describes {term}?",
          note="{term}: {definition}."):
    """Term tables {level: [(term, definition), ...]}: every row gives two questions
    in its class (term from definition, definition from term), the distractors
    drawn from the other rows of the same table."""
    rng = random.Random(seed)
    every = [r for rows in level_rows.values() for r in rows]
    for level, rows in level_rows.items():
        for term, definition in rows:
            others = [r for r in rows if r[0] != term] or [r for r in every if r[0] != term]
            if len(others) < 3:
                others = [r for r in every if r[0] != term]
            wt = rng.sample([o[0] for o in others], 3)
            wd = rng.sample([o[1] for o in others], 3)
            n = note.format(term=term, definition=definition)
            bank.add(subject, level, ask_term.format(definition=lowerfirst(definition)), term, wt, n)
            bank.add(subject, level, ask_def.format(term=term), definition, wd, n)


def generate(bank, subject, level, makers, count, seed):
    """Fills a class with questions from generator functions (rng -> q, right, wrongs, note)."""
    rng = random.Random(seed)
    tries = i = 0
    target = bank.count(subject, level) + count
    while bank.count(subject, level) < target and tries < 50 * count:
        tries += 1
        f = makers[i % len(makers)]
        i += 1
        try:
            q, r, w, n = f(rng)
            bank.add(subject, level, q, r, w, n)
        except ValueError:
            continue


def exams_from(bank, subject, source_levels, per_exam=33, seed=0, extra=None):
    """The examination tracks revise the whole syllabus: each track draws its own
    selection from the questions of the source classes (and from extra, a list of
    question dicts written for the examinations)."""
    pool = []
    for lv in source_levels:
        pool.extend(bank.items.get((subject, lv), []))
    for ex in EXAMS:
        rng = random.Random(seed * 31 + ex)
        order = pool[:]
        rng.shuffle(order)
        for it in order:
            if bank.count(subject, ex) >= per_exam:
                break
            bank.add(subject, ex, it["question"], it["right"], it["wrongs"], it["note"])


def becd_from(bank, subject, source_levels=JSS, per_class=34, seed=0):
    """Class 16 revises the junior syllabus: its own selection of the junior questions."""
    pool = []
    for lv in source_levels:
        pool.extend(bank.items.get((subject, lv), []))
    for cls in BECD:
        rng = random.Random(seed * 37 + cls)
        order = pool[:]
        rng.shuffle(order)
        for it in order:
            if bank.count(subject, cls) >= per_class:
                break
            bank.add(subject, cls, it["question"], it["right"], it["wrongs"], it["note"])


def fill_to(bank, subject, level, makers, target, seed):
    """Generates questions until the class holds target questions (or the makers run dry)."""
    need = target - bank.count(subject, level)
    if need > 0:
        generate(bank, subject, level, makers, need, seed)
