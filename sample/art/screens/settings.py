"""The settings: language and sound."""
from kit import texts
from kit.palette import *
from kit.shapes import box, circle, union
from kit.texts import save_texts
from kit.ui import *

TEXTS = {
    "title": ("Settings", "设置", "الإعدادات"),
    "language": ("Language", "语言", "اللغة"),
    "soundOn": ("Sound: on", "声音：开", "الصوت: يعمل"),
    "soundOff": ("Sound: off", "声音：关", "الصوت: مغلق"),
    "version": ("Version [&0&]", "版本 [&0&]", "الإصدار [&0&]"),
}


def cog(pen):
    teeth = union(box(0, 0, 24, 104, 7).placed(angle=45 * turn) for turn in range(4))
    pen.inked((teeth | circle(0, 0, 40)) - circle(0, 0, 19), (WHITE, SKY), line=5)


def build():
    # One button for each language, named as its row in the table LanguageChange, side by side in the well.
    languages = texts.LANGUAGES
    step = min(230, 700 // len(languages))
    choices = [button(language.name, at(step * index - step * (len(languages) - 1) // 2, 0, step - 20, 76),
                      language.caption) for index, language in enumerate(languages)]
    save_window("Settings", dialog(
        ("Settings", "title"), 820, 480,
        label("LanguageHeading", at(0, 150, 600, 40), ("Settings", "language")),
        panel("Languages", at(0, 62, 720, 116), *choices, look="Well"),
        button("Sound", at(0, -72, 320, 76), "", look="Leaf"),
        label("Version", at(0, 66, 600, 30, BOTTOM), size=20, color=WOOD)), component("ShowScreenshotBG"))
    save_icon("Settings", cog)
    save_texts("Settings", TEXTS)
