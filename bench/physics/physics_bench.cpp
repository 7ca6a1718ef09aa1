// Costs of the physics layer in a city-sized world: 500 convex buildings on
// a ground of about 100k triangles. One character step is the courier's
// move on foot; the ray batch is 1000 segments of camera and probe length.
#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/character_body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape.h"

namespace {

constexpr float HALF = 200.0f;     // the city is 400 m square
constexpr int GROUND_CELLS = 224;  // 224² quads = 100,352 triangles
constexpr float BLOCK = 17.0f;     // building pitch; streets run between

// Gentle waves, so the ground is not one plane Bullet could shortcut.
float ground_y(float x, float z) {
    return 0.15f * std::sin(0.05f * x) * std::cos(0.07f * z);
}

std::vector<glm::vec3> ground_triangles() {
    std::vector<glm::vec3> t;
    const float step = 2.0f * HALF / GROUND_CELLS;
    auto p = [&](int i, int j) {
        float x = -HALF + step * static_cast<float>(i), z = -HALF + step * static_cast<float>(j);
        return glm::vec3(x, ground_y(x, z), z);
    };
    for (int i = 0; i < GROUND_CELLS; ++i)
        for (int j = 0; j < GROUND_CELLS; ++j)
            t.insert(t.end(), {p(i, j), p(i, j + 1), p(i + 1, j + 1), p(i, j), p(i + 1, j + 1),
                               p(i + 1, j)});
    return t;
}

struct City {
    eng::PhysicsWorld world;
    std::vector<std::unique_ptr<eng::PhysicsBody>> bodies;
    std::unique_ptr<eng::CharacterBody> walker;

    City() {
        add(eng::Shape::triangle_mesh(ground_triangles()), glm::vec3(0.0f));
        eng::Rng rng(7);
        int placed = 0;
        for (int i = 0; placed < 500; ++i) {
            int gx = i % 23 - 11, gz = i / 23 - 11;
            if (gx == 0 || gz == 0) continue;  // keep two avenues open for the walker
            float w = 8.0f + 6.0f * static_cast<float>(rng.randf()),
                  d = 8.0f + 6.0f * static_cast<float>(rng.randf());
            float h = 6.0f + 30.0f * static_cast<float>(rng.randf());
            std::vector<glm::vec3> corners;
            for (float x : {-w / 2, w / 2})
                for (float y : {0.0f, h})
                    for (float z : {-d / 2, d / 2})
                        corners.push_back({x, y, z});
            add(eng::Shape::convex_hull(corners),
                {static_cast<float>(gx) * BLOCK, -0.2f, static_cast<float>(gz) * BLOCK});
            ++placed;
        }
        world.optimize();
        walker = std::make_unique<eng::CharacterBody>(2, 1 | 4 | 8);
        walker->settings().floor_max_angle = glm::radians(50.0f);
        walker->settings().floor_snap_length = 0.45f;
        walker->add_shape(eng::Shape::capsule(0.3f, 1.5f),
                          glm::translate(glm::mat4(1.0f), {0.0f, 0.75f, 0.0f}));
        walker->set_position({0.0f, 0.5f, -150.0f});
        world.add(*walker);
    }
    void add(eng::ShapePtr s, glm::vec3 at) {
        auto b = std::make_unique<eng::PhysicsBody>(eng::BodyKind::Static, 1, 0);
        b->set_position(at);
        b->add_shape(std::move(s));
        world.add(*b);
        bodies.push_back(std::move(b));
    }
};

City& city() {
    static City c;
    return c;
}

void BM_CharacterStep(benchmark::State& state) {
    City& c = city();
    eng::CharacterBody& w = *c.walker;
    int tick = 0;
    for (auto _ : state) {
        // The same ten-second run over and over: along the avenue, weaving
        // into the side streets and against the walls.
        if (tick % 600 == 0) {
            w.set_position({0.0f, 0.5f, -150.0f});
            w.set_velocity(glm::vec3(0.0f));
        }
        float t = static_cast<float>(tick++ % 600) / 60.0f;
        glm::vec3 v = w.velocity();
        v.x = 16.8f * std::sin(0.7f * t);
        v.z = 5.6f;
        v.y = w.is_on_floor() ? std::max(v.y, -1.0f) : v.y - 20.0f / 60.0f;
        w.set_velocity(v);
        w.move_and_slide(1.0f / 60.0f);
    }
}
BENCHMARK(BM_CharacterStep);

void BM_ThousandRays(benchmark::State& state) {
    City& c = city();
    eng::Rng rng(11);
    std::vector<std::pair<glm::vec3, glm::vec3>> rays;
    for (int i = 0; i < 1000; ++i) {
        glm::vec3 from(static_cast<float>(rng.randf_range(-190, 190)),
                       static_cast<float>(rng.randf_range(0.5f, 3.0f)),
                       static_cast<float>(rng.randf_range(-190, 190)));
        float yaw = static_cast<float>(rng.randf_range(0.0f, 6.283f));
        float len = i % 2 ? 6.0f : 30.0f;  // camera rays and longer probes
        rays.push_back({from, from + len * glm::vec3(std::sin(yaw), -0.05f, std::cos(yaw))});
    }
    eng::QueryFilter filter{1 | 16};
    for (auto _ : state) {
        int hits = 0;
        for (const auto& [a, b] : rays)
            hits += c.world.ray(a, b, filter).has_value();
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_ThousandRays)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
