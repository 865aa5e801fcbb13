/*
 * Checks the life-cycle hooks, reference counts, drawing order, transforms, opacity and lookups of
 * nodes without reading a pixel. Hook tests compare a journal of calls with the expected order,
 * mostly on a scene the Director has put on stage. Reference tests weigh their own retains against
 * those of parents and of the autorelease pool, which is emptied where exact counts matter.
 * Transform cases come from a table and are mapped to world space and back.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

/// Records its life-cycle hooks into a shared journal.
class HookNode : public Node {
public:
    // The fields are set before init runs, and autorelease hands the first reference to the pool,
    // so a caller who wants to keep the node must retain it or give it a parent.
    static HookNode* create(std::vector<std::string>* journal, std::string label) {
        auto* n = new HookNode();
        n->journal = journal;
        n->label = std::move(label);
        n->init();
        n->autorelease();
        return n;
    }
    // Written after the base call, which enters the children, so a child's line comes before its
    // parent's.
    void onEnter() override {
        Node::onEnter();
        journal->push_back(label + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        journal->push_back(label + ":enterFinished");
    }
    // Written before the base call, so the parent's line precedes its children's. The orphan mark
    // would show if the parent link had been cut before the hooks ran.
    void onExitTransitionDidStart() override {
        journal->push_back(label + ":exitStart" + (getParent() ? "" : "(orphan)"));
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        journal->push_back(label + ":exit" + (getParent() ? "" : "(orphan)"));
        Node::onExit();
    }
    // Not owned; it must outlive the node, whose exit hooks still write to it.
    std::vector<std::string>* journal = nullptr;
    std::string label;
};

class NodeTest : public ::testing::Test {
protected:
    // The Director goes while the journal still exists, as a scene on stage may write exit lines
    // when it is torn down.
    void TearDown() override { Director::destroyInstance(); }
    std::vector<std::string> journal;
    /// A scene on stage, as the director would have it after a swap.
    Scene* runningScene() {
        Scene* s = Scene::create();
        Director::getInstance()->runWithScene(s);
        Director::getInstance()->mainLoop(1.0f / 60);
        return s;
    }
};

TEST_F(NodeTest, AddingToARunningParentEntersAtOnceAndRemovingExitsWhileParented) {
    Scene* scene = runningScene();
    HookNode* a = HookNode::create(&journal, "a");
    HookNode* child = HookNode::create(&journal, "child");
    // The parent is not running yet, so nothing is journalled until it joins the scene.
    a->addChild(child);
    scene->addChild(a);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:enter", "a:enter", "child:enterFinished", "a:enterFinished"}));
    EXPECT_TRUE(child->isRunning());

    journal.clear();
    a->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:exitStart", "child:exitStart", "a:exit", "child:exit"}));
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, MovingARunningNodeToAnotherParentExitsAndEntersAgain) {
    Scene* scene = runningScene();
    Node* left = Node::create();
    Node* right = Node::create();
    scene->addChild(left);
    scene->addChild(right);
    HookNode* moving = HookNode::create(&journal, "m");
    left->addChild(moving);
    journal.clear();

    // Removal drops the old parent's reference; this extra one carries the node across to the new
    // parent.
    moving->retain();
    moving->removeFromParentAndCleanup(false);
    right->addChild(moving);
    moving->release();
    EXPECT_EQ(journal, (std::vector<std::string>{"m:exitStart", "m:exit", "m:enter", "m:enterFinished"}));
    EXPECT_EQ(moving->getParent(), right);
    EXPECT_EQ(moving->getReferenceCount(), 2u);  // the new parent's and the frame pool's
}

TEST_F(NodeTest, AChildAddedWhileItsSceneFadesInWaitsForTheTransitionToFinish) {
    Scene* scene = Scene::create();
    // The scene is not given to the Director, so the test calls its hooks itself, and onExit at
    // the end balances this onEnter.
    scene->onEnter();  // entered by a transition, not yet finished
    scene->addChild(HookNode::create(&journal, "late"));
    EXPECT_EQ(journal, (std::vector<std::string>{"late:enter"}));
    scene->onEnterTransitionDidFinish();
    EXPECT_EQ(journal.back(), "late:enterFinished");
    scene->onExit();
}

TEST_F(NodeTest, ParentsHoldExactlyOneReferenceToEachChild) {
    auto& pool = AutoreleasePool::getInstance();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->retain();
    child->retain();
    // Clearing the pool leaves one reference on each node, the test's own, so the counts below are
    // exact: the child goes 1, 2, 1, 2 and back to 1 when the parent dies.
    pool.clear();
    EXPECT_EQ(child->getReferenceCount(), 1u);
    parent->addChild(child);
    EXPECT_EQ(child->getReferenceCount(), 2u);
    parent->removeChild(child);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
    parent->addChild(child);
    parent->release();  // the parent dies and lets go of its child
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
    child->release();
}

TEST_F(NodeTest, ANullChildIsLoggedAndIgnoredByEveryAddChild) {
    testing_support::LogCapture log;
    Node* parent = Node::create();
    parent->addChild(nullptr);
    parent->addChild(nullptr, 3);
    parent->addChild(nullptr, 3, 7);
    parent->addChild(nullptr, 3, std::string("name"));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.contains("addChild: null child; ignored"));
}

TEST_F(NodeTest, ChildrenSortByZWithLaterArrivalsInFront) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* back = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(back, -1);
    // Children below z 0 come before the parent itself, the others after it. With equal z the
    // order of arrival decides: a and c both have 1, and a came first.
    std::vector<Node*> order;
    parent->forEachInDrawOrder([&](Node* n) { order.push_back(n); });
    EXPECT_EQ(order, (std::vector<Node*>{back, parent, b, a, c}));

    parent->reorderChild(a, 1);  // a re-ordered child counts as the latest arrival
    order.clear();
    parent->forEachInDrawOrder([&](Node* n) { order.push_back(n); });
    EXPECT_EQ(order, (std::vector<Node*>{back, parent, b, c, a}));
    AutoreleasePool::getInstance().clear();
}

// One row of the table: node settings, a local point and where it must land in the world. gtest
// finds PrintTo through the argument's type and prints the name instead of raw bytes.
struct TransformCase {
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    Vec2 local;
    Vec2 expectedWorld;
    friend void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }
};

class NodeTransform : public ::testing::TestWithParam<TransformCase> {
protected:
    void TearDown() override { Director::destroyInstance(); }
};

TEST_P(NodeTransform, MapsLocalPointsToWorldAndBack) {
    const TransformCase& tc = GetParam();
    // A parent moved and scaled by 2 checks that nesting composes.
    Node* parent = Node::create();
    parent->setPosition(100.0f, 50.0f);
    parent->setScale(2.0f);
    Node* n = Node::create();
    n->setContentSize(Size(40.0f, 20.0f));
    n->setAnchorPoint(tc.anchor);
    n->setIgnoreAnchorPointForPosition(tc.ignoreAnchor);
    n->setPosition(10.0f, 10.0f);
    n->setScale(tc.scaleX, tc.scaleY);
    n->setRotation(tc.rotation);
    parent->addChild(n);
    // In "scale about the anchor", (40, 20) lies (20, 10) from the anchor, which scales to (40,
    // 30); adding the position gives (50, 40), and the parent makes it (200, 130). With the anchor
    // ignored for position the pivot is at (30, 20), so half a turn takes (0, 0) to (50, 30) in
    // the parent and (200, 110) in the world.
    Vec2 world = n->convertToWorldSpace(tc.local);
    EXPECT_NEAR(world.x, tc.expectedWorld.x, 1e-3f) << tc.name;
    EXPECT_NEAR(world.y, tc.expectedWorld.y, 1e-3f) << tc.name;
    Vec2 back = n->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, tc.local.x, 1e-3f) << tc.name;
    EXPECT_NEAR(back.y, tc.local.y, 1e-3f) << tc.name;
    AutoreleasePool::getInstance().clear();
}

// Parent: world = (100, 50) + 2 * p. Node content 40 x 20 at (10, 10).
INSTANTIATE_TEST_SUITE_P(
    Table, NodeTransform,
    ::testing::Values(
        TransformCase{"anchor at origin", {0, 0}, false, 1, 1, 0, {0, 0}, {120, 70}},
        TransformCase{"centre anchor", {0.5f, 0.5f}, false, 1, 1, 0, {20, 10}, {120, 70}},
        TransformCase{"centre anchor ignored for position", {0.5f, 0.5f}, true, 1, 1, 0, {0, 0}, {120, 70}},
        TransformCase{"scale about the anchor", {0.5f, 0.5f}, false, 2, 3, 0, {40, 20}, {200, 130}},
        TransformCase{"mirrored x", {0.5f, 0.5f}, false, -1, 1, 0, {40, 10}, {80, 70}},
        TransformCase{"90 degrees clockwise", {0, 0}, false, 1, 1, 90, {10, 0}, {120, 50}},
        TransformCase{"ignored anchor still pivots rotation", {0.5f, 0.5f}, true, 1, 1, 180, {0, 0}, {200, 110}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) {
        // gtest takes letters, digits and underscores in these names, so "90 degrees clockwise"
        // becomes 90_degrees_clockwise. Names must stay distinct after the replacement.
        std::string n = info.param.name;
        for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(NodeTest, BoundingBoxIsTheTransformedContentInParentSpace) {
    Node* n = Node::create();
    n->setContentSize(Size(40.0f, 20.0f));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(100.0f, 100.0f);
    n->setRotation(90.0f);
    // Turned by 90 degrees about its centre at (100, 100), the 40 × 20 content spans 20 × 40, so
    // its corner is at (100 - 10, 100 - 20).
    Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 90.0f, 1e-3f);
    EXPECT_NEAR(box.origin.y, 80.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, 20.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 40.0f, 1e-3f);
    AutoreleasePool::getInstance().clear();
}

TEST_F(NodeTest, OpacityReachesChildrenOnlyWhenTheParentCascades) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Turning the cascade on takes effect at once, without setting the opacity again. With 128 on
    // both nodes later, the child shows 128 × 128/255 = 64.25, so 64.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    AutoreleasePool::getInstance().clear();
}

TEST_F(NodeTest, FindsChildrenByTagAndNameAndDescendantsByName) {
    Node* root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid, 0, 7);
    mid->addChild(leaf, 0, std::string("leaf"));
    EXPECT_EQ(root->getChildByTag(7), mid);
    // The lookup by name sees direct children; the leaf is one level further down and needs
    // findDescendantByName.
    EXPECT_EQ(root->getChildByName("leaf"), nullptr);
    EXPECT_EQ(root->findDescendantByName("leaf"), leaf);
    AutoreleasePool::getInstance().clear();
}

}  // namespace
