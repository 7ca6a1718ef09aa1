#pragma once
// A pointer to a scene node that knows when the node is gone. The level
// keeps lists of lamps and meshes that other code may free (a backdrop's
// lamps, a prop removed by an event); a switch must skip those, not touch
// freed memory.
#include <memory>

#include "engine/core/node.h"

namespace game {

template <class T>
class NodeRef {
  public:
    NodeRef() = default;
    explicit NodeRef(T* node)
        : node_(node), life_(node ? node->life_token() : std::weak_ptr<void>()) {}

    // The node, or nullptr once it has been freed.
    T* get() const { return life_.expired() ? nullptr : node_; }
    // The address it was made with, for comparisons only; never dereference.
    const T* address() const { return node_; }

  private:
    T* node_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace game
