/*
 * Two components that draw red text over the screen. Both choose their font size from the screen
 * width in Start, gather figures in Update and draw the last ones in OnGUI. FpsView renews its
 * rate once per interval, while Debugger renews its memory text after a fixed number of frames.
 */
#include "app/boot/diagnostics/Overlays.h"

#include <malloc.h>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "engine/device/Screen.h"
#include "engine/scene/Time.h"
#include "platform/bridges/AndroidBright.h"

namespace zorva {
namespace {

using namespace engine;

int64_t Megabytes(size_t bytes) {
    // Decimal megabytes, rounded down: 1,999,999 bytes give 1.
    return static_cast<int64_t>(bytes / 1'000'000);
}

}  // namespace

void FpsView::Describe(TypeBuilder<FpsView>& type) {
    type.Base<Behaviour>().Field("UpdateInterval", &FpsView::UpdateInterval);
}

std::string FpsView::Text() const {
    return fmt::format("FPS:{}", SaturatingCast<int>(fps));
}

void FpsView::Start() {
    guiStyleHeader = {
        .fontSize = Screen::GetWidth() / 20, .textColor = Color::Red, .alignment = TextAnchor::UpperRight};
}

void FpsView::Update() {
    // Unscaled time keeps the interval the same when the game's clock is slowed or paused.
    timeleft -= Time::GetUnscaledDeltaTime();
    ++frames;
    if (timeleft > 0) return;
    // 30 frames with an interval of 0.5 give 60. As timeleft starts at 0, the first update already
    // gets here and shows 1 / 0.5 = 2.
    fps = static_cast<float>(std::exchange(frames, 0)) / UpdateInterval;
    timeleft = UpdateInterval;
}

void FpsView::OnGUI() {
    Gui::Label({2, 2, Screen::GetSize().x - 4, Screen::GetSize().y - 4}, Text(), guiStyleHeader);
}

void Debugger::Describe(TypeBuilder<Debugger>& type) {
    type.Base<Behaviour>().Field("OnMemoryGUI", &Debugger::OnMemoryGUI);
}

void Debugger::Start() {
    guiStyleHeader = {.fontSize = Screen::GetWidth() / 25, .textColor = Color::Red};
}

void Debugger::Update() {
    // The index starts at 600, so the first update refreshes at once; after that, 600 updates pass
    // between two refreshes.
    if (++index <= FramesBetweenRefreshes) return;
    Refresh();
    index = 0;
}

void Debugger::Refresh() {
    if (AndroidBright::instance) {
        const std::vector<int> pss = AndroidBright::instance->getPSSMemory();
        sUserMemory = fmt::format("totalpps:{}\ndalvikPss:{}", At(pss, 1), At(pss, 0));
        return;
    }
    // Large blocks are mapped apart from the heap of small objects.
    const struct mallinfo2 heap = mallinfo2();
    const int64_t MonoUsedM = Megabytes(heap.uordblks);
    // The bytes in use on the heap leave out the mapped blocks, so those are added here.
    const int64_t AllMemory = Megabytes(heap.uordblks + heap.hblkhd);
    // Compares only the sizes seen at refreshes: after 80 and then 60 it stays at 80.
    Max = std::max(Max, Megabytes(heap.arena));
    sUserMemory = fmt::format("MonoUsed:{}M\nAllMemory:{}M\nUnUsedReserved:{}M\nMAX!!!!:{}M\n", MonoUsedM, AllMemory,
                              Megabytes(heap.fordblks), Max);
}

void Debugger::OnGUI() {
    // Refresh runs whether or not this is set, so the text is there as soon as a script or scene
    // sets the flag.
    if (OnMemoryGUI) Gui::Label({10, 10, 200, 100}, sUserMemory, guiStyleHeader);
}

}  // namespace zorva
