"""What any screen may put up: the wait panel, a passing word, a message box, and the common sounds."""
from kit.files import ASSETS
from kit.palette import *
from kit.sounds import notes, save_bank
from kit.texts import save_texts
from kit.ui import *

TEXTS = {
    "ok": ("OK", "确定", "حسنا"),
    "notice": ("Notice", "提示", "تنبيه"),
    "waiting": ("One moment", "请稍候", "لحظة من فضلك"),
    "connecting": ("Connecting", "正在连接", "جار الاتصال"),
    "reconnecting": ("Reconnecting", "正在重新连接", "جار إعادة الاتصال"),
    "refused": ("The server refused that ([&0&])", "服务器拒绝了请求（[&0&]）", "رفض الخادم الطلب [&0&]"),
}
# By "<module>_<result>".
ERROR_CODES = {
    "1_-10001": ("A name has 1 to 16 letters", "名字需要 1 到 16 个字", "الاسم من 1 إلى 16 حرفا"),
}


def waiting_panel():
    spin = component("Zorva.UI.UGUITweenRotation", to=[0, 0, -360], duration=1.6, style="Loop")
    script = component("LuaWindows", luaPath="LuaScript/Screens/Notices/WaitingPanel.lua", keepTime=-1)
    box = panel("Frame", at(0, 0, 340, 220), image("Spinner", at(0, 26, 96, 96), f"{STYLE}/Honeycomb.png", spin),
                label("Reason", at(0, -58, 300, 40), size=26))
    # The client knows this one by its path.
    save_template(f"{ASSETS}/UI/Components/WaitingPanel/WaitingPanel.prefab",
                  node("WaitingPanel", stretch(), *canvas(), script, sheet("Shade", "#2A1A0E44", box), layer="UI"))


def build():
    waiting_panel()
    save_window("Notices", panel("Bubble", at(0, -170, 720, 64, TOP), label("Words", stretch(), size=26, color=CREAM),
                                 look="Pill", color=INK + "E6", blocks=False), name="FlyWord")
    save_window("Notices", dialog(("Common", "notice"), 680, 360, label("Message", stretch(50, 130, 50, 60)),
                                  button("Confirm", at(0, 76, 230, 76, BOTTOM), ("Common", "ok")), closable=False),
                name="ConfirmBox")
    save_texts("Common", TEXTS)
    save_texts("ErrorCode", ERROR_CODES)
    save_bank("Common", {"Click": notes([10], ring=0.09), "Welcome": notes([3, 7, 10, 15], ring=0.5)})
