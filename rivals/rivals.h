#pragma once

// The rivals, the licence auction and the sabotage shop.

void RunLicenceAuctionScene();
void RunSabotageScene();
