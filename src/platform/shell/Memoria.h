#pragma once
// How the process's allocator keeps the memory it frees.
//
// A press of the save builds and drops blocks of several hundred kilobytes (the script's grouped
// INSERTs, their token lists and translations). With the C library's defaults a block that large
// is mapped from the system and unmapped when freed, and the heap is shrunk as soon as its free
// top passes 128 KB: the next block of the same size is mapped again and every one of its pages
// faults in anew (some 800 page faults a press). `AjustaAsignador` raises both limits, so that
// such blocks are served from, and returned to, the heap the process already has.
//
// Called once at the program's start, before anything large is allocated. Has no effect where
// the C library does not offer the settings.

namespace shell {

// Blocks below this size come from the heap, not from a mapping of their own.
inline constexpr int kUmbralMapeo = 4 * 1024 * 1024;
// The free top of the heap is given back to the system only beyond this size.
inline constexpr int kUmbralRecorte = 32 * 1024 * 1024;

// True when the settings were taken.
bool AjustaAsignador();

}  // namespace shell
