"""The lobby: the hive, the player, and a button for each screen."""
from kit import figures
from kit.palette import *
from kit.picture import Picture
from kit.shapes import box, circle, ellipse
from kit.texts import save_texts
from kit.ui import *

TEXTS = {
    "title": ("Honey Guard", "蜂蜜守卫", "حراس العسل"),
    "welcome": ("Welcome back, [&0&]!", "欢迎回来，[&0&]！", "مرحبا بعودتك يا [&0&]"),
    "harvest": ("[&0&] honey gathered in [&1&] days", "[&1&] 天共采集了 [&0&] 份蜂蜜", "جمعنا [&0&] من العسل في [&1&] يوما"),
}


def home():
    picture = Picture(640, 380)
    figures.shadow(picture.at(320, 352, 2.6))
    picture.inked(box(320, 316, 190, 76, 20), (WOOD, WOOD_DARK), line=5)
    picture.inked(ellipse(320, 282, 112, 20), SAND, line=5)
    figures.hive(picture.at(320, 154, 2.5))
    figures.leaf(picture.at(362, 28, 0.7, -20))
    for x, figure, flip in ((110, figures.ladybird, False), (530, figures.ant, True)):
        figures.shadow(picture.at(x, 358, 1.2))
        figure(picture.at(x, 304, 1.25, flip=flip))
    picture.save(asset("Lobby", "Home.png"))
    return asset("Lobby", "Home.png")


def portrait(pen):
    pen.inked(circle(0, 0, 57), (SKY_LIGHT, SKY), line=5)
    figures.head(pen.at(0, 14, 1.35), (HONEY_LIGHT, HONEY))


def counter(name, place, picture, size):
    return panel(f"{name}Plate", place, image(f"{name}Picture", at(10, 0, size, size, LEFT), picture),
                 label(name, stretch(size / 2 + 10, 0, 16, 0), size=26, color=CREAM), look="Pill", color=INK + "CC")


def build():
    bees = [image(f"Bee{index}", at(x, y, size, size), f"{STYLE}/Bee.png", hover(x, y, 18, seconds))
            for index, (x, y, size, seconds) in enumerate(((-250, 90, 130, 1.1), (-370, 10, 84, 0.8), (270, 120, 96, 1.4)))]
    player = node("Player", stretch(),
                  counter("Name", at(180, -62, 240, 52, TOP_LEFT), save_figure(asset("Lobby", "Portrait.png"), portrait), 92),
                  counter("Honey", at(-130, -62, 200, 52, TOP_RIGHT), f"{STYLE}/HoneyDrop.png", 68), active=False)
    entry = panel("Entry", at(0, 0, 140, 132), *pressable(),
                  node("Icon", at(0, 14, 96, 96), component("Zorva.UI.RawImageEx", raycastTarget=False)),
                  label("Caption", at(0, 4, 180, 34, BOTTOM), size=25, outlined=True), look="Honey", active=False)
    save_window("Lobby", garden(), icon_button("Hive", at(0, 10, 640, 380), home()), *bees,
                label("GameName", at(0, -72, 640, 90, TOP), ("Lobby", "title"), size=64, color=HONEY_LIGHT, outlined=True),
                player, node("Menu", at(0, 98, 0, 0, BOTTOM), entry), keepTime=-1)
    save_texts("Lobby", TEXTS)
