#pragma once

// The descriptors (on Windows, the handles) this process has open.
int OpenDescriptorCount();
