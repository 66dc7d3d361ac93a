"""The subjects, their class-level visibility and the class levels.

"level": 0 every class, 1 senior classes (SSS 1-3), 2 junior classes (JSS 1-3) only,
4 junior classes and class 16. The examination tracks 13-15 see every subject;
class 16 sees the subjects of levels 0, 3 and 4 and revises the junior syllabus. The ids 3, 10, 13, 17, 18 and
25 are the subjects whose texts are shown as HTML: they hold the formulas.
"""
from .common import JSS, SSS, EXAMS, BECD

SUBJECTS = [
    {"id": 3, "name": "MATHEMATICS", "level": 0, "module": "mathematics"},
    {"id": 4, "name": "ENGLISH LANGUAGE", "level": 0, "module": "english"},
    {"id": 5, "name": "CIVIC EDUCATION", "level": 0, "module": "civic"},
    {"id": 18, "name": "BASIC SCIENCE", "level": 4, "module": "basic_science"},
    {"id": 20, "name": "BASIC TECHNOLOGY", "level": 4, "module": "basic_technology"},
    {"id": 6, "name": "SOCIAL STUDIES", "level": 4, "module": "social_studies"},
    {"id": 7, "name": "BUSINESS STUDIES", "level": 4, "module": "business_studies"},
    {"id": 10, "name": "PHYSICS", "level": 1, "module": "physics"},
    {"id": 13, "name": "CHEMISTRY", "level": 1, "module": "chemistry"},
    {"id": 25, "name": "BIOLOGY", "level": 1, "module": "biology"},
    {"id": 17, "name": "FURTHER MATHEMATICS", "level": 1, "module": "further_maths"},
    {"id": 8, "name": "ECONOMICS", "level": 1, "module": "economics"},
    {"id": 9, "name": "GOVERNMENT", "level": 1, "module": "government"},
    {"id": 11, "name": "LITERATURE IN ENGLISH", "level": 1, "module": "literature"},
    {"id": 12, "name": "GEOGRAPHY", "level": 1, "module": "geography"},
    {"id": 15, "name": "FINANCIAL ACCOUNTING", "level": 1, "module": "accounting"},
    {"id": 14, "name": "COMMERCE", "level": 1, "module": "commerce"},
    {"id": 16, "name": "AGRICULTURAL SCIENCE", "level": 1, "module": "agriculture"},
]

HTML_SUBJECTS = {3, 10, 13, 17, 18, 25}

CLASS_LEVELS = [(7, "JSS 1"), (8, "JSS 2"), (9, "JSS 3"), (10, "SSS 1"), (11, "SSS 2"), (12, "SSS 3"),
                (13, "NECO"), (14, "JAMB"), (15, "WAEC")]


def classes_of(level):
    """The class levels whose practice grid shows a subject of this level."""
    return {0: JSS + SSS + EXAMS + BECD, 1: SSS + EXAMS, 2: JSS + EXAMS, 3: EXAMS + BECD,
            4: JSS + EXAMS + BECD}[level]
