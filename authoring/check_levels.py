#!/usr/bin/env python3
"""Checks the words and pictures of levels built with level-tool as `make levels` checks those of the sources: each
tile alone and every join of a screen's tiles, against the language's lists beside this script. It prints what is
wrong, one line to a finding, and nothing when all is well."""

import argparse
import sys
from pathlib import Path

from levelmaker.built_levels import Pictures, bonus_packs, draft_of, read_json
from levelmaker.level_checks import LevelChecks
from levelmaker.sources import SourceError

SOURCES = Path(__file__).resolve().parent


def pack_of(name, bonus_packs):
    """The language and the pack's code of a level called `LANGUAGE = PACK NUMBER`; a bonus level's pack is the one
    whose bonus it is."""
    language, _, rest = name.partition(" ")
    code, _, number = rest.removeprefix("= ").rpartition(" ")
    if not (SOURCES / language / "unkind_joins.txt").is_file() or not code or not number.isdigit():
        raise SourceError(f'"{name}" is not named `LANGUAGE = PACK NUMBER` in a language of {SOURCES}')
    return language, bonus_packs.get((language, int(number)), code) if code == "bonus__" else code


def faults(files):
    checks = {}
    for file in files:
        assets = file.resolve().parents[2]  # ASSETS/levels/LANGUAGE/FILE
        pictures, packs = Pictures(assets), bonus_packs(assets)
        for name, record in read_json(file).items():
            language, code = pack_of(name, packs)
            try:
                draft = draft_of(record, pictures)
            except SourceError as fault:
                raise SourceError(f"{file}: {name}: {fault}") from None
            if language not in checks:
                checks[language] = LevelChecks(SOURCES / language, assets / "pictures" / "scenes")
            yield from (f"{file}: {name}: {fault}" for fault in checks[language].faults(code, draft))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("files", type=Path, nargs="+", help="level files, ASSETS/levels/LANGUAGE/NAME.json")
    found = list(faults(parser.parse_args().files))
    print("\n".join(found), end="\n" if found else "")
    return 1 if found else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except SourceError as fault:
        print(fault, file=sys.stderr)
        sys.exit(2)
