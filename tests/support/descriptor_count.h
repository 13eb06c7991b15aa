#pragma once

// The descriptors (on Windows, the handles of files, pipes and devices) this process has open.
int OpenDescriptorCount();
