#pragma once

#include <functional>

#include "kit/Popup.h"

namespace qe {
class MenuItem;
class Node;
}  // namespace qe

namespace qm {

struct WordSearchTimeUpDef {
    int words = 6;  // the level's N: trying again pays 2 N
    std::function<void(bool)> setBackKeyEnabled;
    std::function<void()> refreshCoins;
    // The level again (through the rate-us popup when it is due), and the category list.
    std::function<void()> sceneReplaceFun;
    std::function<void()> home;
};

// The time-up popup of Word Search: the sad face, "Oops, time's up", a video for 75
// coins, try again for 2 N coins and home. Each way out pays at most once; its parts go
// into the play layer (blocker z 50, pictures z 60, label z 100, buttons z 250).
class WordSearchTimeUp {
  public:
    static constexpr int kVideoCoins = 75;
    static constexpr int kCoinsPerWord = 2;
    static constexpr float kLeaveDelay = 0.5f;  // seconds from the choice to leaving
    static constexpr const char* kVideoPollKey = "lvlFailExtraCoin";

    WordSearchTimeUp(qe::Node* layer, WordSearchTimeUpDef def);

    void lvlFailFun();
    void lvlFailExtraCoinFun();
    // Try again, and the video button when no video could be shown as the popup opened.
    void funGOContinue();
    void funGOContinue1();
    void lvlHome();

    bool isShowing() const { return popup_.isOpen(); }
    qe::MenuItem* videoButton() const;
    qe::MenuItem* tryAgainButton() const;
    qe::MenuItem* homeButton() const;

  private:
    void tryAgain(qe::Node* pressed);
    bool decide();
    void leaveSoon();

    qe::Node* layer_;
    WordSearchTimeUpDef def_;
    Popup popup_;
    bool decided_ = false;
};

}  // namespace qm
