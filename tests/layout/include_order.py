#!/usr/bin/env python3
"""Checks the house rules of src/: includes run only downward through the layers, the check keeps apart from the
tasks, reading a world includes nothing that draws, and only the content catalogue spells out the names of a
world's files."""
import pathlib
import re
import sys

LAYERS = ["engine", "formula", "content", "store", "widgets", "world", "tasks", "check", "screens", "app"]
# Layers kept apart although one lies above the other: the check holds a world to the content rules, never to
# what the game's tasks happen to do.
APART = {"check": {"tasks"}}
# Reading a world knows nothing of drawing: the content readers and the readers of Tiled's files give plain values,
# and pictures are made from them afterwards (world/tiled_map, tiled_tileset, tiled_look).
READERS = re.compile(r"^(content/.*|world/tiled_(document|xml|json|layer_data|infinite|old_forms|templates|properties)"
                     r"\.[ch]pp)$")
DRAWING = re.compile(r'#include "engine/(texture|texture_data|renderer|sprite|sprite_list|image_file|text|'
                     r'text_cache|pango_text|window|camera|view)\.hpp"')
# Literals that only the catalogue may hold: the world's file names and their parts.
FILE_NAME_PARTS = re.compile(r'"((book|quiz|help|info|room)_(\d|")|res/|[^"]*\.json")')

src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
problems = []
for path in sorted(src.rglob("*.[ch]pp")):
    relative = path.relative_to(src)
    layer = relative.parts[0] if len(relative.parts) > 1 else None
    text = path.read_text(encoding="utf-8")
    for number, line in enumerate(text.splitlines(), 1):
        included = re.match(r'#include "([a-z_]+)/', line)
        if included and layer in LAYERS and included.group(1) in LAYERS:
            if LAYERS.index(included.group(1)) > LAYERS.index(layer):
                problems.append(f"{relative}:{number}: {layer} includes {included.group(1)}, which lies above it")
            elif included.group(1) in APART.get(layer, ()):
                problems.append(f"{relative}:{number}: {layer} includes {included.group(1)}, which it must not")
        if READERS.match(relative.as_posix()) and DRAWING.match(line):
            problems.append(f"{relative}:{number}: a reader of the world includes drawing: {line.strip()}")
        code = line.split("//", 1)[0]
        if relative.parts[0:1] != ("content",) or not relative.name.startswith("catalogue."):
            if FILE_NAME_PARTS.search(code):
                problems.append(f"{relative}:{number}: a world file name outside the content catalogue: {code.strip()}")
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
