"""The hive's chat: a recycling list of rich labels, a field to write in, and the emoticons that the lines may hold."""
from kit import figures, files
from kit.palette import *
from kit.shapes import box, circle, polygon
from kit.texts import save_texts
from kit.ui import *

TEXTS = {
    "title": ("Hive chat", "蜂巢聊天", "دردشة الخلية"),
    "typeHere": ("Say something", "说点什么", "قل شيئا"),
    "send": ("Send", "发送", "أرسل"),
    "picked": ("Link: [&0&]", "链接：[&0&]", "الرابط: [&0&]"),
}
# Emoticons by name, each a few frames (a figure's pen placement and colour) shown for `delay` seconds.
SYMBOLS = "Resources/UI/Chat"
EMOTICONS = {
    "1": [("bee", 0, 0), ("bee", 0, -12)],
    "2": [("flower", BLOSSOM, 0), ("flower", HONEY, 0), ("flower", SKY, 0)],
}
EMOTICON_DELAY = 0.25
EMOTICON_SIZE = 56
LINE_WIDTH = 760
RICH_SIZE = 26


def rich_label(name, place, **members):
    return node(name, place, component("Zorva.UI.URichLabel", fontSize=RICH_SIZE, color=INK, m_IsRealHeight=True,
                                       lineAlignment="Center", raycastTarget=True, **members))


def emoticon_frame(name, index, figure, color, rise):
    path = f"{SYMBOLS}/{name}_{index}.png"

    def paint(pen):
        placed = pen.at(0, rise)
        getattr(figures, figure)(placed, color) if color else getattr(figures, figure)(placed)
    return save_figure(path, paint, 64)


def save_symbols():
    cartoons = [{"name": name, "width": EMOTICON_SIZE, "height": EMOTICON_SIZE,
                 "frames": [{"img": emoticon_frame(name, index, *frame), "delay": EMOTICON_DELAY}
                            for index, frame in enumerate(frames)]}
                for name, frames in EMOTICONS.items()]
    save_template("Resources/SymbolTextInit.prefab",
                  node("SymbolTextInit", component("Zorva.UI.SymbolTextInit", fonts=[], sprites=[],
                                                   cartoons=cartoons)))


def speech(pen):
    pen.inked(box(0, -8, 104, 76, 26) | polygon([(-30, 20), (-40, 50), (-6, 26)]), (WHITE, SKY_LIGHT), line=5)
    for x in (-26, 0, 26):
        pen.fill(circle(x, -8, 7), INK)


def build():
    save_symbols()
    row = node("Row", at(0, 0, LINE_WIDTH, 60), component("Zorva.UI.LuaUIScrollerItem"),
               rich_label("Text", stretch(12, 6, 12, 6)), active=False)
    lines = panel("Lines", at(0, 50, LINE_WIDTH + 24, 400),
                  component("Zorva.UI.ScrollRectEx", viewport="@Viewport", horizontal=False),
                  component("Zorva.UI.LuaUIScroller", ItemTemplate="@Row", spacing=4, padding=[6] * 4),
                  node("Viewport", stretch(6, 6, 6, 6), component("Engine.RectMask2D"),
                       rich_label("Measure", at(0, 4000, LINE_WIDTH - 24, 60))), row, look="Well")
    inner = stretch(18, 8, 18, 8)
    field = panel("Field", at(-90, -232, 600, 62),
                  component("Zorva.UI.InputFieldEx", textComponent="@FieldText", placeholder="@FieldHint",
                            caretColor=INK, characterLimit=200),
                  label("FieldText", inner, size=26, align="MiddleLeft"),
                  label("FieldHint", inner, ("Chat", "typeHere"), size=24, color=WOOD + "88", align="MiddleLeft"),
                  look="Pill")
    save_window("Chat", dialog(("Chat", "title"), 860, 620, lines, field,
                               button("Send", at(300, -232, 170, 70), ("Chat", "send")),
                               label("Picked", at(0, -175, 600, 30), size=22, color=WOOD)))
    save_icon("Chat", speech)
    save_texts("Chat", TEXTS)
