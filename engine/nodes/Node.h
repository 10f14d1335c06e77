#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/runtime/ActionManager.h"
#include "engine/runtime/EventDispatcher.h"

namespace qe {

class Action;
class DrawList;

// Everything visible is a Node. A node's `position` is where its anchor point sits in
// its parent; scale (x, y) and rotation (degrees, clockwise positive) pivot on the
// anchor. Children are owned (retained) by their parent and drawn in local z order
// (then order of arrival): negative z below the parent, the rest above.
class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();

    // Hierarchy ----------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // cleanup stops the child's actions, schedules and listeners (and its subtree's).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // Geometry (design units) --------------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    float getScale() const { return scaleX_; }  // the x scale; uniform scales agree
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The content rectangle in the parent's space (axis-aligned).
    Rect getBoundingBox() const;
    // The content rectangle in world space (axis-aligned).
    Rect getWorldBoundingBox() const;

    // Look and state -----------------------------------------------------------------
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible.
    bool isEffectivelyVisible() const;
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Opacity is a byte per node and also serves as a state flag (255 armed, 254 busy).
    // It does not reach children unless setCascadeOpacityEnabled(true).
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    // Actions --------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    // "Runs an action" means this is not 0.
    size_t getNumberOfRunningActions() const;

    // Scheduling (simulated seconds) ----------------------------------------------------
    // update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // fn every `interval` seconds (0 = every frame); replaces a schedule with the same key.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    // fn after `delay`, then `repeat` more times every `interval` (kRepeatForever).
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    // Safe from inside the callback itself.
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Input: listeners owned by this node, active while it is running.
    TouchListenerPtr addTouchListener(EventListenerTouchOneByOne listener);
    KeyListenerPtr addKeyListener(EventListenerKeyboard listener);

    // Lifecycle --------------------------------------------------------------------------
    // A node is running while it is in the director's active scene (and not pushed over).
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, schedules and listeners of this node and its subtree.
    virtual void cleanup();
    // Pause/resume actions, schedules and listeners of this node only.
    void pause();
    void resume();

    // Drawing ----------------------------------------------------------------------------
    // Visits this subtree, appending draw commands. `parentOpacity` is the cascaded
    // opacity (255 when the parent does not cascade).
    virtual void visit(DrawList& list, const AffineTransform& parentToWorld, uint8_t parentOpacity);
    // Appends this node's own commands; `world` maps content space to world.
    virtual void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {}

    // A short type name for tools ("Sprite", "Label", "ui::Button", or a screen class).
    std::string getTypeName() const;
    // Children sorted by local z, then order of arrival (see DrawOrder.h for where the
    // node itself goes among them).
    std::vector<Node*> sortedChildren() const;

    Node();
    ~Node() override;

  protected:
    void markTransformDirty();

  private:
    friend class ActionManager;
    friend class EventDispatcher;
    friend class Scheduler;

    void insertChild(Node* child, int z);
    void detachChild(Node* child, size_t index, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // in order of arrival, which DrawOrder.h relies on
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Vec2 anchor_;
    Size contentSize_;
    bool visible_ = true;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    int localZOrder_ = 0;
    unsigned arrival_ = 0;
    unsigned nextArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    uint8_t opacity_ = 255;
    Color3B color_;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;
    // This node's running actions, kept by the action manager; null when it has none.
    ActionManager::Element* actions_ = nullptr;
    // This node's listener registrations, kept by the event dispatcher.
    std::vector<EventDispatcher::NodeListener> listeners_;
    // Pause marks, kept here so that pausing and tearing down N nodes touches no table:
    // the scheduler's, and the dispatcher's as the epoch it was set in (a new epoch
    // clears every node's at once).
    bool schedulesPaused_ = false;
    uint64_t listenersPausedIn_ = 0;
};

}  // namespace qe
