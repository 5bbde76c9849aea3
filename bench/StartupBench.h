#pragma once

// Prints the program start-up's row of the performance table; 1 when the pictures are not built.
int PrintStartupSummary();
