#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/plugins/SimulatedKit.h"
#include "support/EngineTest.h"

namespace qm::test {

// Drives real screens the way a player would: a fresh temporary store, reset globals,
// seeded random sources, the bundled assets, the recorders of audio, vibration, URLs
// and host calls cleared, and the simulated ad kit installed (its time advances with
// the frames; a shown video pauses the director as a real kit does).
class GameTest : public qe::test::EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    void beforeFrame() override { kit->update(kDt); }

    // Every node of the running scene (in draw order) whose image / text matches.
    std::vector<qe::Node*> findAll(const std::function<bool(qe::Node*)>& match) const;
    qe::Sprite* findByImage(const std::string& image) const;  // first match or nullptr
    qe::Label* findByText(const std::string& text) const;
    // The shown label named `name` ("definitionText"), or nullptr.
    qe::Label* findLabelByName(const std::string& name) const;
    // Taps the world centre of a node's bounding box.
    void tapNode(const qe::Node* node);
    // The name of the running scene's main layer ("MainScreen").
    std::string runningScreen() const;
    // Effects played since the last call, by file name.
    std::vector<std::string> takeEffects();
    // Reopens the store at the same path (as a new launch would).
    void reopenStore();

    std::unique_ptr<qe::SimulatedKit> kit;
    std::filesystem::path storeDir;
    std::string storePath;
};

}  // namespace qm::test
