#include "kit/Wallet.h"

#include <string>

#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"

namespace qm::wallet {

namespace {

constexpr const char* kCoinKey = "globleCoin";

}  // namespace

int balance() {
    return qe::UserDefault::getInstance().getIntegerForKey(kCoinKey);
}

void add(int coins) {
    qe::UserDefault::getInstance().setIntegerForKey(kCoinKey, balance() + coins);
}

bool spend(int coins) {
    const int have = balance();
    if (have < coins) return false;
    qe::UserDefault::getInstance().setIntegerForKey(kCoinKey, have - coins);
    return true;
}

void show(qe::Label* label) {
    if (label) label->setString(std::to_string(balance()));
}

}  // namespace qm::wallet
