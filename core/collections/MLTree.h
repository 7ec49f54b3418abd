#pragma once

#include <fmt/core.h>

#include <memory>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace zorva {

/// A tree node with a fixed number of child slots. It owns its children and does not know its parent.
template <class T>
class MLNode {
public:
    using Ref = std::shared_ptr<MLNode>;

    explicit MLNode(int max, T value = T()) : data(std::move(value)), childs(CheckIndex(max, INT32_MAX)) {}

    T& Data() { return data; }
    std::vector<Ref>& Childs() { return childs; }

private:
    T data;
    std::vector<Ref> childs;
};

/// What a tree of nodes can be asked, whatever holds its nodes.
template <class Node>
class ITree {
public:
    virtual ~ITree() = default;

    virtual Node Root() const = 0;
    virtual Node Parent(const Node& t) const = 0;
    virtual Node Child(const Node& t, int i) const = 0;
    virtual Node RightSibling(const Node& t) const = 0;
    /// Puts `s` into slot `i` of `t`.
    virtual bool Insert(const Node& s, const Node& t, int i) = 0;
    /// Empties slot `i` of `t` and gives what it held.
    virtual Node Delete(const Node& t, int i) = 0;
    /// Prints the tree: 0 in pre-order, 1 in post-order, anything else level by level.
    virtual void Traverse(int TraverseType) const = 0;
    virtual void Clear() = 0;
    virtual bool IsEmpty() const = 0;
    virtual int GetDepth(const Node& root) const = 0;
};

/// A tree of `MLNode`s, which it recognises by their data and not by their identity.
template <class T>
class MLTree : public ITree<typename MLNode<T>::Ref> {
public:
    using Node = typename MLNode<T>::Ref;

    MLTree() = default;
    explicit MLTree(Node node) : head(std::move(node)) {}

    Node& Head() { return head; }
    Node Root() const override { return head; }
    void Clear() override { head = nullptr; }
    bool IsEmpty() const override { return !head; }

    /// The number of steps down the first present children, which need not be the longest way.
    int GetDepth(const Node& root) const override {
        if (!root) return 0;
        for (const Node& child : root->Childs()) {
            if (child) return 1 + GetDepth(child);
        }
        return 0;
    }

    Node Parent(const Node& t) const override {
        if (!t || !head || head->Data() == t->Data()) return nullptr;
        for (const Node& node : LevelByLevel(head)) {
            if (RankIn(node, t) >= 0) return node;
        }
        return nullptr;
    }

    Node Child(const Node& t, int i) const override { return HasSlot(t, i) ? At(t->Childs(), i) : nullptr; }
    Node RightSibling(const Node& t) const override { return Child(Parent(t), FindRank(t) + 1); }
    /// The slot of `t` in its parent, or -1.
    int FindRank(const Node& t) const { return RankIn(Parent(t), t); }

    Node FindNode(const Node& t) const {
        return t && head && head->Data() == t->Data() ? head : Child(Parent(t), FindRank(t));
    }

    bool Insert(const Node& s, const Node& t, int i) override {
        if (!head) head = t;
        const Node parent = FindNode(t);
        if (!HasSlot(parent, i)) return false;
        At(parent->Childs(), i) = s;
        return true;
    }

    Node Delete(const Node& t, int i) override {
        const Node parent = FindNode(t);
        return HasSlot(parent, i) ? std::exchange(At(parent->Childs(), i), nullptr) : nullptr;
    }

    void Traverse(int TraverseType) const override {
        if (TraverseType == 0) return preorder(head);
        if (TraverseType == 1) return postorder(head);
        LevelOrder(head);
    }

    void preorder(const Node& root) const {
        if (!root) return;
        Print(root);
        for (const Node& child : root->Childs()) preorder(child);
    }

    void postorder(const Node& root) const {
        if (!root) return;
        for (const Node& child : root->Childs()) postorder(child);
        Print(root);
    }

    void LevelOrder(const Node& root) const {
        fmt::print("遍历开始：\n");
        if (!root) return fmt::print("没有结点！\n");
        for (const Node& node : LevelByLevel(root)) Print(node);
        fmt::print("遍历结束！\n");
    }

private:
    static bool HasSlot(const Node& node, int i) { return node && i < std::ssize(node->Childs()); }
    static void Print(const Node& node) { fmt::print("{} \n", node->Data()); }

    static int RankIn(const Node& parent, const Node& t) {
        for (int i = 0; HasSlot(parent, i); ++i) {
            const Node& child = parent->Childs()[i];
            if (child && child->Data() == t->Data()) return i;
        }
        return -1;
    }

    static std::vector<Node> LevelByLevel(const Node& root) {
        std::vector<Node> nodes{root};
        for (size_t next = 0; next < nodes.size(); ++next) {
            for (const Node& child : nodes[next]->Childs()) {
                if (child) nodes.push_back(child);
            }
        }
        return nodes;
    }

    Node head;
};

}  // namespace zorva
