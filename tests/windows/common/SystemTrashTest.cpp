/*
 * Checks, on literal path strings, the rules that tell whether a file lies in the trash: one
 * function for the freedesktop.org trash folders and one for the Windows recycle bin. The test
 * creates none of these paths.
 */
#include "windows/common/SystemTrash.h"

#include <gtest/gtest.h>

namespace ae {
namespace {

TEST(SystemTrash, AFileIsInATrashOnlyDirectlyInsideTheFilesFolderOfTheUsersTrashes) {
    // The home trash, the top of a volume and the user's number. They allow three places for a
    // file: files in the home trash, /media/stick/.Trash/1000/files and
    // /media/stick/.Trash-1000/files.
    const TrashFolders trash{"/home/ann/.local/share/Trash", "/media/stick", "1000"};
    struct Case {
        const char* path;
        bool inTrash;
    };
    // Trash2 shows that a folder must match as a whole name, not as a prefix. A path that ends in
    // a slash or in .. names no file in the folder.
    const Case cases[] = {
        {"/home/ann/.local/share/Trash/files/Ember Lantern", true},
        {"/home/ann/.local/share/Trash/files/Ember Lantern.2", true},
        {"/media/stick/.Trash/1000/files/Ember Lantern", true},
        {"/media/stick/.Trash-1000/files/Ember Lantern", true},
        // Qt's move where no trash could be made: into the current folder.
        {"/home/ann/game/files/Ember Lantern", false},
        {"files/Ember Lantern", false},
        {"home/ann/.local/share/Trash/files/Ember Lantern", false},
        {"/home/ann/.local/share/Trash/info/Ember Lantern", false},
        {"/home/ann/.local/share/Trash/files/sub/Ember Lantern", false},
        {"/home/ann/.local/share/Trash/files/", false},
        {"/home/ann/.local/share/Trash/files/..", false},
        {"/home/ann/.local/share/Trash/files", false},
        {"/home/ann/.local/share/Trash2/files/Ember Lantern", false},
        {"/media/stick/.Trash-1001/files/Ember Lantern", false}, // another user's
        {"/media/stick/.Trash/1001/files/Ember Lantern", false},
        {"/media/stick/.Trash/files/Ember Lantern", false},
        {"/media/other/.Trash-1000/files/Ember Lantern", false}, // another volume's
        {"/media/stick/games/.Trash-1000/files/Ember Lantern", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isInFreedesktopTrash(QString::fromUtf8(c.path), trash), c.inTrash) << c.path;
    }
}

TEST(SystemTrash, AMissingTrashFolderMatchesNothing) {
    // A trash whose folder cannot be resolved is empty: "/files/NAME" is no path in it.
    EXPECT_FALSE(isInFreedesktopTrash("/files/Ember Lantern", {"", "", ""}));
    EXPECT_FALSE(isInFreedesktopTrash("/.Trash-/files/Ember Lantern", {"", "/", ""}));
    // The top already ends in a slash here, so the folder is /.Trash-0/files, with no second slash
    // in front.
    EXPECT_TRUE(isInFreedesktopTrash("/.Trash-0/files/Ember Lantern", {"", "/", "0"})); // the top of "/"
}

TEST(SystemTrash, AWindowsFileIsInTheTrashInsideARecycleBin) {
    struct Case {
        const char* path;
        bool inTrash;
    };
    // Either slash separates folders and the case of $Recycle.Bin does not count, but the name
    // must match whole: both $Recycle.Bin.old and Recycle.Bin are refused.
    const Case cases[] = {
        {"C:\\$Recycle.Bin\\S-1-5-21-1004\\$RA1B2C3", true},
        {"C:/$Recycle.Bin/S-1-5-21-1004/$RA1B2C3", true},
        {"D:\\$RECYCLE.BIN\\S-1-5-21-1004\\$RA1B2C3.txt", true},
        {"C:\\Games\\files\\Ember Lantern", false},
        {"C:\\$Recycle.Bin.old\\Ember Lantern", false},
        {"C:\\Recycle.Bin\\Ember Lantern", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isInRecycleBin(QString::fromUtf8(c.path)), c.inTrash) << c.path;
    }
}

} // namespace
} // namespace ae
