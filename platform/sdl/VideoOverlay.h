#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Label.h"
#include "engine/render/DrawList.h"

namespace qe {

class SimulatedKit;

// The simulated kit's video as a host shows it while the kit presents: a dark panel over
// the whole design space with "Video", the whole seconds left, and a close button at the
// top right. The video covers the game, so while it shows it takes every touch; a touch on
// the close button closes the video, which then ends as skipped.
class VideoOverlay {
  public:
    // Centre and radius of the close button, design units.
    static constexpr Vec2 kCloseCentre{708, 964};
    static constexpr float kCloseRadius = 36;

    // `kit` is not owned and must outlive the overlay.
    explicit VideoOverlay(SimulatedKit& kit);
    ~VideoOverlay();
    VideoOverlay(const VideoOverlay&) = delete;
    VideoOverlay& operator=(const VideoOverlay&) = delete;

    bool isShowing() const;
    // Appends the overlay (nothing when no video shows).
    void draw(DrawList& list);
    // A touch began at `design`; true when the overlay took it (a video shows).
    bool touchBegan(Vec2 design);

  private:
    SimulatedKit& kit_;
    RefPtr<Label> title_;
    RefPtr<Label> countdown_;
};

}  // namespace qe
