// The sales of games to the town's customers and their labels over the street.
#include "street/street_steps.h"

// Still to come with the street's life: the purchase of a game on sale for the customer's platform,
// booked to its owner, with the money sound. Until then nobody buys.
void SellGameToCustomer(int32_t figure) { (void)figure; }

// Still to come with the street's life: the sale tags over the buyers, rising and fading. Until
// then there are none.
void UpdateSalePopups() {}
