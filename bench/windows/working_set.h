#pragma once

// The process's working set: the memory it has resident.
long WorkingSetKiB();
