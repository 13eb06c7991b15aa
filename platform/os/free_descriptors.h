// Room for descriptors under the process's limit. Linux only: a Windows process has no such
// limit on its handles.
#pragma once

// Whether `count` more descriptors can be opened now.
bool DescriptorsLeft(int count);
