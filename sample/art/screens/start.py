"""What the client needs before it has bundles or scripts: the start scene, the start-up window and the alert."""
from kit import files
from kit.palette import *
from kit.shapes import box, circle, line
from kit.texts import save_packaged_texts, save_texts
from kit.ui import *

UI_LAYER = 1 << 5
BLURRED = "Resources/UI/Blurred.rendertexture"
SHADERS = ("UI/Gray", "UI/GrayETC1", "UI/HSV", "UI/HSV-ETC1", "UI/TextOutline")

PACKAGED_TEXTS = {
    "loading1": ("Bringing in the honey ", "正在复制资源 ", "جار نسخ الملفات "),
    "loading2": ("Unpacking the garden", "正在解压资源", "جار تجهيز الحديقة"),
    "loading4": ("The game needs [&0&] of free storage.", "游戏需要 [&0&] 可用空间。", "تحتاج اللعبة إلى مساحة [&0&]"),
    "loading5": ("OK", "确定", "حسنا"),
    "loading6": ("The game's files could not be copied.", "资源复制失败。", "تعذر نسخ ملفات اللعبة"),
    "loading7": ("The game's files could not be unpacked.", "资源解压失败。", "تعذر فك ملفات اللعبة"),
    "loading8": ("The game's files could not be saved.", "资源写入失败。", "تعذر حفظ ملفات اللعبة"),
    "loading9": ("Repair the game's files and start again?", "要修复资源并重新启动吗？", "هل تريد إصلاح ملفات اللعبة؟"),
    "loading12": ("this may take a while", "请耐心等待", "قد يستغرق هذا بعض الوقت"),
    "loading13": (" The storage is full.", "存储空间不足。", " الذاكرة ممتلئة"),
    "hotUpdateError": ("The update could not be downloaded.", "更新下载失败。", "تعذر تنزيل التحديث"),
    "checkingVersion": ("Looking for updates", "正在检查更新", "جار البحث عن تحديثات"),
    "downloading": ("Downloading an update", "正在下载更新", "جار تنزيل التحديث"),
    "serverDown": ("The update server can't be reached.", "无法连接更新服务器。", "تعذر الوصول إلى خادم التحديث"),
    "retry": ("Try again", "重试", "أعد المحاولة"),
    "loading10": ("Cancel", "取消", "إلغاء"),
}
TEXTS = {
    "LoadingTip1": ("Waking the bees", "正在唤醒蜜蜂", "جار إيقاظ النحل"),
    "Login_tips_1": ("Honey pays for every defender.", "每位守卫都需要蜂蜜。", "العسل ثمن كل مدافع"),
    "Login_tips_2": ("Put the sturdy ones in front.", "把结实的守卫放在前排。", "ضع الأقوياء في المقدمة"),
    "Login_tips_3": ("Never leave a row unguarded.", "别让任何一行无人看守。", "لا تترك صفا بلا حراسة"),
}


def scaler():
    return component("Engine.CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[WIDTH, HEIGHT],
                     screenMatchMode="Expand")


def ui_root():
    camera = component("Engine.Camera", orthographic=True, depth=10, clearFlags="Depth", cullingMask=UI_LAYER)
    # A window with a ShowScreenshotBG lies on a blurred picture of what was there before it.
    files.write_json(BLURRED, {"width": 256, "height": 144})
    capture = component("ScreenshotsToRT", BlurMaterial="builtin:Effects/Blur", OutputRT=BLURRED, TextureWidth=256,
                        TextureHeight=144)
    above_the_menu = component("Engine.Canvas", overrideSorting=True, sortingLayerName="Layer_MENU", sortingOrder=32767)
    backdrop = node("ScreenShotBG", stretch(), above_the_menu,
                    node("Texture", stretch(), component("Zorva.UI.RawImageEx", texture=BLURRED)))
    return node("UGUI_Root", component("Engine.Canvas", renderMode="ScreenSpaceCamera", worldCamera="@Camera"),
                scaler(), component("Engine.GraphicRaycaster"), component("Engine.EventSystem"),
                node("Camera", camera, capture), backdrop, layer="UI")


