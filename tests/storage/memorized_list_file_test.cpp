// Opening, reading, checking, saving and creating the memorized list file.
#include "storage/memorized_list_file.h"

#include <gtest/gtest.h>

#include "tests/storage/memorized_list_fixture.h"

namespace kestril::test {
namespace {

// Puts list files on the simulated disk byte by byte and follows them through open, read, check
// and save. A file has a four-byte header, two fixed bytes and the used size with its low byte
// first, and then the image. A header with other fixed bytes, or a file too short to hold one,
// brings up a question; OK makes a new file with used size 0, Cancel ends the open. The used size,
// not the file length, decides what is read, so bytes behind it may stay. Failed writes must leave
// the old file as it was.
constexpr const char* kMissingOrInvalid = "Memorized list file is missing or invalid.";
// The opening words of the box; the rest of its text is matched separately where a test needs it.
constexpr const char* kDamaged = "Memorized list file is damaged.  Some";

class MemorizedListFile : public MemorizedListFileTest {
 protected:
  // Opens, reads and checks the file as an account open does; nothing when
  // the open failed.
  std::optional<MemorizedList> load() {
    auto opened = openMemorizedListFile(*files, kPath);
    if (!opened) return std::nullopt;
    // The extra 1000 bytes are room for the entries that tests insert after loading.
    MemorizedList list(opened->usedSize + 1000);
    if (!readMemorizedList(*files, *opened, list)) return std::nullopt;
    // Must follow the read: it repairs the image just loaded and shows the damage box through
    // problems if entries were lost.
    checkMemorizedList(list, problems);
    EXPECT_EQ(dos().openFileCount(), 5) << "the file is closed again";
    return list;
  }
};

TEST_F(MemorizedListFile, NewFileBecomesAnEmptyListAtItsFirstClose) {
  ASSERT_TRUE(createMemorizedListFile(*files, kPath));
  EXPECT_EQ(listFile(), (Bytes{0x05, 0x28, 0x00, 0x00}));
  auto list = load();
  ASSERT_TRUE(list);
  // The check turns a used size of 0 into an empty list and marks it as changed. Without that mark
  // the save would write nothing and the file would stay at its four header bytes.
  EXPECT_TRUE(list->changed());
  ASSERT_TRUE(saveMemorizedList(*files, kPath, *list));
  EXPECT_EQ(listFile(), listFileBytes(256, emptyListImage()));
  EXPECT_EQ(listFile().size(), 260u);
  // A used size of 0 is the normal state of a new file, so no damage is shown.
  EXPECT_EQ(waitsShowing(kDamaged), 0);
}

TEST_F(MemorizedListFile, WrongMagicAnsweredWithOkMakesANewFile) {
  writeListFile(Bytes{0x06, 0x28, 0x00, 0x01} + emptyListImage());
  answer(Answer::Ok);
  auto list = load();
  ASSERT_TRUE(list);
  EXPECT_EQ(waitsShowing(kMissingOrInvalid), 1);
  EXPECT_EQ(listFile(), (Bytes{0x05, 0x28, 0x00, 0x00}));
  EXPECT_EQ(list->usedSize(), 256);
}

TEST_F(MemorizedListFile, WrongMagicAnsweredWithCancelLeavesTheFileAlone) {
  const Bytes wrong = Bytes{0x05, 0x29, 0x00, 0x01} + emptyListImage();
  writeListFile(wrong);
  answer(Answer::Cancel);
  EXPECT_FALSE(openMemorizedListFile(*files, kPath));
  EXPECT_EQ(listFile(), wrong);
  EXPECT_EQ(dos().openFileCount(), 5);
}

TEST_F(MemorizedListFile, MissingOrShortFileAsks) {
  // The first round has no file at all; the second has three bytes, one short of the header. Both
  // ask once, which gives the two questions counted at the end.
  for (const Bytes& stored : {Bytes{}, Bytes{0x05, 0x28, 0x00}}) {
    if (!stored.empty()) writeListFile(stored);
    answer(Answer::Ok);
    const auto opened = openMemorizedListFile(*files, kPath);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->usedSize, 0);
    EXPECT_EQ(listFile(), (Bytes{0x05, 0x28, 0x00, 0x00}));
  }
  EXPECT_EQ(waitsShowing(kMissingOrInvalid), 2);
}

TEST_F(MemorizedListFile, BytesAfterTheUsedSizeAreIgnored) {
  const Bytes image = listImage({categoryBytes("Auto")});
  // The used size covers the image alone, so the text appended behind it is neither loaded nor
  // taken for damage.
  writeListFile(listFileBytes(static_cast<std::uint16_t>(image.size()), image) + bytesOf("stale entries"));
  auto list = load();
  ASSERT_TRUE(list);
  EXPECT_EQ(Bytes(list->image().begin(), list->image().end()), image);
  EXPECT_FALSE(list->changed());
}

TEST_F(MemorizedListFile, TruncatedFileKeepsTheEntriesBeforeTheCutAndShowsTheBoxOnce) {
  const Bytes auto_ = categoryBytes("Auto");
  const Bytes image = listImage({auto_, memorizedBytes("Rent", "June")});
  const Bytes whole = listFileBytes(static_cast<std::uint16_t>(image.size()), image);
  // The last 8 bytes are the terminator and the final 7 bytes of Rent, while the header still
  // states the full used size. Auto is whole and stays.
  writeListFile(Bytes(whole.begin(), whole.end() - 8));
  answer(Answer::Ok);
  auto list = load();
  ASSERT_TRUE(list);
  EXPECT_EQ(waitsShowing(kDamaged), 1);
  EXPECT_TRUE(problems.lastShowed("information may be lost."));
  EXPECT_EQ(Bytes(list->image().begin(), list->image().end()), listImage({auto_}));
  ASSERT_TRUE(saveMemorizedList(*files, kPath, *list));
  const Bytes saved = listFile();
  // Compares just the header and the used part, since a save does not shorten the file and older
  // bytes may follow.
  EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4 + list->usedSize()),
            listFileBytes(list->usedSize(), listImage({auto_})));
}

