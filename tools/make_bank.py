#!/usr/bin/env python3
"""Generates assets/subject.json, assets/classLevel.json and assets/question.json.

Computable subjects are generated from templates with fixed seeds; the other
subjects are written out in the modules of tools/bank/. Run from anywhere:
    python3 tools/make_bank.py
The output is deterministic, so re-running it gives the same files.
"""
import html
import importlib
import re
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from bank.common import Bank, JSS, SSS, EXAMS, BECD, ALL_CLASSES, becd_from  # noqa: E402
from bank.subjects import SUBJECTS, CLASS_LEVELS, HTML_SUBJECTS, classes_of  # noqa: E402

ASSETS = os.path.join(HERE, "..", "assets")
STAMP = "2024-09-01 08:00:00"
MIN_PER_PAIR = 30


def main():
    bank = Bank()
    for s in SUBJECTS:
        try:
            mod = importlib.import_module("bank." + s["module"])
        except ModuleNotFoundError:
            print("no module yet:", s["module"])
            continue
        mod.build(bank)
        if set(BECD) & set(classes_of(s["level"])):
            becd_from(bank, s["id"], seed=s["id"])

    # subjects
    cats = [{"id": s["id"], "name": s["name"], "level": s["level"], "image": "", "status": "1",
             "created_at": STAMP, "updated_at": STAMP} for s in SUBJECTS]
    write("subject.json", {"status": 200, "message": "Subjects", "categoryResult": cats})

    levels = [{"id": lid, "name": name, "level_order": order, "score": 0, "win_question_count": 15,
               "total_question": 15, "status": "1", "created_at": STAMP, "updated_at": STAMP}
              for order, (lid, name) in enumerate(CLASS_LEVELS, start=1)]
    write("classLevel.json", {"status": 200, "message": "Class levels", "result": levels})

    # questions: the right option's place is spread evenly and unpredictably over 1..4
    rows = []
    qid = 1
    places = []                 # each run of four questions uses every place once, in a shuffled order
    deal = random.Random(2024)
    problems = []
    for s in SUBJECTS:
        for level in classes_of(s["level"]):
            items = bank.items.get((s["id"], level), [])
            if len(items) < MIN_PER_PAIR:
                problems.append(f"{s['name']} class {level}: {len(items)} questions") if items else None
            rng = random.Random(s["id"] * 100 + level)
            if s["id"] not in HTML_SUBJECTS:
                items = [plain(it) for it in items]
            for i, it in enumerate(items):
                if not places:
                    places = [1, 2, 3, 4]
                    deal.shuffle(places)
                pos = places.pop()
                wr = list(it["wrongs"])
                rng.shuffle(wr)
                opts = wr[:]
                opts.insert(pos - 1, it["right"])
                rows.append({
                    "id": qid, "category_id": str(s["id"]), "contest_id": "0", "level_id": str(level),
                    "language_id": "1", "question_level_master_id": "1", "image": "",
                    "question": it["question"], "question_type": "1", "optione": "4", "note": it["note"],
                    "created_at": STAMP, "updated_at": STAMP, "right_ans": str(pos),
                    "options": [""] + opts, "created": STAMP,
                })
                qid += 1
    write("question.json", {"status": 200, "message": "Questions", "questionresult": rows})
    print(f"{len(rows)} questions in {len({(r['category_id'], r['level_id']) for r in rows})} subject/class pairs")
    for p in problems:
        print("SHORT:", p)
    per = {}
    for r in rows:
        per.setdefault(r["category_id"], {}).setdefault(r["level_id"], 0)
        per[r["category_id"]][r["level_id"]] += 1
    for sid, lv in per.items():
        print(sid, " ".join(f"{k}:{v}" for k, v in sorted(lv.items(), key=lambda kv: int(kv[0]))))


def plain(it):
    """Subjects shown as plain text carry characters, not HTML entities or tags."""
    def conv(t):
        t = html.unescape(t)
        if re.search(r"<[a-zA-Z/]", t):
            raise ValueError(f"markup in a plain-text subject: {t}")
        return t
    return {"question": conv(it["question"]), "right": conv(it["right"]),
            "wrongs": [conv(x) for x in it["wrongs"]], "note": conv(it["note"])}


def write(name, obj):
    with open(os.path.join(ASSETS, name), "w", encoding="utf-8", newline="\n") as f:
        json.dump(obj, f, ensure_ascii=False, indent=None, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
