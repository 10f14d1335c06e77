#pragma once

#include <functional>

namespace qe {
class Label;
}

namespace qm::wallet {

// The player's coins: "globleCoin" in the store. Every payment and every coin label goes
// through here, so a payment is written the same way on every screen.
//
// A payment and the other writes that belong to it (the jar emptied, the level advanced,
// the spin used) commit as one store transaction: a kill leaves all of them or none. A
// reward the player is shown before it is paid (a prize popup, a level-complete popup) is
// first promised: written as pending, in the same transaction as what earned it; paying it
// clears it, in the same transaction as the coins. A launch that finds a reward still
// pending pays it once (payPending).

// Balances never go past this: a payment saturates there instead of overflowing.
inline constexpr int kMaxBalance = 999'999'999;

// Other writes that belong to a payment; runs inside its transaction.
using Writes = std::function<void()>;

// 0..kMaxBalance; a stored value outside is read as the nearest end, with one log line.
int balance();
// Pays `coins` in (written to the store before the call returns), saturating at kMaxBalance.
void add(int coins);
// Pays `coins` in together with `with`, as one transaction.
void add(int coins, const Writes& with);
// Takes `coins` out when the balance covers them; false and nothing taken otherwise.
bool spend(int coins);
// As spend(coins), with `with` in the same transaction; `with` runs only when paid.
bool spend(int coins, const Writes& with);

// `count` times `each` coins, at most kMaxBalance (a payment never overflows an int).
int times(int count, int each);

// The reward is the player's: `coins` become pending, with `with` (what earned it) in the
// same transaction. Pending rewards add up.
void promise(int coins, const Writes& with = {});
// Pays a promised reward: `promised` leaves the pending sum and `paid` (the promised coins,
// or more when a video doubled them) is added, with `with`, as one transaction.
void collect(int promised, int paid, const Writes& with = {});
// Coins promised and not yet paid.
int pending();
// At launch: pays whatever is still pending (one log line) and clears it; true if it did.
bool payPending();

// The one way a coin label is refreshed: it shows the balance. Screens call it when a
// coin flight lands or an overlay closes, not at the payment itself.
void show(qe::Label* label);

}  // namespace qm::wallet
