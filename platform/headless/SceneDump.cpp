/*
 * Describes the director's scenes and nodes as JSON for the headless dump. writeScenes() names the
 * scenes of the stack through sceneName(); writeNodes() picks the scene to show and lets
 * NodeWriter first gather its nodes in draw order, then write them. Two passes are needed because
 * a node refers to its parent by number, and the parent may come later in draw order.
 */
#include "platform/headless/SceneDump.h"

#include <unordered_map>
#include <vector>

#include "engine/nodes/DrawOrder.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"

namespace qm::headless {
namespace {

using qe::Node;

// A node's number is its place in the draw order, counted from 1, which leaves 0 free for "no
// parent". Numbers hold within one dump and may change in the next. The pointers are not owned, so
// the nodes must live until writeAll() is done.
struct NodeWriter {
    JsonWriter& json;
    std::unordered_map<const Node*, int> ids;

    std::vector<std::pair<const Node*, bool>> order;  // draw order, with effective visibility

    // A dumped scene is a root (a transition holds its scenes without parenting them),
    // so effective visibility is the node's own and its ancestors' within the dump.
    void collect(Node* root) {
        forEachInDrawOrder(root, [&](const Node* node) {
            // The size is read before the node is appended: the first node gets 1, the second 2.
            ids[node] = static_cast<int>(order.size()) + 1;
            order.emplace_back(node, node->isEffectivelyVisible());
        });
    }

    void writeAll() {
        for (auto [node, visible] : order) write(node, visible);
    }

    void write(const Node* node, bool visible) {
        int id = ids[node];
        // A missing parent, or one outside this dump, is not in the map and is written as 0.
        auto parent = ids.find(node->getParent());
        qe::Rect box = node->getWorldBoundingBox();
        json.beginObject();
        json.key("id").value(id);
        json.key("parent").value(parent == ids.end() ? 0 : parent->second);
        json.key("type").value(node->getTypeName());
        json.key("name").value(node->getName());
        json.key("tag").value(node->getTag());
        if (auto* sprite = dynamic_cast<const qe::Sprite*>(node))
            json.key("image").value(sprite->getImageName());
        if (auto* label = dynamic_cast<const qe::Label*>(node))
            json.key("text").value(label->getString());
        // x and y are the centre of the box in world space, not the node's own position: a box 100
        // wide starting at 20 gives x 70.
        json.key("x").value(static_cast<double>(box.midX()));
        json.key("y").value(static_cast<double>(box.midY()));
        json.key("w").value(static_cast<double>(box.size.width));
        json.key("h").value(static_cast<double>(box.size.height));
        json.key("opacity").value(static_cast<int>(node->getOpacity()));
        json.key("visible").value(visible);
        json.key("z").value(node->getLocalZOrder());
        json.key("actions").value(static_cast<unsigned long>(node->getNumberOfRunningActions()));
        json.endObject();
    }
};

}  // namespace

std::string sceneName(const qe::Node* scene) {
    // A transition goes by its own class, without being asked for a main layer.
    if (auto* transition = dynamic_cast<const qe::TransitionScene*>(scene))
        return transition->getTypeName();
    if (auto* s = dynamic_cast<const qe::Scene*>(scene)) {
        if (const Node* layer = s->getMainLayer()) return layer->getTypeName();
    }
    return scene->getTypeName();
}

void writeScenes(JsonWriter& json) {
    json.beginArray();
    for (const qe::Scene* scene : qe::Director::getInstance().getSceneStack())
        json.value(sceneName(scene));
    json.endArray();
}

void writeNodes(JsonWriter& json) {
    json.beginArray();
    qe::Scene* scene = qe::Director::getInstance().getRunningScene();
    // During a transition the scene being entered is the one a script acts on next.
    if (auto* transition = dynamic_cast<qe::TransitionScene*>(scene))
        scene = transition->getInScene();
    // With no scene to show, the array is written empty.
    if (scene) {
        NodeWriter writer{json, {}};
        writer.collect(scene);
        writer.writeAll();
    }
    json.endArray();
}

}  // namespace qm::headless
