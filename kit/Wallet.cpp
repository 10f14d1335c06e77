/*
 * Keeps the coin balance and the sum of promised rewards as two integers in the user store, with
 * no copy in memory, so each read goes back to the store. The overloads that take `with` open one
 * store transaction, make the coin change and then run the caller's writes. promise() raises the
 * pending sum and collect() lowers it while paying; payPending() settles the whole sum, so it must
 * run before the new session promises anything.
 */
#include "kit/Wallet.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"

namespace qm::wallet {

namespace {

constexpr const char* kCoinKey = "globleCoin";
// The coins of rewards shown and not yet paid; absent when none is.
constexpr const char* kPendingKey = "pendingReward";

qe::UserDefault& store() {
    return qe::UserDefault::getInstance();
}

int capped(int64_t coins) {
    return static_cast<int>(std::clamp<int64_t>(coins, 0, kMaxBalance));
}

void storeBalance(int64_t coins) {
    store().setIntegerForKey(kCoinKey, capped(coins));
}

void storePending(int64_t coins) {
    if (coins > 0)
        store().setIntegerForKey(kPendingKey, capped(coins));
    else
        store().deleteValueForKey(kPendingKey);
}

}  // namespace

int balance() {
    return store().getIntegerInRange(kCoinKey, 0, kMaxBalance);
}

void add(int coins) {
    // Widened before the sum: 999,999,999 + 2,000,000,000 does not fit an int, but in 64 bits it
    // is clamped to 999,999,999.
    storeBalance(int64_t{balance()} + coins);
}

void add(int coins, const Writes& with) {
    store().transaction([&] {
        add(coins);
        if (with) with();
    });
}

bool spend(int coins) {
    const int have = balance();
    if (have < coins) return false;
    storeBalance(int64_t{have} - coins);
    return true;
}

bool spend(int coins, const Writes& with) {
    bool paid = false;
    store().transaction([&] {
        paid = spend(coins);
        if (paid && with) with();
    });
    return paid;
}

int times(int count, int each) {
    return capped(int64_t{count} * each);
}

void promise(int coins, const Writes& with) {
    store().transaction([&] {
        storePending(int64_t{pending()} + std::max(coins, 0));
        if (with) with();
    });
}

void collect(int promised, int paid, const Writes& with) {
    store().transaction([&] {
        // Taking out more than is pending gives zero or less, which deletes the key instead of
        // storing a negative sum.
        storePending(int64_t{pending()} - std::max(promised, 0));
        add(paid);
        if (with) with();
    });
}

int pending() {
    return store().getIntegerInRange(kPendingKey, 0, kMaxBalance);
}

bool payPending() {
    const int coins = pending();
    if (coins == 0) return false;
    // The same amount leaves pending and enters the balance, so a second call finds 0 and returns
    // false.
    collect(coins, coins);
    qe::logInfo("paid " + std::to_string(coins) +
                " coins of a reward shown before the game last stopped");
    return true;
}

void show(qe::Label* label) {
    if (label) label->setString(std::to_string(balance()));
}

}  // namespace qm::wallet
