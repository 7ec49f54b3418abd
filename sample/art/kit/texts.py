"""Writes language files. Each text is given as (English, Chinese, Arabic); "[&0&]" is a parameter."""
import re
import unicodedata

from kit import files

LANGUAGES = ("en", "zh-CN", "ar")
HEADER = "KEY,Text\n"


def _letter_forms():
    forms = {}
    for code in range(0xFE80, 0xFEFD):
        form, *letters = unicodedata.decomposition(chr(code)).split()
        forms["".join(chr(int(letter, 16)) for letter in letters), form.strip("<>")] = chr(code)
    return forms


_FORMS = _letter_forms()
_FORM_NAMES = {(False, False): "isolated", (False, True): "initial", (True, True): "medial", (True, False): "final"}
# A parameter, a run of Latin or digits, lam with alef (which are written as one), or any other character.
_UNIT = re.compile(r"\[&\d+&\]|[A-Za-z0-9]+(?:[ .:/][A-Za-z0-9]+)*|ل[آأإا]|.")


def shaped(text):
    """Arabic as the engine must be given it, which neither joins letters nor writes from the right."""
    def shaped_line(line):
        units = _UNIT.findall(line)
        joins = [(a, "initial") in _FORMS and (b, "final") in _FORMS for a, b in zip(units, units[1:])]
        sides = zip([False, *joins], [*joins, False])
        return "".join(reversed([_FORMS.get((unit, _FORM_NAMES[side]), unit) for unit, side in zip(units, sides)]))
    return "\n".join(map(shaped_line, text.split("\n")))


def _row(key, text, language):
    return f"{key}," + (shaped(text) if language == "ar" else text).replace("\n", "\\n") + "\n"


def save_texts(module, texts):
    """GameData/language_F/<language>/<module>.txt. A screen's "title" is the name on its button in the lobby."""
    for column, language in enumerate(LANGUAGES):
        rows = "".join(_row(key, versions[column], language) for key, versions in texts.items())
        files.write(f"{files.ASSETS}/GameData/language_F/{language}/{module}.txt", HEADER + rows)


def save_packaged_texts(texts):
    """The texts that are needed before there are bundles, in one file for all languages."""
    rows = "".join(_row(f"{key}_{language}", text, language)
                   for key, versions in texts.items() for language, text in zip(LANGUAGES, versions))
    files.write("Resources/PreLanguage/Language.txt", HEADER + rows)
