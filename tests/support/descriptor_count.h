#pragma once

// The descriptors this process has open.
int OpenDescriptorCount();
