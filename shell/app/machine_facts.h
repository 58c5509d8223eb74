#pragma once
// What the start sequence learns about the machine and the program's disks.
#include <array>
#include <string>
#include <string_view>

namespace kestril {

class Bios;
class Dos;

// Floppy drives: none when bit 0 of the equipment word is clear, else 1 +
// bits 6-7. On DOS 3 and later each drive letter is also probed, and a
// floppy letter that cannot be selected lowers the count.
int countFloppies(const Bios& bios, Dos& dos);

// The host maker's PCs: model byte 0xFF at F000:FFFE, "!" at FC00:0000, and
// a system configuration of model 0xFF, submodel 0.
bool isHostMachine(const Bios& bios);

// The current drive and directory, "C:\KESTRIL"; the drive letter and ":"
// alone when the directory cannot be read.
std::string currentDirectoryText(Dos& dos);

// The names of the first and second program disk, for the disk prompts.
std::array<std::string, 2> programDiskNames(bool distributionDisks, bool desktopFlag, bool videoFilesPresent);

// "Please insert NAME in drive X."
std::string diskPrompt(std::string_view diskName, char drive);

}  // namespace kestril
