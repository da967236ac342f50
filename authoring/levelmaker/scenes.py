"""Our own drawings, and the check that a level on a drawing asks only for what the drawing shows. Each thing in a
drawing that a player may be asked for carries a `<title>` per language inside the element that draws it,
`<title lang="en">lantern</title>`, one name to a title; the game draws no title."""

import subprocess
from functools import cache
from pathlib import Path
from xml.etree import ElementTree

from .names import plurals_of
from .pixels import Picture, seen_pixels
from .sources import SourceError

LANGUAGE_TAGS = {"english": "en", "farsi": "fa"}
SVG_NAMESPACE = "http://www.w3.org/2000/svg"
SVG = f"{{{SVG_NAMESPACE}}}"
# What lies inside these is a paint or a pattern, drawn only where something refers to it and then as part of that.
UNDRAWN = {f"{SVG}{tag}" for tag in ("defs", "clipPath", "mask", "pattern", "symbol", "marker", "linearGradient",
                                     "radialGradient", "filter")}
# A real renderer, which draws as the game does: what it leaves looking the same without an element, the element never
# showed.
RENDERER = ["rsvg-convert", "--format=png"]
# What a player can see, in the drawing's own pixels (a scene is 400 wide and shown larger): a name is drawn when
# taking its elements out changes at least 64 pixels, an 8×8 patch's worth (the smallest shipped, a snowman's carrot,
# changes 160), within marks at least 3 pixels thick, the least that reads as a dot or a line at that size (a starry
# sky's stars; not specks nor hairlines, however many), and each pixel by about a tenth of a channel's range or more
# (below that two colours read as one: a thing at 3% opacity changes its pixels by 8, a faint crater by 30).
LEAST_PIXELS = 64
LEAST_THICKNESS = 3
LEAST_CHANGE = 24


def render(root):
    """The picture that the drawing makes, as PNG: the same pixels give the same bytes."""
    text = ElementTree.tostring(root, encoding="utf-8")
    try:
        return subprocess.run(RENDERER, input=text, capture_output=True, check=True).stdout
    except OSError:
        raise SourceError("rsvg-convert is missing: `scripts/install-packages authoring` installs it") from None
    except subprocess.CalledProcessError as fault:
        raise SourceError(f"rsvg-convert cannot draw it: {fault.stderr.decode(errors='replace').strip()}") from None


def placed_to_draw(element, ancestors):
    """Whether an element stands where what it holds is drawn: not the root, nor a paint or pattern."""
    return bool(ancestors) and not any(outer.tag in UNDRAWN for outer in [*ancestors, element])


def seen(elements, root, picture):
    """Whether the elements put something on the picture that a player can see: it changes enough without them. What
    nothing shows (hidden, transparent, faint, tiny, off the canvas, or under another) draws nothing. Elements of one
    name are taken out together, as a player sees snow in its two layers with the pines between them."""
    taken = []
    for element, parent in elements.items():
        taken.append((parent, list(parent).index(element), element))
        parent.remove(element)
    try:
        other = Picture(render(root))
        return seen_pixels(picture, other, LEAST_CHANGE, LEAST_THICKNESS, LEAST_PIXELS) >= LEAST_PIXELS
    finally:
        for parent, at, element in reversed(taken):
            parent.insert(at, element)


def titles(root, ancestors=()):
    """Each <title> with the element that it names and that element's ancestors, the root first."""
    for child in root:
        if child.tag == f"{SVG}title":
            yield child, root, ancestors
        else:
            yield from titles(child, (*ancestors, root))


def read_scene(file: Path):
    """The names of the things that a drawing shows, by language tag."""
    try:
        drawing = file.read_bytes()
    except OSError as fault:
        raise SourceError(f"{file}: {fault}") from None
    try:
        return {tag: set(names) for tag, names in scene_names(drawing).items()}
    except SourceError as fault:
        raise SourceError(f"{file}: {fault}") from None


@cache
def scene_names(drawing):
    """What `read_scene` reads, by the drawing's text: the two languages' checks draw each scene once."""
    ElementTree.register_namespace("", SVG_NAMESPACE)
    try:
        root = ElementTree.fromstring(drawing)
    except ElementTree.ParseError as fault:
        raise SourceError(str(fault)) from None
    picture = Picture(render(root))
    places, judged = {}, {}  # the elements of each name, with their parents; whether those are seen
    for title, named, ancestors in titles(root):
        tag, text = title.get("lang"), (title.text or "").strip()
        if tag not in LANGUAGE_TAGS.values() or not text:
            raise SourceError(f'a <title> needs a name and lang="en" or lang="fa", not "{tag}" and "{text}"')
        if not placed_to_draw(named, ancestors):
            raise SourceError(f'the <title> "{text}" names nothing drawn: put it inside the element that draws it')
        places.setdefault((tag, text), {})[named] = ancestors[-1]
    names = {}
    for (tag, text), elements in places.items():
        if frozenset(elements) not in judged:
            judged[frozenset(elements)] = seen(elements, root, picture)
        if not judged[frozenset(elements)]:
            raise SourceError(f'the <title> "{text}" names nothing drawn that a player can see: put it inside the '
                              "element that draws it, or draw it larger or plainer")
        names.setdefault(tag, set()).add(text)
    return {tag: frozenset(found) for tag, found in names.items()}


def scene_of(term):
    return term.drawing.strip("{}") if term and term.drawing.startswith("{") else ""


class SceneCheck:
    """Refuses a level on a drawing whose answer names nothing in the drawing, by the name or its plural: a drawn
    tower asks for no TOWING, nor a building for a BUILDER."""

    def __init__(self, folder: Path, language):
        self._folder = folder
        self._language = language
        self._scenes = {}

    def names(self, scene):
        """What players call the things in a scene, as they are written."""
        if scene not in self._scenes:
            self._scenes[scene] = read_scene(self._folder / f"{scene}.svg").get(LANGUAGE_TAGS[self._language], set())
        return self._scenes[scene]

    def drawn(self, drawing):
        """The names of what a drawing shows; none for an emoji."""
        scene = drawing.strip("{}") if drawing.startswith("{") else ""
        return self.names(scene) if scene else set()

    def faults(self, draft):
        scene = scene_of(draft.main_picture)
        if not scene:
            return
        drawn = plurals_of(self.names(scene), self._language)
        for answer in draft.answers:
            if not plurals_of([answer.word], self._language) & drawn:
                yield f'"{answer.word}" is not drawn in {scene}.svg: draw it with a <title> of its name, or change it'
