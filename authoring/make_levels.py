#!/usr/bin/env python3
"""Makes the levels, catalogues and picture tables under assets/ from the sources beside this script."""

import argparse
import json
import shutil
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

from levelmaker.edition import PICTURE_WORD_TYPES, Edition
from levelmaker.level_tool import LevelTool
from levelmaker.pictures import picture_table
from levelmaker.records import complete_offered_parts, unbuilt_record
from levelmaker.sources import SourceError

SOURCES = Path(__file__).resolve().parent
ASSETS = SOURCES.parent / "assets"
RIGHT_TO_LEFT = {"english": False, "farsi": True}
LEVELS_PER_FILE = 50


def write_text(file, text):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text + "\n", encoding="utf-8")


def write_json(file, value):
    write_text(file, json.dumps(value, ensure_ascii=False, indent=2))


def write_table(file, table):
    """A line for each entry."""
    lines = [f"  {json.dumps(name, ensure_ascii=False)}: {json.dumps(entry)}" for name, entry in table.items()]
    write_text(file, "{\n" + ",\n".join(lines) + "\n}")


def pack_files(assets, edition, pack, levels):
    """Each file of a pack with the levels that go in it, by the same rule as level_library::file_of."""
    drafts = list(levels.items())
    for skipped in range(0, len(drafts), LEVELS_PER_FILE):
        name = pack.replace("= ", "equation_") + (f".{skipped + 1}" if skipped else "")
        yield assets / "levels" / edition.language / f"{name}.json", dict(drafts[skipped : skipped + LEVELS_PER_FILE])


def make_levels(edition, assets, tool):
    packs = {pack: edition.levels_of(pack) for pack in edition.packs}
    everything = {name: draft for levels in packs.values() for name, draft in levels.items()}
    for pack, levels in packs.items():
        for file, drafts in pack_files(assets, edition, pack, levels):
            write_json(file, {name: unbuilt_record(draft, edition.rtl) for name, draft in drafts.items()})
    tool.build(everything)
    for pack, levels in packs.items():
        if pack in PICTURE_WORD_TYPES:  # their screen shuffles for itself
            tool.check_picture_words(pack, list(levels))
            continue
        for file, drafts in pack_files(assets, edition, pack, levels):
            records = json.loads(file.read_text(encoding="utf-8"))
            for name, draft in drafts.items():
                complete_offered_parts(records[name], draft)
            write_json(file, records)
        tool.shuffle(levels)
    tool.check_levels(everything)
    tool.check_catalogues(edition)


def make_assets(assets, program):
    scenes = ASSETS / "pictures" / "scenes"
    editions = [Edition(SOURCES / language, rtl, scenes) for language, rtl in RIGHT_TO_LEFT.items()]
    shutil.copytree(scenes, assets / "pictures" / "scenes")
    catalogues = defaultdict(list)
    for edition in editions:
        write_table(assets / "pictures" / f"{edition.language}.json", picture_table(edition))
        for name, entries in edition.catalogues.items():
            catalogues[name] += entries
    for name, entries in catalogues.items():
        write_json(assets / "catalogues" / f"{name}.json", entries)
    tool = LevelTool(program, assets)
    for edition in editions:
        make_levels(edition, assets, tool)
    tool.check_pictures()


def differing_files(made):
    for file in sorted(made.rglob("*.json")):
        shipped = ASSETS / file.relative_to(made)
        if not shipped.exists() or shipped.read_bytes() != file.read_bytes():
            yield file.relative_to(made)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("level_tool", type=Path, help="the level-tool program")
    parser.add_argument("--check", action="store_true", help="change nothing; fail if assets/ is out of date")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:  # assets/ is touched only once every check has passed
        made = Path(folder)
        make_assets(made, options.level_tool.resolve())
        changed = list(differing_files(made))
        if not options.check:
            for file in changed:
                write_text(ASSETS / file, (made / file).read_text(encoding="utf-8").rstrip())
        elif changed:
            sys.exit("\n".join(["These are not what the sources give; run `make levels`:", *map(str, changed)]))


if __name__ == "__main__":
    try:
        main()
    except (SourceError, OSError) as fault:
        sys.exit(str(fault))
