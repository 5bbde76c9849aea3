#pragma once

// Prints the search workers' rows of the performance table (the UI thread's joins and its
// longest turn while the searches run); 1 when the table does not open.
int PrintSearchWorkerSummary();
