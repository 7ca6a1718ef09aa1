#pragma once
// The scene tree's node. A parent owns its children; a node learns it has
// joined or left a running tree through enter_tree/exit_tree, and takes part
// in the frame only once it opts in with set_process / set_physics_process.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/signal.h"

namespace eng {

class SceneTree;

// What a node does while the tree is paused. Inherit takes the parent's
// mode; the root counts as Pausable.
enum class ProcessMode { Inherit, Pausable, Always };

class Node : public Lifetime {
  public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }

    // Takes ownership of `child` and returns it. A node inside a tree calls
    // enter_tree on the whole new branch, then ready on nodes not yet ready.
    Node* add_child(std::unique_ptr<Node> child);
    template <class T, class... A>
    T* add(A&&... args) {
        auto p = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = p.get();
        add_child(std::move(p));
        return raw;
    }
    // Detaches a child (exit_tree runs) and hands ownership back.
    std::unique_ptr<Node> remove_child(Node* child);
    void move_child(Node* child, size_t index);
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t child_count() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    size_t index_in_parent() const;

    // First node of that exact name, depth first; not this node itself.
    Node* find_child(std::string_view name, bool recursive = true) const;
    // A path of names separated by '/', relative to this node.
    Node* get_node(std::string_view path) const;
    bool is_ancestor_of(const Node* other) const;

    template <class T>
    T* find_child_of_type(bool recursive = true) const {
        for (const auto& c : children_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
            if (recursive)
                if (auto* t = c->find_child_of_type<T>(true)) return t;
        }
        return nullptr;
    }

    // Frees the node at the end of the frame (or at once when not in a tree
    // and without a parent: there is then nobody to defer to).
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }

    void set_process_mode(ProcessMode mode);
    ProcessMode process_mode() const { return mode_; }
    // Whether per-frame callbacks run now, given the tree's pause state.
    bool can_process() const;
    void set_process(bool on);
    void set_physics_process(bool on);
    bool is_processing() const { return processing_; }
    bool is_physics_processing() const { return physics_processing_; }

    // Typed services: a node can offer an object (a render world, a physics
    // world) to all of its descendants, which find the nearest one above.
    template <class S>
    void provide(S* service) {
        provide_raw(std::type_index(typeid(S)), service);
    }
    template <class S>
    S* find_service() const {
        return static_cast<S*>(find_service_raw(std::type_index(typeid(S))));
    }

    // Called when this node (or an ancestor) joins a running tree, parents
    // before children.
    virtual void enter_tree() {}
    // Called once, after the first enter_tree, children before parents.
    virtual void ready() {}
    // Called when leaving the tree, children before parents.
    virtual void exit_tree() {}
    virtual void process(double /*delta*/) {}
    virtual void physics_process(double /*delta*/) {}

  private:
    friend class SceneTree;
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    void provide_raw(std::type_index type, void* service);
    void* find_service_raw(std::type_index type) const;
    void mark_order_dirty() const;

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::pair<std::type_index, void*>> services_;
    ProcessMode mode_ = ProcessMode::Inherit;
    bool processing_ = false;
    bool physics_processing_ = false;
    bool is_ready_ = false;
    bool queued_free_ = false;
};

}  // namespace eng
