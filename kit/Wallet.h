#pragma once

namespace qe {
class Label;
}

namespace qm::wallet {

// The player's coins: "globleCoin" in the store. Every payment and every coin label goes
// through here, so a payment is written the same way on every screen.

int balance();
// Pays `coins` in (written to the store before the call returns).
void add(int coins);
// Takes `coins` out when the balance covers them; false and nothing taken otherwise.
bool spend(int coins);
// The one way a coin label is refreshed: it shows the balance. Screens call it when a
// coin flight lands or an overlay closes, not at the payment itself.
void show(qe::Label* label);

}  // namespace qm::wallet
