#pragma once
// The main program's settings: K.CNF read into the program's settings block
// at start and written from it at exit.
namespace kestril {

struct Program;

// Remembers the startup directory, learns whether the settings are on a
// floppy, and reads K.CNF (or makes the first run's defaults) with the
// data-directory rules. Header commits are on at every start. Sets and
// returns whether the file was valid: false is a first run.
bool loadSettings(Program& program);

// Writes the whole block to K.CNF. With the settings on a floppy the
// program disk must be in its drive first; cancelling that prompt skips
// the save. A data directory too long for its field is not stored: the
// program directory is (or, if that is too long as well, its drive), and
// the user is told. A failed write has been reported by the checked access
// and is otherwise ignored.
void saveSettings(Program& program);

}  // namespace kestril
