#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace zorva::ui {

class UIController;
struct UIControllerPiece;

/// The base of the items: something below a UIController that has a look for each page of one of its pieces.
class UIControllerItem : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<UIControllerItem>& type);

    virtual void OnSelectedChanged(int /*last*/, int /*value*/) {}
    virtual bool IsIndexInChosenList(int index) const;

    // For the preparation of pages; a running screen needs none of these.

    /// Goes through the piece's pages, saving after each.
    virtual void OnControllerChanged(const UIControllerPiece& piece);
    virtual void OnInspectorGUI() { SaveChange(); }
    /// Whether the object's look differs from that of a chosen page.
    virtual bool IsChanged() { return false; }
    /// Makes the object's look that of the chosen pages.
    virtual void SaveChange() {}

    Handle<UIController> controller;
    std::string controllerName;
    std::vector<int> chosenIndexs;
};

/// One named set of pages and its items. A copy has a page of its own, but the same list of items.
struct UIControllerPiece {
    using Items = std::vector<Handle<UIControllerItem>>;

    static void Describe(TypeBuilder<UIControllerPiece>& type);

    explicit UIControllerPiece(std::string name = {}) : name(std::move(name)) {}

    int GetSelectedIndex() const { return _selectedIndex; }
    /// Tells the items of a new page, unless that is negative.
    void SetSelectedIndex(int page);
    /// Tells them of the present page again.
    void Refresh() { SetSelectedIndex(std::exchange(_selectedIndex, -1)); }

    std::string name;
    /// One for each page.
    std::vector<std::string> desc;
    std::shared_ptr<Items> itemList = std::make_shared<Items>();

private:
    int _selectedIndex = 0;
};

/// The scripts' handle on a piece. It selects pages for the same items, but neither sees nor sets the piece's page.
class UIControllerOper : public Object {
public:
    static void Describe(TypeBuilder<UIControllerOper>& type);

    explicit UIControllerOper(UIControllerPiece piece) : copy(std::move(piece)) {}

    /// Lets go of the items.
    void Dispose() { copy.itemList = std::make_shared<UIControllerPiece::Items>(); }

private:
    UIControllerPiece copy;
};

/// Switches the objects of a screen between prepared looks, by the name of a piece and the number of a page.
class UIController : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<UIController>& type);

    /// Both take the first piece of that name, and do nothing without one.
    void SetControllerIndex(std::string_view keyName, int index);
    void RefreshController(std::string_view keyName);
    /// The handle on the last piece of that name, or null. All handles are made at the first call.
    std::shared_ptr<UIControllerOper> GetController(std::string_view keyName);
    /// Lists the items on and below its object in their pieces anew, and shows each piece's page.
    void PrepareAll();

    std::vector<UIControllerPiece> controllerList;

protected:
    void OnDestroy() override;

private:
    UIControllerPiece* FindPiece(std::string_view name);

    std::map<std::string, std::shared_ptr<UIControllerOper>, std::less<>> controllerItems;
    bool hasHandles = false;
};

}  // namespace zorva::ui
