/*
 * Checks that coin payments stay within the allowed balance, commit together with the writes
 * passed along, and that promised rewards are paid once. The balance lives in the user store, so
 * the tests plant values there directly and read them back through the wallet. A promise is kept
 * apart as a pending sum until it is collected or the next launch pays it. The last test covers
 * the bonus jar's counters, which are limited in the same way at launch.
 */
#include "kit/Wallet.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "app/AppDelegate.h"
#include "engine/device/UserDefault.h"
#include "games/wheel/BonusJar.h"
#include "games/wheel/BonusJarPopup.h"
#include "kit/globals.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

using WalletTest = GameTest;

qe::UserDefault& store() {
    return qe::UserDefault::getInstance();
}

TEST_F(WalletTest, PaymentsSaturateAtTheMaximumBalanceInsteadOfOverflowing) {
    struct Case {
        int stored;
        int paid;     // added, or taken out when negative
        int balance;  // after the payment
        bool spent;   // for spends: whether it went through
    };
    // The stored value is brought into range before the payment is applied. So -40 counts as 0 and
    // becomes 50, and INT_MAX less 50 gives the maximum less 50, not the maximum. Spending 50 out
    // of 30 is refused and leaves the 30.
    const Case cases[] = {
        {1000, 50, 1050, true},
        {INT_MAX, 50, wallet::kMaxBalance, true},
        {wallet::kMaxBalance - 10, 50, wallet::kMaxBalance, true},
        {wallet::kMaxBalance, INT_MAX, wallet::kMaxBalance, true},
        {-40, 50, 50, true},
        {30, -50, 30, false},
        {INT_MAX, -50, wallet::kMaxBalance - 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + std::to_string(c.paid));
        store().setIntegerForKey("globleCoin", c.stored);
        // The sign picks the call, and a spend is passed as a positive amount. The spent flag is
        // not looked at for payments.
        if (c.paid >= 0)
            wallet::add(c.paid);
        else
            EXPECT_EQ(wallet::spend(-c.paid), c.spent);
        EXPECT_EQ(wallet::balance(), c.balance);
    }
    // The true product, 3,000,000,000, does not fit an int, so a plain multiplication would
    // overflow before any limit could be applied.
    EXPECT_EQ(wallet::times(300'000'000, 10), wallet::kMaxBalance);
    EXPECT_EQ(wallet::times(5, 10), 50);
}

TEST_F(WalletTest, AnOutOfRangeBalanceReadsSanelyWithOneLineNamingTheKey) {
    store().setIntegerForKey("globleCoin", INT_MAX);
    logLines.clear();
    // The balance is read many times in a game, so only the first of the three reads may log.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(wallet::balance(), wallet::kMaxBalance);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("\"globleCoin\""), std::string::npos) << logLines[0];
}

TEST_F(WalletTest, APaymentCommitsWithItsOtherWritesOrNotAtAll) {
    store().setIntegerForKey("globleCoin", 100);
    // The exception from the extra writes reaches the caller, and the 50 coins are not kept.
    EXPECT_THROW(wallet::add(50,
                             [] {
                                 store().setIntegerForKey("globleExtraWord", 0);
                                 throw std::runtime_error("cut short");
                             }),
                 std::runtime_error);
    EXPECT_EQ(wallet::balance(), 100);
    // A refused spend must not run its extra writes either, or the player would get the goods
    // without paying. globleSpin therefore still reads 0.
    EXPECT_FALSE(wallet::spend(500, [] { store().setIntegerForKey("globleSpin", 9); }));
    EXPECT_EQ(store().getIntegerForKey("globleSpin"), 0);
    EXPECT_TRUE(wallet::spend(60, [] { store().setIntegerForKey("globleSpin", 9); }));
    EXPECT_EQ(wallet::balance(), 40);
    EXPECT_EQ(store().getIntegerForKey("globleSpin"), 9);
}

TEST_F(WalletTest, APromisedRewardIsPendingUntilCollectedAndALaunchPaysItOnce) {
    // An installation seeded before: the launch pays, it does not seed.
    for (const char* marker : {"FirstTimeLaunch4", "FirstTimeLaunch5"})
        store().setBoolForKey(marker, true);
    store().setIntegerForKey("globleCoin", 1000);
    // The extra writes take effect with the promise, not when the reward is collected.
    wallet::promise(50, [] { store().setIntegerForKey("globleSpin", 2); });
    EXPECT_EQ(wallet::pending(), 50);
    EXPECT_EQ(wallet::balance(), 1000);
    EXPECT_EQ(store().getIntegerForKey("globleSpin"), 2);
    // Doubled by a video: the promised 50 leave the pending sum, 100 are paid.
    wallet::collect(50, 100);
    EXPECT_EQ(wallet::pending(), 0);
    EXPECT_EQ(wallet::balance(), 1100);

    // Promises add up: 30 and 12 make 42 pending, and the launch turns 1100 into 1142.
    wallet::promise(30);
    wallet::promise(12);
    logLines.clear();
    ASSERT_TRUE(AppDelegate::applicationDidFinishLaunching());
    EXPECT_EQ(wallet::balance(), 1142);
    EXPECT_EQ(wallet::pending(), 0);
    int paidLines = 0;
    // Finds the single line for the joint sum. Two separate payments of 30 and 12 would not match.
    for (const auto& line : logLines) paidLines += line.find("42 coins") != std::string::npos;
    EXPECT_EQ(paidLines, 1);
    // Once paid, the pending entry is gone from the store, not left there as 0.
    for (const auto& entry : store().entries()) EXPECT_NE(entry.key, "pendingReward");

    logLines.clear();
    // With nothing pending the call reports false, changes no balance and logs nothing.
    EXPECT_FALSE(wallet::payPending());
    EXPECT_EQ(wallet::balance(), 1142);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(WalletTest, AJarTargetPastItsRangeIsReadAsTheLargestWithOneLine) {
    for (const char* marker : {"FirstTimeLaunch4", "FirstTimeLaunch5"})
        store().setBoolForKey(marker, true);
    store().setIntegerForKey("globleExtraWordBase", 300'000'000);
    store().setIntegerForKey("globleExtraWord", 300'000'000);
    logLines.clear();
    ASSERT_TRUE(AppDelegate::applicationDidFinishLaunching());
    EXPECT_EQ(extraWordBaseCount, BonusJar::kMaxTarget);
    EXPECT_EQ(extraWordCount, BonusJar::kMaxTarget);
    // The quotes are part of the search text, because globleExtraWord is also the beginning of
    // globleExtraWordBase and would otherwise match both lines.
    for (const char* key : {"\"globleExtraWordBase\"", "\"globleExtraWord\""}) {
        int lines = 0;
        for (const auto& line : logLines) lines += line.find(key) != std::string::npos;
        EXPECT_EQ(lines, 1) << key;
    }
    // What the full jar pays still fits the balance.
    EXPECT_EQ(wallet::times(extraWordBaseCount, BonusJarPopup::kCoinsPerTargetWord), 10'000'000);
}

}  // namespace
}  // namespace qm::test
