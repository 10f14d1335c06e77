/*
 * Checks the order in which a tree of nodes is drawn and offered touches, and how entering,
 * leaving and cleanup spread through a subtree. Probe nodes append their names to two logs owned
 * by the fixture; a test builds a small tree under the running scene, acts on it and compares the
 * logs with the expected names. The draw log starts afresh with each drawn() call, while the
 * lifecycle log keeps growing, so tests clear it just before the step they examine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawOrder.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace qe::test {
namespace {

using Names = std::vector<std::string>;

// A node that writes down, by its name, when it is drawn, enters and exits.
class Probe : public Node {
  public:
    // Both logs are borrowed, not owned, and are written through without a null check, so init
    // must run before the node is drawn or enters a scene, and the logs must outlive that use.
    bool init(const std::string& name, Names* drawn, Names* lifecycle) {
        setName(name);
        drawn_ = drawn;
        lifecycle_ = lifecycle;
        return true;
    }
    void draw(DrawList&, const AffineTransform&, uint8_t) override { drawn_->push_back(getName()); }
    void onEnter() override {
        // Written before the base call, so a node's own line precedes whatever that call adds for
        // its children. The expected lists, such as "enter holder" then "enter a", depend on this.
        lifecycle_->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        lifecycle_->push_back("exit " + getName());
        Node::onExit();
    }

  private:
    Names* drawn_ = nullptr;
    Names* lifecycle_ = nullptr;
};

class NodeTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
    }

    Probe* probe(const std::string& name) {
        return createAutoreleased<Probe>(name, &drawnLog, &lifecycle);
    }

    // Clearing first means the result holds exactly one pass over the scene. Only probes write to
    // the log, so the scene itself never appears in it. The caller gets a copy, which a later call
    // does not change.
    Names drawn() {
        drawnLog.clear();
        DrawList list;
        director().drawScene(list);
        return drawnLog;
    }

    Scene* scene = nullptr;
    Names drawnLog, lifecycle;
};

// The parent must be "parent" or a name placed earlier in the same case, because it is looked up
// while the tree is being built. Names must differ within a case, as they are the keys of that
// look-up.
struct Placement {
    const char* name;
    const char* parent;
    int z;
};

struct OrderCase {
    const char* what;
    std::vector<Placement> nodes;  // added under "parent" (or one another) in this order
    Names drawn;
};

// The one draw order, seen from its three users: drawing, touch priority (the node drawn
// last is asked first) and the walk the dump and the tests' look-ups use.
TEST_F(NodeTest, DrawOrderIsNegativeZThenParentThenTheRestAndTouchesAskTheTopFirst) {
    const OrderCase cases[] = {
        {"a z = 0 child is drawn over its parent", {{"a", "parent", 0}}, {"parent", "a"}},
        {"a negative z child is drawn under its parent", {{"a", "parent", -1}}, {"a", "parent"}},
        {"equal z keeps order of arrival",
         {{"a", "parent", 0}, {"b", "parent", 0}, {"c", "parent", 0}},
         {"parent", "a", "b", "c"}},
        {"equal negative z keeps order of arrival",
         {{"a", "parent", -2}, {"b", "parent", -2}},
         {"a", "b", "parent"}},
        {"z ranks before order of arrival",
         {{"top", "parent", 2},
          {"under", "parent", -1},
          {"over", "parent", 0},
          {"lowest", "parent", -3},
          {"over2", "parent", 0},
          {"over3", "parent", 1}},
         {"lowest", "under", "parent", "over", "over2", "over3", "top"}},
        {"a subtree is drawn where its root is",
         {{"a", "parent", -1},
          {"ga", "a", 0},
          {"gb", "a", -1},
          {"b", "parent", 0},
          {"gc", "b", -5}},
         {"gb", "a", "ga", "parent", "gc", "b"}},
    };
    for (const auto& c : cases) {
        Probe* parent = probe("parent");
        scene->addChild(parent);
        std::map<std::string, Node*> byName{{"parent", parent}};
        for (const auto& p : c.nodes) {
            byName[p.name] = probe(p.name);
            byName[p.parent]->addChild(byName[p.name], p.z);
        }

        Names asked;
        // The map yields names alphabetically, so listeners are not registered in draw order. In
        // the last case they go in as a, b, ga, gb, gc, parent, yet the touch must ask b, gc,
        // parent, ga, a, gb.
        for (const auto& [name, node] : byName) {
            EventListenerTouchOneByOne l;
            // Returning false declines the touch, so the next listener is asked too and the list
            // gets every name; claiming it would end the list early.
            l.onTouchBegan = [&asked, name = name](Touch*) {
                asked.push_back(name);
                return false;
            };
            node->addTouchListener(std::move(l));
        }
        Names walked;
        forEachInDrawOrder(parent, [&](Node* n) { walked.push_back(n->getName()); });

        EXPECT_EQ(drawn(), c.drawn) << c.what;
        EXPECT_EQ(walked, c.drawn) << c.what;
        tap(10, 10);
        EXPECT_EQ(asked, Names(c.drawn.rbegin(), c.drawn.rend())) << c.what;
        // The listeners hold a reference to this round's list, so the tree leaves the scene before
        // that list dies. It also keeps these nodes out of the next case's drawing.
        parent->removeFromParent();
    }
}

// Drawing between the changes matters: an order worked out for an earlier pass must not survive a
// new z. At z 3, a moves behind its sibling b, which stays at 0, although a was added first.
TEST_F(NodeTest, ChangingZAfterAddingRedraws) {
    Probe* parent = probe("parent");
    scene->addChild(parent);
    Probe* a = probe("a");
    parent->addChild(a);
    parent->addChild(probe("b"));
    EXPECT_EQ(drawn(), (Names{"parent", "a", "b"}));
    a->setLocalZOrder(-1);
    EXPECT_EQ(drawn(), (Names{"a", "parent", "b"}));
    a->setLocalZOrder(3);
    EXPECT_EQ(drawn(), (Names{"parent", "b", "a"}));
}

TEST_F(NodeTest, JoiningARunningSceneEntersTheWholeSubtree) {
    Probe* holder = probe("holder");
    Probe* a = probe("a");
    holder->addChild(a);
    EXPECT_TRUE(lifecycle.empty()) << "nothing enters away from a running scene";
    EXPECT_FALSE(a->isRunning());

    scene->addChild(holder);
    EXPECT_EQ(lifecycle, (Names{"enter holder", "enter a"}));
    // With the log emptied, a lone "enter b" also proves that holder and a, already running, are
    // not entered a second time.
    lifecycle.clear();
    holder->addChild(probe("b"));
    EXPECT_EQ(lifecycle, Names{"enter b"});
    EXPECT_TRUE(a->isRunning());
}

TEST_F(NodeTest, EveryWayOfRemovingExitsTheWholeSubtree) {
    constexpr int kTag = 7;
    struct Removal {
        const char* how;
        std::function<void(Node* parent, Node* child)> remove;
    };
    const Removal removals[] = {
        {"removeChild", [](Node* parent, Node* child) { parent->removeChild(child); }},
        {"removeChild without cleanup",
         [](Node* parent, Node* child) { parent->removeChild(child, false); }},
        {"removeChildByTag", [](Node* parent, Node*) { parent->removeChildByTag(kTag); }},
        {"removeAllChildren", [](Node* parent, Node*) { parent->removeAllChildren(); }},
        {"removeFromParent", [](Node*, Node* child) { child->removeFromParent(); }},
        {"removeFromParentAndCleanup(false)",
         [](Node*, Node* child) { child->removeFromParentAndCleanup(false); }},
    };
    for (const auto& r : removals) {
        Probe* holder = probe("holder");
        scene->addChild(holder);
        // This reference keeps the node alive once its parent lets go, and g lives on as its
        // child. The checks after the removal and the second addChild need both.
        RefPtr<Probe> a(probe("a"));
        Probe* g = probe("g");
        a->addChild(g);
        holder->addChild(a.get(), 0, kTag);
        lifecycle.clear();

        r.remove(holder, a.get());
        EXPECT_EQ(lifecycle, (Names{"exit a", "exit g"})) << r.how;
        EXPECT_FALSE(a->isRunning()) << r.how;
        EXPECT_FALSE(g->isRunning()) << r.how;
        EXPECT_EQ(a->getParent(), nullptr) << r.how;

        lifecycle.clear();
        holder->addChild(a.get());
        EXPECT_EQ(lifecycle, (Names{"enter a", "enter g"})) << r.how << ", added again";
        holder->removeFromParent();
    }
}

// Without cleanup a removed node only pauses, so it can be moved elsewhere and go on.
TEST_F(NodeTest, RemovalWithCleanupStopsTheSubtreesActionsAndSchedules) {
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup ? "with cleanup" : "without cleanup");
        RefPtr<Probe> a(probe("a"));
        Probe* g = probe("g");
        a->addChild(g);
        scene->addChild(a.get());
        a->runAction(MoveBy::create(1, {60, 0}));
        g->runAction(RotateBy::create(1, 90));
        int ticks = 0;
        g->schedule([&](float) { ++ticks; }, 0, "tick");
        // Half of the one-second actions: g has turned 45 of its 90 degrees when the subtree is
        // taken out.
        frames(30);

        scene->removeChild(a.get(), cleanup);
        const float x = a->getPositionX();
        const int ticksThen = ticks;
        // Twice the time the actions still need, so one that kept running while away would show up
        // as a changed position or tick count.
        frames(60);
        EXPECT_EQ(a->getNumberOfRunningActions() != 0, !cleanup);
        EXPECT_EQ(g->getNumberOfRunningActions() != 0, !cleanup);
        EXPECT_EQ(g->isScheduled("tick"), !cleanup);
        EXPECT_EQ(a->getPositionX(), x) << "nothing runs while away";
        EXPECT_EQ(ticks, ticksThen) << "nothing runs while away";

        scene->addChild(a.get());
        frames(60);
        EXPECT_EQ(a->getPositionX() > x, !cleanup);
        EXPECT_EQ(ticks > ticksThen, !cleanup);
        // A cleaned-up rotation stays at the 45 degrees it had reached. A paused one resumes
        // there, turns the other 45 and ends at 90, even though the 60 frames outlast it.
        EXPECT_NEAR(g->getRotation(), cleanup ? 45 : 90, 1e-3);
        // The schedule on g writes to this round's ticks by reference, so the subtree leaves the
        // scene before that variable goes out of scope.
        a->removeFromParent();
    }
}

}  // namespace
}  // namespace qe::test
