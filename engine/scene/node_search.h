#pragma once
// Finding things by name inside a node tree (an instanced model, a level):
// nodes by exact name or name prefix at any depth, nodes of a type, and the
// materials the meshes use.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace eng {

class Material;

// Every node below `root` (not root itself), depth first, that passes `keep`.
std::vector<Node*> find_nodes(const Node& root, const std::function<bool(const Node&)>& keep);
std::vector<Node*> find_by_prefix(const Node& root, std::string_view prefix);

template <class T>
std::vector<T*> find_all_of_type(const Node& root) {
    std::vector<T*> out;
    for (Node* n : find_nodes(root, [](const Node& x) { return dynamic_cast<const T*>(&x); }))
        out.push_back(static_cast<T*>(n));
    return out;
}

// The first node of that exact name and type at any depth.
template <class T>
T* find_typed(const Node& root, std::string_view name) {
    auto all = find_nodes(
        root, [&](const Node& x) { return x.name() == name && dynamic_cast<const T*>(&x); });
    return all.empty() ? nullptr : static_cast<T*>(all.front());
}

// The distinct materials of the meshes below `root` (their own surface
// materials, not overrides) whose names are `name`, or begin with it when
// `prefix` is set.
std::vector<std::shared_ptr<Material>> find_materials(const Node& root, std::string_view name,
                                                      bool prefix = false);

}  // namespace eng
