/*
 * Checks when a scene tree calls its nodes and when it destroys them. Most tests build a small
 * branch of probe nodes that write their callbacks into a journal, run frames with chosen time
 * steps and compare the journal with the expected order. Changes asked for during a frame, such as
 * frees, scene changes and deferred calls, are carried out by a later part of frame, so tests call
 * frame even with a step of 0 to have them done. The tree owns the nodes, and the raw pointers
 * kept by the tests are valid only until the node is freed.
 */
#include "engine/core/scene_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Node;
using eng::SceneTree;

// Records its callbacks into a shared journal.
struct Probe : Node {
    // Not owned, and written to even from the destructor. The journal must therefore be declared
    // before the tree, so that it is destroyed after the last node.
    std::vector<std::string>* log;
    Probe(std::string n, std::vector<std::string>* l) : Node(std::move(n)), log(l) {
        set_process(true);
        set_physics_process(true);
    }
    ~Probe() override { log->push_back("free " + name()); }
    void enter_tree() override { log->push_back("enter " + name()); }
    void ready() override { log->push_back("ready " + name()); }
    void exit_tree() override { log->push_back("exit " + name()); }
    void process(double) override { log->push_back("process " + name()); }
    // Ticks are counted and not logged, so the number of physics steps in a frame does not disturb
    // comparisons of the journal.
    void physics_process(double) override { ++ticks; }
    int ticks = 0;
};

TEST(SceneTree, EnterReadyExitOrderAcrossABranch) {
    std::vector<std::string> log;
    SceneTree tree;
    auto branch = std::make_unique<Probe>("a", &log);
    branch->add<Probe>("b", &log);
    tree.set_scene(std::move(branch));
    // Entering runs from parent to child, ready from child to parent, so a node's children are
    // ready before it is. Nothing was logged while the branch was still being built outside the
    // tree.
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter b", "ready b", "ready a"}));
    log.clear();
    // Unlike change_scene, this acts at once: two exits and two frees are in the journal without a
    // frame being run.
    tree.set_scene(nullptr);
    // Exits run children first; then the whole branch is destroyed.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "exit b");
    EXPECT_EQ(log[1], "exit a");
}

TEST(SceneTree, ProcessRunsInTreeOrderAndPhysicsOnFixedTicks) {
    std::vector<std::string> log;
    SceneTree tree;
    auto* a = static_cast<Probe*>(tree.set_scene(std::make_unique<Probe>("a", &log)));
    a->add<Probe>("b", &log);
    a->add<Probe>("c", &log);
    log.clear();
    // Time left over from one frame counts towards the next. With a tick of 1/60 s the first 0.01
    // s gives none, 0.02 s gives one, and the 0.12 s reached by the third frame holds 7.2, so
    // seven in total.
    tree.frame(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"process a", "process b", "process c"}));
    EXPECT_EQ(a->ticks, 0);  // 10 ms is less than one tick
    tree.frame(0.01);
    EXPECT_EQ(a->ticks, 1);
    tree.frame(0.1);  // six more ticks fit in 0.1 s plus the remainder
    EXPECT_EQ(a->ticks, 7);
    tree.frame(10.0);  // a long stall is capped
    EXPECT_EQ(a->ticks, 7 + SceneTree::MAX_TICKS_PER_FRAME);
}

TEST(SceneTree, PauseHoldsPausableNodesButNotAlwaysBranches) {
    std::vector<std::string> log;
    SceneTree tree;
    auto* a = static_cast<Probe*>(tree.set_scene(std::make_unique<Probe>("a", &log)));
    auto* ui = a->add<Probe>("ui", &log);
    ui->set_process_mode(eng::ProcessMode::Always);
    auto* inner = ui->add<Probe>("inner", &log);
    // Inherit takes the mode of the parent, so this node keeps running because of the Always set
    // on ui above it.
    inner->set_process_mode(eng::ProcessMode::Inherit);
    tree.set_paused(true);
    log.clear();
    tree.frame(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"process ui", "process inner"}));
    // 0.02 s was enough for a tick in an unpaused tree, so the 0 shows that the pause holds
    // physics as well as process.
    EXPECT_EQ(a->ticks, 0);
}

TEST(SceneTree, QueueFreeIsDeferredAndSafeTwiceOrWithAParent) {
    std::vector<std::string> log;
    SceneTree tree;
    auto* a = tree.set_scene(std::make_unique<Probe>("a", &log));
    auto* b = a->add<Probe>("b", &log);
    auto* c = b->add<Probe>("c", &log);
    // The child is queued before its parent and again after it. By the time the queue is worked
    // through, one entry may refer to a node that is already gone, and each node must still be
    // freed exactly once.
    c->queue_free();
    b->queue_free();
    c->queue_free();
    EXPECT_EQ(a->child_count(), 1u);  // still there until the frame ends
    log.clear();
    tree.frame(0.0);
    EXPECT_EQ(a->child_count(), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "free c"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "free b"), 1);
}

