"""Builds templates (docs/engine.md) in the game's style. The screen is 1334 x 750 at least, with y up."""
from kit import files
from kit.files import ASSETS
from kit.palette import INK, SHADE, WHITE
from kit.picture import Picture

WIDTH, HEIGHT = 1334, 750
STYLE = "Resources/UI/Style"  # Packaged, since the first windows come before any bundle.
GARDEN = f"{STYLE}/Garden.png"

CENTER, TOP, BOTTOM, LEFT, RIGHT = (0.5, 0.5), (0.5, 1), (0.5, 0), (0, 0.5), (1, 0.5)
TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT = (0, 1), (1, 1), (0, 0), (1, 0)


def component(kind, **members):
    return {"type": kind, **members}


def at(x, y, width, height, anchor=CENTER):
    """A place, by its middle's offset from a point of the parent."""
    return component("Engine.RectTransform", anchorMin=anchor, anchorMax=anchor, sizeDelta=[width, height],
                     anchoredPosition=[x, y])


def stretch(left=0, bottom=0, right=0, top=0):
    """A place that fills the parent but for these margins."""
    return component("Engine.RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], offsetMin=[left, bottom],
                     offsetMax=[-right, -top])


def node(name, *parts, **settings):
    """An object. Each part is a component or a child; the settings are `active`, `tag` and `layer`."""
    lists = {"components": [part for part in parts if "type" in part],
             "children": [part for part in parts if "type" not in part]}
    return {"name": name, **settings, **{key: items for key, items in lists.items() if items}}


def graphic(**members):
    """An image component. The sample's pictures have no sharper form for the client to look for."""
    return component("Zorva.UI.ImageEx", DisabledDymanicHD=True, **members)


def image(name, place, sprite, *parts, blocks=False, **settings):
    """With `blocks` it takes the clicks that fall on it."""
    return node(name, place, graphic(sprite=sprite, raycastTarget=blocks), *parts, **settings)


def panel(name, place, *parts, look="Panel", color=WHITE, blocks=True, **settings):
    """A frame of any size: "Panel", "Well", "Pill" (white, to be coloured), or a button's "Honey", "Leaf" or "Berry"."""
    frame = graphic(sprite=f"{STYLE}/{look}.png", imageType="Sliced", color=color, raycastTarget=blocks)
    return node(name, place, frame, *parts, **settings)


def sheet(name, color, *parts, **settings):
    """One colour over the whole parent, which takes all clicks."""
    return node(name, stretch(), graphic(color=color), *parts, **settings)


def garden(name="Bg"):
    """The garden behind a whole screen. It is wider and taller than the screen, for those of another shape."""
    return image(name, at(0, 0, 1700, 1000), GARDEN, blocks=True)


def label(name, place, text="", *parts, size=28, color=INK, align="MiddleCenter", outlined=False, **settings):
    """`text` is shown as it is; a pair (module, key) is looked up in the language files."""
    is_key = isinstance(text, tuple)
    components = [component("Zorva.UI.TextEx", text="" if is_key else text, fontSize=size, fontStyle="Bold",
                            color=WHITE if outlined and color == INK else color, alignment=align,
                            verticalOverflow="Overflow", raycastTarget=False)]
    if outlined:
        reach = max(1.5, round(size / 16, 1))
        components += [component("Engine.Outline", effectColor=INK, effectDistance=distance)
                       for distance in ([reach, 0], [0, reach])]
    if is_key:
        components.append(component("Zorva.UI.XUILocalizeUGUI", fileName=f"{text[0]}.txt", key=text[1]))
    return node(name, place, *components, *parts, **settings)


def pressable():
    """The components that make an object with a graphic a button."""
    return [component("Zorva.UI.ButtonEx", transition="None"),
            component("Zorva.UI.ButtonScale", hover=[1.04, 1.04, 1], pressed=[0.94, 0.94, 1], duration=0.08)]


def button(name, place, text, *parts, look="Honey", size=28, **settings):
    """Its label is called <name>Label."""
    caption = label(f"{name}Label", stretch(12, 10, 12, 2), text, size=size, outlined=True)
    return panel(name, place, *pressable(), caption, *parts, look=look, **settings)


def icon_button(name, place, sprite, *parts, **settings):
    return image(name, place, sprite, *pressable(), *parts, blocks=True, **settings)


def close_button(place):
    """A window's script binds the button of this name by itself."""
    return icon_button("Close", place, f"{STYLE}/Close.png")


def dialog(title, width, height, *parts, closable=True):
    """A framed panel with a title, over the shaded screen. The parts are placed in the panel."""
    heading = panel("Heading", at(0, -4, min(420, width - 160), 76, TOP),
                    label("Title", stretch(12, 10, 12, 2), title, size=34, outlined=True), look="Leaf")
    close = [close_button(at(-18, -18, 72, 72, TOP_RIGHT))] if closable else []
    return sheet("Shade", SHADE, panel("Frame", at(0, -14, width, height), *parts, heading, *close))


def hover(x, y, rise, seconds):
    """Floats an object that is placed at (x, y) from its parent's middle up and down."""
    return component("Zorva.UI.UGUITweenPosition", **{"from": [x, y, 0]}, to=[x, y + rise, 0], duration=seconds,
                     style="PingPong", method="EaseInOut")


def canvas():
    return [component("Engine.Canvas"), component("Engine.GraphicRaycaster")]


def save_template(path, root):
    files.write_json(path, root)


def save_window(screen, *parts, name=None, **members):
    """UI/<screen>_A/<name>.prefab, run by LuaScript/Screens/<screen>/<name>.lua. The name is <screen>Window unless given."""
    name = name or f"{screen}Window"
    script = component("LuaWindows", luaPath=f"LuaScript/Screens/{screen}/{name}.lua", **members)
    save_template(asset(screen, f"{name}.prefab"), node(name, stretch(), *canvas(), script, *parts, layer="UI"))


def asset(screen, file):
    """The path of a file in the screen's own bundle."""
    return f"{ASSETS}/UI/{screen}_A/{file}"


def save_figure(path, figure, size=128):
    """Paints `figure(pen)`, which is about 120 pixels across, at that size. Gives the path."""
    picture = Picture(size, size)
    figure(picture.centered(size / 128))
    picture.save(path)
    return path


def save_icon(screen, figure):
    """The picture on the screen's button in the lobby."""
    save_figure(f"{ASSETS}/UI/Icons/{screen}.png", figure)
