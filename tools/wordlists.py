#!/usr/bin/env python3
"""Builds the spelling-bee word lists under assets/bee/ from Debian's word lists.

Needs: apt-get install wamerican wbritish wamerican-small wbritish-small
Each output line is one lower-case word of the letters a-z (LF line ends, no BOM).
Dropped: proper nouns (capitalised entries), words with apostrophes or other
characters, one-letter entries, letter runs without a vowel (abbreviations such
as "pfft", "nth") and Roman numerals ("xiv", "mcm"), except a few everyday words
that happen to spell one.
"""
import os
import re
import shutil

DICT = "/usr/share/dict"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "bee")
LIC = os.path.join(HERE, "..", "assets", "licenses")

ROMAN = re.compile(r"^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")
REAL_WORDS_THAT_ARE_NUMERALS = {"mix", "dim", "mid", "civic", "mild", "lid", "did", "dill", "mill", "ill", "vim"}
WORD = re.compile(r"^[a-z]+$")
VOWEL = re.compile(r"[aeiouy]")


def keep(w):
    if not WORD.match(w) or len(w) < 2:
        return False
    if not VOWEL.search(w):
        return False
    if ROMAN.match(w) and w not in REAL_WORDS_THAT_ARE_NUMERALS:
        return False
    return True


def load(name):
    with open(os.path.join(DICT, name), encoding="utf-8") as f:
        return {w.strip() for w in f if keep(w.strip())}


def write(stem, words, lo, hi):
    """Every list must offer each word length the game allows (4 to 8)."""
    chosen = sorted(w for w in words if lo <= len(w) <= hi)
    with open(os.path.join(OUT, stem + ".txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(chosen) + "\n")
    missing = [n for n in range(4, 9) if not any(len(w) == n for w in chosen)]
    if missing:
        raise SystemExit(f"{stem}: no words of length {missing}")
    print(f"{stem}.txt: {len(chosen)} words")


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(LIC, exist_ok=True)
    am, br = load("american-english"), load("british-english")
    ams, brs = load("american-english-small"), load("british-english-small")
    full_union, full_both = am | br, am & br
    small_union, small_both = ams | brs, ams & brs
    write("All", full_union, 2, 30)            # also the dictionary of guesses
    write("secondarySchool", small_union, 3, 12)
    write("JSS", small_both, 3, 8)
    write("BECE", small_both, 4, 10)
    write("SSS", full_both, 4, 12)
    # the examination lists leave out the everyday words of the small lists
    write("NECO", full_both - small_union, 4, 14)
    write("WAEC", br - small_union, 4, 14)     # British spelling, as the council marks
    write("JAMB", full_union - small_union, 4, 15)
    shutil.copyfile("/usr/share/doc/wamerican/copyright", os.path.join(LIC, "wordlists-SCOWL.txt"))


if __name__ == "__main__":
    main()