TEST_F(MemorizedListFile, UsedSizeBelowTheFixedAreaEmptiesTheList) {
  // The whole image is in the file, but the header says 100, which is less than the 256 bytes of
  // an empty list.
  writeListFile(listFileBytes(100, listImage({categoryBytes("Auto")})));
  answer(Answer::Ok);
  auto list = load();
  ASSERT_TRUE(list);
  EXPECT_EQ(waitsShowing(kDamaged), 1);
  EXPECT_EQ(Bytes(list->image().begin(), list->image().end()), emptyListImage());
}

TEST_F(MemorizedListFile, SaveRewritesUsedSizeAndImageButNeverShortensTheFile) {
  const Bytes auto_ = categoryBytes("Auto");
  const Bytes rent = memorizedBytes("Rent");
  const Bytes image = listImage({auto_, rent});
  writeListFile(listFileBytes(static_cast<std::uint16_t>(image.size()), image));
  auto list = load();
  ASSERT_TRUE(list);
  list->removeListEntry(kFirstEntryOffset + auto_.size());
  ASSERT_TRUE(saveMemorizedList(*files, kPath, *list));
  const Bytes saved = listFile();
  // The file keeps its length although the list is shorter. The old bytes behind the new used size
  // do no harm, as the second load shows by finding Auto alone.
  EXPECT_EQ(saved.size(), 4 + image.size());
  EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4 + list->usedSize()),
            listFileBytes(list->usedSize(), listImage({auto_})));
  auto again = load();
  ASSERT_TRUE(again);
  EXPECT_EQ(Bytes(again->image().begin(), again->image().end()), listImage({auto_}));
}

TEST_F(MemorizedListFile, AStaleEndLongerThanACopyPieceIsKeptByteForByte) {
  const Bytes image = listImage({categoryBytes("Auto")});
  Bytes stale(10000);
  // The pattern runs through 256 different values before it repeats, so a piece lost or shifted by
  // a few bytes shows up in the comparison.
  for (std::size_t i = 0; i < stale.size(); ++i) stale[i] = static_cast<std::uint8_t>(i * 7);
  writeListFile(listFileBytes(static_cast<std::uint16_t>(image.size()), image) + stale);
  auto list = load();
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->insertListEntry(memorizedBytes("Rent", "June")));
  ASSERT_TRUE(saveMemorizedList(*files, kPath, *list));
  const Bytes newImage(list->image().begin(), list->image().end());
  const Bytes written = listFileBytes(list->usedSize(), newImage);
  // The image grows over the start of the stale bytes by the size of Rent. The bytes after that
  // keep their offsets, and the file keeps its length.
  EXPECT_EQ(listFile(), written + Bytes(stale.begin() + (newImage.size() - image.size()), stale.end()));
}

