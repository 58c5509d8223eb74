#pragma once
// The records of an account data file (".KCH"), read only. A register is
// mostly in file order (records are appended as they are entered), so the
// records are read in aligned pieces of kRecordsPerPiece, and the few
// pieces used last are kept for the records that follow.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "storage/account_header.h"
#include "storage/index_gathering.h"
#include "tools/export/read_only_file.h"

namespace kestril {

inline constexpr std::string_view kNotAnAccountFile = "Not a valid Kestril account.";

class DataFileRecords {
 public:
  // Opens the data file at `path` and reads its header: a file shorter
  // than one record or with a wrong magic is no account. Nothing, with
  // `error` saying why, when it cannot be used.
  [[nodiscard]] static std::unique_ptr<DataFileRecords> open(Dos& dos, std::string_view path, std::string& error);

  [[nodiscard]] const std::string& path() const { return file_.path(); }
  [[nodiscard]] const AccountHeader& header() const { return header_; }
  // N: the data records the file holds (a partial record at its end is ignored).
  [[nodiscard]] std::uint32_t recordCount() const { return records_; }

  // The 96 bytes of record `number`, valid until the next call; nothing,
  // with `error` set, when the file does not hold it or cannot be read.
  [[nodiscard]] std::optional<std::span<const std::uint8_t>> record(std::uint32_t number, std::string& error);

  // Gives records 1 .. N in file order, a piece at a time (its bytes, the
  // number of its first record), in a buffer of its own that `visit` may
  // change. False, with `error` set, when a read fails.
  using PieceVisitor = std::function<void(std::span<std::uint8_t>, RecordNumber)>;
  [[nodiscard]] bool readInFileOrder(const PieceVisitor& visit, std::string& error);

 private:
  DataFileRecords(ReadOnlyFile file, const AccountHeader& header, std::uint32_t records)
      : file_(std::move(file)), header_(header), records_(records) {}
  // Reads `count` records from `first` into `bytes`.
  [[nodiscard]] bool readRecords(std::uint32_t first, std::size_t count, std::uint8_t* bytes, std::string& error);

  struct CachedPiece {
    std::optional<std::uint32_t> index;  // piece k holds records k * kRecordsPerPiece + 1 on
    std::uint64_t lastUse = 0;
    std::unique_ptr<RecordPiece> piece;
  };
  static constexpr std::size_t kCachedPieces = 4;

  ReadOnlyFile file_;
  AccountHeader header_;
  std::uint32_t records_ = 0;
  std::array<CachedPiece, kCachedPieces> cache_;
  std::uint64_t uses_ = 0;
};

}  // namespace kestril
