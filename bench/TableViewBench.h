#pragma once

// Prints the table view's rows of the performance table; 1 when the pictures are not built.
int PrintTableViewSummary();