TEST_F(MemorizedListFile, UnchangedListIsNotWritten) {
  const MemorizedList list = checkedList(emptyListImage());
  EXPECT_TRUE(saveMemorizedList(*files, kPath, list));
  // The save reports success without creating a file, so its result does not prove that one
  // exists.
  EXPECT_FALSE(files->fileExists(kPath));
}

TEST_F(MemorizedListFile, CreateWithACopyRoundTrips) {
  MemorizedList list = checkedList(emptyListImage());
  ASSERT_TRUE(list.insertListEntry(categoryBytes("Auto", "Car")));
  ASSERT_TRUE(list.insertListEntry(memorizedBytes("Rent", "June", 2)));
  ASSERT_TRUE(createMemorizedListFile(*files, kPath, &list));
  EXPECT_EQ(listFile(), listFileBytes(list.usedSize(), Bytes(list.image().begin(), list.image().end())));
  auto copy = load();
  ASSERT_TRUE(copy);
  EXPECT_EQ(Bytes(copy->image().begin(), copy->image().end()), Bytes(list.image().begin(), list.image().end()));
}

TEST_F(MemorizedListFile, CreateOnAFullDiskDeletesThePartFile) {
  MemorizedList list = checkedList(listImage({categoryBytes("Auto", "Car")}));
  // The image alone takes more than 256 bytes, so 100 free bytes cannot hold it and the create
  // fails partway.
  dos().faults().freeBytes['C'] = 100;
  answer(Answer::Ok);
  EXPECT_FALSE(createMemorizedListFile(*files, kPath, &list));
  EXPECT_TRUE(problems.lastShowed("Disk is Full."));
  EXPECT_FALSE(files->fileExists(kPath));
}

TEST_F(MemorizedListFile, ANewFileWhoseFirstSaveFindsTheDiskFullStaysANewFile) {
  ASSERT_TRUE(createMemorizedListFile(*files, kPath));
  auto list = load();
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->insertListEntry(categoryBytes("Auto", "Car")));
  dos().faults().freeBytes['C'] = 100;
  answer(Answer::Ok);
  EXPECT_FALSE(saveMemorizedList(*files, kPath, *list));
  EXPECT_TRUE(problems.lastShowed("Disk is Full."));
  // The limit is lifted before the file is looked at again, so the load below shows the state the
  // failed save left and nothing else.
  dos().faults().freeBytes.erase('C');
  EXPECT_EQ(listFile(), (Bytes{0x05, 0x28, 0x00, 0x00}));
  // With its used size still 0 the file loads as new. Had the save changed the header before
  // running out of space, the next open would find a damaged list.
  EXPECT_TRUE(load());
  EXPECT_EQ(waitsShowing(kDamaged), 0);
}

TEST_F(MemorizedListFile, SaveFailureIsReported) {
  const MemorizedList list = checkedList(listImage({}));
  MemorizedList changed = list;
  ASSERT_TRUE(changed.insertListEntry(categoryBytes("Auto")));
  ASSERT_TRUE(createMemorizedListFile(*files, kPath));
  // Set after the create, so that the fault meets the save. One write succeeds before the second
  // fails, and that first one must not have touched the old file.
  dos().faults().failWriteNumber = 2;
  answer(Answer::Cancel);  // the critical-error box: Cancel
  EXPECT_FALSE(saveMemorizedList(*files, kPath, changed));
  EXPECT_EQ(dos().openFileCount(), 5);
  EXPECT_EQ(listFile(), (Bytes{0x05, 0x28, 0x00, 0x00})) << "the old file stays whole";
}

}  // namespace
}  // namespace kestril::test
