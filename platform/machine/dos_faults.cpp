// The critical-error protocol and the fault plan.
#include <utility>

#include "platform/machine/dos_impl.h"
#include "platform/machine/machine.h"

namespace kestril {

std::optional<CriticalCode> Dos::Impl::faultFor(char letter, Access access) const {
  // A letter without a drive has no fault, so the operation goes on and must report the missing
  // drive itself.
  const DriveProfile* info = drive(letter);
  if (!info) return std::nullopt;
  auto planned = [letter](const std::map<char, bool>& faults) {
    auto found = faults.find(letter);
    return found != faults.end() && found->second;
  };
  // The first match wins: a drive that is both not ready and write-protected reports
  // DriveNotReady. An empty floppy drive fails a mere Look too.
  if (info->type == DriveType::Floppy && info->disk.empty()) return CriticalCode::DriveNotReady;
  if (planned(faults.notReady)) return CriticalCode::DriveNotReady;
  if (access == Access::Change && (writeProtected(letter) || planned(faults.writeProtected)))
    return CriticalCode::WriteProtected;
  if (access == Access::Read && planned(faults.unreadable)) return CriticalCode::DataError;
  return std::nullopt;
}

DosStatus Dos::Impl::ask(const CriticalError& error, const std::function<std::optional<CriticalCode>()>& fault) {
  // The fault is looked up afresh in each round, so Retry succeeds as soon as its cause is gone.
  // The code in `error` is a placeholder, overwritten here.
  for (auto code = fault(); code; code = fault()) {
    CriticalError now = error;
    now.code = *code;
    // The handler may throw; nothing has been changed or acquired yet.
    const CriticalAction action = handler ? handler(now) : CriticalAction::Fail;
    if (action != CriticalAction::Retry) return {DosError::FailedByHandler};
  }
  return {};
}

DosStatus Dos::Impl::guard(char letter, Access access) {
  return ask(CriticalError{CriticalCode::GeneralFailure, letter - 'A', access == Access::Change, false, 0},
             [=, this] { return faultFor(letter, access); });
}

DosStatus Dos::Impl::guardFileWrite(char letter) {
  ++faults.writesSeen;
  // The number counts down once per call, outside the lookup, so a Retry is not a second write.
  // With 3 planned, two writes take it to 2 and 1, and the third fails.
  auto& number = faults.failWriteNumber;
  // The planned write fault strikes once, at the write it names; the plan
  // is spent then, so Retry writes.
  bool failing = number == 1u;
  if (failing)
    number.reset();
  else if (number)
    --*number;
  return ask(CriticalError{CriticalCode::WriteFault, letter - 'A', true, false, 0},
             [=, this]() mutable -> std::optional<CriticalCode> {
               // A drive fault comes first and leaves `failing` set, so the planned fault still
               // strikes after a Retry.
               if (auto code = faultFor(letter, Access::Change)) return code;
               if (!std::exchange(failing, false)) return std::nullopt;
               return CriticalCode::WriteFault;
             });
}

DosStatus Dos::Impl::printByte(int port, std::uint8_t byte) {
  return ask(CriticalError{CriticalCode::GeneralFailure, -1, true, true, port},
             [=, this]() -> std::optional<CriticalCode> {
               Bios& bios = machine.bios();
               // The lookup itself sends the byte: nullopt means the printer took it. Drive -1
               // stands for no drive.
               const std::uint8_t status = bios.printerStatus(port);
               if (status & printerstatus::OutOfPaper) return CriticalCode::PrinterOutOfPaper;
               if (status & (printerstatus::IoError | printerstatus::TimeOut)) return CriticalCode::DriveNotReady;
               // A byte the printer did not take is sent again when the user retries.
               if (bios.printerWrite(port, byte) & printerstatus::TimeOut) return CriticalCode::WriteFault;
               return std::nullopt;
             });
}

void Dos::Impl::passPowerCut() {
  auto& left = faults.cutAfterWrites;
  if (!left) return;
  // With 2 planned, two changes pass and the third throws. The plan is cleared before the throw,
  // so later changes go through.
  if (*left == 0) {
    left.reset();
    throw PowerCut{};
  }
  --*left;
}

}  // namespace kestril
