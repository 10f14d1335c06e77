#pragma once

#include "platform/headless/JsonWriter.h"

namespace qe {
class Node;
}

namespace qm::headless {

// Writes the `scenes` array (stack bottom to top, each named by its main layer's class)
// and the `nodes` array (every node of the running scene in draw order).
void writeScenes(JsonWriter& json);
void writeNodes(JsonWriter& json);
// The class that names a scene: its first Layer child, else the scene itself.
std::string sceneName(const qe::Node* scene);

}  // namespace qm::headless
