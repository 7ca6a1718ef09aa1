/*
 * Collects nodes by walking the tree with an explicit stack and testing each one. The prefix
 * search and the material search both rest on that walk, so their results come depth first, a
 * parent before its children. The pointers to nodes are borrowed from the tree.
 */
#include "engine/scene/node_search.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/scene/geometry_instance3d.h"

namespace eng {

std::vector<Node*> find_nodes(const Node& root, const std::function<bool(const Node&)>& keep) {
    std::vector<Node*> out;
    std::vector<const Node*> stack{&root};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        // Children go on in reverse so that the walk visits them in order.
        for (size_t i = n->child_count(); i-- > 0;) {
            Node* c = n->child(i);
            stack.push_back(c);
        }
        if (n != &root && keep(*n)) out.push_back(const_cast<Node*>(n));
    }
    return out;
}

std::vector<Node*> find_by_prefix(const Node& root, std::string_view prefix) {
    return find_nodes(root, [&](const Node& n) { return n.name().starts_with(prefix); });
}

std::vector<std::shared_ptr<Material>> find_materials(const Node& root, std::string_view name,
                                                      bool prefix) {
    std::vector<std::shared_ptr<Material>> out;
    for (auto* g : find_all_of_type<GeometryInstance3D>(root)) {
        if (!g->mesh()) continue;
        for (size_t s = 0; s < g->mesh()->surface_count(); ++s) {
            const auto& m = g->mesh()->surface_material(s);
            if (!m) continue;
            bool match = prefix ? m->name.starts_with(name) : m->name == name;
            // Compares pointers, not names: a material shared by ten meshes is listed once, while
            // two separate materials of the same name both stay in, in the order they were first
            // met.
            if (match && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
        }
    }
    return out;
}

}  // namespace eng
