// What the host file PTVDK.RES exports to the machine that loads it.
#include "platform/machine/machine_bus.h"
#include "ptvdk/video_driver.h"

extern "C" __attribute__((visibility("default"))) kestril::ResidentProgram* kestril_resident_program() {
  static kestril::ptvdk::VideoDriver driver;
  return &driver;
}
