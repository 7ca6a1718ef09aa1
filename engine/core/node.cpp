/*
 * Keeps the tree of nodes: who owns whom, which tree a branch belongs to, and which services it
 * offers. add_child and remove_child are where a branch gains or loses its tree_ pointer, passed
 * down through propagate_enter and propagate_exit. Changes to child order or to the processing
 * flags tell the SceneTree that its order is dirty; outside a tree that notice does nothing.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/scene_tree.h"

namespace eng {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children go first, last added first, as they were built on top of us.
    while (!children_.empty())
        children_.pop_back();
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    Node* raw = child.get();
    // child already owns the node, so the pointer given back by the old parent is released;
    // letting it go out of scope would delete the node.
    if (raw->parent_) raw->parent_->remove_child(raw).release();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    if (tree_) {
        // The whole branch enters before ready runs on its nodes, so ready finds tree_ already set
        // throughout the branch.
        raw->propagate_enter(tree_);
        raw->propagate_ready();
        tree_->mark_order_dirty();
    }
    return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    if (tree_) {
        // Runs while the child is still linked, so exit_tree can still reach its parent and the
        // services above.
        child->propagate_exit();
        tree_->mark_order_dirty();
    }
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void Node::move_child(Node* child, size_t index) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> keep = std::move(*it);
    children_.erase(it);
    // Clamped after the erase, so index counts positions without the child: in a list of three, 2
    // or more puts it last.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
    mark_order_dirty();
}

size_t Node::index_in_parent() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

Node* Node::find_child(std::string_view name, bool recursive) const {
    // All direct children are compared before any is searched, so a direct child beats a deeper
    // match under an earlier sibling.
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    if (recursive)
        for (const auto& c : children_)
            if (Node* n = c->find_child(name, true)) return n;
    return nullptr;
}

Node* Node::get_node(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts and "." stay put, so "a//b" equals "a/b" and a leading slash does not start
        // at the root. Going above the root or missing a name ends in nullptr.
        if (part == "..") {
            cur = cur->parent_;
        } else if (!part.empty() && part != ".") {
            cur = cur->find_child(part, false);
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(cur);
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Node::queue_free() {
    if (queued_free_) return;
    if (tree_) {
        queued_free_ = true;
        tree_->queue_delete(this);
    } else if (parent_) {
        parent_->remove_child(this);  // returned owner is dropped: freed now
    }
}

void Node::set_process_mode(ProcessMode mode) {
    mode_ = mode;
}

bool Node::can_process() const {
    if (!tree_ || !tree_->is_paused()) return true;
    // The nearest mode other than Inherit decides; a chain of nothing but Inherit does not run
    // while paused.
    for (const Node* n = this; n; n = n->parent_) {
        if (n->mode_ == ProcessMode::Always) return true;
        if (n->mode_ == ProcessMode::Pausable) return false;
    }
    return false;
}

void Node::set_process(bool on) {
    if (processing_ == on) return;
    processing_ = on;
    mark_order_dirty();
}

void Node::set_physics_process(bool on) {
    if (physics_processing_ == on) return;
    physics_processing_ = on;
    mark_order_dirty();
}

void Node::mark_order_dirty() const {
    if (tree_) tree_->mark_order_dirty();
}

void Node::provide_raw(std::type_index type, void* service) {
    // Providing a type again replaces the earlier pointer; a null one makes lookups pass on to the
    // ancestors.
    for (auto& s : services_)
        if (s.first == type) {
            s.second = service;
            return;
        }
    services_.emplace_back(type, service);
}

void* Node::find_service_raw(std::type_index type) const {
    for (const Node* n = this; n; n = n->parent_)
        for (const auto& s : n->services_)
            if (s.first == type && s.second) return s.second;
    return nullptr;
}

void Node::propagate_enter(SceneTree* tree) {
    tree_ = tree;
    enter_tree();
    // Index loop: enter_tree of a child may add further children.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->propagate_enter(tree);
}

void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->propagate_ready();
    if (!is_ready_) {
        is_ready_ = true;
        ready();
    }
}

void Node::propagate_exit() {
    for (size_t i = children_.size(); i-- > 0;)
        children_[i]->propagate_exit();
    exit_tree();
    if (tree_) tree_->forget(this);
    tree_ = nullptr;
}

}  // namespace eng
