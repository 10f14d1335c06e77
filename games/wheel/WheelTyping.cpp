#include "games/wheel/WheelTyping.h"

#include "engine/nodes/Sprite.h"
#include "engine/runtime/Director.h"
#include "games/wheel/LetterWheel.h"
#include "kit/TypedKeys.h"

namespace qm {
namespace {

// A letter's opacity while it is free to be chosen (LetterWheel keeps chosen ones at 254).
constexpr uint8_t kFreeLetter = 255;

qe::EventDispatcher& input() {
    return qe::Director::getInstance().getEventDispatcher();
}

}  // namespace

void WheelTyping::attach(qe::Node* layer, const LetterWheel& wheel) {
    layer_ = layer;
    wheel_ = &wheel;
    TypedKeysDef def;
    def.letterDown = [this](int letter) { type(static_cast<char>('a' + letter)); };
    def.eraser = [this] { erase(); };
    def.erasing = [this] { return isTracing(); };
    def.done = [this] { lift(); };
    def.holdsBack = [this] { return isTracing(); };
    def.back = [this] { cancel(); };
    keys_ = listenForTypedKeys(layer, std::move(def));
}

bool WheelTyping::isTracing() const {
    return !path_.empty() && input().isTouching() && wheel_->isTracing();
}

int WheelTyping::freeLetter(char letter) const {
    const std::string& option = wheel_->optionLetters();
    for (int i = 0; i < wheel_->letterCount(); ++i) {
        if (qe::letterKey(option[static_cast<size_t>(i)]) == qe::letterKey(letter) &&
            wheel_->letters()[static_cast<size_t>(i)]->getOpacity() == kFreeLetter)
            return i;
    }
    return -1;
}

qe::Vec2 WheelTyping::centreOf(int index) const {
    return layer_->convertToWorldSpace(
        wheel_->letters()[static_cast<size_t>(index)]->getPosition());
}

void WheelTyping::moveTo(int index) {
    const size_t before = wheel_->typedWord().size();
    input().touchMoved(centreOf(index));
    const size_t after = wheel_->typedWord().size();
    if (after > before) path_.push_back(index);
    if (after < before) path_.pop_back();
}

void WheelTyping::type(char letter) {
    const int index = freeLetter(letter);
    if (index < 0) return;
    if (isTracing()) {
        moveTo(index);
        return;
    }
    // One finger: a trace of the mouse goes on undisturbed.
    if (input().isTouching()) return;
    path_.clear();
    input().touchBegan(centreOf(index));
    if (!wheel_->isTracing()) {
        // The wheel did not take it (touches off, a popup up, the letter still flying).
        input().touchEnded(centreOf(index));
        return;
    }
    // Down on the letter arms the trace; the finger's first move over it chooses it.
    path_.push_back(index);
    const size_t before = wheel_->typedWord().size();
    input().touchMoved(centreOf(index));
    if (wheel_->typedWord().size() == before) cancel();
}

void WheelTyping::erase() {
    if (!isTracing()) return;
    if (path_.size() == 1) {
        cancel();
        return;
    }
    moveTo(path_[path_.size() - 2]);
}

void WheelTyping::lift() {
    if (!isTracing()) return;
    const qe::Vec2 at = centreOf(path_.back());
    path_.clear();
    input().touchEnded(at);
}

void WheelTyping::cancel() {
    if (path_.empty()) return;
    const qe::Vec2 at = centreOf(path_.back());
    path_.clear();
    if (input().isTouching()) input().touchCancelled(at);
}

}  // namespace qm
