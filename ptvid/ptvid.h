#pragma once
// PTVID.EXE: records which video mode the desktop environment should use.
// Its one argument, a video label or a single character, becomes a video
// id byte, stored in the host machine's configuration memory when it has
// one, else in VAVER.CFG. It prints only its usage text and a disk prompt.
namespace kestril {
class Machine;
}

namespace kestril::ptvid {

// Runs the tool on `machine` with its command line. Returns the exit
// status: 0 when the usage text was shown or the id was stored, 1 when it
// was not (VAVER.CFG not found and the prompt given up, no usable mark in
// it, or a disk error).
[[nodiscard]] int Main(Machine& machine);

}  // namespace kestril::ptvid
