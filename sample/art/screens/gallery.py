"""The almanac: four pages that between them use the lists, layouts, input and drag widgets."""
from kit import figures, files
from kit.palette import *
from kit.shapes import box, line
from kit.texts import save_texts
from kit.ui import *

TEXTS = {
    "title": ("Almanac", "图鉴", "الدليل"),
    "Ranks": ("Ranks", "排行", "الترتيب"),
    "Friends": ("Friends", "伙伴", "الأصدقاء"),
    "Bag": ("Bag", "背包", "الحقيبة"),
    "Meadow": ("Meadow", "草地", "المرج"),
    "RanksHint": ("Ten thousand keepers", "一万名守护者", "عشرة آلاف حارس"),
    "FriendsHint": ("Swipe to meet them, then pick a colour", "滑动查看伙伴，再选颜色", "اسحب ثم اختر لونا"),
    "BagHint": ("Drag a treat onto the hive", "把点心拖到蜂巢上", "اسحب هدية إلى الخلية"),
    "MeadowHint": ("Look around, and take the bee along", "四处看看，带上蜜蜂", "تجول مع النحلة"),
    "yourName": ("Your name", "你的名字", "اسمك"),
    "goToRank": ("Go to rank", "跳到名次", "اذهب إلى"),
    "typeHere": ("Type here", "在此输入", "اكتب هنا"),
    "keeper": ("Keeper [&0&]", "守护者 [&0&]", "حارس [&0&]"),
    "bee": ("Bee", "蜜蜂", "نحلة"),
    "ladybird": ("Ladybird", "瓢虫", "دعسوقة"),
    "ant": ("Ant", "蚂蚁", "نملة"),
    "mushroom": ("Mushroom", "蘑菇", "فطر"),
    "flower": ("Flower", "花朵", "زهرة"),
    "greeting": ("[&0&] is glad to see you!", "[&0&]很高兴见到你！", "مرحبا من [&0&]"),
    "stock": ("Stock of the hive", "蜂巢库存", "مخزون الخلية"),
    "tipTitle": ("Treats", "点心", "الهدايا"),
    "tip": ("Each one fills the stock.", "每一份都会增加库存。", "كل هدية تزيد المخزون"),
    "new": ("New", "新", "جديد"),
    "guide": ("Press the bee", "按一下蜜蜂", "اضغط على النحلة"),
    "speaker": ("Bee:", "蜜蜂：", "النحلة"),
    "story": ("Good morning. The meadow is in bloom!", "早上好。草地上开满了花！", "صباح الخير"),
}
PAGES = ("Ranks", "Friends", "Bag", "Meadow")
FRIENDS = ("bee", "ladybird", "ant", "mushroom", "flower")
NEW_FRIENDS = ("ladybird", "flower")
TREATS = ("honey_drop", "flower", "mushroom", "leaf")
STOCK_COLORS = (HONEY, BLOSSOM, BERRY, LEAF)
HUES = 8
TAB_STEP = 100


def ui(kind, **members):
    return component(f"Zorva.UI.{kind}", **members)


def text(key):
    return "Gallery", key


def picture(name):
    return asset("Gallery", f"{name}.png")


def corner(width, height):
    """A place for a scroll view's content: from the top left."""
    return component("Engine.RectTransform", anchorMin=TOP_LEFT, anchorMax=TOP_LEFT, pivot=TOP_LEFT,
                     sizeDelta=[width, height], anchoredPosition=[0, 0])


def tinted(name, place, figure, hue=0):
    return node(name, place, ui("HSVImageEx", DisabledDymanicHD=True, sprite=picture(figure), HSV=[hue, 1, 1, 1],
                                raycastTarget=False))


def viewport(*parts):
    return node("Viewport", stretch(6, 6, 6, 6), component("Engine.RectMask2D"), *parts)


def by_page(kind, **members):
    return ui(f"UGUIControllerItem_{kind}", controller="@/", controllerName="page", **members)


