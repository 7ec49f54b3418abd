"""Writes language files. Each text is given as a tuple with one version for each of LANGUAGES, in its order;
"[&0&]" is a parameter."""
import re
import unicodedata
from collections import namedtuple

from kit import files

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


# `id` names the language's folder of module files and its rows of the packaged texts; `name` is its row's "language" in
# the table LanguageChange, which the settings window's button is named after, and `caption` is that button's label.
Language = namedtuple("Language", "id name caption")
# To add a language, add it here, give each text of the screens its version, and see sample/README.md.
LANGUAGES = (
    Language("en", "English", "English"),
    Language("zh-CN", "ChineseSimplified", "中文"),
    Language("ar", "Arabic", shaped("العربية")),
)


def _versions(file, key, versions):
    if len(versions) != len(LANGUAGES):
        ids = ", ".join(language.id for language in LANGUAGES)
        raise ValueError(f'The text "{key}" of {file} has {len(versions)} versions, where it needs one for each of '
                         f'{ids}, in that order')
    return zip(LANGUAGES, versions)


def _row(key, text, language):
    return f"{key}," + (shaped(text) if language == "ar" else text).replace("\n", "\\n") + "\n"


def save_texts(module, texts):
    """GameData/language_F/<language>/<module>.txt. A screen's "title" is the name on its button in the lobby."""
    rows = {language.id: [] for language in LANGUAGES}
    for key, versions in texts.items():
        for language, text in _versions(f"{module}.txt", key, versions):
            rows[language.id].append(_row(key, text, language.id))
    for language, lines in rows.items():
        files.write(f"{files.ASSETS}/GameData/language_F/{language}/{module}.txt", HEADER + "".join(lines))


def save_packaged_texts(texts):
    """The texts that are needed before there are bundles, in one file for all languages."""
    rows = "".join(_row(f"{key}_{language.id}", text, language.id) for key, versions in texts.items()
                   for language, text in _versions("PreLanguage/Language.txt", key, versions))
    files.write("Resources/PreLanguage/Language.txt", HEADER + rows)
