#pragma once

// What layout components implement. An axis is 0 for width and 1 for height; all widths are settled before any height.
namespace zorva::engine {

/// Tells a layout how large its object would like to be. A negative size leaves that answer to other components.
class ILayoutElement {
public:
    /// Runs before the sizes are read, on children before their parents.
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float GetMinSize(int /*axis*/) { return 0; }
    virtual float GetPreferredSize(int axis) = 0;
    /// The weight by which it shares in room that is left over.
    virtual float GetFlexibleSize(int /*axis*/) { return -1; }
    /// Among the elements of one object the highest priority counts, and among those the largest size.
    virtual int GetLayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// Sets rectangles. Runs on parents before their children.
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

/// Sets its own rectangle, before any group on the same object runs.
class ILayoutSelfController : public ILayoutController {
protected:
    ~ILayoutSelfController() = default;
};

/// Sets the rectangles of its children.
class ILayoutGroup : public ILayoutController {
protected:
    ~ILayoutGroup() = default;
};

}  // namespace zorva::engine
