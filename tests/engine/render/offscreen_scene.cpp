/*
 * Gives pixel tests one offscreen window and renderer per suite, and a new scene tree, default
 * settings and a clock at zero per test. If the app or renderer fails to start, the renderer stays
 * null and SetUp() fails each test before it draws. A test fills the world, calls look(), then
 * render(), whose picture mean_rgb() samples.
 */
#include "offscreen_scene.h"

#include <dlfcn.h>
#include <epoxy/gl.h>

namespace test {

eng::App* OffscreenScene::app_ = nullptr;
eng::Renderer* OffscreenScene::renderer_ = nullptr;

void OffscreenScene::SetUpTestSuite() {
    keep_gl_driver_loaded();
    app_ = new eng::App;
    eng::AppConfig cfg;
    cfg.mode = eng::AppMode::Offscreen;
    cfg.width = W;
    cfg.height = H;
    if (!app_->init(cfg)) return;
    renderer_ = new eng::Renderer;
    if (!renderer_->init()) {
        delete renderer_;
        renderer_ = nullptr;
    }
}

void OffscreenScene::TearDownTestSuite() {
    // The renderer goes first because its GL objects live in the app's context.
    delete renderer_;
    renderer_ = nullptr;
    delete app_;
    app_ = nullptr;
}

void OffscreenScene::SetUp() {
    ASSERT_NE(renderer_, nullptr) << "no GL renderer in offscreen mode";
    renderer_->set_settings({});
    renderer_->set_time(0.0);
    tree_ = std::make_unique<eng::SceneTree>();
    world_ = tree_->root()->add<eng::World3D>("World");
}

void OffscreenScene::TearDown() {
    tree_.reset();
}

eng::Image OffscreenScene::render() {
    glm::ivec2 size = app_->drawable_size();
    renderer_->draw(world_->world(), size);
    eng::Image raw(size.x, size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    eng::Image out(size.x, size.y);
    // GL returns the bottom row first; with 120 rows, output row 0 takes raw row 119.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            out.set_pixel(x, y, raw.pixel(x, size.y - 1 - y));
    return out;
}

// Each call adds another camera and makes it current; earlier ones stay in the tree.
eng::Camera3D* OffscreenScene::look(glm::vec3 eye, glm::vec3 target) {
    auto* cam = world_->add<eng::Camera3D>("Camera");
    cam->set_position(eye);
    cam->look_at(target);
    cam->make_current();
    return cam;
}

glm::vec3 mean_rgb(const eng::Image& img, int x, int y, int radius) {
    glm::vec3 sum(0.0f);
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            int px = x + dx, py = y + dy;
            // Pixels outside the picture are skipped, not counted as black; a square wholly
            // outside yields zero.
            if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) continue;
            eng::Rgba8 c = img.pixel(px, py);
            sum += glm::vec3(c.r, c.g, c.b);
            ++n;
        }
    return n ? sum / static_cast<float>(n) : sum;
}

void keep_gl_driver_loaded() {
    // Mesa's driver makes a few one-time allocations when the first context
    // is created and is unloaded when the last one goes; the leak checker
    // then reports them. Holding the driver keeps them reachable.
    static void* driver = [] {
        for (const char* name : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "swrast_dri.so"})
            if (void* h = dlopen(name, RTLD_NOW | RTLD_NODELETE)) return h;
        return static_cast<void*>(nullptr);
    }();
    (void)driver;
}

}  // namespace test
