/*
 * Brings the items of a screen to the page selected for their piece. PrepareAll fills the pieces'
 * lists from the items in the hierarchy; after that a page number goes by name to a piece, which
 * passes it to its items. Script handles hold copies of the pieces, with page numbers of their own
 * but the same item lists, so a later PrepareAll reaches them too.
 */
#include "ui/widgets/layout/UIController.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"

namespace zorva::ui {

using engine::Console;

bool UIControllerItem::IsIndexInChosenList(int index) const {
    return std::ranges::count(chosenIndexs, index) > 0;
}

void UIControllerItem::OnControllerChanged(const UIControllerPiece& piece) {
    // A piece without descriptions counts as one page, page 0. With three descriptions the order
    // is 1, 2, 0.
    const int pages = std::max(static_cast<int>(piece.desc.size()), 1);
    // Page 0 comes last.
    for (int page = 1; page <= pages; ++page) {
        OnSelectedChanged(-1, page % pages);
        SaveChange();
    }
}

void UIControllerItem::Describe(TypeBuilder<UIControllerItem>& type) {
    type.Base<Behaviour>()
        .Field("controller", &UIControllerItem::controller)
        .Field("controllerName", &UIControllerItem::controllerName)
        .Field("chosenIndexs", &UIControllerItem::chosenIndexs);
}

void UIControllerPiece::SetSelectedIndex(int page) {
    // Stored before the items are told, so a script run by one of them reads the new page. A
    // negative page is stored as well, though no item hears of it. Refresh relies on this: it
    // leaves -1 here first, so the same page differs from the last one and goes out again.
    const int last = std::exchange(_selectedIndex, page);
    if (page == last || page < 0) return;
    // A copy: showing an object may run a script that changes the list, or the piece itself.
    for (const Handle<UIControllerItem>& item : Items(*itemList)) {
        if (item) item->OnSelectedChanged(last, page);
    }
}

void UIControllerPiece::Describe(TypeBuilder<UIControllerPiece>& type) {
    using Self = UIControllerPiece;
    type.Constructor<std::string>()
        .Field("name", &Self::name)
        .Field("desc", &Self::desc)
        .Property("selectedIndex", &Self::GetSelectedIndex, &Self::SetSelectedIndex);
    type.Field("_selectedIndex", &Self::_selectedIndex).Hidden();
    // A new list when set, so that the copy of a screen does not share that of its template.
    const auto setItems = [](Self& self, Items items) { self.itemList = std::make_shared<Items>(std::move(items)); };
    // The getter returns a copy, so changes to it count only once it is set again. Setting it also
    // parts the piece from handles made earlier, which keep the former list.
    type.Property(
            "itemList", [](Self& self) { return *self.itemList; }, setItems)
        .Stored();
}

void UIControllerOper::Describe(TypeBuilder<UIControllerOper>& type) {
    using Self = UIControllerOper;
    type.Constructor<UIControllerPiece>()
        .Method("Dispose", &Self::Dispose)
        .Property("name", [](Self& self) { return self.copy.name; })
        .Property(
            "selectedIndex", [](Self& self) { return self.copy.GetSelectedIndex(); },
            [](Self& self, int page) { self.copy.SetSelectedIndex(page); });
}

UIControllerPiece* UIController::FindPiece(std::string_view name) {
    const auto found = std::ranges::find(controllerList, name, &UIControllerPiece::name);
    return found == controllerList.end() ? nullptr : &*found;
}

void UIController::SetControllerIndex(std::string_view keyName, int index) {
    if (UIControllerPiece* piece = FindPiece(keyName)) piece->SetSelectedIndex(index);
}

void UIController::RefreshController(std::string_view keyName) {
    if (UIControllerPiece* piece = FindPiece(keyName)) piece->Refresh();
}

std::shared_ptr<UIControllerOper> UIController::GetController(std::string_view keyName) {
    // Done once, so a piece added to controllerList afterwards gets no handle. Each handle starts
    // on the page that its piece has at this moment.
    if (!std::exchange(hasHandles, true)) {
        for (const UIControllerPiece& piece : controllerList)
            controllerItems[piece.name] = std::make_shared<UIControllerOper>(piece);
    }
    const auto found = controllerItems.find(keyName);
    return found == controllerItems.end() ? nullptr : found->second;
}

void UIController::PrepareAll() {
    // Emptied in place, not replaced, since the handles share these lists.
    for (UIControllerPiece& piece : controllerList) piece.itemList->clear();
    for (UIControllerItem* item : GetComponentsInChildren<UIControllerItem>(true)) {
        // An item below this object may belong to another controller.
        if (item->controller != this) continue;
        const std::string path = item->GetGameObject()->GetPath();
        Console::Log(path);
        if (UIControllerPiece* piece = FindPiece(item->controllerName)) {
            piece->itemList->emplace_back(item);
        } else {
            Console::LogError(
                fmt::format("error: item[{}]'s controller name[{}] not found.", path, item->controllerName));
        }
    }
    // By index, as a refresh may run a script that changes controllerList, which could invalidate
    // iterators.
    for (size_t i = 0; i < controllerList.size(); ++i) controllerList[i].Refresh();
    Console::Log("Controller Prepared.");
}

void UIController::OnDestroy() {
    // A script may keep its handle longer than the controller lives. The handle then has an empty
    // list, and selecting a page reaches no item.
    for (const auto& [name, handle] : controllerItems) handle->Dispose();
}

void UIController::Describe(TypeBuilder<UIController>& type) {
    type.Base<Behaviour>()
        .Field("controllerList", &UIController::controllerList)
        .Method("PrepareAll", &UIController::PrepareAll)
        .Method("RefreshController", &UIController::RefreshController)
        .Method("SetControllerIndex", &UIController::SetControllerIndex)
        .Method("GetController", &UIController::GetController);
}

}  // namespace zorva::ui
