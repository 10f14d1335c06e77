/*
 * Builds a popup from its Def inside a host node and later takes it away in the way the Def names.
 * Blocker, panel, parts and buttons are added in that order, while elements that pop are queued
 * and started once all are in place. The Popup holds plain pointers to the nodes and a list of
 * those it added directly to the host, which dismiss uses to remove them.
 */
#include "kit/Popup.h"

#include <utility>

#include "engine/actions/InstantActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "kit/PhoneSqueeze.h"
#include "kit/StretchToWindow.h"

namespace qm {

namespace {

constexpr const char* kFont = "calibrib.ttf";

qe::Label* makeText(const PopupText& text) {
    qe::Label* label = qe::Label::createWithTTF(text.text, kFont, text.fontSize);
    label->setColor(text.colour);
    label->setAnchorPoint(text.anchor);
    label->setPosition(text.position);
    return label;
}

void addCaption(qe::Node* element, const std::optional<PopupText>& caption) {
    // The caption is a child of its element, so its position is in the element's space and it
    // scales along with the pop.
    if (caption) element->addChild(makeText(*caption));
}

// Elements pop once they are in the host, all with the same pop and each its own delay.
class Pops {
  public:
    explicit Pops(const PopInDef& pop) : pop_(pop) {}
    void place(qe::Node* element, qe::Vec2 position, qe::Vec2 scale,
               std::optional<float> popDelay) {
        element->setPosition(position);
        // Set even for an element that will pop, since popIn takes this as the resting scale when
        // the pop names none.
        element->setScale(scale.x, scale.y);
        // An element without a delay value does not pop and stands at full size at once; a delay
        // of 0 still pops.
        if (popDelay) waiting_.push_back({element, *popDelay});
    }
    void start() const {
        for (const auto& [element, delay] : waiting_) {
            // A fresh copy for each element keeps delays from adding up: a shared delay of 0.1 and
            // an element's 0.3 make 0.4.
            PopInDef delayed = pop_;
            delayed.delay += delay;
            popIn(element, delayed);
        }
    }

  private:
    PopInDef pop_;
    std::vector<std::pair<qe::Node*, float>> waiting_;
};

qe::Sprite* makePicture(const PopupPicture& picture, qe::Vec2 scale, Pops& pops) {
    qe::Sprite* sprite = qe::Sprite::create(picture.image);
    addCaption(sprite, picture.caption);
    pops.place(sprite, picture.position, scale, picture.popDelay);
    return sprite;
}

// Visitor with one overload for each kind of part. It holds the queue by reference, so parts wait
// in the same queue as the panel.
struct PartMaker {
    qe::Vec2 scale;
    Pops& pops;
    qe::Node* operator()(const PopupPicture& picture) const {
        return makePicture(picture, scale, pops);
    }
    qe::Node* operator()(const PopupLabel& label) const {
        qe::Label* text = makeText(label.text);
        pops.place(text, label.text.position, scale, label.popDelay);
        return text;
    }
    // A ready-made node is passed through as it is: its position and scale are left alone and it
    // is not queued to pop.
    qe::Node* operator()(PopupNode node) const { return node; }
};

}  // namespace

PopupDef defaultPopupDef() {
    PopupDef def;
    def.scale = standardScale();
    def.pop = defaultPopInDef();
    return def;
}

Popup Popup::open(qe::Node* host, PopupDef def) {
    Popup popup;
    popup.host_ = host;
    popup.dismissal_ = def.dismiss;

    if (def.blocker) {
        const PopupBlocker& under = *def.blocker;
        // `picture` is what gets positioned and stretched, `placed` is what goes into the host.
        // They differ when a menu wraps the picture to take touches.
        qe::Node* picture = nullptr;
        qe::Node* placed = nullptr;
        if (under.swallows) {
            qe::MenuItemImage* item = qe::MenuItemImage::create(under.image, "", nullptr);
            picture = item;
            placed = qe::Menu::create({item});
        } else {
            picture = placed = qe::Sprite::create(under.image);
        }
        picture->setPosition(under.position);
        stretchToWindow(picture);
        // Multiplies the scale that stretchToWindow has just set, so it must come after it.
        picture->setScale(picture->getScaleX() * under.stretch.x,
                          picture->getScaleY() * under.stretch.y);
        popup.blocker_ = picture;
        popup.add(placed, under.z);
    }

    Pops pops(def.pop);
    if (def.panel) {
        popup.panel_ = makePicture(*def.panel, def.scale, pops);
        popup.add(popup.panel_, def.z);
    }
    for (const PopupPart& part : def.parts) {
        qe::Node* node = std::visit(PartMaker{def.scale, pops}, part);
        popup.parts_.push_back(node);
        popup.add(node, def.z);
    }

    // Buttons have a queue of their own because their pop may differ; without buttonsPop they
    // share the general one.
    Pops buttonPops(def.buttonsPop.value_or(def.pop));
    if (!def.buttons.empty()) {
        popup.menu_ = qe::Menu::create();
        for (PopupButton& button : def.buttons) {
            qe::MenuItemImage* item = qe::MenuItemImage::create(
                button.image, "", [onPress = std::move(button.onPress)](qe::Ref*) {
                    if (onPress) onPress();
                });
            addCaption(item, button.caption);
            buttonPops.place(item, button.position, def.scale, button.popDelay);
            popup.menu_->addChild(item);
            popup.buttons_.push_back(item);
        }
        popup.add(popup.menu_, def.buttonsZ);
    }
    pops.start();
    buttonPops.start();
    return popup;
}

void Popup::add(qe::Node* node, int z) {
    host_->addChild(node, z);
    // Only direct children of the host are recorded; buttons and captions go when their parent is
    // removed.
    placed_.push_back(node);
}

void Popup::dismiss() {
    // An empty or already dismissed Popup has no host, so a repeated call does nothing.
    if (!host_) return;
    qe::Node* host = host_;
    // All that is needed is taken into locals before the Popup is reset. The removals below then
    // use no member, even if they destroy the object that holds this Popup.
    const std::vector<qe::Node*> placed = std::move(placed_);
    const PopupDismiss dismissal = dismissal_;
    *this = Popup();
    switch (dismissal) {
        case PopupDismiss::RemoveParts:
            for (qe::Node* node : placed) node->removeFromParent();
            break;
        case PopupDismiss::RemoveHost:
            host->removeFromParent();
            break;
        case PopupDismiss::HideThenRemoveHost:
            // The host disappears from view at once, while its removal is left to the action.
            host->setVisible(false);
            host->runAction(qe::RemoveSelf::create());
            break;
    }
}

}  // namespace qm
