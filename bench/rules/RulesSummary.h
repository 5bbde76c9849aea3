#pragma once

// Prints the hint search and finder figures of the performance table, each beside its
// baseline (the figure before the search was rebuilt) with the ratio and the aim.
int PrintRulesSummary();
