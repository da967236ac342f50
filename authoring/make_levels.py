#!/usr/bin/env python3
"""Makes the levels, catalogues and picture tables under assets/ from the sources beside this script."""

import json
import sys
from collections import defaultdict
from pathlib import Path

from levelmaker.edition import Edition
from levelmaker.records import level_record, picture_table
from levelmaker.sources import SourceError

SOURCES = Path(__file__).resolve().parent
RIGHT_TO_LEFT = {"english": False, "farsi": True}


def write_json(file, value):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(value, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    assets = SOURCES.parent / "assets"
    catalogues = defaultdict(list)
    for language, rtl in RIGHT_TO_LEFT.items():
        edition = Edition(SOURCES / language, rtl)
        files = defaultdict(dict)
        for name, draft in edition.levels():
            files["_".join(name.replace("=", "equation").split()[1:-1])][name] = level_record(name, draft, rtl)
        for stem, levels in files.items():
            write_json(assets / "levels" / language / f"{stem}.json", levels)
        write_json(assets / "pictures" / f"{language}.json", picture_table(edition))
        for name, entries in edition.catalogues.items():
            catalogues[name] += entries
    for name, entries in catalogues.items():
        write_json(assets / "catalogues" / f"{name}.json", entries)


if __name__ == "__main__":
    try:
        main()
    except SourceError as fault:
        sys.exit(str(fault))
