#include "engine/render/DrawList.h"
#include "engine/runtime/Director.h"
#include "platform/headless/Driver.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/VideoOverlay.h"

namespace qm::headless {

// The frame as a player would see it, the simulated video over the game while it shows.
bool Driver::shot(const std::string& file, std::string& error) {
    if (!shots_) {
        shots_ = qe::OffscreenRenderer::create();
        if (!shots_) {
            error = "shot: no off-screen renderer";
            return false;
        }
        overlay_ = std::make_unique<qe::VideoOverlay>(*kit_);
    }
    qe::DrawList list;
    qe::Director::getInstance().drawScene(list);
    overlay_->draw(list);
    shots_->render(list);
    return shots_->savePng(file, error);
}

}  // namespace qm::headless