def input_field(name, y, caption, **members):
    inner = stretch(18, 8, 18, 8)
    return [label(f"{name}Caption", at(335, y + 54, 230, 36), text(caption), size=24),
            panel(name, at(335, y, 230, 62),
                  ui("InputFieldEx", textComponent=f"@{name}Text", placeholder=f"@{name}Hint", caretColor=INK,
                     **members),
                  label(f"{name}Text", inner, size=26, align="MiddleLeft"),
                  label(f"{name}Hint", inner, text("typeHere"), size=24, color=WOOD + "88", align="MiddleLeft"),
                  look="Pill")]


def ranks_page():
    row = panel("RankRow", at(0, 0, 100, 60), ui("LuaUIScrollerItem"),
                label("Place", at(62, 0, 110, 40, LEFT), size=24, color=WOOD),
                tinted("Face", at(150, 0, 52, 52, LEFT), "bee"),
                label("Name", stretch(190, 0, 160, 0), size=24, align="MiddleLeft"),
                label("Honey", stretch(0, 0, 56, 0), size=24, align="MiddleRight"),
                image("Drop", at(-32, 0, 32, 32, RIGHT), picture("honey_drop")), look="Pill", active=False)
    thumb = panel("Thumb", stretch(0, -20, 0, -20), look="Pill", color=HONEY)
    bar = panel("RankBar", at(188, 0, 26, 470), ui("ScrollbarEx", direction="BottomToTop", handleRect="@Track/Thumb"),
                node("Track", stretch(3, 23, 3, 23), thumb), look="Pill", color=SAND)
    ranks = panel("RankList", at(-145, 0, 620, 470),
                  ui("ScrollRectEx", viewport="@Viewport", verticalScrollbar="@../RankBar"),
                  ui("LuaUIScroller", ItemTemplate="@RankRow", spacing=6, padding=[6] * 4), viewport(), row,
                  look="Well")
    return [ranks, bar, *input_field("NameField", 150, "yourName", characterLimit=16),
            *input_field("RankField", 20, "goToRank", contentType="IntegerNumber", characterLimit=5),
            image("Prize", at(335, -140, 150, 150), picture("honeycomb"), blocks=True)]


def friends_page():
    def card(name):
        # It is drawn over the cloud, by a canvas that the mask reaches only through the proxy.
        badge = node("Badge", at(-44, -26, 76, 36, TOP_RIGHT), ui("UILayerCom", Order=2, IsUI=True), ui("UIClipProxy"),
                     panel("Tag", stretch(), label("TagText", stretch(), text("new"), size=20, color=WHITE),
                           look="Pill", color=BERRY, blocks=False), active=name in NEW_FRIENDS)
        return panel(name, at(0, 0, 220, 250), tinted("Portrait", at(0, 26, 160, 160), name),
                     label("Name", at(0, 40, 200, 40, BOTTOM), text(name)), badge, look="Pill", color=CREAM)

    # No graphic of the canvas, so the mask alone would not clip it.
    cloud = node("Cloud", at(-220, 95, 0, 0), ui("UILayerCom", Order=1), ui("UIClipable"),
                 component("Zorva.UI.UGUITweenPosition", **{"from": [-420, 100, 0]}, to=[420, 100, 0], duration=14,
                           style="Loop"),
                 node("Puff", component("Engine.Transform", localScale=[70, 70, 1]),
                      component("Engine.SpriteRenderer", sprite=picture("cloud"), color=SKY)))
    cards = node("Cards", corner(1200, 268), ui("GridLayoutGroupEx", cellSize=[220, 250], spacing=[24, 0],
                                                padding=[0, 0, 9, 0],
                                                constraint="FixedRowCount", constraintCount=1), *map(card, FRIENDS))
    carousel = panel("Carousel", at(0, 95, 760, 280),
                     ui("ScrollRectEx", viewport="@Viewport", content="@Viewport/Cards", vertical=False),
                     ui("UCenterOnChild", m_SrollRect="@", m_Grid="@Viewport/Cards", m_AutoCenter=True),
                     viewport(cards, cloud), look="Well")

    swatches = node("Swatches", corner(HUES * 100, 88),
                    ui("HorizontalLayoutGroupEx", childControlWidth=False, childControlHeight=False,
                       childAlignment="MiddleCenter"),
                    *[tinted(f"Hue{step}", at(0, 0, 70, 70), "honey_drop", step / HUES) for step in range(HUES)])
    palette = panel("Palette", at(0, -180, 560, 100),
                    ui("ScrollRectEx", viewport="@Viewport", content="@Viewport/Swatches", vertical=False),
                    ui("CenterOnChild", defaultFirstCenteredObject="@Viewport/Swatches/Hue0"),
                    panel("Chosen", at(0, 0, 88, 88), look="Pill", blocks=False), viewport(swatches), look="Well")
    return [carousel, palette, label("Greeting", at(0, -88, 760, 44), "", ui("TypewriterEffect")),
            button("Previous", at(-425, 95, 68, 84), "<"), button("Next", at(425, 95, 68, 84), ">")]