TEST(SceneTree, NodeAddedDuringProcessStartsNextFrame) {
    std::vector<std::string> log;
    SceneTree tree;
    struct Spawner : Probe {
        using Probe::Probe;
        // The child is added while the tree is walking its nodes, so the walk must cope with the
        // change and leave the newcomer for the next frame. The check on child_count keeps it to
        // one child.
        void process(double d) override {
            Probe::process(d);
            if (child_count() == 0) add<Probe>("kid", log);
        }
    };
    tree.set_scene(std::make_unique<Spawner>("s", &log));
    log.clear();
    tree.frame(0.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "process kid"), 0);
    tree.frame(0.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "process kid"), 1);
}

TEST(SceneTree, ChangeSceneRebuildsAtTheEndOfTheFrame) {
    std::vector<std::string> log;
    SceneTree tree;
    tree.set_scene(std::make_unique<Probe>("old", &log));
    // The function is kept and called only at the end of the frame, so whatever it captures must
    // live until then.
    tree.change_scene([&] { return std::make_unique<Probe>("new", &log); });
    EXPECT_EQ(tree.current_scene()->name(), "old");
    tree.frame(0.0);
    ASSERT_NE(tree.current_scene(), nullptr);
    EXPECT_EQ(tree.current_scene()->name(), "new");
    // The old scene was gone before the new one was built.
    auto freed = std::find(log.begin(), log.end(), "free old");
    auto entered = std::find(log.begin(), log.end(), "enter new");
    // Had the old scene never been freed, the search would give the end of the journal and this
    // would fail.
    EXPECT_LT(freed, entered);
}

TEST(SceneTree, TimersAndDeferredCallsDieWithTheirOwner) {
    SceneTree tree;
    auto* n = tree.set_scene(std::make_unique<Node>("n"));
    int fired = 0, deferred = 0;
    // The timer needs three frames of 0.02 s, but its owner is freed at the end of the first, so
    // the callback must be dropped with it.
    tree.create_timer(
        0.05, [&] { ++fired; }, n);
    tree.call_deferred([&] { ++deferred; }, n);
    n->queue_free();
    for (int i = 0; i < 10; ++i)
        tree.frame(0.02);
    EXPECT_EQ(fired, 0);
    // The deferred call runs before the frees of the same frame.
    EXPECT_EQ(deferred, 1);
}

TEST(SceneTree, HeldTimersWaitOutThePauseAndRunningOnesDoNot) {
    SceneTree tree;
    int held = 0, runs = 0;
    tree.create_timer(0.1, [&] { ++held; });
    tree.create_timer(
        0.1, [&] { ++runs; }, nullptr, eng::TimerPause::Runs);
    tree.set_paused(true);
    for (int i = 0; i < 10; ++i)
        tree.frame(0.02);
    EXPECT_EQ(held, 0);
    // Ten paused frames make 0.2 s, twice the delay, yet the count is 1: a timer fires once and
    // does not repeat.
    EXPECT_EQ(runs, 1);
    tree.set_paused(false);
    for (int i = 0; i < 10; ++i)
        tree.frame(0.02);
    // Time spent paused does not count. The held timer gets its 0.1 s from the frames after the
    // pause.
    EXPECT_EQ(held, 1);
}

TEST(SceneTree, ServicesAreFoundFromTheNearestAncestor) {
    SceneTree tree;
    int outer = 1, inner = 2;
    auto* a = tree.set_scene(std::make_unique<Node>("a"));
    // Services are looked up by type and handed out as the very pointer that was provided, so the
    // object must outlive its use. The two ints differ only by address, which is what the checks
    // compare.
    a->provide<int>(&outer);
    auto* b = a->add<Node>("b");
    auto* c = b->add<Node>("c");
    EXPECT_EQ(c->find_service<int>(), &outer);
    b->provide<int>(&inner);
    // Providing the same type nearer to the node hides the outer one for that part of the tree.
    EXPECT_EQ(c->find_service<int>(), &inner);
    EXPECT_EQ(c->find_service<double>(), nullptr);
}

TEST(Node, LookupByNameAndPath) {
    // No SceneTree is involved: names, paths and ancestry work on nodes that were never put into
    // one.
    Node root("root");
    auto* a = root.add<Node>("a");
    auto* b = a->add<Node>("b");
    a->add<Node>("c")->add<Node>("b");
    EXPECT_EQ(root.find_child("b"), b);  // depth first, first found
    // There are two nodes named "b". A full path reaches the deeper one, which a search by name
    // from the root does not return.
    EXPECT_EQ(root.get_node("a/c/b")->parent()->name(), "c");
    EXPECT_EQ(b->get_node("../c"), a->find_child("c", false));
    EXPECT_EQ(root.get_node("a/missing"), nullptr);
    EXPECT_TRUE(root.is_ancestor_of(b));
    EXPECT_FALSE(b->is_ancestor_of(&root));
}

}  // namespace
