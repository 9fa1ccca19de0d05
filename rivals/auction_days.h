#pragma once

// The licence auction's steps in the day change.

// First month-start step: the strictly highest bid wins the licence on offer.
void SettleLicenceAuction();
// Daily: the rivals' bids on the licence on offer.
void PlaceRivalBids();
