"""The plurals of an English noun by rule, for the checks that read a name or a compound in its forms."""


def plurals(word):
    """bags, boxes, heroes and pianos, berries"""
    if word.endswith(("s", "x", "z", "ch", "sh")):
        return {word + "es"}
    if word.endswith("y") and not word.endswith(("ay", "ey", "oy", "uy")):
        return {word[:-1] + "ies"}
    return {word + "s", word + "es"} if word.endswith("o") else {word + "s"}
