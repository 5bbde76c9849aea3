#pragma once

// Prints the slowest of the first deals random deals for the hint search and for the finders.
int HuntHardDeals(int deals);
