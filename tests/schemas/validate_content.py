#!/usr/bin/env python3
"""Checks the JSON Schemas of docs/schemas against the worlds that ship: every content file of the demo world
and of the authors' template must be accepted, and every file of a table of typical mistakes must be refused,
for the reason the table names.

Usage: validate_content.py SOURCE_ROOT"""
import json
import pathlib
import sys

import jsonschema

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
SCHEMAS = ROOT / "docs" / "schemas"
WORLDS = [ROOT / "res", ROOT / "docs" / "vorlage"]


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def validators():
    """One validator per kind of content file; the schemas refer to each other by relative file names."""
    schemas = {path.resolve().as_uri(): load(path) for path in SCHEMAS.glob("*.schema.json")}
    cls = jsonschema.Draft202012Validator
    for uri, schema in schemas.items():
        cls.check_schema(schema)

    try:  # jsonschema 4.18 and later resolve references through a registry
        from referencing import Registry, Resource
        registry = Registry().with_resources(
            (uri, Resource.from_contents(schema)) for uri, schema in schemas.items())

        def make(uri):
            return cls({"$ref": uri}, registry=registry)
    except ImportError:  # Debian 12's jsonschema 4.10
        def make(uri):
            resolver = jsonschema.RefResolver(base_uri=uri, referrer=schemas[uri], store=schemas)
            return cls(schemas[uri], resolver=resolver)

    return {kind: make((SCHEMAS / f"{kind}.schema.json").resolve().as_uri()) for kind in ("buch", "quiz", "seite")}


def kind_of(file_name):
    if file_name.startswith("book_"):
        return "buch"
    if file_name.startswith("quiz_"):
        return "quiz"
    return "seite"


def all_errors(validator, document):
    """Every error, also those nested in allOf/if branches, as (path, keyword, message)."""
    found = []

    def walk(errors):
        for error in errors:
            found.append(("/".join(str(p) for p in error.absolute_path), error.validator, error.message))
            walk(error.context or [])

    walk(validator.iter_errors(document))
    return found


FRAGE = {"Art": "Frage", "Typ": "Multi", "Antworten": {"a": "Ja", "b": "Nein"}, "Richtig": "a"}
CARD = {"Bild": "sym_lampe.png", "Key": "lampe"}

# File kind, the document, where the fault lies and the keyword of the rule that refuses it.
BROKEN = [
    ("buch", {"Titel": "Buch", "Aufgabe": []}, "", "additionalProperties"),
    ("buch", {"Titel": "Buch", "Aufgaben": []}, "Aufgaben", "minItems"),
    ("buch", {"Aufgaben": [{"Art": "Frage", "Typ": "Multi", "Antwort": {"a": "Ja"}, "Richtig": "a"}]},
     "Aufgaben/0", "unevaluatedProperties"),
    ("buch", {"Aufgaben": [{"Art": "Frag", "Typ": "Text", "Richtig": "x"}]}, "Aufgaben/0/Art", "enum"),
    ("buch", {"Aufgaben": [{"Art": "Frage", "Typ": "Zahlen", "Richtig": "1"}]}, "Aufgaben/0/Typ", "enum"),
    ("buch", {"Aufgaben": [{"Art": "Simon"}]}, "Aufgaben/0", "not"),
    ("buch", {"Aufgaben": [{"Art": "Memory", "Karten": [CARD] * 18}]}, "Aufgaben/0/Karten", "maxItems"),
    ("buch", {"Aufgaben": [{"Art": "Puzzle", "Karten": [CARD] * 9, "Fragen": [{"Text": "?", "Key": "lampe"}],
                            "Worte": ["LAMPE"]}]}, "Aufgaben/0", "unevaluatedProperties"),
    ("buch", {"Aufgaben": [dict(FRAGE, Exit="ja")]}, "Aufgaben/0/Exit", "type"),
    ("buch", {"Aufgaben": [dict(FRAGE, Variablen={"b": [1, 2]})]}, "Aufgaben/0/Variablen", "not"),
    ("buch", {"Aufgaben": [dict(FRAGE, Variablen={"U": []})]}, "Aufgaben/0/Variablen/U", "minItems"),
    ("buch", {"Aufgaben": [dict(FRAGE, Antworten={k: k for k in "abcde"})]}, "Aufgaben/0/Antworten", "maxProperties"),
    ("buch", {"Aufgaben": [{"Art": "Wortsuche", "Worte": ["OHM"], "Raster": "10"}]}, "Aufgaben/0/Raster", "type"),
    ("buch", {"Bilder": [{"Datei": "a.png", "Frame": 3}]}, "Bilder/0", "additionalProperties"),
    ("buch", {"Theorie": "Ein Absatz ohne Liste"}, "Theorie", "type"),
    ("quiz", {"Beschreibung": [], "Aufgaben": [{"Art": "Memory", "Karten": [CARD] * 16, "Tip": "x"}]},
     "Aufgaben/0", "unevaluatedProperties"),
    ("quiz", {"Titel": "Quiz"}, "", "additionalProperties"),
    ("seite", {"Titel": "Hilfe", "Texte": []}, "", "additionalProperties"),
    ("seite", {"Audios": [{"Datei": "a.wav", "Illustation": "a.png"}]}, "Audios/0", "additionalProperties"),
]


def main():
    checkers = validators()
    failures = []

    checked = 0
    for world in WORLDS:
        for path in sorted((world / "data").glob("*.json")):
            for where, _, message in all_errors(checkers[kind_of(path.name)], load(path)):
                failures.append(f"{path.relative_to(ROOT)}: /{where}: {message}")
            checked += 1
    if checked == 0:
        failures.append("no content files found under " + ", ".join(str(w) for w in WORLDS))

    for number, (kind, document, where, keyword) in enumerate(BROKEN, start=1):
        errors = all_errors(checkers[kind], document)
        if not any(path == where and rule == keyword for path, rule, _ in errors):
            failures.append(f"broken file {number} ({kind}): expected {keyword} at /{where}, got {errors}")

    for line in failures:
        print(line)
    print(f"{checked} content files accepted, {len(BROKEN)} broken files checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
