/*
 * Implements the tree that a scene is made of: a parent retains its children, and a child keeps a
 * plain pointer back. Setters only mark the local transform stale, and it is rebuilt on the next
 * read, so world transforms are composed by walking up the parents, or carried down during
 * visit(). Actions, timers and input listeners live in the director's services, and the node
 * forwards to them with itself as the target. The running flag ties these together: it is set on
 * entering and cleared on leaving, resumes or pauses the services, and decides whether newly added
 * children enter at once.
 */
#include "engine/nodes/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/nodes/DrawOrder.h"
#include "engine/runtime/Director.h"

namespace qe {
namespace {

Director& director() {
    return Director::getInstance();
}

}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A parent that dies takes its subtree's actions and schedules with it, as removal
    // with cleanup does. Otherwise the action manager, which keeps the targets of running
    // actions alive, would keep the children of a scene that was built and dropped
    // without ever running alive for good.
    bool engineAlive = Director::exists();
    for (Node* child : children_) {
        if (engineAlive) child->cleanup();
        // The child may be retained elsewhere and outlive this node, so its back pointer must not
        // dangle.
        child->parent_ = nullptr;
        child->release();
    }
    // Timers and listeners are registered under this pointer, and the scheduleUpdate() callback
    // captures it, so they have to go before the memory does. A node may also die after the
    // director, when there is nothing to unregister from.
    if (Director::exists()) {
        director().getScheduler().unscheduleAllForTarget(this);
        director().getEventDispatcher().removeListenersForNode(this);
    }
}

bool Node::init() {
    return true;
}

// Hierarchy ------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // The null test lets a null child reach the assert in the overload instead of being
    // dereferenced here.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int z) {
    assert(child && "addChild(nullptr)");
    assert(!child->parent_ && "child already has a parent");
    assert(child != this);
    insertChild(child, z);
}

void Node::addChild(Node* child, int z, int tag) {
    addChild(child, z);
    // Set after the insertion, so under a running parent the child's onEnter() has already run
    // with its previous tag. The name overload behaves the same way.
    child->tag_ = tag;
}

void Node::addChild(Node* child, int z, const std::string& name) {
    addChild(child, z);
    child->name_ = name;
}

// The retain here is balanced by the release in detachChild() or in the destructor. Entering comes
// last, so that onEnter() finds the parent, z order and place in children_ already set.
void Node::insertChild(Node* child, int z) {
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = z;
    // Numbers are not reused after a removal: add A (0) and B (1), remove A, add C (2). Appending
    // here and erasing in place keep children_ sorted by arrival.
    child->arrival_ = nextArrival_++;
    children_.push_back(child);
    child->markTransformDirty();
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

// Exit and cleanup run while the child is still linked, so its callbacks can reach the parent.
// `index` must still be the child's place when they return, because the erase relies on it.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Keep the child alive through its exit callbacks, which may touch it.
    RefPtr<Node> keep(child);
    if (running_ && child->running_) child->onExit();
    if (cleanup) child->cleanup();
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    child->markTransformDirty();
    child->release();
}

// Removes only the first match; other children with the same tag stay.
void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // May drop the last reference, so the caller must not touch this node afterwards unless it
    // holds its own.
    if (parent_) parent_->removeChild(this, cleanup);
}

// Searches direct children only and returns the earliest added match. As kInvalidTag is the
// default tag, looking for it finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

std::vector<Node*> Node::sortedChildren() const {
    std::vector<Node*> sorted = children_;
    std::sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
        // std::sort is not stable, so the arrival number settles equal z. Children with (z,
        // arrival) of (1,0), (0,1), (0,2) come out as (0,1), (0,2), (1,0).
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->arrival_ < b->arrival_;
    });
    return sorted;
}

// Geometry -------------------------------------------------------------------------------

void Node::markTransformDirty() {
    // Descendants need no mark, because only the node-to-parent step is cached.
    transformDirty_ = true;
}

void Node::setPosition(Vec2 p) {
    position_ = p;
    transformDirty_ = true;
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    transformDirty_ = true;
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    // The anchor is a fraction of the content size, so a resize moves the origin.
    transformDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    // children_ is left in arrival order; drawing sorts a copy when the z values are out of order.
    localZOrder_ = z;
}

AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // translate(position) * rotate(-rotation) * scale * translate(-anchor in points)
    float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    if (rotation_ == 0) c = 1, s = 0;
    float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    // Chosen so that the anchor lands exactly on position_. With size 100x50, anchor (0.5, 0.5),
    // scale 2, no rotation and position (200, 100), the anchor is (50, 25) in points and the
    // translation is (100, 50); 50 * 2 + 100 gives 200 again.
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    transform_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

bool Node::isEffectivelyVisible() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// Actions --------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    assert(action && "runAction(nullptr)");
    // On a node that is not running the action is added paused; resume() in onEnter() sets it
    // going.
    director().getActionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    director().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // Goes by the action alone; this node is not passed as a target.
    director().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    director().getActionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return director().getActionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return director().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// Scheduling -----------------------------------------------------------------------------

void Node::scheduleUpdate() {
    director().getScheduler().scheduleUpdate([this](float dt) { update(dt); }, this, 0, !running_);
}

void Node::unscheduleUpdate() {
    director().getScheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    director().getScheduler().schedule(std::move(fn), this, interval, repeat, delay, !running_,
                                       key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    // Interval and repeat are both 0, which leaves the single call after `delay`.
    schedule(std::move(fn), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    director().getScheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return director().getScheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    director().getScheduler().unscheduleAllForTarget(this);
}

// Input ----------------------------------------------------------------------------------

TouchListenerPtr Node::addTouchListener(EventListenerTouchOneByOne listener) {
    return director().getEventDispatcher().addTouchListener(
        std::make_shared<EventListenerTouchOneByOne>(std::move(listener)), this);
}

KeyListenerPtr Node::addKeyListener(EventListenerKeyboard listener) {
    return director().getEventDispatcher().addKeyListener(
        std::make_shared<EventListenerKeyboard>(std::move(listener)), this);
}

// Lifecycle ------------------------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    resume();
    // Index loop: an onEnter may add children, which then enter by themselves.
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->running_) children_[i]->onEnter();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added by one of their onExit() calls does not
    // enter.
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->running_) children_[i]->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    director().getEventDispatcher().removeListenersForNode(this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

void Node::pause() {
    director().getScheduler().pauseTarget(this);
    director().getActionManager().pauseTarget(this);
    director().getEventDispatcher().pauseTarget(this);
}

void Node::resume() {
    director().getScheduler().resumeTarget(this);
    director().getActionManager().resumeTarget(this);
    director().getEventDispatcher().resumeTarget(this);
}

// Drawing --------------------------------------------------------------------------------

void Node::visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    // Hides the whole subtree, since children are reached only through this visit.
    if (!visible_) return;
    AffineTransform world = parentToWorld * getNodeToParentTransform();
    // The product is computed as int, so it cannot overflow a byte: 128 under 128 gives 16384 /
    // 255 = 64. Without cascading, children start again from 255, which also drops any fade
    // inherited from further up.
    uint8_t shown = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    uint8_t toChildren = cascadeOpacity_ ? shown : 255;
    visitInDrawOrder(
        *this, [&](Node* child) { child->visit(list, world, toChildren); },
        [&] { draw(list, world, shown); });
}

std::string Node::getTypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. On failure the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    // Engine widgets keep their "ui::" family; everything else is its bare class name.
    if (name.rfind("qe::ui::", 0) == 0) return name.substr(4);
    auto last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

}  // namespace qe