def bag_page():
    def draggable(name, size, figure):
        return image(name, at(0, 0, size, size), picture(figure), ui("UGUIDragDropItem", isPrecision=True), blocks=True)

    slots = [panel(f"Slot_{name}", at(0, 0, 0, 0), draggable(f"Treat_{name}", 100, name),
                   look="Well") for name in TREATS]
    # Laid out as it wakes, since an item takes the place that it has at its start for its home.
    bag = node("Slots", at(-300, 85, 280, 280), ui("GridLayoutGroupEx", cellSize=[132, 132], spacing=[14, 14]),
               ui("UIContentImmediate"), *slots)
    bars = [panel(f"Stock_{name}", at(0, 0, 60, 48), look="Pill", color=color) for name,
            color in zip(TREATS, STOCK_COLORS)]
    stock = node("Stock", at(-440, -170, 100, 48), ui("TableSimpleEx", m_Arrangement="Horizontal", m_Tag=6), *bars)
    tile = panel("Tile", at(0, 0, 0, 0), ui("LuaUIScrollerItem"), tinted("Bloom", at(0, 0, 66, 66), "flower"),
                 look="Pill", active=False)
    album = panel("Album", at(300, 85, 300, 280), ui("ScrollRectEx", viewport="@Viewport", horizontal=False),
                  ui("LuaUIScroller", ItemTemplate="@Tile", scrollDirection="Grid", GridSize=[86, 86],
                     GridSpacing=[8, 8],
                     padding=[7] * 4, snapping=True), viewport(), tile, look="Well")
    return [bag, node("HiveStand", at(-5, 85, 220, 220), draggable("Hive", 220, "hive")), album,
            label("StockCaption", at(-190, -110, 500, 40), text("stock"), align="MiddleLeft"),
            panel("StockFrame", at(0, 0, 0, 0), ui("UGUIAnchor"), look="Well"), stock,
            panel("Help", at(415, -110, 60, 60), label("HelpMark", stretch(0, 8, 0, 0), "?", outlined=True),
                  ui("UGUILuaToolTips", titleFile="Gallery.txt", titleKey="tipTitle", contentFile="Gallery.txt",
                     contentKey="tip"), look="Leaf")]