def restart_cover():
    cover = node("ChildGameObject", *canvas(), scaler(),
                 sheet("Sky", SKY, image("Logo", at(0, 0, 200, 200), f"{STYLE}/Honeycomb.png")), active=False)
    camera = component("Engine.Camera", depth=100, clearFlags="SolidColor", backgroundColor=SKY, cullingMask=0)
    return node("ResetGameObject_System", cover, node("ResetGameObject_System_Camera", camera, active=False), layer="UI")


def start_scene():
    root = node("GameStart", component("GameStart"), component("Engine.SoundInitializer"),
                component("ExtendAssetMono", assetList=[f"builtin:{name}" for name in SHADERS]))
    camera = component("Engine.Camera", clearFlags="SolidColor", backgroundColor=LEAF_DARK, cullingMask=~UI_LAYER)
    objects = [node("Main Camera", camera, tag="MainCamera"), ui_root(), restart_cover(), root]
    files.write_json("Resources/Start.scene", {"objects": objects})


def spanner(pen):
    pen.inked(circle(0, 0, 54), (HONEY_LIGHT, HONEY_DARK), line=6)
    tool = (circle(0, -17, 19) | line([(0, -10), (0, 30)], 16)) - box(0, -30, 15, 30, 3)
    pen.at(0, 0, angle=40).inked(tool, WHITE, line=4)


def progress_bar():
    slider = component("Zorva.UI.SliderEx", interactable=False, transition="None", fillRect="@Track/Fill",
                       handleRect="@Track/Handle")
    track = node("Track", stretch(28, 5, 28, 5),
                 panel("Fill", stretch(-23, 0, -23, 0), look="Pill", color=HONEY),
                 node("Handle", at(0, 0, 0, 0), image("Bee", at(0, 14, 84, 84), f"{STYLE}/Bee.png")))
    return node("ProgressBar", at(0, 120, 860, 150, BOTTOM),
                label("Status", at(0, 36, 860, 40), "", component("Zorva.UI.XUILocalizeUGUI"), outlined=True),
                panel("Slider", at(0, -30, 860, 56), slider, track, look="Pill", color=INK),
                label("Percent", at(0, -30, 200, 40), size=26, outlined=True))


def start_window():
    window = component("GameStartProgress", versionTxt="@Version", progressBar="@ProgressBar",
                       progress="@ProgressBar/Slider", loaingMoveTip="@ProgressBar/Percent",
                       loaingTip="@ProgressBar/Status", tipsBar="@Tip", tipBarLabel="@Tip", fixBtn="@Repair",
                       logoSprite="@Logo")
    tip = component("Zorva.UI.XUILocalizeUGUI", fileName="Login.txt")
    save_template("Resources/UI/GameStart/GameStartContent.prefab", node(
        "GameStartContent", stretch(), window, garden(),
        image("Logo", at(0, 190, 240, 240), f"{STYLE}/Honeycomb.png",
              label("Name", at(0, -170, 900, 110), "Honey Guard", size=88, color=HONEY_LIGHT, outlined=True)),
        progress_bar(),
        label("Tip", at(0, 32, 860, 36, BOTTOM), "", tip, size=22, outlined=True),
        label("Version", at(170, -40, 300, 50, TOP_LEFT), size=17, align="MiddleLeft"),
        icon_button("Repair", at(-56, -56, 72, 72, TOP_RIGHT), save_figure("Resources/UI/GameStart/Repair.png", spanner)),
        layer="UI"))


def alert():
    members = component("GameAlert", TxtContent="@Shade/Frame/Content", Btn="@Shade/Frame/Confirm",
                        ButtonLabel="@Shade/Frame/Confirm/ConfirmLabel", Btn1="@Shade/Frame/Cancel",
                        ButtonLabel1="@Shade/Frame/Cancel/CancelLabel")
    frame = panel("Frame", at(0, 0, 680, 360), image("Bee", at(0, 16, 130, 130, TOP), f"{STYLE}/Bee.png"),
                  label("Content", stretch(50, 130, 50, 60)),
                  button("Confirm", at(0, 84, 260, 76, BOTTOM), "", look="Leaf"),
                  button("Cancel", at(0, -2, 190, 64, BOTTOM), "", look="Berry", size=24))
    save_template("Resources/UI/Alert/GameAlert.prefab",
                  node("GameAlert", stretch(), members, sheet("Shade", SHADE, frame), layer="UI"))


def build():
    start_scene()
    start_window()
    alert()
    save_packaged_texts(PACKAGED_TEXTS)
    save_texts("Login", TEXTS)
