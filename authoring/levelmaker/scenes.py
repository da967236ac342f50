"""Our own drawings, and the check that a level on a drawing asks only for what the drawing shows. Each thing in a
drawing that a player may be asked for carries a `<title>` per language inside the element that draws it,
`<title lang="en">lantern</title>`, one name to a title; the game draws no title."""

from pathlib import Path
from xml.etree import ElementTree

from .names import plurals_of
from .sources import SourceError

LANGUAGE_TAGS = {"english": "en", "farsi": "fa"}
SVG = "{http://www.w3.org/2000/svg}"
SHAPES = {f"{SVG}{tag}" for tag in ("path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text", "use")}
# What lies inside these is drawn only where something refers to it, if at all.
UNDRAWN = {f"{SVG}{tag}" for tag in ("defs", "clipPath", "mask", "pattern", "symbol", "marker")}


def draws(element, ancestors):
    """Whether an element puts something on the picture: a shape, or a group with one, that nothing hides."""
    if not ancestors or any(outer.tag in UNDRAWN or outer.get("display") == "none" for outer in [*ancestors, element]):
        return False
    return any(inner.tag in SHAPES for inner in element.iter())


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
        root = ElementTree.parse(file).getroot()
    except (OSError, ElementTree.ParseError) as fault:
        raise SourceError(f"{file}: {fault}") from None
    names = {}
    for title, named, ancestors in titles(root):
        tag, text = title.get("lang"), (title.text or "").strip()
        if tag not in LANGUAGE_TAGS.values() or not text:
            raise SourceError(f'{file}: a <title> needs a name and lang="en" or lang="fa", not "{tag}" and "{text}"')
        if not draws(named, ancestors):
            raise SourceError(f'{file}: the <title> "{text}" names nothing drawn: put it inside the element that draws it')
        names.setdefault(tag, set()).add(text)
    return names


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
