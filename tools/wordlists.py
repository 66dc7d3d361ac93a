#!/usr/bin/env python3
"""Builds the spelling-bee word lists under assets/bee/.

The level lists hold the hidden words a student hears and spells, so they come from
the frequency tiers of Debian's `scowl` package (/usr/share/dict/scowl): tier 10 holds
the most common words, every higher tier adds rarer ones.

  JSS, BECE                          tiers 10-20
  secondarySchool, SSS, WAEC, NECO   tiers 10-35
  JAMB                               tiers 10-40

Each tier is read from its "english-words" file (spellings shared by every variety)
and its "british-words" file (the British spellings taught in Nigerian schools). The
"american-words" spellings are left out of the hidden words: spoken aloud, "color" and
"colour" sound the same, and a student would be marked wrong for the school spelling.
Level lists hold words of 4 to 8 letters, the lengths the game offers.

"All.txt" is the broad dictionary of accepted guesses (and the "Full wordlist"): the
full Debian word lists (wamerican, wbritish) together with every level word.

Offensive words are removed from every list, the dictionary included: the English
list of the npm package `naughty-words` (fetched with `npm pack`) plus
tools/bee/offensive-extra.txt, the slurs and crude words that list misses. A listed
word also removes its plural ("-s", or "-es" after s, x, z, ch and sh); other endings
are not stripped, since they would take "butter", "scatter" and "spices" with them.

Needs: apt-get install scowl wamerican wbritish; npm.
Each output line is one lower-case word of the letters a-z (LF line ends, no BOM).
Dropped as well: proper nouns, words with apostrophes or other characters, one-letter
entries, letter runs without a vowel ("pfft", "nth") and Roman numerals ("xiv"),
except a few everyday words that happen to spell one.
"""
import json
import os
import re
import shutil
import subprocess
import tarfile
import tempfile

DICT = "/usr/share/dict"
SCOWL = os.path.join(DICT, "scowl")
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "bee")
LIC = os.path.join(HERE, "..", "assets", "licenses")
EXTRA = os.path.join(HERE, "bee", "offensive-extra.txt")
NAUGHTY = "naughty-words@1.2.0"
NAUGHTY_COPY = os.path.join(HERE, "bee", "naughty-words-en.txt")

ROMAN = re.compile(r"^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")
REAL_WORDS_THAT_ARE_NUMERALS = {"mix", "dim", "mid", "civic", "mild", "lid", "did", "dill", "mill", "ill", "vim"}
WORD = re.compile(r"^[a-z]+$")
VOWEL = re.compile(r"[aeiouy]")

LEVELS = [
    # stem, highest tier
    ("JSS", 20),
    ("BECE", 20),
    ("secondarySchool", 35),
    ("SSS", 35),
    ("WAEC", 35),
    ("NECO", 35),
    ("JAMB", 40),
]
TIERS = [10, 20, 35, 40]


def keep(w):
    if not WORD.match(w) or len(w) < 2:
        return False
    if not VOWEL.search(w):
        return False
    if ROMAN.match(w) and w not in REAL_WORDS_THAT_ARE_NUMERALS:
        return False
    return True


def read_words(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return {w.strip() for w in f if keep(w.strip())}


def naughty_words():
    """The English list of the npm package, single words only, lower case."""
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["npm", "pack", "--silent", NAUGHTY], cwd=tmp, check=True,
                       stdout=subprocess.DEVNULL)
        tgz = [n for n in os.listdir(tmp) if n.endswith(".tgz")][0]
        with tarfile.open(os.path.join(tmp, tgz)) as t:
            words = json.load(t.extractfile("package/en.json"))
    chosen = sorted({w.strip().lower() for w in words if w.strip() and " " not in w.strip()})
    # kept beside the script so that the tests check the lists against the same words
    with open(NAUGHTY_COPY, "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# The English list of the npm package {NAUGHTY} (CC BY 4.0), single words.\n")
        f.write("# Written by tools/wordlists.py; do not edit (add words to offensive-extra.txt).\n")
        f.write("\n".join(chosen) + "\n")
    return set(chosen)


def extra_words():
    with open(EXTRA, encoding="utf-8") as f:
        return {l.strip().lower() for l in f if l.strip() and not l.startswith("#")}


def offensive(w, bad):
    if w in bad:
        return True
    if w.endswith("s") and w[:-1] in bad:
        return True
    stem = w[:-2]
    return w.endswith("es") and stem.endswith(("s", "x", "z", "ch", "sh")) and stem in bad


def level_words(top):
    words = set()
    for t in TIERS:
        if t > top:
            break
        for variety in ("english", "british"):
            words |= read_words(os.path.join(SCOWL, f"{variety}-words.{t}"))
    return words


def write(stem, words):
    chosen = sorted(words)
    with open(os.path.join(OUT, stem + ".txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(chosen) + "\n")
    missing = [n for n in range(4, 9) if not any(len(w) == n for w in chosen)]
    if missing:
        raise SystemExit(f"{stem}: no words of length {missing}")
    print(f"{stem}.txt: {len(chosen)} words")


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(LIC, exist_ok=True)
    bad = naughty_words() | extra_words()
    removed = set()

    def clean(words):
        out = {w for w in words if not offensive(w, bad)}
        removed.update(words - out)
        return out

    levels = {}
    for stem, top in LEVELS:
        levels[stem] = clean({w for w in level_words(top) if 4 <= len(w) <= 8})
    full = read_words(os.path.join(DICT, "american-english")) | read_words(os.path.join(DICT, "british-english"))
    everything = clean(full | set().union(*levels.values()))
    write("All", everything)
    for stem, _ in LEVELS:
        write(stem, levels[stem])
    print(f"removed as offensive: {len(removed)} words")
    shutil.copyfile("/usr/share/doc/scowl/copyright", os.path.join(LIC, "wordlists-SCOWL.txt"))


if __name__ == "__main__":
    main()