def meadow_page():
    def bed(index):
        """A strip that scrolls sideways, in a view that scrolls up and down."""
        blooms = [tinted(f"Bloom{index}_{step}", at(0, 0, 84, 84), ("flower", "flower", "mushroom")[(step + index) % 3],
                         (step * 3 + index) % HUES / HUES) for step in range(12)]
        row = node("Blooms", corner(1400, 112), ui("EmptyMarkable"), ui("DragParentScrollRect"),
                   ui("HorizontalLayoutGroupEx", childControlWidth=False, childControlHeight=False,
                      childAlignment="MiddleCenter"), *blooms)
        return panel(f"Bed{index}", at(0, 0, 0, 0), component("Engine.LayoutElement", minHeight=112),
                     ui("ScrollRectEx", content="@Blooms", vertical=False), row, look="Pill", color=LEAF_LIGHT)

    beds = node("Beds", corner(888, 0), ui("VerticalLayoutGroupEx", spacing=8),
                component("Engine.ContentSizeFitter", verticalFit="PreferredSize"),
                *map(bed, range(5)))
    meadow = panel("Field", at(0, 50, 900, 370), ui("ScrollRectEx", viewport="@Viewport", content="@Viewport/Beds",
                                                    horizontal=False),
                   viewport(beds), look="Well")
    speech = panel("Speech", at(0, -190, 900, 80), ui("DragScrollRect", target="@../Field"),
                   label("Story", stretch(28, 0, 28, 0), "",
                         ui("UGUITypewriterEffect", delayOnPeriod=0.3, charsPerSecond=30),
                         align="MiddleLeft"), look="Pill")
    shade = asset("Gallery", "Shade.mat")
    files.write_json(shade, {"shader": "builtin:Sprites/Default", "properties": {"_Color": [0.16, 0.1, 0.05, 0.6]}})
    guide = node("Guide", at(0, 50, 3000, 3000), ui("EmptyMarkable"), component("Engine.MeshFilter"),
                 component("Engine.MeshRenderer", sharedMaterials=[shade]), ui("UILayerCom", Order=2),
                 component("GuideMask", width=170, height=170),
                 label("GuideText", at(0, -130, 600, 50), text("guide"), ui("UILayerCom", Order=3, IsUI=True), size=36,
                       outlined=True))
    return [meadow, speech, image("Pet", at(0, 50, 130, 130), picture("bee"), blocks=True), guide]


def book(pen):
    pen.inked(box(0, 0, 84, 100, 12), (LEAF_LIGHT, LEAF_DARK), line=5)
    pen.fill(line([(-26, -48), (-26, 48)], 4), INK)
    figures.flower(pen.at(8, 0, 0.5))


def build():
    for name in {*FRIENDS, *TREATS, "honeycomb", "hive", "cloud"}:
        save_figure(picture(name), getattr(figures, name), 224 if name == "hive" else 160)

    tabs = node("Tabs", at(-480, 55, 170, 4 * TAB_STEP),
                ui("VerticalLayoutGroupEx", childControlHeight=False, childAlignment="MiddleCenter"),
                *[button(f"{name}Tab", at(0, 0, 170, 80), text(name),
                         by_page("WidgetColor", dataList=[WHITE if page == name else "#C8B8A0" for page in PAGES]),
                         by_page("Size", dataList=[[170, 90 if page == name else 80] for page in PAGES]))
                  for name in PAGES])
    places = [[-575, 205 - TAB_STEP * index, 0] for index in range(len(PAGES))]
    marker = image("Marker", at(0, 0, 64, 64), picture("bee"), by_page("Position", dataList=places))
    hint = label("Hint", at(100, 236, 900, 36), text("RanksHint"),
                 by_page("XUILocalizeKeyName", dataList=[f"{name}Hint" for name in PAGES]), size=24, color=WOOD)
    contents = (ranks_page(), friends_page(), bag_page(), meadow_page())
    pages = [node(f"{name}Page", at(100, -30, 920, 470), by_page("Visiblity", chosenIndexs=[index]), *parts,
                  active=False)
             for index, (name, parts) in enumerate(zip(PAGES, contents))]
    backdrop = image("Bg", at(0, 0, 1700, 1000), GARDEN, component("ComScaleToFillScreen"), blocks=True)
    save_window("Gallery", component("UIController", controllerList=[{"name": "page", "desc": PAGES}]), backdrop,
                dialog(text("title"), 1200, 640, tabs, marker, hint, *pages))
    save_icon("Gallery", book)
    save_texts("Gallery", TEXTS)
