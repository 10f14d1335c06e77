#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/runtime/ActionManager.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"

namespace qe {

class DrawList;
class Scene;

// The scene stack and the frame loop. One game thread; hosts call mainLoop() once per
// frame with the frame interval (simulated seconds) after feeding that frame's input.
class Director {
  public:
    static Director& getInstance();
    // False once the director has been torn down at exit (nodes may die after it).
    static bool exists();

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    EventDispatcher& getEventDispatcher() { return *eventDispatcher_; }

    // Scene stack. Changes take effect at the start of the next frame: the outgoing scene
    // stays intact until then, so a callback may replace the scene it runs in.
    void runWithScene(Scene* scene);
    // The replaced scene is cleaned up (actions stopped, callbacks unscheduled) and released.
    void replaceScene(Scene* scene);
    // The scene underneath is paused (actions, schedules, listeners) until it is on top again.
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return running_; }
    // Bottom to top, including a scene still waiting to enter.
    const std::vector<Scene*>& getSceneStack() const { return stack_; }
    bool isInTransition() const;

    // Pause stops the scheduler (and so every action); drawing goes on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // The frame loop itself (background / foreground): mainLoop does nothing while stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // The design size every scene sees: 768 x 1024, stretched to the frame (exact fit).
    Size getWinSize() const { return designSize_; }
    void setDesignResolutionSize(Size design) { designSize_ = design; }
    // The host's drawable size in pixels.
    void setFrameSize(Size frame) { frameSize_ = frame; }
    Size getFrameSize() const { return frameSize_; }
    // Window pixel (origin top-left, y down) to design point (origin bottom-left, y up).
    Vec2 frameToDesign(Vec2 pixel) const;

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }

    // One frame: queued game-thread work, scene change, scheduler and actions (unless
    // paused), then the draw list (when one is attached), then the autorelease pool.
    void mainLoop(float dt);
    void mainLoop() { mainLoop(static_cast<float>(interval_)); }
    double getTotalTime() const { return totalTime_; }
    unsigned long getTotalFrames() const { return frames_; }

    // Attach a draw list to have each frame visited into it (nullptr: no drawing).
    void setDrawList(DrawList* list) { drawList_ = list; }
    // Visits the running scene into `list` now.
    void drawScene(DrawList& list);

    // Ends every scene and restores the start-up state (tests, host shut-down).
    void reset();

    // Called by a finished transition to hand the stack over to its incoming scene.
    void finishTransition(Scene* transition, Scene* incoming);

    Director();
    ~Director();

  private:
    void setNextScene();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::vector<Scene*> stack_;     // retained
    std::vector<Scene*> outgoing_;  // retained, cleaned up at the next scene change
    Scene* running_ = nullptr;      // the scene that has entered (one of stack_)
    bool changePending_ = false;
    bool paused_ = false;
    bool animating_ = true;
    bool displayStats_ = false;
    Size designSize_{768, 1024};
    Size frameSize_{768, 1024};
    double interval_ = 1.0 / 60;
    double totalTime_ = 0;
    unsigned long frames_ = 0;
    DrawList* drawList_ = nullptr;
};

}  // namespace qe
