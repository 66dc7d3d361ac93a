#!/usr/bin/env python3
"""Builds the spelling-bee word lists under assets/bee/.

Every list comes from the frequency tiers of Debian's `scowl` package
(/usr/share/dict/scowl): tier 10 holds the most common words, every higher tier adds
rarer ones.

  JSS, BECE                          tiers 10-20
  secondarySchool, SSS, WAEC, NECO   tiers 10-35
  JAMB                               tiers 10-40
  All (dictionary, "Full wordlist")  tiers 10-50

Variety: each tier is read from its "english-words" file (spellings shared by every
variety) and its "british-words" file (British spellings with -our, -re and -ise:
colour, centre, organise), never from "american-words". A hidden word is spoken, and
"color" sounds like "colour": a student who types the school spelling must not be
marked wrong, so each word has one spelling. The -ise variety ("british", not the
-ize "british_z") is the one taught and examined in Nigerian schools.

Tier: All is both the dictionary of accepted guesses and the hidden-word source of
the default list, so it must hold words a secondary-school student can be asked to
spell. Tier 50 is scowl's "medium" size, the everyday vocabulary of a general
dictionary: tier 55 and above add the technical, dated and regional words (and
rarer inflections) that a teacher would not read out. Every level list sits below
tier 50, so every hidden word of every list is also a valid guess; the script checks
that.

Only the "-words" files are read: proper names, abbreviations, contractions and the
"upper" (capitalised) entries of scowl live in files of their own. Each output line
is one lower-case word of the letters a-z (LF line ends, no BOM). Dropped as well:
words with apostrophes or other characters, one-letter entries, letter runs without
a vowel ("pfft", "nth") and Roman numerals ("xiv"), except a few everyday words that
happen to spell one.

Offensive words are removed from every list, All included. The filter joins several
maintained lists, fetched with `npm pack` at pinned versions (see FILTERS), and the
project's tools/bee/offensive-extra.txt for what they all miss. A filtered word also
takes its inflected and derived forms with it: plural (-s, -es, -ies), -ed, -ing,
-er(s), -est, -ly and -ness, with a final "e" dropped, "y" turned to "i" and a final
consonant doubled as English spells them. Some real words merely look like such a
form ("butter" from "butt", "spiced" from "spic"): tools/bee/not-offensive.txt lists
those, and only rescues a word that no list names.

The script writes beside itself a copy of each fetched list (the words it uses, so
that tests/spelling can check the shipped lists against them) and
tools/bee/tier50-words.txt, the 4-8-letter words of the chosen variety and tier, by
which the tests measure how much of All is rarer than that tier.

Needs: apt-get install scowl; npm. Prints each list's size and its words by length.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
from collections import Counter

SCOWL = "/usr/share/dict/scowl"
HERE = os.path.dirname(os.path.abspath(__file__))
BEE = os.path.join(HERE, "bee")
OUT = os.path.join(HERE, "..", "assets", "bee")
LIC = os.path.join(HERE, "..", "assets", "licenses")
EXTRA = os.path.join(BEE, "offensive-extra.txt")
NOT_OFFENSIVE = os.path.join(BEE, "not-offensive.txt")
TIER_FILE = os.path.join(BEE, "tier50-words.txt")

VARIETIES = ("english", "british")
DICT_TIER = 50
TIERS = [10, 20, 35, 40, 50]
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
GAME_LENGTHS = range(4, 9)

# The offensive-word lists: npm package, pinned version, licence, the file in the
# package that holds the licence text, the copy kept in tools/bee/.
FILTERS = [
    ("cuss", "2.2.0", "MIT", "license", "cuss-en.txt"),
    ("profane-words", "2.1.0", "WTFPL", "LICENSE.md", "profane-words.txt"),
    ("naughty-words", "1.2.0", "CC-BY-4.0", "LICENSE", "naughty-words-en.txt"),
]
CUSS_LEAST_RATING = 1  # cuss rates 0 (rarely profane, "african") to 2 (always)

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


def read_words(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return {w.strip() for w in f if keep(w.strip())}


def tier_words(top):
    """The words of the chosen varieties in every tier up to `top`."""
    words = set()
    for t in TIERS:
        if t > top:
            break
        for variety in VARIETIES:
            words |= read_words(os.path.join(SCOWL, f"{variety}-words.{t}"))
    return words


# ---- offensive words -------------------------------------------------------------

def read_package(tmp, name, version):
    """`npm pack name@version`: the text files of the package, by their path in it."""
    dest = os.path.join(tmp, name)
    os.makedirs(dest)
    out = subprocess.run(["npm", "pack", "--silent", f"{name}@{version}"], cwd=dest, check=True,
                         stdout=subprocess.PIPE, text=True).stdout.split()
    files = {}
    with tarfile.open(os.path.join(dest, out[-1])) as t:
        for m in t.getmembers():
            if m.isfile() and m.name.startswith("package/"):
                files[m.name[len("package/"):]] = t.extractfile(m).read().decode("utf-8")
    return files


def cuss_words(pkg):
    """cuss keeps its words as one JavaScript object literal of word: rating."""
    text = pkg["index.js"]
    body = text[text.index("= {") + 3:text.rindex("}")]
    entry = re.compile(r"^\s*(?:'((?:[^'\\]|\\.)*)'|\"((?:[^\"\\]|\\.)*)\"|([^\s:'\"]+))\s*:\s*(\d+)\s*,?\s*$")
    words = {}
    for line in body.splitlines():
        if not line.strip():
            continue
        m = entry.match(line)
        if not m:
            raise SystemExit(f"cuss: cannot read the line {line!r}")
        word = next(g for g in m.groups()[:3] if g is not None).replace("\\'", "'")
        words[word] = int(m.group(4))
    if len(words) < 1000:
        raise SystemExit(f"cuss: only {len(words)} words read")
    return [w for w, rating in words.items() if rating >= CUSS_LEAST_RATING]


def package_words(name, pkg):
    if name == "cuss":
        return cuss_words(pkg)
    if name == "profane-words":
        return json.loads(pkg["words.json"])
    if name == "naughty-words":
        return json.loads(pkg["en.json"])
    raise SystemExit(f"no reader for {name}")


def fetch_filters():
    """Fetches every list, keeps a copy of its single words in tools/bee/ and records
    its version and licence; returns the joined set."""
    bad = set()
    notices = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, version, licence, licence_file, copy in FILTERS:
            pkg = read_package(tmp, name, version)
            meta = json.loads(pkg["package.json"])
            if meta.get("version") != version or meta.get("license") != licence:
                raise SystemExit(f"{name}: expected {version} {licence}, got {meta.get('version')} {meta.get('license')}")
            # entries with blanks, digits or signs cannot be a word of a list
            words = sorted({w for w in (x.strip().lower() for x in package_words(name, pkg)) if WORD.match(w)})
            rated = f", the words rated {CUSS_LEAST_RATING} or more" if name == "cuss" else ""
            with open(os.path.join(BEE, copy), "w", encoding="utf-8", newline="\n") as f:
                f.write(f"# The English words of the npm package {name}@{version} ({licence}){rated}.\n")
                f.write("# Written by tools/wordlists.py; do not edit (add words to offensive-extra.txt).\n")
                f.write("\n".join(words) + "\n")
            notices.append((name, version, licence, pkg[licence_file].strip()))
            print(f"filter {name}@{version} ({licence}): {len(words)} words")
            bad |= set(words)
    with open(os.path.join(LIC, "wordlists-offensive-filters.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("The spelling-bee word lists (assets/bee/) leave out the words of these npm\n"
                "packages, fetched by tools/wordlists.py; the packages themselves are not part\n"
                "of the application.\n")
        for name, version, licence, text in notices:
            f.write(f"\n==== {name} {version} ({licence}) ====\n\n{text}\n")
    return bad


def read_list(path):
    with open(path, encoding="utf-8") as f:
        return {l.strip().lower() for l in f if l.strip() and not l.startswith("#")}


def doubles_final(stem):
    """English doubles a final consonant after one short vowel: slag -> slagged."""
    return bool(re.search(r"(^|[^aeiou])[aeiou][bcdfgklmnprstvz]$", stem))


def inflections(stem):
    """The plural, -ed, -ing, -er(s), -est, -ly and -ness forms of a word, as English
    spells them."""
    forms = {stem, stem + "s"}
    if stem.endswith(("s", "x", "z", "ch", "sh")):
        forms.add(stem + "es")
    forms |= {stem + "ly", stem + "ness"}
    if re.search(r"[^aeiou]y$", stem):
        y = stem[:-1]
        forms |= {y + "ies", y + "ied", stem + "ing", y + "ier", y + "iers", y + "iest", y + "ily", y + "iness"}
    elif stem.endswith("e"):
        forms |= {stem + "d", stem[:-1] + "ing", stem + "r", stem + "rs", stem + "st"}
    else:
        bases = [stem] + ([stem + stem[-1]] if doubles_final(stem) else [])
        for b in bases:
            forms |= {b + "ed", b + "ing", b + "er", b + "ers", b + "est"}
    return forms


def make_filter(bad, rescued):
    direct = set(bad)
    derived = set()
    for w in bad:
        derived |= inflections(w)
    derived -= direct
    unknown = rescued & direct
    if unknown:
        raise SystemExit(f"not-offensive.txt names listed words: {sorted(unknown)}")
    derived -= rescued
    return direct, derived


# ---- output ----------------------------------------------------------------------

def spread(words):
    c = Counter(len(w) for w in words)
    return " ".join(f"{n}:{c[n]}" for n in sorted(c))


def write(stem, words):
    chosen = sorted(words)
    with open(os.path.join(OUT, stem + ".txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(chosen) + "\n")
    missing = [n for n in GAME_LENGTHS if not any(len(w) == n for w in chosen)]
    if missing:
        raise SystemExit(f"{stem}: no words of length {missing}")
    print(f"{stem}.txt: {len(chosen)} words; by length {spread(chosen)}")


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(LIC, exist_ok=True)
    if not os.path.isdir(SCOWL):
        raise SystemExit("needs Debian's scowl package: apt-get install scowl")
    bad = fetch_filters() | read_list(EXTRA)
    direct, derived = make_filter(bad, read_list(NOT_OFFENSIVE))

    dictionary = tier_words(DICT_TIER)
    removed_direct = dictionary & direct
    removed_derived = dictionary & derived
    full = dictionary - removed_direct - removed_derived

    levels = {}
    for stem, top in LEVELS:
        words = {w for w in tier_words(top) if len(w) in GAME_LENGTHS}
        levels[stem] = words & full
        outside = words - direct - derived - full
        if outside:
            raise SystemExit(f"{stem}: hidden words that are no valid guess: {sorted(outside)[:10]}")

    write("All", full)
    for stem, _ in LEVELS:
        write(stem, levels[stem])

    tier = sorted(w for w in dictionary if len(w) in GAME_LENGTHS)
    with open(TIER_FILE, "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# The words of {GAME_LENGTHS[0]}-{GAME_LENGTHS[-1]} letters in scowl's tiers up to {DICT_TIER}"
                f" ({', '.join(VARIETIES)} spellings).\n")
        f.write("# Written by tools/wordlists.py; tests/spelling measures All against it.\n")
        f.write("\n".join(tier) + "\n")
    print(f"removed as offensive: {len(removed_direct)} listed words, {len(removed_derived)} of their forms")
    if "-v" in sys.argv:
        print("listed:", " ".join(sorted(removed_direct)))
        print("forms:", " ".join(sorted(removed_derived)))
    shutil.copyfile("/usr/share/doc/scowl/copyright", os.path.join(LIC, "wordlists-SCOWL.txt"))


if __name__ == "__main__":
    main()
